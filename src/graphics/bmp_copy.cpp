/*
 * Wraps the GDI block transfers, filling in default rectangles before the call. A BmpMem source is
 * read through a context that a LentContext holds for the duration of the copy; when none can be
 * had, the copy silently does nothing. The functions return no result, so a failed transfer does
 * not reach the caller.
 */
#include "graphics/bmp_copy.h"

#include "graphics/bmp_mem.h"
#include "graphics/brush.h"
#include "graphics/dc.h"
#include "graphics/dc_mem.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {

// Lends the bitmap a context compatible with dest for the lifetime of the lease.
class LentContext {
  public:
    LentContext(BmpMem& bitmap, const DC& dest) : bitmap_(bitmap) { bitmap_.LendDC(dest); }
    ~LentContext() { bitmap_.ReturnDC(); }
    // A copied lease would call ReturnDC a second time for one LendDC.
    LentContext(const LentContext&) = delete;
    LentContext& operator=(const LentContext&) = delete;

    DCMem* Context() const { return bitmap_.Context(); }
    win::HDC Handle() const { return Context() != nullptr ? Context()->Handle() : nullptr; }

  private:
    BmpMem& bitmap_;
};

}  // namespace

void Copy(DC& dest, int x, int y, BmpMem& bitmap, const Rect* src, win::DWORD rop) {
    Rect from;
    if (src != nullptr) {
        from = *src;
    } else {
        bitmap.GetRect(&from);
    }
    LentContext lease(bitmap, dest);
    if (lease.Handle() == nullptr) return;
    win::BitBlt(dest.Handle(), x, y, from.width, from.height, lease.Handle(), from.x, from.y, rop);
}

void StretchCopy(DC& dest, const Rect* destRect, BmpMem& bitmap, const Rect* src, win::DWORD rop) {
    const Rect to = destRect != nullptr ? *destRect : dest.FullRect();
    const Rect from = src != nullptr ? *src : MakeRect(0, 0, bitmap.Width(), bitmap.Height());
    LentContext lease(bitmap, dest);
    if (lease.Handle() == nullptr) return;
    win::StretchBlt(dest.Handle(), to.x, to.y, to.width, to.height, lease.Handle(), from.x, from.y,
                    from.width, from.height, rop);
}

void StretchCopyDC(DC& dest, const Rect& destRect, DC& source, const Rect* src, win::DWORD rop) {
    const Rect from = src != nullptr ? *src : source.FullRect();
    // Shrinking in this mode drops the surplus rows and columns instead of merging them. The mode
    // is not restored here, so it stays set on dest; StretchCopy sets none and takes whatever dest
    // has.
    win::SetStretchBltMode(dest.Handle(), win::COLORONCOLOR);
    win::StretchBlt(dest.Handle(), destRect.x, destRect.y, destRect.width, destRect.height,
                    source.Handle(), from.x, from.y, from.width, from.height, rop);
}

void StretchCopyDC(DC& dest, const Rect& destRect, BmpMem& source, const Rect* src,
                   win::DWORD rop) {
    LentContext lease(source, dest);
    if (lease.Context() == nullptr) return;
    // Passing the lent context picks the other overload, so a null src means that context's full
    // rectangle.
    StretchCopyDC(dest, destRect, *lease.Context(), src, rop);
}

void CopyRaw(DC& dest, int x, int y, win::HBITMAP raw, const Rect& src, win::DWORD rop) {
    DCMem temporary(dest, raw);
    win::BitBlt(dest.Handle(), x, y, src.width, src.height, temporary.Handle(), src.x, src.y, rop);
}

void CopyDC(DC& dest, int x, int y, DC& source) {
    win::BitBlt(dest.Handle(), x, y, source.Width(), source.Height(), source.Handle(), 0, 0,
                win::SRCCOPY);
}

void PatFill(DC& dc, Brush* brush, const Rect* r, win::DWORD rop) {
    // Without a brush, the one already selected in dc paints the area and the selection is left
    // alone.
    if (brush != nullptr) SelectBrush(dc, brush);
    const Rect area = r != nullptr ? *r : dc.FullRect();
    win::PatBlt(dc.Handle(), area.x, area.y, area.width, area.height, rop);
    if (brush != nullptr) SelectBrush(dc, nullptr);
}

}  // namespace pw::gfx
