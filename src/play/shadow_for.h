// ShadowFor: the shadow a drag sprite of this puzzle casts. Bigger pieces cast a
// longer shadow; without direct pixel access the sprite draws its plain shadow.
#pragma once

#include "graphics/drag_sprite.h"

class BmpBuf;
class Puzzle;

ShadowSpec ShadowFor(const Puzzle& puzzle, const BmpBuf* imageAtlas);
