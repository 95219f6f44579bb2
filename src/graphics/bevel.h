// Bevel: the three-dimensional edge of buttons and fields, n rings of light
// and dark lines, optionally framed in black and filled.
//
// The program's combinations (n, flags): (1, 0) raised one-pixel border;
// (1, kBevelSunken) sunken one-pixel border; (2, kBevelFillButtonFace)
// raised button; (2, kBevelBlackWhiteInner | kBevelFill | kBevelSunken)
// sunken field; (1, kBevelWhiteField) white input field; (1, kBevelGreyField)
// with the light and dark grey pens: black frame, sunken, no bottom-right
// edge, grey fill.
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class DC;
class Pen;

inline constexpr unsigned kBevelSunken = 0x0001;
// Sunken only: the bottom-right edges are left out.
inline constexpr unsigned kBevelNoBottomRight = 0x0004;
inline constexpr unsigned kBevelBlackFrame = 0x0008;
inline constexpr unsigned kBevelFill = 0x0010;
inline constexpr unsigned kBevelGreyPens = 0x0020;
inline constexpr unsigned kBevelBlackWhiteInner = 0x0200;
inline constexpr unsigned kBevelFillButtonFace = 0x0400;

inline constexpr unsigned kBevelWhiteField = kBevelGreyPens | kBevelFill | kBevelSunken;
inline constexpr unsigned kBevelGreyField =
    kBevelFill | kBevelBlackFrame | kBevelNoBottomRight | kBevelSunken;

// light and dark replace the white and dark grey standard pens when given
// (kBevelGreyPens takes light grey and black instead). The pen that was
// selected before is put back.
void Bevel(DC& dc, const Rect* r, int n, unsigned flags, win::COLORREF fill = 0,
           Pen* light = nullptr, Pen* dark = nullptr);

}  // namespace pw::gfx
