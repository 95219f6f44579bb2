/*
 * Handles single runs of text: the alignment and spacing kept in the DC, drawing and measuring.
 * TextOutA is a plain ExtTextOutA, which fills a TextRun and has it drawn at the given point or,
 * with TA_UPDATECP, at the DC's current position. The measuring calls work with the font realized
 * for the DC and read metrics from its face only when it has one.
 */
#include <algorithm>
#include <cstring>

#include "platform/gdi/text.h"
#include "platform/gdi/text_run.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// Where the run goes, and the current position afterwards (TA_UPDATECP).
LONG DrawAtAlignment(DeviceContext& dc, LONG x, LONG y, TextRun& run) {
    UINT align = dc.state.text_align;
    run.align = align & ~TA_UPDATECP;
    if (!(align & TA_UPDATECP)) return DrawTextRun(dc, x, y, run);
    // In this mode the caller's x and y are ignored.
    POINT cp = dc.state.current_pos;
    LONG width = DrawTextRun(dc, cp.x, cp.y, run);
    // TA_CENTER (6) contains the TA_RIGHT bit (2), so it is compared in full and before TA_RIGHT.
    // Centred text leaves the position alone.
    if ((align & TA_CENTER) == TA_CENTER) return width;
    // From x 100, a run 30 wide moves the position to 130, or to 70 when right-aligned; y stays.
    dc.state.current_pos.x = (align & TA_RIGHT) ? cp.x - width : cp.x + width;
    return width;
}

}  // namespace

UINT SetTextAlign(HDC hdc, UINT align) {
    return ExchangeDCState(hdc, &DcState::text_align, align, GDI_ERROR);
}

UINT GetTextAlign(HDC hdc) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    return dc ? dc->state.text_align : GDI_ERROR;
}

int SetTextCharacterExtra(HDC hdc, int extra) {
    return ExchangeDCState(hdc, &DcState::text_char_extra, extra, static_cast<int>(0x80000000u));
}

int GetTextCharacterExtra(HDC hdc) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    // Failure is the smallest int, because 0 is an ordinary extra.
    return dc ? dc->state.text_char_extra : static_cast<int>(0x80000000u);
}

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                 const INT* dx) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (!dc) return FALSE;
    // Null text is accepted with count 0, so a call can pass just a rectangle to fill.
    if (count > 0 && !text) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    TextRun run;
    run.text = text;
    run.length = count;
    run.advances = dx;
    // Without rect both options are ignored. The run only points at the caller's rectangle and dx,
    // which must stay valid during the call.
    if (rect && (options & ETO_CLIPPED)) run.clip = rect;
    if (rect && (options & ETO_OPAQUE)) run.opaque = rect;
    DrawAtAlignment(*dc, x, y, run);
    return TRUE;
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int count) {
    // Must come before the cast to UINT, which would turn -1 into 4294967295.
    if (count < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ExtTextOutA(hdc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int count, LPSIZE size) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (!dc) return FALSE;
    if (!size || count < 0 || (count > 0 && !text)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const RealizedFont& font = FontForDC(*dc);
    size->cx = TextRunWidth(*dc, font, text, static_cast<std::size_t>(count), nullptr);
    // The height is the font's, so it does not depend on the text; external leading is left out.
    size->cy = font.face ? font.face->Metrics().ascent + font.face->Metrics().descent : 0;
    return TRUE;
}

BOOL GetTextExtentExPointA(HDC hdc, LPCSTR text, int count, int max_extent, LPINT fit, LPINT dx,
                           LPSIZE size) {
    // This also checks the handle, text, count and size, so size is required here too and the
    // lookup below is not tested again.
    if (!GetTextExtentPoint32A(hdc, text, count, size)) return FALSE;
    const DrawingDC dc = LookupDrawingDC(hdc);
    const RealizedFont& font = FontForDC(*dc);
    LONG extent = 0;
    int fitting = 0;
    for (int i = 0; i < count; ++i) {
        // Characters are measured one at a time and summed, whereas size comes from measuring the
        // whole run.
        extent += TextRunWidth(*dc, font, text + i, 1, nullptr);
        if (dx) dx[i] = extent;
        // Advances of 10, 10 and 10 with max_extent 25 give extents 10, 20 and 30 and a fit of 2.
        // The loop goes on past the limit because dx is filled for every character.
        if (extent <= max_extent) fitting = i + 1;
    }
    if (fit) *fit = fitting;
    return TRUE;
}

BOOL GetCharWidth32A(HDC hdc, UINT first, UINT last, LPINT widths) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (!dc) return FALSE;
    // The limit of 0xFF keeps each code within one byte. widths needs last - first + 1 entries.
    if (!widths || first > last || last > 0xFF) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const RealizedFont& font = FontForDC(*dc);
    for (UINT c = first; c <= last; ++c) {
        char ch = static_cast<char>(c);
        widths[c - first] = font.face ? font.face->Width(&ch, 1) : 0;
    }
    return TRUE;
}

BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* tm) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (!dc) return FALSE;
    if (!tm) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const RealizedFont& font = FontForDC(*dc);
    *tm = TEXTMETRICA{};
    // Without a face the size fields keep the zeros set above, and the call still succeeds.
    if (font.face) {
        const FontFaceMetrics& m = font.face->Metrics();
        tm->tmHeight = m.ascent + m.descent;
        tm->tmAscent = m.ascent;
        tm->tmDescent = m.descent;
        tm->tmInternalLeading = m.internal_leading;
        tm->tmExternalLeading = m.external_leading;
        tm->tmAveCharWidth = m.average_width;
        tm->tmMaxCharWidth = m.max_width;
    }
    tm->tmWeight = font.weight;
    tm->tmDigitizedAspectX = 96;
    tm->tmDigitizedAspectY = 96;
    tm->tmFirstChar = 0x20;
    tm->tmLastChar = 0xFF;
    tm->tmDefaultChar = 0x1F;
    tm->tmBreakChar = 0x20;
    tm->tmItalic = font.logfont.lfItalic ? 1 : 0;
    tm->tmUnderlined = font.logfont.lfUnderline ? 1 : 0;
    tm->tmStruckOut = font.logfont.lfStrikeOut ? 1 : 0;
    // The high four bits hold the family; 0 means none was asked for and becomes FF_SWISS below.
    BYTE family = font.logfont.lfPitchAndFamily & 0xF0;
    bool fixed = font.face && font.face->Family().find("Mono") != std::string::npos;
    // TMPF_FIXED_PITCH works contrary to its name: the bit is set for variable pitch, so it is
    // left out for a fixed font.
    tm->tmPitchAndFamily = static_cast<BYTE>((family ? family : FF_SWISS) | TMPF_TRUETYPE |
                                             TMPF_VECTOR | (fixed ? 0 : TMPF_FIXED_PITCH));
    tm->tmCharSet = ANSI_CHARSET;
    return TRUE;
}

int GetTextFaceA(HDC hdc, int count, LPSTR face) {
    const DrawingDC dc = LookupDrawingDCOrFail(hdc);
    if (!dc) return 0;
    const std::string& name = FontForDC(*dc).face_name;
    if (!face) return static_cast<int>(name.size()) + 1;
    if (count <= 0) return 0;
    // One place is kept for the zero: a name of 5 characters with count 4 copies 3 and answers 4.
    std::size_t n = std::min(name.size(), static_cast<std::size_t>(count - 1));
    std::memcpy(face, name.data(), n);
    face[n] = '\0';
    return static_cast<int>(n) + 1;
}

}  // namespace win
