#include "graphics/drag_sprite.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "graphics/bmp_blit.h"
#include "graphics/bmp_blit_rows.h"
#include "graphics/bmp_buf.h"
#include "graphics/brush.h"
#include "graphics/dc_mem.h"
#include "graphics/drawable_window.h"
#include "graphics/graphics_init.h"
#include "graphics/layer_namespace.h"
#include "graphics/pixel_rows.h"
#include "graphics/raster_ops.h"
#include "graphics/standard_objects.h"
#include "platform/kernel/process.h"
#include "platform/user/painting.h"

namespace pw::gfx {

namespace {

// The width of the vectors of the pixel loops (bmp_blit_lanes.cpp).
constexpr int kLaneBytes = 32;

std::unique_ptr<BmpBuf> gScratch;
Rect gCheckerArea{0, 0, 0, 0};
bool gCheckerAreaSet = false;

win::HDC HandleOf(const DC* dc) {
    return dc != nullptr ? dc->Handle() : nullptr;
}

win::HDC HandleOf(const BmpBuf& buf) {
    return buf.IsComplete() ? buf.Context()->Handle() : nullptr;
}

// A plain copy of area a of the source to (x, y); the part of a at negative
// source positions is left out, so that only what exists is read.
void ClippedCopy(win::HDC dest, int x, int y, win::HDC src, Rect a) {
    int w = a.width;
    int h = a.height;
    int sx = a.x;
    int sy = a.y;
    if (sx < 0) {
        w += sx;
        x -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        y -= sy;
        sy = 0;
    }
    if (dest == nullptr || src == nullptr || w <= 0 || h <= 0) return;
    win::BitBlt(dest, x, y, w, h, src, sx, sy, win::SRCCOPY);
}

void Blt(win::HDC dest, int x, int y, int w, int h, win::HDC src, int sx, int sy, win::DWORD rop) {
    if (dest == nullptr || src == nullptr) return;
    win::BitBlt(dest, x, y, w, h, src, sx, sy, rop);
}

// The two ends of the plain copies of one move. With direct pixels (both
// in one format, no logical origin) a block inside both is copied row by
// row; otherwise the platform copies it, clipping as needed.
struct CopyEnds {
    BmpBuf& dest;
    BmpBuf& src;
    const BmpBufDIB* directDest;  // null: through the platform
    const BmpBufDIB* directSrc;
};

CopyEnds Ends(BmpBuf& dest, BmpBuf& src, bool direct) {
    return CopyEnds{dest, src, direct ? DirectSurface(&dest) : nullptr,
                    direct ? DirectSurface(&src) : nullptr};
}

// A plain copy of w x h pixels from (sx, sy) of ends.src to (x, y) of
// ends.dest.
void CopyBlock(const CopyEnds& ends, int x, int y, int w, int h, int sx, int sy) {
    if (w <= 0 || h <= 0) return;
    BmpBuf& dest = ends.dest;
    BmpBuf& src = ends.src;
    const bool inside = x >= 0 && y >= 0 && sx >= 0 && sy >= 0 && x + w <= dest.Width() &&
                        y + h <= dest.Height() && sx + w <= src.Width() && sy + h <= src.Height();
    if (ends.directDest == nullptr || ends.directSrc == nullptr || !inside) {
        Blt(HandleOf(dest), x, y, w, h, HandleOf(src), sx, sy, win::SRCCOPY);
        return;
    }
    CopyPixels(PixelRows::Of(*ends.directDest), x, y, PixelRows::Of(*ends.directSrc), sx, sy, w, h);
}

// Rectangles that only touch share no pixel.
bool Overlap(const Rect& a, const Rect& b) {
    return !(b.x > a.Right() || b.Right() < a.x || b.y > a.Bottom() || b.Bottom() < a.y);
}

Rect Bounds(const Rect& a, const Rect& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.Right(), b.Right());
    const int bottom = std::max(a.Bottom(), b.Bottom());
    return MakeRect(left, top, right - left + 1, bottom - top + 1);
}

void SetPriority(win::DWORD priorityClass) {
    win::SetPriorityClass(win::GetCurrentProcess(), priorityClass);
}

}  // namespace

void CheckerArea::Set(const Rect& area) {
    gCheckerArea = area;
    gCheckerAreaSet = true;
}

void CheckerArea::Clear() {
    gCheckerAreaSet = false;
}

bool CheckerArea::IsSet() {
    return gCheckerAreaSet;
}

Rect CheckerArea::Area() {
    return gCheckerArea;
}

BmpBuf* DragSprite::ScratchSurface() {
    return gScratch.get();
}

void DragSprite::ReleaseScratch() {
    gScratch.reset();
}

DragSprite::DragSprite(DrawableWindow* window, const Rect& r, BmpBuf* picture, const Rect& s)
    : rect_(r), window_(window) {
    SetPriority(win::REALTIME_PRIORITY_CLASS);
    OpenContext();
    const DC& ref = *context_;
    image_ = NewBmpBuf(ref, r.width, r.height, BmpMem::kCompatible);
    image_->Clear(BmpBuf::kBlack);
    if (picture != nullptr) {
        BmpBlit copy;
        copy.dest = image_.get();
        copy.src = picture;
        copy.srcX = s.x;
        copy.srcY = s.y;
        copy.width = s.width;
        copy.height = s.height;
        copy.Copy();
    }
    background_ = NewBmpBuf(ref, r.width, r.height, BmpMem::kCompatible);
    shadow_ = NewBmpBuf(ref, r.width, r.height, BmpMem::kCompatible);
    shadow_->Clear(BmpBuf::kWhite);
    EnsureScratch(r.width + 5, r.height + 5);
}

DragSprite::~DragSprite() {
    if (!IsHidden()) {
        if (window_ != nullptr) {
            // A window that is already gone has nothing to repaint; a null
            // handle would invalidate every window.
            const win::HWND hwnd = window_->SystemWindow();
            const win::RECT area = ToWinRect(rect_);
            if (hwnd != nullptr) win::InvalidateRect(hwnd, &area, win::TRUE);
        } else {
            HideSprite();
        }
    }
    image_.reset();
    shadow_.reset();
    background_.reset();
    spare_.reset();
    context_.reset();
    SetPriority(win::NORMAL_PRIORITY_CLASS);
}

bool DragSprite::IsComplete() const {
    return image_ != nullptr && image_->IsComplete() && background_ != nullptr &&
           background_->IsComplete() && shadow_ != nullptr && shadow_->IsComplete();
}

bool DragSprite::OpenContext() {
    if (context_ == nullptr) context_ = std::make_unique<DC>(window_, DC::kScreenWhenNoWindow);
    return context_->Handle() != nullptr;
}

bool DragSprite::EnsureScratch(int w, int h) {
    if (gScratch != nullptr && gScratch->Width() >= w && gScratch->Height() >= h) return true;
    AddScratchRelease(&DragSprite::ReleaseScratch);
    gScratch.reset();
    DC ref(window_, DC::kScreenWhenNoWindow);
    for (int attempt = 0; attempt < 2 && gScratch == nullptr; ++attempt) {
        gScratch = NewBmpBuf(ref, w, h, BmpMem::kCompatible);
        if (!gScratch->IsComplete()) gScratch.reset();
    }
    return gScratch != nullptr;
}

void DragSprite::SetShadow(BmpBuf& mask, const Rect& m, const ShadowSpec& shadow) {
    shadowOffset_ = shadow.offset;
    shadowRuns_.Clear();
    BmpBlit blit;
    blit.dest = shadow_.get();
    blit.src = &mask;
    blit.srcX = m.x;
    blit.srcY = m.y;
    blit.width = m.width;
    blit.height = m.height;
    if (CheckerArea::IsSet() && shadow.plain == 0) {
        blit.Copy();
        flags_ |= kChecker;
        return;
    }
    blit.ShadowMask(
        ShadowParams{shadow.offset, shadow.startStrength, shadow.step, shadow.plain != 0});
}

void DragSprite::SaveBackground(bool show) {
    if (window_ != nullptr && background_->IsComplete()) {
        BmpBuf* surface = background_->HasDirectPixels() ? background_.get() : nullptr;
        ring_.Reset();
        background_->Context()->PaintWindowInto(*window_, rect_, surface);
        flags_ |= kFresh;
    }
    if (show) ShowSprite();
}

void DragSprite::ShowSprite() {
    if (!IsHidden()) return;
    if (!OpenContext()) return;
    if (Move(rect_.x, rect_.y)) Draw();
}

void DragSprite::HideSprite() {
    if (IsHidden()) return;
    PlainBackground();
    RestoreBackground();
    flags_ |= kHidden;
    context_.reset();
}

Status DragSprite::MoveSprite(int x, int y) {
    const int tx = x - grabX_;
    const int ty = y - grabY_;
    if (IsHidden()) {
        rect_.SetPos(tx, ty);
        flags_ |= kMovedWhileHidden;
        return StatusOk;
    }
    if (!Move(tx, ty)) return Status(kStatusNoMemory);
    Draw();
    return StatusOk;
}

int DragSprite::SpriteMouse(int action, int x, int y) {
    switch (action) {
        case kMouseMove:
        case kMouseDragLeft:
            MoveSprite(x, y).Report();
            return 0;
        case kMouseReleaseLeft:
            return 1;
        default:
            return 0;
    }
}

void DragSprite::RestoreBackground() {
    Blt(HandleOf(context_.get()), rect_.x, rect_.y, rect_.width, rect_.height,
        HandleOf(*background_), 0, 0, win::SRCCOPY);
}

void DragSprite::ReadBackground() {
    ClippedCopy(HandleOf(*background_), 0, 0, HandleOf(context_.get()), rect_);
}

bool DragSprite::Move(int x, int y) {
    if (!IsComplete()) return false;
    newRect_ = MakeRect(x, y, rect_.width, rect_.height);
    farMove_ = (IsHidden() || !Overlap(newRect_, rect_)) ? 1 : 0;
    unionRect_ = farMove_ != 0 ? newRect_ : Bounds(rect_, newRect_);
    if (!EnsureScratch(unionRect_.width, unionRect_.height)) return false;
    if (farMove_ != 0) {
        PlainBackground();
        MoveFar(x, y);
    } else {
        MoveOverlapping(x, y);
    }
    return true;
}

void DragSprite::MoveFar(int x, int y) {
    if (!IsHidden()) RestoreBackground();
    rect_.SetPos(x, y);
    const bool painted = (flags_ & kFresh) != 0 && (flags_ & kMovedWhileHidden) == 0;
    if (!painted) ReadBackground();
    flags_ &= ~(kFresh | kMovedWhileHidden);
}

// Reads from the window only the strips of the union that the old place did
// not cover; with the old background they give the whole union as it looks
// without the sprite.
void DragSprite::MoveOverlapping(int x, int y) {
    flags_ &= ~kFresh;
    const int dx = x - rect_.x;
    const int dy = y - rect_.y;
    newRect_.Offset(-unionRect_.x, -unionRect_.y);
    if (MoveInWindow(dx, dy)) {
        rect_.SetPos(x, y);
        return;
    }
    PlainBackground();
    ReadUncoveredStrips(dx, dy);
    if (EnsureSpare()) {
        ShiftBackground(dx, dy);
    } else {
        SwapThroughScratch();
    }
    rect_.SetPos(x, y);
}

void DragSprite::ReadUncoveredStrips(int dx, int dy) {
    const Rect& u = unionRect_;
    const win::HDC window = HandleOf(context_.get());
    const win::HDC scratch = HandleOf(*gScratch);
    if (dy < 0) ClippedCopy(scratch, 0, 0, window, MakeRect(u.x, u.y, u.width, -dy));
    if (dy > 0) {
        ClippedCopy(scratch, 0, u.height - dy, window,
                    MakeRect(u.x, u.y + u.height - dy, u.width, dy));
    }
    if (dx < 0) ClippedCopy(scratch, 0, 0, window, MakeRect(u.x, u.y, -dx, u.height));
    if (dx > 0) {
        ClippedCopy(scratch, u.width - dx, 0, window,
                    MakeRect(u.x + u.width - dx, u.y, dx, u.height));
    }
}

// The old background goes into the scratch at the old place and the new one
// comes out of it at the new place; the scratch then holds the whole union
// without the sprite.
void DragSprite::SwapThroughScratch() {
    const win::HDC scratch = HandleOf(*gScratch);
    const win::HDC background = HandleOf(*background_);
    const int w = rect_.width;
    const int h = rect_.height;
    Blt(scratch, rect_.x - unionRect_.x, rect_.y - unionRect_.y, w, h, background, 0, 0,
        win::SRCCOPY);
    Blt(background, 0, 0, w, h, scratch, newRect_.x, newRect_.y, win::SRCCOPY);
    scratchHoldsBackground_ = true;
}

// The same result with one full-size copy less: only the bands of the old
// place that the new one leaves go into the scratch, and the new background
// is the shared part of the old one plus the bands the window strips gave.
// The new place in the scratch is left for the composition to fill.
void DragSprite::ShiftBackground(int dx, int dy) {
    BmpBuf& scratch = *gScratch;
    BmpBuf& from = *background_;
    BmpBuf& to = *spare_;
    const int w = rect_.width;
    const int h = rect_.height;
    const int ox = rect_.x - unionRect_.x;
    const int oy = rect_.y - unionRect_.y;
    const int nx = newRect_.x;
    const int ny = newRect_.y;
    sharedPending_ = ComposesDirectly();
    shiftX_ = dx;
    shiftY_ = dy;
    const CopyEnds bands = Ends(scratch, from, sharedPending_);
    if (dy > 0) CopyBlock(bands, ox, oy, w, dy, 0, 0);
    if (dy < 0) CopyBlock(bands, ox, oy + h + dy, w, -dy, 0, h + dy);
    if (dx > 0) CopyBlock(bands, ox, oy, dx, h, 0, 0);
    if (dx < 0) CopyBlock(bands, ox + w + dx, oy, -dx, h, w + dx, 0);
    if (!sharedPending_) {
        CopyBlock(Ends(to, from, false), std::max(-dx, 0), std::max(-dy, 0), w - std::abs(dx),
                  h - std::abs(dy), std::max(dx, 0), std::max(dy, 0));
    }
    const CopyEnds strips = Ends(to, scratch, sharedPending_);
    if (dy < 0) CopyBlock(strips, 0, 0, w, -dy, nx, ny);
    if (dy > 0) CopyBlock(strips, 0, h - dy, w, dy, nx, ny + h - dy);
    if (dx < 0) CopyBlock(strips, 0, 0, -dx, h, nx, ny);
    if (dx > 0) CopyBlock(strips, w - dx, 0, dx, h, nx + w - dx, ny);
    std::swap(background_, spare_);
    scratchHoldsBackground_ = false;
}

bool DragSprite::EnsureSpare() {
    if (spare_ == nullptr && context_ != nullptr) {
        spare_ = NewBmpBuf(*context_, rect_.width, rect_.height, BmpMem::kCompatible);
    }
    return spare_ != nullptr && spare_->IsComplete();
}

void DragSprite::Draw() {
    if (composedInWindow_) {
        composedInWindow_ = false;
        return;
    }
    const win::HDC window = HandleOf(context_.get());
    if (farMove_ != 0) {
        const Rect d = MakeRect(0, 0, rect_.width, rect_.height);
        Compose(*gScratch, d, rect_.x, rect_.y, true);
        Blt(window, rect_.x, rect_.y, d.width, d.height, HandleOf(*gScratch), 0, 0, win::SRCCOPY);
        flags_ &= ~kHidden;
        return;
    }
    const Rect& u = unionRect_;
    Compose(*gScratch, newRect_, u.x, u.y, !scratchHoldsBackground_);
    Blt(window, u.x, u.y, u.width, u.height, HandleOf(*gScratch), 0, 0, win::SRCCOPY);
}

void DragSprite::Compose(BmpBuf& target, const Rect& d, int px, int py, bool copyBackground) {
    if ((flags_ & kChecker) != 0) {
        ComposeChecker(target, d, px, py, copyBackground);
        return;
    }
    if (sharedPending_) {
        sharedPending_ = false;
        ComposeShifted(PixelRows::Of(*DirectSurface(&target)).From(d.x, d.y));
        return;
    }
    BmpBlit alpha;
    alpha.dest = &target;
    alpha.destX = d.x;
    alpha.destY = d.y;
    alpha.width = d.width;
    alpha.height = d.height;
    alpha.src = image_.get();
    alpha.second = copyBackground ? background_.get() : nullptr;
    alpha.mask = shadow_.get();
    alpha.Alpha();
}

// Every surface the Alpha composition touches has direct pixels in the
// display's format and no logical origin, so its rows can be walked as they
// are.
bool DragSprite::ComposesDirectly() const {
    if ((flags_ & kChecker) != 0) return false;
    for (BmpBuf* buf :
         {image_.get(), background_.get(), shadow_.get(), spare_.get(), gScratch.get()}) {
        const BmpBufDIB* direct = DirectSurface(buf);
        if (direct == nullptr || direct->BytesPerPixel() != gPixelFormat.bytesPerPixel ||
            direct->Bmp().X() != 0 || direct->Bmp().Y() != 0) {
            return false;
        }
    }
    return true;
}

// Alpha of the image over the new background into target at d, the new
// background finished on the way: each row's shared part is copied from the
// old background just before the blend reads it, so that both pass over the
// row while it is in the cache. The other parts came from the window strips.
// The shadow's runs of 0 and of full copy the image or the background; only
// the rest is blended.
void DragSprite::ComposeShifted(const PixelRows& out) {
    const BmpBufDIB& image = *DirectSurface(image_.get());
    const BmpBufDIB& mask = *DirectSurface(shadow_.get());
    const BmpBufDIB& next = *DirectSurface(background_.get());
    const BmpBufDIB& old = *DirectSurface(spare_.get());
    const int w = rect_.width;
    const int h = rect_.height;
    const int bytesPerPixel = out.bytesPerPixel;
    const MaskRuns& runs = ShadowRuns();
    const auto sharedBytes = static_cast<std::size_t>(w - std::abs(shiftX_)) * bytesPerPixel;
    const int toX = std::max(-shiftX_, 0);
    const int fromX = std::max(shiftX_, 0);
    const AlphaBlender blender(gPixelFormat);
    for (int i = 0; i < h; ++i) {
        const int from = i + shiftY_;
        if (from >= 0 && from < h) {
            std::memcpy(next.PixelAt(toX, i), old.PixelAt(fromX, from), sharedBytes);
        }
        ComposeRow(blender, out.At(0, i), image.RowAt(i), SplitRow::Whole(next.RowAt(i), w),
                   mask.RowAt(i), runs.RowBegin(i), runs.RowEnd(i), bytesPerPixel);
    }
}

const MaskRuns& DragSprite::ShadowRuns() {
    if (!shadowRuns_.IsBuilt()) {
        const BmpBufDIB& mask = *DirectSurface(shadow_.get());
        shadowRuns_.Build(mask, rect_.width, rect_.height, gPixelFormat,
                          kLaneBytes / mask.BytesPerPixel());
    }
    return shadowRuns_;
}

// One row of a composition by runs.
void DragSprite::ComposeRow(const AlphaBlender& blender, std::uint8_t* out,
                            const std::uint8_t* picture, const SplitRow& under,
                            const std::uint8_t* mask, const MaskRuns::Run* run,
                            const MaskRuns::Run* end, int bytesPerPixel) {
    // The vector kernels take what they can; each run they leave is done
    // here, a piece on each side of the seam, and they go on after it.
    while ((run = blender.Runs(out, picture, under, mask, run, end)) != end) {
        const int stop = run->x + run->length;
        for (int x = run->x; x < stop;) {
            const int pieceEnd = x < under.seam ? std::min(stop, under.seam) : stop;
            const std::size_t at = static_cast<std::size_t>(x) * bytesPerPixel;
            const std::size_t bytes = static_cast<std::size_t>(pieceEnd - x) * bytesPerPixel;
            const std::uint8_t* second = under.At(x, bytesPerPixel);
            switch (run->kind) {
                case MaskRuns::Kind::kSource:
                    std::memcpy(out + at, picture + at, bytes);
                    break;
                case MaskRuns::Kind::kSecond:
                    std::memcpy(out + at, second, bytes);
                    break;
                case MaskRuns::Kind::kBlend:
                    blender.Row(out + at, picture + at, second, mask + at, pieceEnd - x);
                    break;
            }
            x = pieceEnd;
        }
        ++run;
    }
}

// The stipple of the shadow keeps in step with the board's stipple on the
// window: the brush is chosen by the parity of the window position that the
// target's (0, 0) stands for.
void DragSprite::ComposeChecker(BmpBuf& target, const Rect& d, int px, int py,
                                bool copyBackground) {
    const win::HDC out = HandleOf(target);
    const win::HDC shadow = HandleOf(*shadow_);
    if (copyBackground) {
        Blt(out, d.x, d.y, d.width, d.height, HandleOf(*background_), 0, 0, win::SRCCOPY);
    }
    Blt(out, d.x, d.y, d.width, d.height, shadow, 0, 0, win::SRCAND);
    const Rect area = CheckerArea::Area();
    const bool overBoard = !area.IsEmpty() && Overlap(rect_, area);
    const int phase = overBoard ? (((px + py) % 2) + 2) % 2 : 0;
    Brush* brush =
        phase == 1 ? StandardObjects::CheckerBrush() : StandardObjects::InverseCheckerBrush();
    DCMem& dc = *target.Context();
    SelectBrush(dc, brush);
    Blt(out, d.x + shadowOffset_, d.y + shadowOffset_, d.width, d.height, shadow, 0, 0,
        kRopDestAndPatternOrSource);
    SelectBrush(dc, nullptr);
    Blt(out, d.x, d.y, image_->Width(), image_->Height(), HandleOf(*image_), 0, 0, win::SRCINVERT);
}

}  // namespace pw::gfx
