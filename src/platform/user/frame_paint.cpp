// Drawing the frame and the caption bar of a window (classic look).
#include <algorithm>

#include "platform/gdi/font.h"
#include "platform/gdi/icon.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/shape.h"
#include "platform/gdi/text.h"
#include "platform/user/input.h"
#include "platform/user/messages.h"
#include "platform/user/non_client.h"
#include "platform/user/painting.h"
#include "platform/user/system_info.h"
#include "platform/user/system_menu.h"
#include "platform/user/window.h"

namespace win {
namespace {

void Fill(HDC hdc, const RECT& r, int colour) {
    if (!RectEmpty(r)) FillRect(hdc, &r, GetSysColorBrush(colour));
}

// One-pixel lines: top and left in `light`, bottom and right in `dark`.
void Edge(HDC hdc, const RECT& r, int light, int dark) {
    // The light lines stop one pixel short, so the shared corners are dark: in a 10 by 10
    // rectangle at 0,0, both (9,0) and (0,9) belong to the dark lines.
    Fill(hdc, RECT{r.left, r.top, r.right - 1, r.top + 1}, light);
    Fill(hdc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, light);
    Fill(hdc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, dark);
    Fill(hdc, RECT{r.right - 1, r.top, r.right, r.bottom}, dark);
}

RECT Inset(const RECT& r, int by) {
    return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

HFONT CaptionFont() {
    // Created once and kept for later captions, so callers must not delete it. The negative height
    // asks for 11 units of character height, not cell height.
    static HFONT font =
        CreateFontA(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    return font;
}

// Draws the frame ring between `outer` and `inner`.
void PaintBorder(HDC hdc, const Window& w, RECT outer) {
    const FrameMetrics m = FrameMetricsFor(w.style, w.ex_style);
    const int edge = (w.ex_style & WS_EX_CLIENTEDGE) != 0 ? GetSystemMetrics(SM_CXEDGE) : 0;
    // The frame width includes the sunken client edge, which is drawn separately. A frame of 5
    // with an edge of 2 leaves a ring of 3: two bevel lines and one plain face line.
    const int ring = m.frame - edge;
    if (ring == 1) {
        Edge(hdc, outer, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME);
    } else if (ring >= 2) {
        Edge(hdc, outer, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
        Edge(hdc, Inset(outer, 1), COLOR_3DHILIGHT, COLOR_3DSHADOW);
        for (int i = 2; i < ring; ++i)
            Edge(hdc, Inset(outer, i), COLOR_3DFACE, COLOR_3DFACE);
    }
    if (edge > 0) {
        RECT inner = Inset(outer, ring);
        // The caption lies between the ring and the client edge, so the edge starts below it.
        inner.top += m.caption;
        Edge(hdc, inner, COLOR_3DSHADOW, COLOR_3DHILIGHT);
        Edge(hdc, Inset(inner, 1), COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    }
}

void Line(HDC hdc, int x0, int y0, int x1, int y1) {
    MoveToEx(hdc, x0, y0, nullptr);
    LineTo(hdc, x1, y1);
}

void PaintGlyph(HDC hdc, int hit, const RECT& r, bool enabled) {
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    HGDIOBJ old = SelectObject(hdc, pen);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    // Centres an 8-pixel glyph: a button 16 wide and 14 high at 0,0 gives x = 4 and y = 3.
    const int x = r.left + w / 2 - 4;
    const int y = r.top + h / 2 - 4;
    if (hit == HTCLOSE) {
        // The second pass, one pixel to the right, thickens both diagonals. LineTo leaves out its
        // end pixel, hence ends at x + 8 and x - 1 for strokes covering x to x + 7.
        for (int d = 0; d < 2; ++d) {
            Line(hdc, x + d, y, x + 8 + d, y + 8);
            Line(hdc, x + 7 + d, y, x - 1 + d, y + 8);
        }
    } else if (hit == HTMINBUTTON) {
        Line(hdc, x + 1, y + 7, x + 7, y + 7);
        Line(hdc, x + 1, y + 6, x + 7, y + 6);
    } else {
        Line(hdc, x, y, x + 8, y);
        Line(hdc, x, y + 1, x + 8, y + 1);
        Line(hdc, x, y, x, y + 8);
        Line(hdc, x + 8, y, x + 8, y + 8);
        // Runs to x + 9 because the end pixel is left out and the corner at x + 8 must be covered.
        Line(hdc, x, y + 7, x + 9, y + 7);
    }
    // The old pen goes back first, since a pen still selected into a DC must not be deleted.
    SelectObject(hdc, old);
    DeleteObject(pen);
}

void PaintButton(HDC hdc, int hit, const RECT& r, bool pressed, bool enabled) {
    if (RectEmpty(r)) return;
    Fill(hdc, r, COLOR_3DFACE);
    // Pressed swaps the light and dark sides of the bevel, and the glyph shifts by one pixel to
    // follow it.
    if (pressed) {
        Edge(hdc, r, COLOR_3DDKSHADOW, COLOR_3DHILIGHT);
        Edge(hdc, Inset(r, 1), COLOR_3DSHADOW, COLOR_3DLIGHT);
    } else {
        Edge(hdc, r, COLOR_3DHILIGHT, COLOR_3DDKSHADOW);
        Edge(hdc, Inset(r, 1), COLOR_3DLIGHT, COLOR_3DSHADOW);
    }
    RECT glyph = r;
    if (pressed) glyph = OffsetRectBy(glyph, 1, 1);
    PaintGlyph(hdc, hit, glyph, enabled);
}

void PaintCaption(HDC hdc, const Window& w) {
    const CaptionLayout layout = CaptionLayoutFor(w);
    if (RectEmpty(layout.bar)) return;
    Fill(hdc, layout.bar, w.caption_active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    Fill(hdc, RECT{layout.bar.left, layout.bar.bottom, layout.bar.right, layout.bar.bottom + 1},
         COLOR_3DFACE);
    if (!RectEmpty(layout.system_box)) {
        HICON icon = w.cls->small_icon != nullptr ? w.cls->small_icon : w.cls->icon;
        const int size = layout.system_box.bottom - layout.system_box.top;
        if (icon != nullptr) {
            DrawIconEx(hdc, layout.system_box.left, layout.system_box.top, icon, size, size, 0,
                       nullptr, DI_NORMAL);
        }
    }
    // The close button takes its state from the system menu, the other two from style bits; a
    // disabled button only gets a grey glyph.
    const bool close_enabled = SystemCommandEnabled(w.handle, SC_CLOSE);
    PaintButton(hdc, HTCLOSE, layout.close_button, false, close_enabled);
    PaintButton(hdc, HTMAXBUTTON, layout.max_button, false, (w.style & WS_MAXIMIZEBOX) != 0);
    PaintButton(hdc, HTMINBUTTON, layout.min_button, false, (w.style & WS_MINIMIZEBOX) != 0);
    RECT text = layout.bar;
    // Starts past the icon box or the bar's edge, whichever is further right: a bar at 4 with a
    // box ending at 22 gives 24, and a box ending at 0 gives 6.
    text.left = std::max(text.left + 2, layout.system_box.right + 2);
    const LONG first_button = !RectEmpty(layout.min_button)     ? layout.min_button.left
                              : !RectEmpty(layout.close_button) ? layout.close_button.left
                                                                : layout.bar.right;
    // Keeps a long title two pixels clear of the buttons, or of the bar's end when there are none.
    text.right = first_button - 2;
    HGDIOBJ old_font = SelectObject(hdc, CaptionFont());
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc,
                 GetSysColor(w.caption_active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawTextA(hdc, w.text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    SelectObject(hdc, old_font);
}

HDC FrameDC(HWND hwnd, HRGN clip) {
    // A region handle of 0 or 1 is not a real region but means the whole frame, so it must not be
    // passed on as a clip.
    const bool limited = reinterpret_cast<ULONG_PTR>(clip) > 1;
    return GetDCEx(hwnd, limited ? clip : nullptr,
                   DCX_WINDOW | DCX_CACHE | DCX_CLIPSIBLINGS | (limited ? DCX_INTERSECTRGN : 0));
}

}  // namespace

void PaintFrame(HWND hwnd, HRGN clip) {
    const Window* w = FindWin(hwnd);
    if (w == nullptr || !ReallyVisible(hwnd)) return;
    const FrameMetrics m = FrameMetricsFor(w->style, w->ex_style);
    if (m.frame == 0 && m.caption == 0) return;
    HDC hdc = FrameDC(hwnd, clip);
    if (hdc == nullptr) return;
    // Keeps the frame drawing out of the client area, whose contents are painted separately.
    ExcludeClipRect(hdc, w->client.left, w->client.top, w->client.right, w->client.bottom);
    PaintBorder(hdc, *w, w->LocalRect());
    PaintCaption(hdc, *w);
    ReleaseDC(hwnd, hdc);
}

namespace {

RECT ButtonRect(const Window& w, int hit) {
    const CaptionLayout layout = CaptionLayoutFor(w);
    switch (hit) {
        case HTCLOSE:
            return layout.close_button;
        case HTMAXBUTTON:
            return layout.max_button;
        case HTMINBUTTON:
            return layout.min_button;
        default:
            // PaintButton skips an empty rectangle, so any other hit code draws nothing.
            return RECT{0, 0, 0, 0};
    }
}

void DrawButtonState(HWND hwnd, int hit, bool pressed) {
    const Window* w = FindWin(hwnd);
    if (w == nullptr) return;
    HDC hdc = FrameDC(hwnd, nullptr);
    PaintButton(hdc, hit, ButtonRect(*w, hit), pressed, true);
    ReleaseDC(hwnd, hdc);
}

}  // namespace

// Runs its own message loop while the button is held, with the capture set so that mouse moves
// outside the window still arrive. On release the result says whether the pointer was over the
// button; this code leaves the action itself to the caller.
bool TrackCaptionButton(HWND hwnd, int hit) {
    SetCapture(hwnd);
    bool inside = true;
    DrawButtonState(hwnd, hit, true);
    MSG msg;
    while (GetCapture() == hwnd && GetMessageA(&msg, nullptr, 0, 0)) {
        if (msg.message == WM_MOUSEMOVE) {
            const bool now_inside = NonClientHitTest(hwnd, msg.pt) == hit;
            // Redraws only when the pointer crosses the button's edge, not on every move.
            if (now_inside != inside) DrawButtonState(hwnd, hit, now_inside);
            inside = now_inside;
        } else if (msg.message == WM_LBUTTONUP) {
            inside = NonClientHitTest(hwnd, msg.pt) == hit;
            break;
        } else if (msg.message < WM_KEYFIRST || msg.message > WM_MOUSELAST) {
            // Other messages from WM_KEYFIRST to WM_MOUSELAST are dropped, so typing has no effect
            // during the press; those outside the range, such as WM_PAINT, are still dispatched.
            DispatchMessageA(&msg);
        }
        // A dispatched message may have destroyed the window.
        if (!IsWindow(hwnd)) return false;
    }
    // This loop has taken WM_QUIT off the queue, so it is posted again for the outer loop to end
    // too.
    if (msg.message == WM_QUIT) PostQuitMessage(static_cast<int>(msg.wParam));
    if (GetCapture() == hwnd) ReleaseCapture();
    if (!IsWindow(hwnd)) return false;
    // Repaints the whole frame, which also draws the button raised again.
    PaintFrame(hwnd, reinterpret_cast<HRGN>(1));
    return inside;
}

}  // namespace win
