// The drag sprites of a dragged piece and of a dragged group: the piece's image
// and shape, or every member's composed at its table position, floating over the
// table window with the puzzle's shadow. The members are marked as dragged so
// that the table leaves them out while the sprite is up.
#pragma once

#include <memory>
#include <vector>

#include "foundation/rect.h"
#include "foundation/status.h"
#include "graphics/drag_sprite.h"
#include "play/layer_namespace.h"

namespace pw::gfx {
class BmpBuf;
class DrawableWindow;
}  // namespace pw::gfx

namespace pw::puzzle {
class Puzzle;
struct SPuz;
}  // namespace pw::puzzle

namespace pw::play {

// Where the sprites come from.
struct SpriteSource {
    DrawableWindow* table = nullptr;
    BmpBuf* imageAtlas = nullptr;
    BmpBuf* maskAtlas = nullptr;
    ShadowSpec shadow{};
};

// The shown sprite of one piece in sprite; kStatusNoMemory when one of its bitmaps
// could not be made (the piece is left as it was).
Status MakePieceSprite(const SpriteSource& source, SPuz& piece,
                       std::unique_ptr<DragSprite>& sprite);

// The shown sprite of the group's members (piece indexes) over the bounding
// rectangle of their table rectangles; null without memory (no member is marked).
std::unique_ptr<DragSprite> MakeGroupSprite(const SpriteSource& source, Puzzle& puzzle,
                                            const std::vector<int>& group, Rect bounding);

// Drops the shared group mask (registered with the graphics start-up).
void ReleaseGroupMask();

}  // namespace pw::play
