/*
 * Puts a Dib's pixels on a drawing context through the platform's two bitmap calls. Each drawing
 * function first makes sure that header and bits exist, then selects the palette, and only then
 * converts the source rectangle and draws. Unscaled plain copies can take the direct call; the
 * rest goes through StretchBits.
 */
#include "graphics/dib_draw.h"

#include "graphics/dc.h"
#include "graphics/dib.h"
#include "graphics/layer_namespace.h"
#include "graphics/pal.h"

namespace pw::gfx {

namespace {

struct Area {
    int x, y, w, h;
};

Area SourceArea(const Dib& d, const Rect* source) {
    if (source == nullptr) return Area{0, 0, d.Width(), d.Rows()};
    return Area{source->x, source->y, source->width, source->height};
}

// The platform counts the rows of a bottom-up picture from its bottom.
int PlatformSourceY(const Dib& d, const Area& source) {
    // With 100 rows, a source at y 10 and height 20 starts at 100 - 30 = 70 from the bottom. A
    // negative height means top-down rows, so y stays.
    if (d.Header()->biHeight < 0) return source.y;
    return d.Rows() - (source.y + source.h);
}

void SelectPalette(Dib& d, DC& c) {
    Pal* pal = d.Palette();
    if (pal == nullptr) return;
    pal->Select(c);
    // Realizing acts on the palette selected in the context, so it follows Select; a picture with
    // an owner window is only selected here.
    if (d.Owner() == nullptr) pal->Realize(c);
}

bool IsMemoryContext(const DC& c) {
    return win::GetObjectType(reinterpret_cast<win::HGDIOBJ>(c.Handle())) == win::OBJ_MEMDC;
}

void StretchBits(Dib& d, DC& c, const Area& to, const Area& from, win::DWORD rop) {
    win::StretchDIBits(c.Handle(), to.x, to.y, to.w, to.h, from.x, PlatformSourceY(d, from), from.w,
                       from.h, d.Bits(), d.Info(), win::DIB_RGB_COLORS, rop);
}

void StretchArea(Dib& d, DC& c, const Area& to, const Rect* source, win::DWORD rop) {
    if (d.Header() == nullptr || d.Bits() == nullptr) return;
    SelectPalette(d, c);
    win::SetStretchBltMode(c.Handle(), win::COLORONCOLOR);
    StretchBits(d, c, to, SourceArea(d, source), rop);
}

}  // namespace

void DrawDib(Dib& d, DC& c, int x, int y, const Rect* source, win::DWORD rop) {
    if (d.Header() == nullptr || d.Bits() == nullptr) return;
    SelectPalette(d, c);
    const Area from = SourceArea(d, source);
    // SetDIBitsToDevice takes no raster operation, so any rop but a plain copy needs StretchBits.
    if (!IsMemoryContext(c) && rop == win::SRCCOPY && d.BitCount() != 16) {
        // Start row 0 and the full row count describe the whole pixel block, which the source
        // position counts within.
        win::SetDIBitsToDevice(c.Handle(), x, y, static_cast<win::DWORD>(from.w),
                               static_cast<win::DWORD>(from.h), from.x, PlatformSourceY(d, from), 0,
                               static_cast<win::UINT>(d.Rows()), d.Bits(), d.Info(),
                               win::DIB_RGB_COLORS);
        return;
    }
    StretchBits(d, c, Area{x, y, from.w, from.h}, from, rop);
}

void StretchDib(Dib& d, DC& c, const Rect& destination, const Rect* source, win::DWORD rop) {
    StretchArea(d, c, Area{destination.x, destination.y, destination.width, destination.height},
                source, rop);
}

void StretchDibTo(Dib& d, DC& c, int x, int y, int w, int h) {
    StretchArea(d, c, Area{x, y, w, h}, nullptr, win::SRCCOPY);
}

}  // namespace pw::gfx
