/*
 * Derives the geometry of the window frame and caption from the style bits and system metrics.
 * FrameMetricsFor is the common base: client rectangles, the reverse adjustment, the caption
 * layout and hit testing all start from its two numbers, so they agree with each other. Caption
 * parts and the client rectangle are in window coordinates, and hit testing converts the screen
 * point to these first.
 */
#include "platform/user/non_client.h"

#include "platform/gdi/region.h"
#include "platform/user/system_info.h"
#include "platform/user/window.h"

namespace win {

// One base frame is chosen, the sizing frame before the dialog frame before the thin border; the
// extended edges are then added to it. A sizing frame of 4 with a client edge of 2 gives 6.
FrameMetrics FrameMetricsFor(DWORD style, DWORD ex_style) {
    FrameMetrics m;
    if ((style & WS_THICKFRAME) != 0) {
        m.frame = GetSystemMetrics(SM_CXFRAME);
    } else if ((style & WS_DLGFRAME) != 0 || (ex_style & WS_EX_DLGMODALFRAME) != 0) {
        m.frame = GetSystemMetrics(SM_CXDLGFRAME);
    } else if ((style & WS_BORDER) != 0) {
        m.frame = GetSystemMetrics(SM_CXBORDER);
    }
    if ((ex_style & WS_EX_CLIENTEDGE) != 0) m.frame += GetSystemMetrics(SM_CXEDGE);
    if ((ex_style & WS_EX_STATICEDGE) != 0) m.frame += GetSystemMetrics(SM_CXBORDER);
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be present; one alone is
    // just a frame.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        m.caption =
            GetSystemMetrics((ex_style & WS_EX_TOOLWINDOW) != 0 ? SM_CYSMCAPTION : SM_CYCAPTION);
    }
    return m;
}

// With a frame of 4 and a caption of 19, (0,0)-(200,100) gives (4,23)-(196,96). A window smaller
// than its frame gets an empty client area, never a negative size.
RECT ClientRectFor(const RECT& window, DWORD style, DWORD ex_style) {
    const FrameMetrics m = FrameMetricsFor(style, ex_style);
    RECT client{window.left + m.frame, window.top + m.frame + m.caption, window.right - m.frame,
                window.bottom - m.frame};
    if (client.right < client.left) client.right = client.left;
    if (client.bottom < client.top) client.bottom = client.top;
    return client;
}

// The reverse of ClientRectFor: (4,23)-(196,96) grows back to (0,0)-(200,100). The unnamed menu
// argument has no effect on the result.
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD ex_style) {
    if (rect == nullptr) return FALSE;
    const FrameMetrics m = FrameMetricsFor(style, ex_style);
    rect->left -= m.frame;
    rect->right += m.frame;
    rect->top -= m.frame + m.caption;
    rect->bottom += m.frame;
    return TRUE;
}

CaptionLayout CaptionLayoutFor(const Window& w) {
    CaptionLayout layout;
    const FrameMetrics m = FrameMetricsFor(w.style, w.ex_style);
    if (m.caption == 0) return layout;
    const int edge = (w.ex_style & WS_EX_CLIENTEDGE) != 0 ? GetSystemMetrics(SM_CXEDGE) : 0;
    // The client edge lies inside the rest of the frame, around the client area, so the caption
    // bar starts before it.
    const int inner = m.frame - edge;
    // One pixel less than the caption height, which leaves out its bottom line.
    layout.bar = RECT{inner, inner, w.Width() - inner, inner + m.caption - 1};
    if ((w.style & WS_SYSMENU) == 0) return layout;
    const int bar_height = layout.bar.bottom - layout.bar.top;
    // A caption of 19 makes a bar of 18, with buttons 14 high and 16 wide, 2 pixels below its top.
    const int button_h = bar_height - 4;
    const int button_w = button_h + 2;
    const int top = layout.bar.top + 2;
    if ((w.ex_style & WS_EX_TOOLWINDOW) == 0) {
        layout.system_box = RECT{layout.bar.left + 1, layout.bar.top + 1,
                                 layout.bar.left + 1 + bar_height - 2, layout.bar.bottom - 1};
    }
    int right = layout.bar.right - 2;
    layout.close_button = RECT{right - button_w, top, right, top + button_h};
    right -= button_w + 2;
    // Either style brings both buttons. With the bar ending at 200, close spans 182 to 198,
    // maximize 164 to 180 and minimize 148 to 164.
    if ((w.style & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) != 0 &&
        (w.ex_style & WS_EX_TOOLWINDOW) == 0) {
        layout.max_button = RECT{right - button_w, top, right, top + button_h};
        layout.min_button = RECT{right - 2 * button_w, top, right - button_w, top + button_h};
    }
    return layout;
}

namespace {

// Right and bottom are exclusive, so the empty rectangle of an absent caption part contains no
// point.
bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Corners come before sides, since a point in a corner also passes the tests for two sides.
int SizingEdge(const Window& w, POINT local, int frame) {
    const bool left = local.x < frame;
    const bool right = local.x >= w.Width() - frame;
    const bool top = local.y < frame;
    const bool bottom = local.y >= w.Height() - frame;
    if (top && left) return HTTOPLEFT;
    if (top && right) return HTTOPRIGHT;
    if (bottom && left) return HTBOTTOMLEFT;
    if (bottom && right) return HTBOTTOMRIGHT;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    if (top) return HTTOP;
    return HTBOTTOM;
}

}  // namespace

int NonClientHitTest(HWND hwnd, POINT screen) {
    const Window* w = FindWin(hwnd);
    if (w == nullptr) return HTNOWHERE;
    const RECT window = WindowScreenRect(*w);
    if (!Inside(window, screen)) return HTNOWHERE;
    const POINT local{screen.x - window.left, screen.y - window.top};
    if (Inside(w->client, local)) return HTCLIENT;
    const CaptionLayout caption = CaptionLayoutFor(*w);
    // The buttons lie within the bar, so they are tested first and HTCAPTION is what remains.
    if (Inside(caption.bar, local)) {
        if (Inside(caption.close_button, local)) return HTCLOSE;
        if (Inside(caption.max_button, local)) return HTMAXBUTTON;
        if (Inside(caption.min_button, local)) return HTMINBUTTON;
        if (Inside(caption.system_box, local)) return HTSYSMENU;
        return HTCAPTION;
    }
    if ((w->style & WS_THICKFRAME) != 0 && (w->style & WS_MAXIMIZE) == 0) {
        // Extended style 0 leaves out the client and static edges, so only the sizing frame itself
        // sets the width of the grip. A maximized window has no grips.
        return SizingEdge(*w, local, FrameMetricsFor(w->style, 0).frame);
    }
    return HTBORDER;
}

}  // namespace win
