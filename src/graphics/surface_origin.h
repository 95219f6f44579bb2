// Moving the logical origin of a pixel surface's bitmap, so that direct
// pixel writes agree with a shifted window origin.
#pragma once

class BmpBuf;

// Nothing for a null surface.
void MoveSurfaceOrigin(BmpBuf* surface, int dx, int dy);
