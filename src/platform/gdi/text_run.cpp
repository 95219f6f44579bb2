/*
 * Draws and measures one line of single-byte text on a device context's surface. DrawTextRun gets
 * the width from TextRunWidth, lets PlaceRun turn reference point and alignment into a left edge
 * and baseline, then paints back to front: opaque rectangle, background box, glyphs, bars.
 * PlaceRun works in logical units, while the painter's fills and glyphs take surface units,
 * reached by adding the DC offsets. One RunPainter lives for one call and gathers the touched
 * area, which its destructor reports as screen damage.
 */
#include "platform/gdi/text_run.h"

#include <algorithm>
#include <optional>

#include "platform/gdi/glyph_paint.h"
#include "platform/gdi/paint.h"
#include "platform/gdi/text.h"

namespace win {

namespace {

constexpr BYTE kPatCopy = 0xF0;

struct RunGeometry {
    LONG left;      // logical
    LONG baseline;  // logical
    LONG width;
};

// TA_CENTER contains the TA_RIGHT bit and TA_BASELINE the TA_BOTTOM bit, so the wider masks are
// compared whole and tested first. With x = 100 and width 30 the left edge is 85 centred and 70
// right-aligned. With y = 50, ascent 12 and descent 3 the baseline is 62 for top and 47 for bottom
// alignment.
RunGeometry PlaceRun(const FontFaceMetrics& m, LONG x, LONG y, UINT align, LONG width) {
    RunGeometry g{x, y, width};
    if ((align & TA_CENTER) == TA_CENTER) {
        g.left = x - width / 2;
    } else if (align & TA_RIGHT) {
        g.left = x - width;
    }
    if ((align & TA_BASELINE) == TA_BASELINE) {
        g.baseline = y;
    } else if (align & TA_BOTTOM) {
        g.baseline = y - m.descent;
    } else {
        g.baseline = y + m.ascent;
    }
    return g;
}

class RunPainter {
  public:
    RunPainter(DeviceContext& dc, const TextRun& run) : dc_(dc), run_(run) {
        if (run.clip) clip_ = ToSurface(*run.clip);
    }

    // Runs on each return of DrawTextRun after the painter exists, so a run without a font face
    // still reports its opaque rectangle.
    ~RunPainter() {
        if (!RectEmpty(touched_)) ReportScreenDamage(dc_, touched_);
    }

    RECT ToSurface(const RECT& r) const {
        return OffsetRectBy(NormalizedRect(r), dc_.OffsetX(), dc_.OffsetY());
    }

    // Fills a surface rectangle (cut to the run's clip) with a colour.
    void Fill(RECT r, COLORREF colour) {
        // Cutting before painting also keeps the damage within the clip.
        if (clip_) r = IntersectRects(r, *clip_);
        if (RectEmpty(r)) return;
        PaintRect(dc_, r, PatternForColour(dc_, colour), kPatCopy);
        Touch(r);
    }

    void Glyphs(const RealizedFont& font, LONG x, LONG baseline) {
        GlyphPainter painter(dc_, dc_.state.text_colour, clip_ ? &*clip_ : nullptr);
        for (std::size_t i = 0; i < run_.length; ++i) {
            // Through unsigned char, so that bytes from 0x80 up do not become negative glyph
            // codes.
            auto c = static_cast<unsigned char>(run_.text[i]);
            const Glyph& glyph = font.face->GlyphFor(c);
            Touch(painter.Draw(glyph, x, baseline));
            x += Advance(glyph, i);
        }
    }

    // The character extra is added to caller-supplied advances too, as TextRunWidth does; the two
    // must agree or bars and background drift from the glyphs.
    LONG Advance(const Glyph& glyph, std::size_t i) const {
        return (run_.advances ? run_.advances[i] : glyph.advance) + dc_.state.text_char_extra;
    }

  private:
    void Touch(const RECT& touched) {
        RECT r = IntersectRects(touched, dc_.EffectiveClip().Box());
        if (RectEmpty(r)) return;
        // An empty touched_ means nothing drawn yet; merging with it would stretch the union to
        // the surface origin.
        if (RectEmpty(touched_)) {
            touched_ = r;
            return;
        }
        touched_ = RECT{std::min(touched_.left, r.left), std::min(touched_.top, r.top),
                        std::max(touched_.right, r.right), std::max(touched_.bottom, r.bottom)};
    }

    DeviceContext& dc_;
    const TextRun& run_;
    std::optional<RECT> clip_;
    RECT touched_{0, 0, 0, 0};
};

// Underline and strike-out bars, and the prefix underline of DrawTextA.
void DrawBars(RunPainter& painter, const RealizedFont& font, const RunGeometry& g, LONG sx, LONG sy,
              const DeviceContext& dc, const TextRun& run) {
    const FontFaceMetrics& m = font.face->Metrics();
    COLORREF colour = dc.state.text_colour;
    LONG under_y = sy + g.baseline + m.underline_position;
    if (font.logfont.lfUnderline) {
        painter.Fill(
            RECT{sx + g.left, under_y, sx + g.left + g.width, under_y + m.underline_thickness},
            colour);
    }
    if (font.logfont.lfStrikeOut) {
        // A third of the ascent above the baseline: ascent 12 puts the bar 4 units up.
        LONG strike_y = sy + g.baseline - m.ascent / 3;
        painter.Fill(
            RECT{sx + g.left, strike_y, sx + g.left + g.width, strike_y + m.underline_thickness},
            colour);
    }
    // The default of -1 turns this bar off. Its ends are the widths of the text before each index:
    // with advances of 8 and no extra, characters [2, 3) give 16 to 24.
    if (run.underline_begin >= 0 && run.underline_end > run.underline_begin) {
        LONG from = TextRunWidth(dc, font, run.text, static_cast<std::size_t>(run.underline_begin),
                                 run.advances);
        LONG to = TextRunWidth(dc, font, run.text, static_cast<std::size_t>(run.underline_end),
                               run.advances);
        painter.Fill(RECT{sx + g.left + from, under_y, sx + g.left + to, under_y + 1}, colour);
    }
}

}  // namespace

LONG TextRunWidth(const DeviceContext& dc, const RealizedFont& font, const char* text,
                  std::size_t length, const INT* advances) {
    // The extra counts once per character, the last one included.
    LONG width = static_cast<LONG>(length) * dc.state.text_char_extra;
    if (advances) {
        for (std::size_t i = 0; i < length; ++i)
            width += advances[i];
        return width;
    }
    return font.face ? width + font.face->Width(text, length) : width;
}

LONG DrawTextRun(DeviceContext& dc, LONG x, LONG y, const TextRun& run) {
    const RealizedFont& font = FontForDC(dc);
    if (!dc.surface) return 0;
    RunPainter painter(dc, run);
    if (run.opaque) painter.Fill(painter.ToSurface(*run.opaque), dc.state.bk_colour);
    // Without a face there is nothing to measure, but the opaque rectangle above has been filled.
    if (!font.face) return 0;
    const FontFaceMetrics& m = font.face->Metrics();
    LONG width = TextRunWidth(dc, font, run.text, run.length, run.advances);
    RunGeometry g = PlaceRun(m, x, y, run.align, width);
    LONG sx = dc.OffsetX(), sy = dc.OffsetY();
    if (dc.state.bk_mode == OPAQUE) {
        LONG top = sy + g.baseline - m.ascent;
        painter.Fill(RECT{sx + g.left, top, sx + g.left + width, top + m.ascent + m.descent},
                     dc.state.bk_colour);
    }
    painter.Glyphs(font, sx + g.left, sy + g.baseline);
    DrawBars(painter, font, g, sx, sy, dc, run);
    return width;
}

}  // namespace win
