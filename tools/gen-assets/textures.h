// The table textures: square pictures whose left and right, top and bottom
// edges continue into each other, so that the table can repeat them without seams.
#pragma once

#include "rgb_image.h"

inline constexpr int kTextureSide = 256;

// tex_0: a soft woven cloth.
RgbImage MakeClothTexture();
// tex_1: wood grain running across.
RgbImage MakeWoodTexture();
// tex_2: veined marble.
RgbImage MakeMarbleTexture();
