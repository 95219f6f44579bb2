/*
 * Fills, frames and inverts rectangles with raster codes fixed here instead of the DC's mix mode.
 * Each drawing call checks its arguments through DcFor, converts the rectangle to surface
 * coordinates, builds its runs and gives them to a ShapePainter. FillRect and FrameRect first turn
 * a possible system colour index into a brush through the provider held in g_system_brushes.
 */
#include <atomic>
#include <cstdint>

#include "platform/gdi/shape.h"
#include "platform/gdi/shape_paint.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// The ternary raster code whose result is the pattern alone, whatever the destination holds.
constexpr BYTE kPatCopy = 0xF0;
// The result is the inverted destination and ignores the pattern, so the colour 0 passed along
// with it has no effect. Applying it twice restores the pixels.
constexpr BYTE kDstInvert = 0x55;
constexpr std::uintptr_t kLastSystemColour = 31;

// Atomic, so the provider can be installed on one thread while another resolves a brush.
std::atomic<SystemColourBrushProvider> g_system_brushes{nullptr};

// A brush handle, or a system colour index + 1 turned into its brush.
HBRUSH ResolveBrush(HBRUSH brush) {
    auto value = reinterpret_cast<std::uintptr_t>(brush);
    // A null brush is handed back as it is. Values 1 to 32 mean indices 0 to 31, so a value of 6
    // asks the provider for index 5; anything larger is taken for a real handle.
    if (value == 0 || value > kLastSystemColour + 1) return brush;
    SystemColourBrushProvider provider = g_system_brushes.load();
    return provider ? provider(static_cast<int>(value - 1)) : nullptr;
}

// Sets the last error for a bad DC or a null rectangle and returns an empty DrawingDC in both
// cases, so callers test one result and may then dereference rect.
DrawingDC DcFor(HDC hdc, const RECT* rect) {
    DrawingDC dc = LookupDrawingDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return dc;
    }
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return DrawingDC(nullptr);
    }
    return dc;
}

void AddFrame(const RECT& r, SpanList& out) {
    out.Add(r.top, r.left, r.right);
    // A frame one row high gets a single run, and one column wide gets no right side, so no pixel
    // is added twice. The side loop leaves out the top and bottom rows, which already hold the
    // corners. The rectangle must not be empty.
    if (r.bottom - r.top > 1) out.Add(r.bottom - 1, r.left, r.right);
    for (LONG y = r.top + 1; y < r.bottom - 1; ++y) {
        out.Add(y, r.left, r.left + 1);
        if (r.right - r.left > 1) out.Add(y, r.right - 1, r.right);
    }
}

// The frame pixels whose distance from the top-left corner is even.
void AddDottedFrame(const RECT& r, SpanList& out) {
    SpanList frame;
    AddFrame(r, frame);
    frame.Normalize();
    for (const Span& s : frame.Spans()) {
        for (LONG x = s.left; x < s.right; ++x) {
            // The parity is counted from the rectangle's own corner, so redrawing the same
            // rectangle hits the same pixels and undoes the inversion. For a corner at 10,20 the
            // pixel 10,20 is taken, 11,20 is left out and 11,21 is taken.
            if (((x - r.left) + (s.y - r.top)) % 2 == 0) out.Add(s.y, x, x + 1);
        }
    }
}

// Every row of r as one span.
SpanList RectSpans(const RECT& r) {
    SpanList spans;
    for (LONG y = r.top; y < r.bottom; ++y)
        spans.Add(y, r.left, r.right);
    return spans;
}

}  // namespace

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    const DrawingDC dc = DcFor(hdc, rect);
    if (!dc) return 0;
    if (RectEmpty(*rect) || !dc->surface) return 1;
    ShapePainter painter(*dc);
    painter.Paint(RectSpans(painter.ToSurface(*rect)), PatternForBrush(*dc, ResolveBrush(brush)),
                  kPatCopy);
    return 1;
}

int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
    const DrawingDC dc = DcFor(hdc, rect);
    if (!dc) return 0;
    // Reversed edges are a failure here, while a rectangle that merely has no area succeeds below
    // without painting.
    if (rect->right < rect->left || rect->bottom < rect->top) return 0;
    if (RectEmpty(*rect) || !dc->surface) return 1;
    ShapePainter painter(*dc);
    SpanList frame;
    AddFrame(painter.ToSurface(*rect), frame);
    frame.Normalize();
    painter.Paint(frame, PatternForBrush(*dc, ResolveBrush(brush)), kPatCopy);
    return 1;
}

// Storing null takes the provider away again; index brushes then resolve to a null brush.
void SetSystemColourBrushProvider(SystemColourBrushProvider provider) {
    g_system_brushes.store(provider);
}

BOOL InvertRect(HDC hdc, const RECT* rect) {
    const DrawingDC dc = DcFor(hdc, rect);
    if (!dc) return FALSE;
    if (RectEmpty(*rect) || !dc->surface) return TRUE;
    ShapePainter painter(*dc);
    painter.Paint(RectSpans(painter.ToSurface(*rect)), PatternForColour(*dc, 0), kDstInvert);
    return TRUE;
}

BOOL DrawFocusRect(HDC hdc, const RECT* rect) {
    const DrawingDC dc = DcFor(hdc, rect);
    if (!dc) return FALSE;
    if (RectEmpty(*rect) || !dc->surface) return TRUE;
    ShapePainter painter(*dc);
    SpanList dots;
    AddDottedFrame(painter.ToSurface(*rect), dots);
    painter.Paint(dots, PatternForColour(*dc, 0), kDstInvert);
    return TRUE;
}

}  // namespace win
