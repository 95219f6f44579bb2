// Putting rendered glyphs on a DC's surface in one colour: blended by their
// coverage on 16, 24 and 32-bit surfaces, and the nearest colour where the
// coverage reaches one half on palette, 4-bit and 1-bit surfaces.
#pragma once

#include "platform/gdi/dc.h"
#include "platform/gdi/font_face.h"

namespace win {

class GlyphPainter {
  public:
    // limit (surface coordinates) further restricts the DC's clip, or null.
    GlyphPainter(DeviceContext& dc, COLORREF colour, const RECT* limit);

    // The glyph with its pen position (on the baseline) at surface (x, y).
    // Answers the rectangle it may have touched.
    RECT Draw(const Glyph& glyph, LONG x, LONG y);

  private:
    void DrawRect(const Glyph& glyph, LONG gx, LONG gy, const RECT& r);
    void BlendDirect32(const Glyph& glyph, LONG gx, LONG gy, const RECT& r);
    void BlendAny(const Glyph& glyph, LONG gx, LONG gy, const RECT& r);
    void Threshold(const Glyph& glyph, LONG gx, LONG gy, const RECT& r);

    DeviceContext& dc_;
    Surface& surface_;
    DWORD pixel_;     // the text colour's pixel value
    COLORREF shown_;  // the colour that value shows
    bool direct32_;   // 32 bits, 8 bits per channel, blue lowest
    bool blend_;      // not an indexed surface
    bool limited_;
    RECT limit_;
};

}  // namespace win
