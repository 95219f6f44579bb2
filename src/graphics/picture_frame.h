// PictureFrame: a wide moulded frame of one-pixel rings whose brightness
// follows a profile across the frame (the frame around the assembled
// puzzle picture).
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class DC;

// Profiles. 4 wins over 2, 2 over 1.
inline constexpr int kFrameProfileRounded = 1;
// Sunken at the inner edge, flat at 192 / 256 in the middle third, raised
// at the outer edge: the one the program uses.
inline constexpr int kFrameProfileFlatMiddle = 2;
inline constexpr int kFrameProfileRaisedInner = 4;

// A brightness value 0 (black) .. 256 (the colour itself) of each ring side.
struct FrameRingShades {
    int bottomRight;
    int topLeft;
};

// n rings just inside r in colour (0 means white). With outline the outer
// ring is a black one-pixel frame instead of a profile ring. Nothing is
// drawn for n < 1 or without a profile flag.
void PictureFrame(DC& dc, const Rect& r, int n, win::COLORREF colour, int profile, bool outline);

// The shades of ring i (0 = innermost) of m profile rings; false without a
// profile flag or outside 0 .. m - 1.
bool FrameRingShadesOf(int profile, int i, int m, FrameRingShades& out);

}  // namespace pw::gfx
