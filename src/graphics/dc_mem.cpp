/*
 * Pairs a memory context with the bitmap selected into it. selected_ here and context_ in BmpMem
 * point at each other: Select sets both and Unlink clears both. The first bitmap displaced is
 * kept, and the destructor puts it back before the base class deletes the context.
 */
#include "graphics/dc_mem.h"

#include "graphics/bmp_buf.h"
#include "graphics/bmp_mem.h"
#include "graphics/drawable_window.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

DCMem::DCMem(const DC& ref, const Rect* r) : DC(win::CreateCompatibleDC(ref.Handle())) {
    AddState(kDeleteDC);
    if (r != nullptr) SetSize(r->width, r->height);
}

DCMem::DCMem(const DC& ref, BmpMem* bitmap) : DCMem(ref) {
    Select(bitmap);
}

DCMem::DCMem(const DC& ref, win::HBITMAP raw) : DCMem(ref) {
    SelectRaw(raw);
}

DCMem::~DCMem() {
    if (initialBitmap_ != nullptr) win::SelectObject(Handle(), initialBitmap_);
    initialBitmap_ = nullptr;
    Unlink();
}

void DCMem::Unlink() {
    if (selected_ != nullptr) selected_->context_ = nullptr;
    selected_ = nullptr;
}

void DCMem::Select(BmpMem* b) {
    if (b == selected_) return;
    Unlink();
    if (b == nullptr) {
        if (initialBitmap_ != nullptr) win::SelectObject(Handle(), initialBitmap_);
        initialBitmap_ = nullptr;
        return;
    }
    // A bitmap can be in one context only: the other one lets it go first.
    if (b->context_ != nullptr) b->context_->Select(nullptr);
    win::HGDIOBJ displaced = win::SelectObject(Handle(), b->handle_);
    // Only the first displaced handle is kept; later ones are bitmaps that were selected here.
    if (initialBitmap_ == nullptr) initialBitmap_ = displaced;
    selected_ = b;
    b->context_ = this;
    SetSize(b->w_, b->h_);
}

win::HGDIOBJ DCMem::SelectRaw(win::HGDIOBJ handle) {
    Unlink();
    win::HGDIOBJ displaced = win::SelectObject(Handle(), handle);
    if (initialBitmap_ == nullptr) initialBitmap_ = displaced;
    return displaced;
}

void DCMem::PaintWindowInto(DrawableWindow& window, const Rect& r, BmpBuf* surface) {
    MutablePaintRecord().rcPaint = ToWinRect(r);
    const int saved = Save();
    win::POINT oldOrigin{0, 0};
    // For r at (30, 40) the window origin sends drawing at (30, 40) to pixel (0, 0), and the
    // surface's origin moves by (-30, -40) to agree. Restore does not cover the surface, so its
    // origin is moved back separately.
    win::SetWindowOrgEx(Handle(), r.x, r.y, &oldOrigin);
    if (surface != nullptr) surface->Bmp().MoveOrigin(-r.x, -r.y);
    window.PaintInto(*this, surface);
    if (surface != nullptr) surface->Bmp().MoveOrigin(r.x, r.y);
    win::SetWindowOrgEx(Handle(), oldOrigin.x, oldOrigin.y, nullptr);
    Restore(saved);
}

}  // namespace pw::gfx
