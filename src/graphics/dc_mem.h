// DCMem: a memory drawing context holding one off-screen bitmap. It refers
// to the BmpMem selected into it without owning it; each side clears its
// pointer to the other when the link is broken.
#pragma once

#include "graphics/dc.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

class BmpBuf;
class BmpMem;
class DrawableWindow;

class DCMem : public DC {
  public:
    // A memory context compatible with ref; its size is r's when r is given.
    explicit DCMem(const DC& ref, const Rect* r = nullptr);
    // The same, then Select(bitmap).
    DCMem(const DC& ref, BmpMem* bitmap);
    // The same, then SelectRaw(raw).
    DCMem(const DC& ref, win::HBITMAP raw);
    // Puts the initial bitmap back and unlinks the selected one.
    ~DCMem() override;

    // Selects b (null: the initial bitmap goes back); the context takes b's size.
    void Select(BmpMem* b);
    // Selects any handle (a bare bitmap to copy from); answers the displaced one.
    win::HGDIOBJ SelectRaw(win::HGDIOBJ handle);
    // Makes window paint the area r into this context, so that its drawing
    // at r's top-left lands at the bitmap's (0, 0). surface is the pixel
    // surface of the selected bitmap (its origin follows), or null.
    void PaintWindowInto(DrawableWindow& window, const Rect& r, BmpBuf* surface);

    BmpMem* SelectedBitmap() const { return selected_; }
    win::HGDIOBJ InitialBitmap() const { return initialBitmap_; }

  private:
    void Unlink();

    win::HGDIOBJ initialBitmap_ = nullptr;
    BmpMem* selected_ = nullptr;
};

}  // namespace pw::gfx
