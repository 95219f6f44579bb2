/*
 * Ignores the surface and both offsets; calling it changes nothing.
 */
#include "graphics/surface_origin.h"

void MoveSurfaceOrigin(BmpBuf* surface, int dx, int dy) {
    (void)surface;
    (void)dx;
    (void)dy;
}
