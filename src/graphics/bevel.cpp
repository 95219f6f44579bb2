/*
 * Draws the edge from the outside in: an optional black frame first, which shrinks the area the
 * later steps work on, then the top and left lines, the bottom and right lines, and at last the
 * fill. Light and dark change sides between a raised and a sunken edge. The line helpers share one
 * ObjectSwap, so each selects its own pen before it draws.
 */
#include "graphics/bevel.h"

#include "graphics/dc.h"
#include "graphics/fills.h"
#include "graphics/layer_namespace.h"
#include "graphics/object_swap.h"
#include "graphics/pen.h"
#include "graphics/ring_outline.h"
#include "graphics/standard_objects.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/shape.h"
#include "platform/user/system_info.h"

namespace pw::gfx {

namespace {

struct BevelPens {
    win::HPEN light;
    win::HPEN dark;
};

win::HPEN HandleOf(const Pen* pen) {
    return pen != nullptr ? pen->Handle() : nullptr;
}

// kBevelGreyPens wins over pens the caller passes; otherwise each given pen replaces its default
// on its own, so either may be null.
BevelPens ChoosePens(unsigned flags, const Pen* light, const Pen* dark) {
    if ((flags & kBevelGreyPens) != 0) {
        return {HandleOf(StandardObjects::LightGreyPen()), HandleOf(StandardObjects::BlackPen())};
    }
    BevelPens pens{HandleOf(StandardObjects::WhitePen()), HandleOf(StandardObjects::DarkGreyPen())};
    if (light != nullptr) pens.light = light->Handle();
    if (dark != nullptr) pens.dark = dark->Handle();
    return pens;
}

void Line(win::HDC dc, int x1, int y1, int x2, int y2) {
    win::MoveToEx(dc, x1, y1, nullptr);
    win::LineTo(dc, x2, y2);
}

// A black one-pixel outline around area, which then shrinks by 1.
void BlackFrame(win::HDC dc, ObjectSwap& pens, win::RECT& area) {
    win::HPEN black = win::CreatePen(win::PS_SOLID, 1, win::RGB(0, 0, 0));
    pens.Use(black);
    DrawRingOutlines(dc, area, 1);
    pens.Use(win::GetStockObject(win::BLACK_PEN));  // the temporary pen leaves before deletion
    win::DeleteObject(black);
    area = win::RECT{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
}

void TopLeftEdges(win::HDC dc, ObjectSwap& pens, const win::RECT& area, int n, unsigned flags,
                  win::HPEN pen) {
    const bool sunken = (flags & kBevelSunken) != 0;
    const int x = area.left, y = area.top;
    const int w = area.right - area.left, h = area.bottom - area.top;
    pens.Use(pen);
    for (int k = 0; k < n; ++k) {
        // Only the innermost of several rings may change colour; with n = 1 the single ring keeps
        // the pen it was given. Black is chosen last, so it wins over light grey.
        if (k == n - 1 && k > 0) {
            if (!sunken) pens.Use(HandleOf(StandardObjects::LightGreyPen()));
            if ((flags & kBevelBlackWhiteInner) != 0)
                pens.Use(HandleOf(StandardObjects::BlackPen()));
        }
        // LineTo leaves out its end point: with w = 10 and k = 1 the top line covers x + 1 to x +
        // 8.
        Line(dc, x + k, y + k, x + w - k, y + k);
        Line(dc, x + k, y + k, x + k, y + h - k);
    }
}

void BottomRightEdges(win::HDC dc, ObjectSwap& pens, const win::RECT& area, int n, unsigned flags,
                      win::HPEN pen) {
    const int x = area.left, y = area.top;
    const int w = area.right - area.left, h = area.bottom - area.top;
    pens.Use(pen);
    for (int k = n - 1; k >= 0; --k) {
        if (k == 0 && (flags & kBevelBlackWhiteInner) != 0) {
            pens.Use(HandleOf(StandardObjects::WhitePen()));
        }
        // Both lines spare the corner pixels that TopLeftEdges drew: with n = 1 the right line
        // ends at y + 1 and the bottom line starts at x + 1.
        Line(dc, x + w - 1 - k, y + h - 1, x + w - 1 - k, y + k);
        Line(dc, x + n - k, y + h - n + k, x + w, y + h - n + k);
    }
}

win::HPEN BottomRightPen(unsigned flags, const BevelPens& pens) {
    if ((flags & kBevelSunken) == 0) return pens.dark;
    // On a sunken edge this flag puts light grey in place of the light pen, even one the caller
    // passed.
    if ((flags & kBevelBlackWhiteInner) != 0) return HandleOf(StandardObjects::LightGreyPen());
    return pens.light;
}

void FillInside(DC& dc, const win::RECT& area, int n, bool edgesDrawn, unsigned flags,
                win::COLORREF fill) {
    const bool buttonFace = (flags & kBevelFillButtonFace) != 0;
    if (!buttonFace && (flags & kBevelFill) == 0) return;
    // Without bottom-right edges the fill runs on to the right and bottom border: for n = 1 a
    // width of 10 leaves 9 columns instead of 8.
    const int inset = edgesDrawn ? 2 * n : n;
    const Rect inside = MakeRect(area.left + n, area.top + n, area.right - area.left - inset,
                                 area.bottom - area.top - inset);
    FillColour(dc, buttonFace ? win::GetSysColor(win::COLOR_BTNFACE) : fill, &inside);
}

}  // namespace

void Bevel(DC& dc, const Rect* r, int n, unsigned flags, win::COLORREF fill, Pen* light,
           Pen* dark) {
    win::HDC handle = dc.Handle();
    if (handle == nullptr) return;
    const BevelPens pens = ChoosePens(flags, light, dark);
    win::RECT area = DrawingArea(dc, r);
    const bool sunken = (flags & kBevelSunken) != 0;
    ObjectSwap swap(handle);
    if ((flags & kBevelBlackFrame) != 0) BlackFrame(handle, swap, area);
    TopLeftEdges(handle, swap, area, n, flags, sunken ? pens.dark : pens.light);
    const bool bottomRight = !(sunken && (flags & kBevelNoBottomRight) != 0);
    if (bottomRight) BottomRightEdges(handle, swap, area, n, flags, BottomRightPen(flags, pens));
    FillInside(dc, area, n, bottomRight, flags, fill);
}

}  // namespace pw::gfx
