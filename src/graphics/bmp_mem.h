// BmpMem: an off-screen bitmap that always knows the memory context it is
// selected into. A bitmap made by Create owns its handle and a DCMem for its
// whole life; an adopted or loaded bitmap has none and is lent a temporary
// one for each copy (LendDC / ReturnDC). The copies that read a BmpMem are in
// bmp_copy.h.
#pragma once

#include <cstdint>

#include "foundation/rect.h"
#include "graphics/gdi_obj.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class DC;
class DCMem;
class DrawableWindow;

class BmpMem : public GdiObj {
  public:
    // Flags.
    static constexpr std::uint8_t kOwned = 0x01;
    static constexpr std::uint8_t kLentDC = 0x04;
    static constexpr std::uint8_t kSurface = 0x10;
    static constexpr std::uint8_t kDirectPixels = 0x20;

    // Create modes.
    static constexpr int kCompatible = 0;
    static constexpr int kMonochrome = 1;

    BmpMem();
    BmpMem(const DC& ref, int w, int h, int mode = kCompatible);
    // A DC of the window serves as reference and is closed afterwards.
    BmpMem(const DrawableWindow* window, int w, int h, int mode = kCompatible);
    // Checking release for a created bitmap, plain release otherwise.
    ~BmpMem();

    BmpMem(const BmpMem&) = delete;
    BmpMem& operator=(const BmpMem&) = delete;

    // A bitmap of w x h (w <= 0: ref's width, h <= 0: ref's height),
    // monochrome for kMonochrome, else compatible with ref, selected into a
    // new DCMem of its own. Without memory the handle stays null (callers
    // test it).
    void Create(const DC& ref, int w, int h, int mode = kCompatible);
    // Takes over a handle without owning it; x, y, w, h replace the origin
    // (0, 0) and the size read from the bitmap unless they are -1.
    void Adopt(win::HBITMAP handle, int x = -1, int y = -1, int w = -1, int h = -1);
    // Loads a bitmap resource; the bitmap owns it.
    void Load(win::HMODULE module, int resourceId);
    // Takes over a bitmap the caller made (a pixel surface's section): owned,
    // with a DCMem of its own compatible with ref, like a created bitmap.
    void Attach(const DC& ref, win::HBITMAP handle);
    // The plain release: unlinks the context (without deleting it) and
    // deletes the handle when owned.
    void Release();
    // The checking release of created bitmaps: deselects and deletes the
    // own context ("~BmpMem !DCMemSelected" when there is none) and deletes
    // the handle when owned.
    void ReleaseChecked();

    // A scratch bitmap that only grows: re-created (screen-compatible) when
    // smaller than w x h; clip removed and window origin (0, 0). Answers the
    // context, or null when the bitmap or its context is missing.
    DCMem* EnsureSize(int w, int h);

    // (x, y, w, h) into out, or into one static Rect when out is null.
    Rect* GetRect(Rect* out = nullptr) const;

    // A temporary context compatible with ref when the bitmap has none.
    void LendDC(const DC& ref);
    void ReturnDC();

    win::HBITMAP Handle() const { return handle_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    int Width() const { return w_; }
    int Height() const { return h_; }
    std::uint8_t Flags() const { return flags_; }
    void AddFlags(std::uint8_t bits) { flags_ |= bits; }
    DCMem* Context() const { return context_; }
    bool HasDC() const;  // the bitmap and its context handle both exist

    // The logical origin: drawing point (px, py) is pixel (px + x, py + y).
    void SetOrigin(int x, int y) {
        x_ = x;
        y_ = y;
    }
    void MoveOrigin(int dx, int dy) {
        x_ += dx;
        y_ += dy;
    }

  private:
    friend class DCMem;

    void MakeHandle(const DC& ref, int mode);
    void MakeOwnContext(const DC& ref);
    void DeleteHandle();

    win::HBITMAP handle_ = nullptr;
    int x_ = 0;
    int y_ = 0;
    int w_ = 0;
    int h_ = 0;
    std::uint8_t flags_ = 0;
    DCMem* context_ = nullptr;
    // The context Create made; deleted by the checking release even when
    // the bitmap has since been selected elsewhere.
    DCMem* ownContext_ = nullptr;
    bool created_ = false;
};

}  // namespace pw::gfx
