/*
 * Paints a glyph's coverage map onto a DC's surface in a single colour. The constructor works out
 * the colour's pixel value and chooses a pixel routine from the surface format; Draw then places
 * the glyph's box, cuts it to the optional limit and runs that routine on each clip rectangle. The
 * painter holds plain references, so the DC and its surface must outlive it.
 */
#include "platform/gdi/glyph_paint.h"

#include "platform/gdi/paint.h"

namespace win {

namespace {

// Weighted average with a from 0 to 255; adding 127 rounds to nearest. For fg 200, bg 100, a 2:
// (400 + 25300 + 127) / 255 gives 101, where plain division would give 100.
inline DWORD Mix(DWORD fg, DWORD bg, DWORD a) {
    return (fg * a + bg * (255 - a) + 127) / 255;
}

inline COLORREF Blend(COLORREF fg, COLORREF bg, DWORD a) {
    return RGB(static_cast<BYTE>(Mix(GetRValue(fg), GetRValue(bg), a)),
               static_cast<BYTE>(Mix(GetGValue(fg), GetGValue(bg), a)),
               static_cast<BYTE>(Mix(GetBValue(fg), GetBValue(bg), a)));
}

}  // namespace

// The colour goes to a pixel value and back, so partly covered pixels blend towards the same
// colour that fully covered ones show. shown_ is computed from pixel_, so pixel_ must stay
// declared before it.
GlyphPainter::GlyphPainter(DeviceContext& dc, COLORREF colour, const RECT* limit)
    : dc_(dc),
      surface_(*dc.surface),
      pixel_(PixelForColour(dc, colour)),
      shown_(ColourForPixel(dc, pixel_)),
      limited_(limit != nullptr),
      limit_(limit ? *limit : RECT{}) {
    const ChannelMasks& m = surface_.Format().masks;
    // The masks must match exactly because BlendDirect32 uses fixed shifts; other 32-bit layouts
    // go through BlendAny.
    direct32_ = surface_.Bits() == 32 && m.red == 0xFF0000 && m.green == 0xFF00 && m.blue == 0xFF;
    blend_ = !surface_.Indexed();
}

RECT GlyphPainter::Draw(const Glyph& glyph, LONG x, LONG y) {
    // Surface y grows downwards while top is measured up from the baseline: y 100 with top 12
    // starts at row 88.
    LONG gx = x + glyph.left, gy = y - glyph.top;
    RECT box{gx, gy, gx + glyph.width, gy + glyph.height};
    if (limited_) box = IntersectRects(box, limit_);
    if (RectEmpty(box)) return RECT{0, 0, 0, 0};
    // gx and gy stay uncut, since the routines subtract them to find their place in the coverage
    // map.
    ForEachClipRect(dc_, box, [&](const RECT& r) { DrawRect(glyph, gx, gy, r); });
    return box;
}

void GlyphPainter::DrawRect(const Glyph& glyph, LONG gx, LONG gy, const RECT& r) {
    if (direct32_) {
        BlendDirect32(glyph, gx, gy, r);
    } else if (blend_) {
        BlendAny(glyph, gx, gy, r);
    } else {
        Threshold(glyph, gx, gy, r);
    }
}

void GlyphPainter::BlendDirect32(const Glyph& glyph, LONG gx, LONG gy, const RECT& r) {
    const DWORD fr = GetRValue(shown_), fg = GetGValue(shown_), fb = GetBValue(shown_);
    for (LONG y = r.top; y < r.bottom; ++y) {
        // r must lie inside the glyph's box. With width 10, two rows down and three columns in,
        // the offset is 2 * 10 + 3 = 23.
        const BYTE* cover = glyph.coverage.data() + (y - gy) * glyph.width + (r.left - gx);
        auto* row = reinterpret_cast<DWORD*>(surface_.Row(y)) + r.left;
        for (LONG i = 0; i < r.right - r.left; ++i) {
            DWORD a = cover[i];
            if (a == 0) continue;
            if (a == 255) {
                // The destination's top byte lies outside the colour masks and is carried over.
                row[i] = (row[i] & 0xFF000000u) | pixel_;
                continue;
            }
            DWORD d = row[i];
            row[i] = (d & 0xFF000000u) | (Mix(fr, (d >> 16) & 0xFF, a) << 16) |
                     (Mix(fg, (d >> 8) & 0xFF, a) << 8) | Mix(fb, d & 0xFF, a);
        }
    }
}

void GlyphPainter::BlendAny(const Glyph& glyph, LONG gx, LONG gy, const RECT& r) {
    for (LONG y = r.top; y < r.bottom; ++y) {
        const BYTE* cover = glyph.coverage.data() + (y - gy) * glyph.width;
        for (LONG x = r.left; x < r.right; ++x) {
            DWORD a = cover[x - gx];
            if (a == 0) continue;
            if (a == 255) {
                surface_.SetPixelValue(x, y, pixel_);
                continue;
            }
            // Blending happens on colours rather than raw pixel values, so any channel layout
            // works.
            COLORREF under = surface_.ColourOf(surface_.PixelValue(x, y));
            surface_.SetPixelValue(x, y, surface_.ValueOf(Blend(shown_, under, a)));
        }
    }
}

void GlyphPainter::Threshold(const Glyph& glyph, LONG gx, LONG gy, const RECT& r) {
    for (LONG y = r.top; y < r.bottom; ++y) {
        const BYTE* cover = glyph.coverage.data() + (y - gy) * glyph.width;
        for (LONG x = r.left; x < r.right; ++x) {
            // Coverage 127 leaves the pixel alone and 128 paints it.
            if (cover[x - gx] >= 128) surface_.SetPixelValue(x, y, pixel_);
        }
    }
}

}  // namespace win
