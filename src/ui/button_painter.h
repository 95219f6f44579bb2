// The painter of framework buttons. The button is described by its window
// (InfoCtl), then drawn, off-screen when the application's paint bitmap can
// hold it:
//
//   - three-dimensional look: a raised (up) or sunken (down) frame of 3
//     pixels (1 for thin buttons, 2 for buttons at most 28 high, none for
//     check-box glyph buttons) in the button face or the described face
//     colour, with a 1-pixel outline, navy for the default or focused
//     button, black otherwise; a down button's content moves by the frame;
//   - flat look (colour record option kFlat): the face with a raised frame
//     and a fading shadow when up, a thin sunken frame with an inner frame
//     when down (grey for a down toggle, whose caption turns gold);
//   - the glyph, centred vertically (and horizontally without caption),
//     drawn through its mask; the caption beside it, embossed when the
//     button is disabled; the focus (a dotted rectangle, or in the flat look
//     a grey underline); the corner label in magenta; EV_DRAWITEM for the
//     window's own decorations; a disabled glyph is greyed with a stipple.
#pragma once

#include "foundation/rect.h"
#include "platform/user/user_structs.h"
#include "ui/layer_namespace.h"

namespace pw::gfx {
class DC;
}

namespace pw::ui {

class InfoCtl;

// The frame widths.
inline constexpr int kButtonFrame = 3;
inline constexpr int kThinButtonFrame = 1;
inline constexpr int kLowButtonFrame = 2;
inline constexpr int kLowButtonHeight = 28;  // at most this high: kLowButtonFrame
// The outline colours.
inline constexpr win::COLORREF kDefaultButtonOutline = 0x800000;
inline constexpr win::COLORREF kButtonOutline = 0x000000;
// Flat look.
inline constexpr int kFlatShadow = 4;
inline constexpr win::COLORREF kDownToggleFrame = 0x808080;
inline constexpr win::COLORREF kDownToggleCaption = 0x00E7CF;
inline constexpr win::COLORREF kCornerLabelColour = 0xFF00FF;
inline constexpr int kCornerLabelInset = 5;

// Paints in answer to the button's paint message.
void PaintFrameworkButton(win::HWND button);

// Draws the described button (w x h) into dc at (0, 0).
void DrawFrameworkButton(DC& dc, win::HWND button, InfoCtl& info, int width, int height);

// The frame width of a button height high with this description.
int ButtonFrameWidth(const InfoCtl& info, int height);

}  // namespace pw::ui
