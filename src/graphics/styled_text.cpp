/*
 * Lays text out in a box and draws it with its decoration. DrawStyledText turns the style bits
 * into a DrawText format, lets Place measure and position the rectangle, and then passes both to
 * DrawBoxed or DrawShadowed. Place must run first, since it also adds the centring bits to the
 * format. A guard restores the context's text colour and background mode on every return, so the
 * helpers change them freely.
 */
#include "graphics/styled_text.h"

#include "graphics/bmp_mem.h"
#include "graphics/brush.h"
#include "graphics/dc_mem.h"
#include "graphics/draw_text.h"
#include "graphics/fills.h"
#include "graphics/layer_namespace.h"
#include "graphics/object_swap.h"
#include "graphics/raster_ops.h"
#include "graphics/standard_objects.h"

namespace pw::gfx {

namespace {

constexpr win::COLORREF kEmbossFar = win::PALETTERGB(176, 176, 176);
constexpr win::COLORREF kEmbossNear = win::PALETTERGB(144, 144, 144);

// True when at least one of the given bits is set, not only when all are.
bool Has(const TextStyle& s, std::uint16_t bits) {
    return (s.style & bits) != 0;
}

// Puts the context's text colour and background mode back.
class TextInkGuard {
  public:
    explicit TextInkGuard(win::HDC dc)
        : dc_(dc), colour_(win::GetTextColor(dc)), mode_(win::GetBkMode(dc)) {}
    ~TextInkGuard() {
        win::SetTextColor(dc_, colour_);
        win::SetBkMode(dc_, mode_);
    }
    TextInkGuard(const TextInkGuard&) = delete;
    TextInkGuard& operator=(const TextInkGuard&) = delete;

  private:
    win::HDC dc_;
    win::COLORREF colour_;
    int mode_;
};

// The centring bits are left out here; Place adds them after measuring. DrawText honours bottom
// alignment only together with single line.
win::UINT BaseFormat(const TextStyle& s) {
    win::UINT format = 0;
    if (Has(s, kTextSingleLine)) format |= win::DT_SINGLELINE;
    if (Has(s, kTextBottom)) format |= win::DT_BOTTOM;
    if (Has(s, kTextWordWrap)) format |= win::DT_WORDBREAK;
    if (Has(s, kTextRightAligned)) format |= win::DT_RIGHT;
    return format;
}

Rect Moved(Rect r, int dx, int dy) {
    r.Offset(dx, dy);
    return r;
}

// Measures the text (unless right-aligned or not to be measured) and places
// the measured rectangle in the box; answers it and completes the format.
Rect Place(DC& dc, const char* text, const TextStyle& s, win::UINT& format) {
    const Rect& b = s.box;
    Rect r = b;
    // DT_CALCRECT goes into this call alone; kept in the format, it would make the later calls
    // measure instead of draw.
    if (!Has(s, kTextRightAligned | kTextNoMeasuring))
        DrawText(dc, text, r, format | win::DT_CALCRECT);
    if (Has(s, kTextCentreVertically)) {
        format |= win::DT_VCENTER;
        // A box at y 10 of height 40 with text 16 high gives 10 + 12 = 22. Text taller than the
        // box sticks out evenly above and below. Without measuring, r is still the box and
        // DT_VCENTER alone does the centring.
        r.y = static_cast<std::int16_t>(b.y + (b.height - r.height) / 2);
    } else {
        // Stretches the rectangle up to the box's top while its bottom stays put. With the box at
        // y 10 and a measured rectangle at y 40 of height 16, the height becomes 46 and the bottom
        // remains 56, so bottom-aligned text keeps its place.
        r.height = static_cast<std::int16_t>(r.height + r.y - b.y);
        r.y = b.y;
    }
    if (Has(s, kTextCentreHorizontally)) {
        format |= win::DT_CENTER;
        r.x = static_cast<std::int16_t>(b.x + (b.width - r.width) / 2);
    } else {
        r.width = static_cast<std::int16_t>(r.width + r.x - b.x);
        r.x = b.x;
    }
    return r;
}

void DrawIn(DC& dc, const char* text, Rect r, win::UINT format, win::COLORREF colour) {
    win::SetTextColor(dc.Handle(), colour);
    DrawText(dc, text, r, format);
}

// The box's plate: the shadow colour, with the text in it when it is drawn
// inside, laid onto the context through the checker pattern.
bool DrawBoxed(DC& dc, const char* text, const TextStyle& s, const Rect& r, win::UINT format) {
    const Rect& b = s.box;
    BmpMem plate(dc, b.width, b.height);
    if (!plate.HasDC()) return false;
    DCMem& plateDc = *plate.Context();
    FillColour(plateDc, s.shadowColour);
    if (Has(s, kTextBoxedInside)) {
        ObjectSwap font(plateDc.Handle());
        // A new memory context starts with the system font, so the caller's current font is
        // borrowed to match the measured size.
        font.Use(win::GetCurrentObject(dc.Handle(), win::OBJ_FONT));
        win::SetBkMode(plateDc.Handle(), win::TRANSPARENT);
        // The plate's origin is the box's corner, so the box position is taken off. Text drawn
        // here is stippled along with the plate.
        DrawIn(plateDc, text, Moved(r, -b.x, -b.y), format, s.textColour);
    }
    {
        // A monochrome pattern takes its colours from the context's text and background colours.
        // Pure black and white make it a mask of all-zero and all-one pixels for the raster
        // operation; other colours would mix into the result. The guard does not cover the
        // background colour, so it is put back by hand below.
        const win::COLORREF oldBk = win::SetBkColor(dc.Handle(), win::RGB(255, 255, 255));
        win::SetTextColor(dc.Handle(), win::RGB(0, 0, 0));
        ObjectSwap brush(dc.Handle());
        const Brush* checker = StandardObjects::CheckerBrush();
        if (checker != nullptr) brush.Use(checker->Handle());
        win::BitBlt(dc.Handle(), b.x, b.y, b.width, b.height, plateDc.Handle(), 0, 0,
                    kRopPatternKeepsDest);
        win::SetBkColor(dc.Handle(), oldBk);
    }
    // Drawn after the plate is laid down, so this text stays solid over the stipple.
    if (!Has(s, kTextBoxedInside)) {
        win::SetBkMode(dc.Handle(), win::TRANSPARENT);
        DrawIn(dc, text, r, format, s.textColour);
    }
    return true;
}

// Plate, shadows and text; answers where the text itself went.
Rect DrawShadowed(DC& dc, const char* text, const TextStyle& s, Rect r, win::UINT format) {
    const int d = s.depth;
    if (Has(s, kTextPlate)) {
        const int grow = Has(s, kTextDoubleShadow) ? 2 * d : d;
        const Rect plate = MakeRect(r.x, r.y, r.width + grow, r.height + grow);
        FillColour(dc, win::GetBkColor(dc.Handle()), &plate);
    }
    win::SetBkMode(dc.Handle(), win::TRANSPARENT);
    Rect r2 = r;
    Rect r3 = r;
    // Embossing takes precedence over a double shadow and ignores kTextNoShadow. The farther copy
    // goes first, so the nearer one and then the text cover it.
    if (Has(s, kTextEmbossed)) {
        DrawIn(dc, text, Moved(r, 2 * d, 2 * d), format, kEmbossFar);
        DrawIn(dc, text, Moved(r, d, d), format, kEmbossNear);
    } else if (Has(s, kTextDoubleShadow)) {
        // The copies r2 and r3 were taken before this move. With depth 1 and kTextShadowDownRight,
        // the first shadow lies at offset 2, the second at 0 and the text between them at 1;
        // without that bit the shadows trade places.
        r.Offset(1, 1);
        (Has(s, kTextShadowDownRight) ? r2 : r3).Offset(2 * d, 2 * d);
        if (!Has(s, kTextNoShadow)) {
            DrawIn(dc, text, r2, format, s.shadowColour);
            DrawIn(dc, text, r3, format, s.secondShadowColour);
        }
    } else {
        (Has(s, kTextShadowDownRight) ? r2 : r).Offset(d, d);
        // kTextNoShadow skips the drawing but not the offsets, so the text lands in the same spot
        // with or without its shadow.
        if (!Has(s, kTextNoShadow)) DrawIn(dc, text, r2, format, s.shadowColour);
    }
    DrawIn(dc, text, r, format, s.textColour);
    return r;
}

}  // namespace

TextStyle MakeTextStyle(const Rect& box, std::uint16_t style, win::COLORREF textColour,
                        win::COLORREF shadowColour,
                        std::optional<win::COLORREF> secondShadowColour) {
    TextStyle s{};
    s.box = box;
    s.style = style;
    s.textColour = textColour;
    s.shadowColour = shadowColour;
    // Presence decides, not the value, so black works as a second shadow colour.
    if (secondShadowColour) {
        s.secondShadowColour = *secondShadowColour;
        s.style |= kTextDoubleShadow;
    }
    s.drawn = MakeRect(0, 0, 0, 0);
    s.depth = 1;
    return s;
}

bool DrawStyledText(DC& dc, const char* text, TextStyle& s) {
    if (text == nullptr) text = "";
    TextInkGuard ink(dc.Handle());
    win::UINT format = BaseFormat(s);
    Rect r = Place(dc, text, s, format);
    if (Has(s, kTextBoxedInside | kTextBoxedOnTop)) {
        // On failure s keeps its earlier drawn rectangle and flags.
        if (!DrawBoxed(dc, text, s, r, format)) return false;
    } else {
        r = DrawShadowed(dc, text, s, r, format);
    }
    s.drawn = r;
    s.style |= kTextDrawn;
    return true;
}

}  // namespace pw::gfx
