/*
 * Draws or measures a block of text in a rectangle. The font realized for the DC is reduced to a
 * width callback, a line height and a tab width; the layout turns these and the DT_ flags into
 * lines of pieces, and each piece is drawn as a run of its own. With DT_CALCRECT the work stops
 * after the layout and only the rectangle changes.
 */
#include <cstring>
#include <string_view>

#include "platform/gdi/text.h"
#include "platform/gdi/text_run.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

constexpr LONG kTabStopChars = 8;

TextMetricsForLayout LayoutMetrics(const DeviceContext& dc, const RealizedFont& font, UINT format) {
    TextMetricsForLayout m;
    // Holds dc and font by reference, so the metrics must not outlive either.
    m.width = [&dc, &font](std::string_view s) {
        return TextRunWidth(dc, font, s.data(), s.size(), nullptr);
    };
    if (font.face) {
        const FontFaceMetrics& fm = font.face->Metrics();
        m.line_height = fm.ascent + fm.descent;
        if (format & DT_EXTERNALLEADING) m.line_height += fm.external_leading;
        m.tab_width = kTabStopChars * fm.average_width;
    }
    return m;
}

// Draws every piece of every line; the prefix character gets its underline.
void DrawLayout(DeviceContext& dc, const TextLayout& layout, const RECT& box, UINT format) {
    TextRun run;
    RECT clip = box;
    if (!(format & DT_NOCLIP)) run.clip = &clip;
    for (const TextLine& line : layout.lines) {
        for (const TextPiece& piece : line.pieces) {
            run.text = layout.text.data() + piece.begin;
            run.length = piece.end - piece.begin;
            // One run serves all pieces, so the underline of an earlier piece has to be cleared
            // here. With no prefixed character, underline is npos and fails the test below.
            run.underline_begin = run.underline_end = -1;
            if (layout.underline >= piece.begin && layout.underline < piece.end) {
                run.underline_begin = static_cast<LONG>(layout.underline - piece.begin);
                run.underline_end = run.underline_begin + 1;
            }
            DrawTextRun(dc, box.left + line.x + piece.x, box.top + line.y, run);
        }
    }
}

}  // namespace

int DrawTextA(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format) {
    const DrawingDC dc = LookupDrawingDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (!rect || (!text && count != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::size_t length = count < 0 ? std::strlen(text) : static_cast<std::size_t>(count);
    const RealizedFont& font = FontForDC(*dc);
    TextMetricsForLayout metrics = LayoutMetrics(*dc, font, format);
    std::string_view view(text ? text : "", length);
    TextLayout layout =
        LayOutText(view, format, rect->right - rect->left, rect->bottom - rect->top, metrics);
    if (format & DT_CALCRECT) {
        rect->right = rect->left + layout.width;
        rect->bottom = rect->top + layout.height;
        return layout.height;
    }
    DrawLayout(*dc, layout, *rect, format);
    // The offset of the line counts here: a 20 high line centred in a 100 high box starts at 40,
    // so the answer is 60.
    if ((format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM)) && !layout.lines.empty()) {
        return layout.lines.back().y + metrics.line_height;
    }
    return layout.height;
}

}  // namespace win
