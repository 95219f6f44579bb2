#include "graphics/brush.h"

#include "graphics/dc.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

Brush::Brush() : GdiObj(kBrush) {}

Brush::Brush(win::COLORREF colour) : Brush() {
    Take(win::CreateSolidBrush(colour), true);
}

Brush::~Brush() {
    Destroy();
}

void Brush::Destroy() {
    if (context_ != nullptr) SelectBrush(*context_, nullptr);
    if (owned_ != 0 && handle_ != nullptr) win::DeleteObject(handle_);
    handle_ = nullptr;
    owned_ = 0;
}

void Brush::Take(win::HBRUSH handle, bool owned) {
    Destroy();
    handle_ = handle;
    owned_ = owned ? 1 : 0;
}

void Brush::Set(win::COLORREF colour, int style, int hatch) {
    if (style == 0) {
        Take(win::CreateSolidBrush(colour), true);
        return;
    }
    const win::LOGBRUSH description{static_cast<win::UINT>(style), colour,
                                    static_cast<win::ULONG_PTR>(hatch)};
    Take(win::CreateBrushIndirect(&description), true);
}

void Brush::Pattern(const std::uint16_t* bits, int w, int h) {
    // Rows of 16-bit words are the platform's word-aligned one-bit rows.
    win::HBITMAP pattern = win::CreateBitmap(w, h, 1, 1, bits);
    Take(pattern != nullptr ? win::CreatePatternBrush(pattern) : nullptr, true);
    if (pattern != nullptr) win::DeleteObject(pattern);
}

void Brush::Adopt(win::HBRUSH handle) {
    Take(handle, false);
}

void Brush::Align(DC& dc, int x, int y) {
    // The platform fixes a brush's alignment when it is selected, so the
    // brush leaves the context while the origin changes.
    const bool selected = dc.CurrentBrush() == this;
    if (selected && dc.InitialBrush() != nullptr) win::SelectObject(dc.Handle(), dc.InitialBrush());
    win::UnrealizeObject(handle_);
    win::SetBrushOrgEx(dc.Handle(), x % 8, y % 8, nullptr);
    if (selected) win::SelectObject(dc.Handle(), handle_);
}

void SelectBrush(DC& dc, Brush* brush) {
    if (dc.brush_ == brush) return;
    if (dc.brush_ != nullptr) dc.brush_->context_ = nullptr;
    if (brush == nullptr) {
        if (dc.initialBrush_ != nullptr) win::SelectObject(dc.handle_, dc.initialBrush_);
        dc.initialBrush_ = nullptr;
        dc.brush_ = nullptr;
        return;
    }
    // A brush is recorded in one context at a time: the other one forgets it.
    if (brush->context_ != nullptr) brush->context_->brush_ = nullptr;
    auto* displaced = static_cast<win::HBRUSH>(win::SelectObject(dc.handle_, brush->handle_));
    if (dc.initialBrush_ == nullptr) dc.initialBrush_ = displaced;
    brush->context_ = &dc;
    dc.brush_ = brush;
}

}  // namespace pw::gfx
