/*
 * Creates pens and works out how they draw. The public create calls check their arguments and pass
 * them to MakePen, which stores them as a LOGPEN in a registered object. StrokeForPen later reads
 * that LOGPEN back and turns it into width, colour and dashes. An extended pen keeps its type, cap
 * and join bits in lopnStyle, so the style must be masked with PS_STYLE_MASK before it is
 * compared.
 */
#include "platform/gdi/pen.h"

#include <memory>

#include "platform/gdi/gdi_object.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// Looks at the low four bits alone; callers check the other bits themselves.
bool KnownStyle(UINT style) {
    return (style & PS_STYLE_MASK) <= PS_ALTERNATE && (style & PS_STYLE_MASK) != PS_USERSTYLE;
}

HPEN MakePen(UINT style, LONG width, COLORREF colour) {
    auto pen = std::make_unique<PenObject>();
    pen->logpen.lopnStyle = style;
    pen->logpen.lopnWidth = POINT{width, 0};
    pen->logpen.lopnColor = colour;
    return static_cast<HPEN>(RegisterObject(std::move(pen)));
}

// Dash runs of the cosmetic styles, in pixels.
std::vector<LONG> DashesFor(UINT style) {
    // Runs alternate on and off: PS_DASHDOT draws 9 pixels, skips 6, draws 3, skips 6, then
    // repeats. An empty list means a solid line.
    switch (style & PS_STYLE_MASK) {
        case PS_DASH:
            return {18, 6};
        case PS_DOT:
            return {3, 3};
        case PS_DASHDOT:
            return {9, 6, 3, 6};
        case PS_DASHDOTDOT:
            return {9, 3, 3, 3, 3, 3};
        case PS_ALTERNATE:
            return {1, 1};
        default:
            return {};
    }
}

}  // namespace

HPEN CreatePen(int style, int width, COLORREF colour) {
    UINT s = static_cast<UINT>(style);
    // Type, cap and join bits and PS_ALTERNATE are accepted by ExtCreatePen, not here.
    if (style < 0 || !KnownStyle(s) || (s & ~PS_STYLE_MASK) != 0 || s == PS_ALTERNATE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Wide pens are always solid (dashes exist only for one-pixel pens).
    if (width > 1 && s != PS_NULL && s != PS_INSIDEFRAME) s = PS_SOLID;
    // A negative width is stored as 0, which StrokeForPen later draws one pixel wide.
    return MakePen(s, width < 0 ? 0 : width, colour);
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
    if (!pen) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreatePen(static_cast<int>(pen->lopnStyle), pen->lopnWidth.x, pen->lopnColor);
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD style_count,
                  const DWORD* style_entries) {
    (void)style_entries;
    UINT kind = style & PS_TYPE_MASK;
    bool geometric = kind == PS_GEOMETRIC;
    // User styles fail in KnownStyle and any style_count but 0 is refused, so style_entries is not
    // read. A cosmetic pen must have width 1, and the upper limit keeps the later cast to LONG
    // positive.
    if (!brush || !KnownStyle(style) || style_count != 0 ||
        (kind != PS_COSMETIC && kind != PS_GEOMETRIC) || (!geometric && width != 1) ||
        ((style & PS_STYLE_MASK) == PS_ALTERNATE && geometric) || width > 0x7FFF) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    UINT s = style;
    // A null brush makes a null pen; the type, cap and join bits are kept.
    if (brush->lbStyle == BS_NULL) s = (s & ~PS_STYLE_MASK) | PS_NULL;
    return MakePen(s, static_cast<LONG>(width), brush->lbColor);
}

// An unknown handle and a PS_NULL pen both give the default stroke, whose null flag tells the
// caller to draw nothing.
PenStroke StrokeForPen(HPEN pen) {
    PenStroke stroke;
    const std::shared_ptr<const PenObject> object = LookupPen(pen);
    if (!object) return stroke;
    UINT style = object->logpen.lopnStyle;
    if ((style & PS_STYLE_MASK) == PS_NULL) return stroke;
    stroke.null = false;
    stroke.width = object->logpen.lopnWidth.x < 1 ? 1 : object->logpen.lopnWidth.x;
    stroke.colour = object->logpen.lopnColor;
    stroke.inside_frame = (style & PS_STYLE_MASK) == PS_INSIDEFRAME;
    // Dashes apply at one pixel only, so a geometric PS_DASH pen of width 3 comes out solid.
    if (stroke.width == 1) stroke.dashes = DashesFor(style);
    return stroke;
}

}  // namespace win
