// The sample pictures: colourful, with distinct regions, so that a puzzle cut
// from them can be solved by eye.
#pragma once

#include "rgb_image.h"

inline constexpr int kPictureWidth = 800;
inline constexpr int kPictureHeight = 480;

// A sky gradient, a sun, two rows of hills, a lake and a village.
RgbImage DrawLandscape();
// A grid of tiles whose colours run round the colour wheel, each with its own figure.
RgbImage DrawMosaic();
// A meadow full of flowers that grow larger towards the front, under a sky.
RgbImage DrawFlowers();
