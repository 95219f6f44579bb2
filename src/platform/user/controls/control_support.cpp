/*
 * Holds the helpers that the control procedures share: a table of fonts by window, messages to the
 * parent, and drawing built up from filled rectangles. HandleFontMessage stores the font,
 * SelectControlFont puts it into a DC for painting and measuring, and ForgetControlFont must be
 * called when the window goes, so that a reused handle does not inherit it.
 */
#include "platform/user/controls/control_support.h"

#include <algorithm>

#include "platform/gdi/shape.h"
#include "platform/gdi/text.h"

namespace win {
namespace {

std::map<HWND, HFONT>& Fonts() {
    static auto* fonts = new std::map<HWND, HFONT>;
    return *fonts;
}

}  // namespace

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE));
}

int ControlId(HWND hwnd) {
    return static_cast<int>(GetWindowLongPtrA(hwnd, GWLP_ID));
}

LRESULT NotifyParent(HWND hwnd, WORD code) {
    HWND parent = GetParent(hwnd);
    if (parent == nullptr) return 0;
    // The id is cut to its low 16 bits, as it shares wparam with the code.
    WPARAM wparam = MAKEWPARAM(static_cast<WORD>(ControlId(hwnd)), code);
    return SendMessageA(parent, WM_COMMAND, wparam, reinterpret_cast<LPARAM>(hwnd));
}

bool HandleFontMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
    if (message == WM_SETFONT) {
        Fonts()[hwnd] = reinterpret_cast<HFONT>(wparam);
        // The low word of lparam is the sender's request to redraw at once.
        if (LOWORD(lparam)) InvalidateRect(hwnd, nullptr, TRUE);
        result = 0;
        return true;
    }
    if (message == WM_GETFONT) {
        auto found = Fonts().find(hwnd);
        // Answers 0 when no font was set, although SelectControlFont then draws with the default
        // GUI font.
        result = found == Fonts().end() ? 0 : reinterpret_cast<LRESULT>(found->second);
        return true;
    }
    return false;
}

HFONT SelectControlFont(HWND hwnd, HDC dc) {
    auto found = Fonts().find(hwnd);
    HFONT font = found != Fonts().end() && found->second != nullptr
                     ? found->second
                     : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SelectObject(dc, font);
    return font;
}

void ForgetControlFont(HWND hwnd) {
    // Drops only the stored handle; the font object itself is not deleted here.
    Fonts().erase(hwnd);
}

int FontLineHeight(HWND hwnd) {
    HDC dc = GetDC(hwnd);
    if (dc == nullptr) return 16;
    SelectControlFont(hwnd, dc);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    ReleaseDC(hwnd, dc);
    // Kept at 1 or more so that callers may divide by the height.
    return std::max<int>(1, metrics.tmHeight);
}

std::string TextArgument(LPARAM lparam) {
    const char* text = reinterpret_cast<const char*>(lparam);
    return text != nullptr ? text : "";
}

HBRUSH ControlColours(HWND hwnd, HDC dc, UINT ctlcolor_message, int background_index,
                      int text_index) {
    // The defaults are set before the parent is asked, so colours it sets on the DC while
    // answering stay in force.
    SetTextColor(dc, GetSysColor(text_index));
    SetBkColor(dc, GetSysColor(background_index));
    HWND parent = GetParent(hwnd);
    if (parent != nullptr) {
        LRESULT answer = SendMessageA(parent, ctlcolor_message, reinterpret_cast<WPARAM>(dc),
                                      reinterpret_cast<LPARAM>(hwnd));
        if (answer != 0) return reinterpret_cast<HBRUSH>(answer);
    }
    return GetSysColorBrush(background_index);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
    // An opaque text call with an empty string paints the rectangle in the background colour
    // without creating a brush; the old colour is then put back for the caller.
    COLORREF old = SetBkColor(dc, colour);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, "", 0, nullptr);
    SetBkColor(dc, old);
}

void FillWithBrush(HDC dc, const RECT& rect, HBRUSH brush) {
    FillRect(dc, &rect, brush);
}

void DrawEdges(HDC dc, const RECT& r, COLORREF top_left, COLORREF bottom_right) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    // The top and left edges stop one pixel short, so the top-right and bottom-left corners take
    // the bottom_right colour. For a 10 by 10 rectangle at 0, 0 the top edge covers x 0 to 8 and
    // the right edge fills x = 9.
    FillSolid(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, top_left);
    FillSolid(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, top_left);
    FillSolid(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottom_right);
    FillSolid(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottom_right);
}

void DrawRaised(HDC dc, const RECT& rect) {
    DrawEdges(dc, rect, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DDKSHADOW));
    DrawEdges(dc, Inset(rect, 1), GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DSHADOW));
}

void DrawSunken(HDC dc, const RECT& rect) {
    DrawEdges(dc, rect, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    DrawEdges(dc, Inset(rect, 1), GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
}

RECT Inset(const RECT& rect, int by) {
    return RECT{rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

RECT ClientRectOf(HWND hwnd) {
    // Starts as zeros, so a failed call that writes nothing yields an empty rectangle.
    RECT rect{0, 0, 0, 0};
    GetClientRect(hwnd, &rect);
    return rect;
}

bool HasFocus(HWND hwnd) {
    return GetFocus() == hwnd;
}

}  // namespace win
