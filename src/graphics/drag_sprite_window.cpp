// The moves of a drag sprite made straight in the window's pixels, with the
// background kept as a ring.
#include <algorithm>
#include <cstring>
#include <utility>

#include "graphics/bmp_blit_rows.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc.h"
#include "graphics/drag_sprite.h"
#include "graphics/graphics_init.h"
#include "graphics/pack_colour.h"
#include "platform/gdi/dc_pixels.h"
#include "platform/user/painting.h"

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

// Alpha of the image over the ring's background into out, row by row. A
// row's background lies in two pieces when the ring has a seam.
void DragSprite::ComposeFromRing(const BackgroundRing::View& ring, const PixelRows& out) {
    const RingRow row{*DirectSurface(image_.get()), *DirectSurface(shadow_.get()), out, ring,
                      AlphaBlender(gPixelFormat)};
    const MaskRuns& runs = ShadowRuns();
    for (int i = 0; i < rect_.height; ++i) {
        if (ring.Seam() == rect_.width) {
            ComposeRow(row.blender, out.At(0, i), row.image.RowAt(i), ring.StoredRow(i),
                       row.mask.RowAt(i), runs.RowBegin(i), runs.RowEnd(i), out.bytesPerPixel);
        } else {
            ComposeAcrossSeam(row, i, runs.RowBegin(i), runs.RowEnd(i));
        }
    }
}

// The runs left of the seam read the row's background from the phase on,
// those right of it from the start; a run across the seam is split, and a
// blend across it gets its background put together first, so that it stays
// wide enough for the vector loops.
void DragSprite::ComposeAcrossSeam(const RingRow& row, int y, const MaskRuns::Run* run,
                                   const MaskRuns::Run* end) {
    const int n = row.out.bytesPerPixel;
    const int seam = row.ring.Seam();
    std::uint8_t* out = row.out.At(0, y);
    const std::uint8_t* picture = row.image.RowAt(y);
    const std::uint8_t* mask = row.mask.RowAt(y);
    std::uint8_t* stored = row.ring.StoredRow(y);
    const std::uint8_t* left = stored + static_cast<std::ptrdiff_t>(row.ring.phaseX) * n;
    const MaskRuns::Run* cut = run;
    while (cut != end && cut->x + cut->length <= seam)
        ++cut;
    ComposeRow(row.blender, out, picture, left, mask, run, cut, n);
    if (cut == end) return;
    if (cut->x < seam) {
        ComposeSeamRun(row, y, *cut);
        ++cut;
    }
    seamRuns_.assign(cut, end);
    for (MaskRuns::Run& r : seamRuns_)
        r.x -= seam;
    const std::size_t at = static_cast<std::size_t>(seam) * n;
    ComposeRow(row.blender, out + at, picture + at, stored, mask + at, seamRuns_.data(),
               seamRuns_.data() + seamRuns_.size(), n);
}

// One run across the seam.
void DragSprite::ComposeSeamRun(const RingRow& row, int y, const MaskRuns::Run& run) {
    const int n = row.out.bytesPerPixel;
    const int seam = row.ring.Seam();
    const auto at = static_cast<std::size_t>(run.x) * n;
    const auto leftBytes = static_cast<std::size_t>(seam - run.x) * n;
    const auto rightBytes = static_cast<std::size_t>(run.x + run.length - seam) * n;
    const std::uint8_t* stored = row.ring.StoredRow(y);
    const std::uint8_t* left = stored + static_cast<std::size_t>(row.ring.phaseX + run.x) * n;
    std::uint8_t* out = row.out.At(run.x, y);
    const MaskRuns::Run whole{0, run.length, run.kind};
    switch (run.kind) {
        case MaskRuns::Kind::kSource:
            ComposeRow(row.blender, out, row.image.RowAt(y) + at, left, row.mask.RowAt(y) + at,
                       &whole, &whole + 1, n);
            break;
        case MaskRuns::Kind::kSecond:
            std::memcpy(out, left, leftBytes);
            std::memcpy(out + leftBytes, stored, rightBytes);
            break;
        case MaskRuns::Kind::kBlend:
            seamUnder_.resize(leftBytes + rightBytes);
            std::memcpy(seamUnder_.data(), left, leftBytes);
            std::memcpy(seamUnder_.data() + leftBytes, stored, rightBytes);
            ComposeRow(row.blender, out, row.image.RowAt(y) + at, seamUnder_.data(),
                       row.mask.RowAt(y) + at, &whole, &whole + 1, n);
            break;
    }
}
