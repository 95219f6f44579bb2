// The standard pens and brushes every drawing uses. Made at graphics
// start-up and again after the table window's palette changes, so that
// their colours map to the current palette.
#pragma once

#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class Brush;
class Pen;

class StandardObjects {
  public:
    // Releases any existing objects, then makes the five pens and ten brushes.
    static void Make();
    static void Release();

    // Solid, 1 pixel wide. Null before Make.
    static Pen* BlackPen();
    static Pen* WhitePen();
    static Pen* GreyPen();
    static Pen* DarkGreyPen();
    static Pen* LightGreyPen();

    static Brush* WhiteBrush();
    static Brush* BlackBrush();
    static Brush* LightGreyBrush();
    static Brush* TableBrush();
    static Brush* GreyBrush();
    static Brush* DarkGreyBrush();
    static Brush* ButtonFaceBrush();
    static Brush* NullBrush();  // the stock hollow brush, not owned
    // 50 % stipples: rows 0xAA, 0x55, ... and their complement.
    static Brush* CheckerBrush();
    static Brush* InverseCheckerBrush();

    // The table colour (224, 224, 224 unless graphics start-up chose the
    // display's nearest colour); takes effect at the next Make.
    static void SetTableColour(win::COLORREF colour);
    static win::COLORREF TableColour();
};

}  // namespace pw::gfx
