/*
 * Makes, takes over and frees off-screen bitmaps. Each way of getting a handle first gives up the
 * previous one through one of the two releases, then records the new handle, its size and whether
 * it is owned. DCMem sets and clears context_ when it selects, deselects or is destroyed, so those
 * calls change this object's state. created_ chooses the release the destructor uses.
 */
#include "graphics/bmp_mem.h"

#include <algorithm>

#include "foundation/error_reporter.h"
#include "graphics/dc.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/resource.h"
#include "platform/user/message_box.h"

namespace pw::gfx {

BmpMem::BmpMem() : GdiObj(kBitmap) {}

BmpMem::BmpMem(const DC& ref, int w, int h, int mode) : BmpMem() {
    Create(ref, w, h, mode);
}

BmpMem::BmpMem(const DrawableWindow* window, int w, int h, int mode) : BmpMem() {
    DC ref(window);
    Create(ref, w, h, mode);
}

BmpMem::~BmpMem() {
    if (created_) {
        ReleaseChecked();
    } else {
        Release();
    }
}

void BmpMem::Create(const DC& ref, int w, int h, int mode) {
    ReleaseChecked();
    context_ = nullptr;
    x_ = 0;
    y_ = 0;
    w_ = w > 0 ? w : ref.Width();
    h_ = h > 0 ? h : ref.Height();
    MakeHandle(ref, mode);
    // A failed request is made once more: memory may have come free meanwhile.
    if (handle_ == nullptr) MakeHandle(ref, mode);
    // Set even when both attempts failed: DeleteHandle ignores a null handle, and the checking
    // release reports only a bitmap that has one.
    flags_ |= kOwned;
    created_ = true;
    if (handle_ == nullptr) return;
    MakeOwnContext(ref);
}

void BmpMem::MakeHandle(const DC& ref, int mode) {
    if (mode == kMonochrome) {
        handle_ = win::CreateBitmap(w_, h_, 1, 1, nullptr);
    } else {
        handle_ = win::CreateCompatibleBitmap(ref.Handle(), w_, h_);
    }
}

void BmpMem::MakeOwnContext(const DC& ref) {
    // The context starts with ref's size, but Select replaces it with w_ x h_, so both must be set
    // before this call.
    const Rect whole = MakeRect(0, 0, ref.Width(), ref.Height());
    ownContext_ = new DCMem(ref, &whole);
    ownContext_->Select(this);
}

void BmpMem::Adopt(win::HBITMAP handle, int x, int y, int w, int h) {
    Release();
    handle_ = handle;
    flags_ &= static_cast<std::uint8_t>(~kOwned);
    created_ = false;
    win::BITMAP info{};
    if (handle != nullptr && win::GetObjectA(handle, sizeof(info), &info) == 0) info = {};
    // For a 64 x 32 bitmap, w = 40 and h = -1 give 40 x 32. If the bitmap cannot be described, a
    // size left at -1 becomes 0.
    x_ = x != -1 ? x : 0;
    y_ = y != -1 ? y : 0;
    w_ = w != -1 ? w : info.bmWidth;
    h_ = h != -1 ? h : info.bmHeight;
}

void BmpMem::Load(win::HMODULE module, int resourceId) {
    Release();
    win::HBITMAP loaded =
        win::LoadBitmapA(module, win::MAKEINTRESOURCEA(static_cast<win::WORD>(resourceId)));
    Adopt(loaded, -1, -1, -1, -1);
    // Adopt has just cleared the bit, so it must be set after the call.
    flags_ |= kOwned;
}

void BmpMem::Attach(const DC& ref, win::HBITMAP handle) {
    ReleaseChecked();
    Adopt(handle, -1, -1, -1, -1);
    flags_ |= kOwned;
    created_ = true;
    if (handle_ != nullptr) MakeOwnContext(ref);
}

void BmpMem::Release() {
    // Deleting a lent context clears context_, so the Select below reaches only a context that was
    // not lent. The bitmap must leave its context before DeleteHandle, because the platform does
    // not delete a selected bitmap.
    ReturnDC();
    if (context_ != nullptr) context_->Select(nullptr);
    // The own context of a created bitmap goes with it in either release.
    delete ownContext_;
    ownContext_ = nullptr;
    DeleteHandle();
}

void BmpMem::ReleaseChecked() {
    ReturnDC();
    if (handle_ != nullptr) {
        if (context_ != nullptr) {
            context_->Select(nullptr);
        } else {
            ShowErrorBox(DefaultOwner(), "~BmpMem !DCMemSelected", "Error",
                         win::MB_OK | win::MB_ICONHAND | win::MB_TASKMODAL);
        }
    }
    delete ownContext_;
    ownContext_ = nullptr;
    DeleteHandle();
}

void BmpMem::DeleteHandle() {
    if ((flags_ & kOwned) == 0 || handle_ == nullptr) return;
    win::DeleteObject(handle_);
    handle_ = nullptr;
}

DCMem* BmpMem::EnsureSize(int w, int h) {
    if (handle_ == nullptr || w_ < w || h_ < h) {
        // A 100 x 50 bitmap asked for 80 x 60 becomes 100 x 60, without its old pixels. With no
        // handle the recorded size counts as 0, since a failed Create leaves it set.
        const int oldW = handle_ != nullptr ? w_ : 0;
        const int oldH = handle_ != nullptr ? h_ : 0;
        DCScreen screen;
        Create(screen, std::max(oldW, w), std::max(oldH, h));
    }
    if (!HasDC()) return nullptr;
    win::SelectClipRgn(context_->Handle(), nullptr);
    win::SetWindowOrgEx(context_->Handle(), 0, 0, nullptr);
    return context_;
}

Rect* BmpMem::GetRect(Rect* out) const {
    static Rect shared;
    Rect* rect = out != nullptr ? out : &shared;
    *rect = MakeRect(x_, y_, w_, h_);
    return rect;
}

void BmpMem::LendDC(const DC& ref) {
    if (context_ != nullptr) return;
    // The new context links itself to this bitmap; ReturnDC deletes it.
    new DCMem(ref, this);
    flags_ |= kLentDC;
}

void BmpMem::ReturnDC() {
    // DCMem's destructor clears context_ through the link. The bit keeps a context that was not
    // lent from being deleted here.
    if ((flags_ & kLentDC) != 0 && context_ != nullptr) delete context_;
    flags_ &= static_cast<std::uint8_t>(~kLentDC);
}

bool BmpMem::HasDC() const {
    return handle_ != nullptr && context_ != nullptr && context_->Handle() != nullptr;
}

}  // namespace pw::gfx
