// ShadowFor: the shadow a drag sprite of this puzzle casts. Bigger pieces cast a
// longer shadow; without direct pixel access the sprite draws its plain shadow.
#pragma once

#include "graphics/drag_sprite.h"
#include "play/layer_namespace.h"

namespace pw::gfx {
class BmpBuf;
}

namespace pw::puzzle {
class Puzzle;
}

namespace pw::play {

ShadowSpec ShadowFor(const Puzzle& puzzle, const BmpBuf* imageAtlas);

}  // namespace pw::play
