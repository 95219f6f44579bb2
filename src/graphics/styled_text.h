// Styled text: a line or block of text laid out in a box, with drop,
// double or embossed shadows, a plate behind it, or a stippled box.
//
//     TextStyle label = MakeTextStyle(box, kTextSingleLine | kTextShadowDownRight,
//                                     win::RGB(255, 255, 255), win::RGB(0, 0, 0));
//     DrawStyledText(dc, "Score", label);
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class DC;

// Style bits.
inline constexpr std::uint16_t kTextBoxedInside = 0x0001;  // text drawn inside a stippled box
inline constexpr std::uint16_t kTextBoxedOnTop = 0x0002;   // text drawn over a stippled box
inline constexpr std::uint16_t kTextSingleLine = 0x0004;
inline constexpr std::uint16_t kTextCentreVertically = 0x0008;
inline constexpr std::uint16_t kTextCentreHorizontally = 0x0010;
inline constexpr std::uint16_t kTextRightAligned = 0x0040;  // not measured
inline constexpr std::uint16_t kTextWordWrap = 0x0080;
// The shadow goes down-right of the text; otherwise the text moves
// down-right of its shadow.
inline constexpr std::uint16_t kTextShadowDownRight = 0x0100;
inline constexpr std::uint16_t kTextNoShadow = 0x0200;
inline constexpr std::uint16_t kTextNoMeasuring = 0x0400;
inline constexpr std::uint16_t kTextEmbossed = 0x0800;
inline constexpr std::uint16_t kTextDoubleShadow = 0x1000;
inline constexpr std::uint16_t kTextBottom = 0x2000;
inline constexpr std::uint16_t kTextPlate = 0x4000;  // in the context's background colour
inline constexpr std::uint16_t kTextDrawn = 0x8000;

// The program's labels: single line with a drop shadow down-right.
inline constexpr std::uint16_t kTextLabel = kTextSingleLine | kTextShadowDownRight;

struct TextStyle {
    Rect box;  // the area the text is laid out in
    std::uint16_t style;
    win::COLORREF textColour;
    win::COLORREF shadowColour;  // first shadow, or the background of a boxed text
    win::COLORREF secondShadowColour;
    Rect drawn;          // where the text was last drawn
    std::uint8_t depth;  // shadow offset in pixels
};
static_assert(sizeof(TextStyle) == 36);

// Drawn rect (0, 0, 0, 0), depth 1; a second shadow colour adds
// kTextDoubleShadow.
TextStyle MakeTextStyle(const Rect& box, std::uint16_t style, win::COLORREF textColour,
                        win::COLORREF shadowColour,
                        std::optional<win::COLORREF> secondShadowColour = std::nullopt);

// Draws text by the style in the context's current font; records where in
// s.drawn and sets kTextDrawn. False, drawing nothing, when the off-screen
// bitmap of a boxed style cannot be made.
bool DrawStyledText(DC& dc, const char* text, TextStyle& s);

}  // namespace pw::gfx
