// The moves of a drag sprite made straight in the window's pixels, with the
// background kept as a ring.
#include "graphics/drag_sprite.h"

#include <utility>

#include "graphics/bmp_blit_rows.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc.h"
#include "graphics/layer_namespace.h"
#include "graphics/pack_colour.h"
#include "platform/gdi/dc_pixels.h"
#include "platform/user/painting.h"

namespace pw::gfx {

// The whole move straight in the window's pixels, when the window lets all
// of the union be written directly and the composition walks rows: the
// bands of the old place that the new one leaves get their background back,
// the ring turns so that the part both places share stays where it is, the
// strips the old place did not cover come from the window into the slots
// the bands left, and the composition writes the sprite at the new place.
// The window ends up as the copy of the union would leave it, without
// building the union off-screen first.
bool DragSprite::MoveInWindow(int dx, int dy) {
    if (!EnsureSpare() || !ComposesDirectly()) return false;
    ShadowRuns();  // made before the screen is locked
    const win::HDC window = context_->Handle();
    const win::RECT area = ToWinRect(unionRect_);
    win::DCPixels pixels;
    if (!win::LockDCPixels(window, area, &pixels)) return false;
    if (!InDisplayFormat(pixels)) {
        win::UnlockDCPixels(window, area);
        return false;
    }
    const PixelRows onWindow{pixels.first, pixels.row_step, pixels.bits_per_pixel / 8};
    const PixelRows stored = PixelRows::Of(*DirectSurface(background_.get()));
    const int w = rect_.width;
    const int h = rect_.height;
    RestoreLeftBands(ring_.Over(stored, w, h),
                     onWindow.From(rect_.x - unionRect_.x, rect_.y - unionRect_.y), dx, dy);
    ring_.Turn(dx, dy, w, h);
    const BackgroundRing::View ring = ring_.Over(stored, w, h);
    const PixelRows newPlace = onWindow.From(newRect_.x, newRect_.y);
    ReadNewStrips(ring, newPlace, dx, dy);
    ComposeFromRing(ring, newPlace);
    win::UnlockDCPixels(window, area);
    composedInWindow_ = true;
    return true;
}

bool DragSprite::InDisplayFormat(const win::DCPixels& pixels) {
    return pixels.bits_per_pixel == gPixelFormat.bytesPerPixel * 8 &&
           pixels.masks[0] == gPixelFormat.redMask && pixels.masks[1] == gPixelFormat.greenMask &&
           pixels.masks[2] == gPixelFormat.blueMask;
}

// Onto the window at the old place, from the background: the bands the new
// place leaves.
void DragSprite::RestoreLeftBands(const BackgroundRing::View& ring, const PixelRows& window, int dx,
                                  int dy) {
    const int w = rect_.width;
    const int h = rect_.height;
    if (dy > 0) BackgroundRing::Read(ring, 0, 0, w, dy, window);
    if (dy < 0) BackgroundRing::Read(ring, 0, h + dy, w, -dy, window.From(0, h + dy));
    if (dx > 0) BackgroundRing::Read(ring, 0, 0, dx, h, window);
    if (dx < 0) BackgroundRing::Read(ring, w + dx, 0, -dx, h, window.From(w + dx, 0));
}

// Into the background, from the window at the new place: the parts the old
// place did not cover, which show the window as it is.
void DragSprite::ReadNewStrips(const BackgroundRing::View& ring, const PixelRows& window, int dx,
                               int dy) {
    const int w = rect_.width;
    const int h = rect_.height;
    if (dy < 0) BackgroundRing::Write(ring, 0, 0, w, -dy, window);
    if (dy > 0) BackgroundRing::Write(ring, 0, h - dy, w, dy, window.From(0, h - dy));
    if (dx < 0) BackgroundRing::Write(ring, 0, 0, -dx, h, window);
    if (dx > 0) BackgroundRing::Write(ring, w - dx, 0, dx, h, window.From(w - dx, 0));
}

// Back to the plain layout, for every use of the background but the moves
// in the window.
void DragSprite::PlainBackground() {
    if (ring_.IsPlain()) return;
    const int w = rect_.width;
    const int h = rect_.height;
    BackgroundRing::Read(ring_.Over(PixelRows::Of(*DirectSurface(background_.get())), w, h), 0, 0,
                         w, h, PixelRows::Of(*DirectSurface(spare_.get())));
    std::swap(background_, spare_);
    ring_.Reset();
}

BmpBuf* DragSprite::Background() {
    PlainBackground();
    return background_.get();
}

// Alpha of the image over the ring's background into out: the vector
// kernels walk all rows in one go, and a row they stop in is finished here.
void DragSprite::ComposeFromRing(const BackgroundRing::View& ring, const PixelRows& out) {
    const BmpBufDIB& image = *DirectSurface(image_.get());
    const BmpBufDIB& mask = *DirectSurface(shadow_.get());
    const MaskRuns& runs = ShadowRuns();
    const AlphaBlender blender(gPixelFormat);
    RunBlock block;
    block.d = Rows{out.first, out.down};
    block.s = Rows{image.RowAt(0), -static_cast<std::ptrdiff_t>(image.Stride())};
    block.m = Rows{mask.RowAt(0), -static_cast<std::ptrdiff_t>(mask.Stride())};
    block.t = Rows{ring.surface.first, ring.surface.down};
    block.tRows = ring.height;
    block.tFirstRow = ring.phaseY;
    block.tPhase = ring.phaseX;
    block.seam = ring.Seam();
    block.runs = runs.AllRuns();
    block.rowStarts = runs.RowStarts();
    block.height = rect_.height;
    const int n = out.bytesPerPixel;
    for (int row = 0; const MaskRuns::Run* left = blender.Block(block, row); ++row) {
        ComposeRow(blender, out.At(0, row), image.RowAt(row), block.Second(row, n), mask.RowAt(row),
                   left, runs.RowEnd(row), n);
    }
}

}  // namespace pw::gfx
