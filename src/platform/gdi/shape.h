// Lines, shapes and rectangle fills drawn with the DC's pen, brush and mix
// mode (SetROP2), and regions made from shapes.
//
// Every shape is inscribed in its rectangle with the right and bottom edges
// excluded. Lines leave out their end point.
#pragma once

#include "platform/gdi/gdi.h"

namespace win {

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old);
BOOL LineTo(HDC hdc, int x, int y);
BOOL Polyline(HDC hdc, const POINT* points, int count);
// Lines from the current position through the points; it ends at the last.
BOOL PolylineTo(HDC hdc, const POINT* points, DWORD count);

// Calls proc(x, y, data) for each point of the line that LineTo would draw.
using LINEDDAPROC = void (*)(int x, int y, LPARAM data);
BOOL LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, LPARAM data);

// Outline with the pen, inside with the brush. With a null pen the filled
// area is one pixel smaller in width and height.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int corner_width,
               int corner_height);
// Filled by the DC's polygon fill mode, then outlined (closed) with the pen.
BOOL Polygon(HDC hdc, const POINT* points, int count);
BOOL PolyPolygon(HDC hdc, const POINT* points, const INT* counts, int polygons);

// Rectangle calls that ignore the pen and the mix mode. FillRect and
// FrameRect also take a system colour index + 1 as the brush, as Windows
// does, once the window system has installed its system colour brushes.
int FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC hdc, const RECT* rect);
// Inverts every other pixel of the rectangle's one-pixel frame; drawing the
// same rectangle again restores it.
BOOL DrawFocusRect(HDC hdc, const RECT* rect);

// For the window system: answers the brush of a system colour (COLOR_*).
using SystemColourBrushProvider = HBRUSH (*)(int index);
void SetSystemColourBrushProvider(SystemColourBrushProvider provider);

HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgnIndirect(const RECT* rect);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int corner_width,
                        int corner_height);
HRGN CreatePolygonRgn(const POINT* points, int count, int fill_mode);
HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygons, int fill_mode);

}  // namespace win
