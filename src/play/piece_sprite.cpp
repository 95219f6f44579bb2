/*
 * Builds the floating sprite of a dragged piece or group, with room for a shadow. A single piece
 * takes image and shape from its atlas cells, while a group is composed member by member into the
 * sprite's picture and a shared mask that shapes the shadow. Pieces are marked as dragged only
 * once the bitmaps exist, and before the background is saved.
 */
#include "play/piece_sprite.h"

#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/graphics_init.h"
#include "play/layer_namespace.h"
#include "puzzle/puzzle.h"

namespace pw::play {

namespace {

// The shape of a dragged group, kept between drags.
std::unique_ptr<BmpBuf> gGroupMask;

bool EnsureGroupMask(int w, int h) {
    static bool registered = false;
    if (!registered) {
        registered = true;
        AddScratchRelease(&ReleaseGroupMask);
    }
    // A larger mask serves too, but both sides must fit: 200 x 100 does not serve 100 x 150 and is
    // replaced.
    if (gGroupMask != nullptr && gGroupMask->Width() >= w && gGroupMask->Height() >= h) return true;
    DCScreen screen;
    gGroupMask = NewBmpBuf(screen, w, h);
    if (gGroupMask->IsComplete()) return true;
    gGroupMask.reset();
    return false;
}

// Only the right and bottom edges move, so positions relative to the rectangle's corner stay
// valid.
void Widen(Rect& r, int offset) {
    r.width = static_cast<std::int16_t>(r.width + offset);
    r.height = static_cast<std::int16_t>(r.height + offset);
}

// The member's image through its mask into the sprite picture, its mask into the
// group mask, both at (x, y).
void ComposeMember(const SpriteSource& source, const SPuz& member, BmpBuf& picture, int x, int y) {
    const Rect& c = member.cell;
    const win::HDC image = source.imageAtlas->Context()->Handle();
    const win::HDC mask = source.maskAtlas->Context()->Handle();
    const win::HDC sprite = picture.Context()->Handle();
    win::BitBlt(sprite, x, y, c.width, c.height, mask, c.x, c.y, win::SRCAND);
    win::BitBlt(sprite, x, y, c.width, c.height, image, c.x, c.y, win::SRCINVERT);
    // AND joins the shapes, since a pixel made black by one member stays black.
    win::BitBlt(gGroupMask->Context()->Handle(), x, y, c.width, c.height, mask, c.x, c.y,
                win::SRCAND);
}

}  // namespace

void ReleaseGroupMask() {
    gGroupMask.reset();
}

Status MakePieceSprite(const SpriteSource& source, SPuz& piece,
                       std::unique_ptr<DragSprite>& sprite) {
    Rect r = piece.cellTableRect;
    Widen(r, source.shadow.offset);
    auto made = std::make_unique<DragSprite>(source.table, r, source.imageAtlas, piece.cell);
    if (!made->IsComplete()) return Status(kStatusNoMemory);
    made->SetShadow(*source.maskAtlas, piece.cell, source.shadow);
    // Set before the background is saved because the table leaves marked pieces out; otherwise the
    // piece could show beneath its own sprite.
    piece.flags |= kPieceInDraggedGroup;
    made->SaveBackground(true);
    piece.flags &= ~kPieceMovedInDrag;
    sprite = std::move(made);
    return StatusOk;
}

std::unique_ptr<DragSprite> MakeGroupSprite(const SpriteSource& source, Puzzle& puzzle,
                                            const std::vector<int>& group, Rect bounding) {
    if (bounding.width < 0 || bounding.height < 0) bounding = MakeRect(0, 0, 1, 1);
    Rect r = bounding;
    Widen(r, source.shadow.offset);
    auto sprite = std::make_unique<DragSprite>(source.table, r, nullptr, Rect{});
    if (!sprite->IsComplete()) return nullptr;
    // The first try still holds the old mask while the new one is made. Failure frees both, so the
    // second try has that memory to draw on.
    if (!EnsureGroupMask(r.width, r.height) && !EnsureGroupMask(r.width, r.height)) return nullptr;
    win::PatBlt(gGroupMask->Context()->Handle(), 0, 0, r.width, r.height, win::WHITENESS);
    // Runs from the back, so the group's first member is composed last and ends up on top. With r
    // at (100, 70), a member at (130, 90) lands at (30, 20).
    for (auto it = group.rbegin(); it != group.rend(); ++it) {
        SPuz& member = puzzle.pieces[*it];
        ComposeMember(source, member, *sprite->Image(), member.cellTableRect.x - r.x,
                      member.cellTableRect.y - r.y);
        member.flags |= kPieceInDraggedGroup;
    }
    sprite->SetShadow(*gGroupMask, MakeRect(0, 0, r.width, r.height), source.shadow);
    sprite->SaveBackground(true);
    return sprite;
}

}  // namespace pw::play
