/*
 * Obtains or adopts a drawing context, measures it and gives it back the way it was obtained. Open
 * calls Obtain only when no handle came in, then runs MeasureSize and the palette test on the
 * final handle. Obtain leaves a state bit from which the destructor picks the matching platform
 * call; an adopted handle gets none and is left alone unless a derived class adds one.
 */
#include "graphics/dc.h"

#include "graphics/brush.h"
#include "graphics/drawable_window.h"
#include "graphics/font.h"
#include "graphics/layer_namespace.h"
#include "graphics/pen.h"
#include "platform/user/user.h"

namespace pw::gfx {

DC::DC(win::HDC handle, win::HWND window, std::uint16_t mode) {
    Open(handle, window, mode);
}

DC::DC(const DrawableWindow* window, std::uint16_t mode) {
    Open(nullptr, window != nullptr ? window->SystemWindow() : nullptr, mode);
}

DC::~DC() {
    PutBackObjects();
    if ((state_ & kDeleteDC) != 0) {
        win::DeleteDC(handle_);
    } else if ((state_ & kReleaseDC) != 0) {
        win::ReleaseDC(window_, handle_);
    } else if ((state_ & kEndPaint) != 0) {
        win::EndPaint(window_, &paint_);
    }
}

void DC::Open(win::HDC handle, win::HWND window, std::uint16_t mode) {
    handle_ = handle;
    window_ = window;
    if (handle_ == nullptr) Obtain(window, mode);
    MeasureSize(window, mode);
    if (handle_ != nullptr &&
        (win::GetDeviceCaps(handle_, win::RASTERCAPS) & win::RC_PALETTE) != 0) {
        state_ |= kPaletteDevice;
    }
}

void DC::Obtain(win::HWND window, std::uint16_t mode) {
    if (mode == kBeginPaint) {
        handle_ = win::BeginPaint(window, &paint_);
        state_ |= kEndPaint;
    } else if (window != nullptr || mode == kScreenWhenNoWindow) {
        handle_ = win::GetDC(window);
        state_ |= kReleaseDC;
    }
}

void DC::MeasureSize(win::HWND window, std::uint16_t mode) {
    if (window != nullptr) {
        win::RECT client{};
        if (win::GetClientRect(window, &client)) SetSize(client.right, client.bottom);
    } else if (mode == kScreenWhenNoWindow) {
        SetSize(win::GetSystemMetrics(win::SM_CXSCREEN), win::GetSystemMetrics(win::SM_CYSCREEN));
    } else if (handle_ != nullptr && mode == kClientArea) {
        SetSize(win::GetDeviceCaps(handle_, win::HORZRES),
                win::GetDeviceCaps(handle_, win::VERTRES));
    }
}

// Deselecting puts back the initial objects; one whose slot another context
// took over is put back here all the same.
void DC::PutBackObjects() {
    SelectPen(*this, nullptr);
    SelectBrush(*this, nullptr);
    SelectFont(*this, nullptr);
    // SelectBrush returns early when brush_ is already null, as after another context took the
    // brush, and then leaves initialBrush_ for this loop.
    for (win::HGDIOBJ initial :
         {static_cast<win::HGDIOBJ>(initialPen_), static_cast<win::HGDIOBJ>(initialBrush_),
          static_cast<win::HGDIOBJ>(initialFont_)}) {
        if (initial != nullptr) win::SelectObject(handle_, initial);
    }
    initialPen_ = nullptr;
    initialBrush_ = nullptr;
    initialFont_ = nullptr;
}

int DC::Save() {
    return win::SaveDC(handle_);
}

bool DC::Restore(int level) {
    // Only the platform's state goes back: pen_, brush_ and font_ keep their values.
    return win::RestoreDC(handle_, level) != 0;
}

const Rect& DC::PaintRect() const {
    static Rect rect;
    rect = FromWinRect(paint_.rcPaint);
    return rect;
}

bool DC::InPaintRect(const Rect& r) const {
    const win::RECT& p = paint_.rcPaint;
    // An empty paint rectangle limits nothing, so it is tested first and even an empty r passes.
    // Otherwise edges are half-open: with p from 10 to 20, an r that starts at 20 does not meet
    // it.
    if (p.right <= p.left || p.bottom <= p.top) return true;
    if (r.IsEmpty()) return false;
    return r.x < p.right && p.left < r.x + r.width && r.y < p.bottom && p.top < r.y + r.height;
}

void DC::ClipToRect(const Rect* r) {
    if (r == nullptr) {
        win::SelectClipRgn(handle_, nullptr);
        return;
    }
    // Clip regions are in device units, so the window origin does not shift r. The platform
    // selects a copy of the region, so this one can be deleted at once.
    win::HRGN region = win::CreateRectRgn(r->x, r->y, r->x + r->width, r->y + r->height);
    win::SelectClipRgn(handle_, region);
    win::DeleteObject(region);
}

Rect DC::FullRect() const {
    return MakeRect(0, 0, width_, height_);
}

}  // namespace pw::gfx
