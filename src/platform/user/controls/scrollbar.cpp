/*
 * Draws a scroll bar control and turns mouse and key input into WM_VSCROLL or WM_HSCROLL messages
 * to its parent. User input does not change the stored position: the parent answers a notice by
 * setting it, through the SBM_ messages or the SetScroll functions at the end, which send those
 * same messages. During a drag the thumb follows a separate tracking position. Painting and hit
 * testing both take their geometry from LayoutOf, so what is drawn and what is clicked agree.
 */
#include "platform/user/controls/scrollbar.h"

#include <algorithm>

#include "platform/gdi/pen.h"
#include "platform/gdi/shape.h"
#include "platform/user/controls/control_procedure.h"
#include "platform/user/controls/control_support.h"

namespace win {
namespace {

// The range includes both ends, and a page of 0 means the thumb's length does not reflect a page.
// The setters keep pos between min and MaxPos; track_pos replaces it in the layout while dragging
// is set.
struct ScrollState {
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int track_pos = 0;
    bool dragging = false;
    int drag_offset = 0;  // pointer to thumb start, along the bar
};

ControlTable<ScrollState>& Bars() {
    static auto* table = new ControlTable<ScrollState>;
    return *table;
}

bool IsVertical(HWND hwnd) {
    return (StyleOf(hwnd) & SBS_VERT) != 0;
}

// The last page has to fit in the range: 0 to 100 with a page of 10 ends at 100 - 10 + 1 = 91. The
// result does not drop below min, so ClampPos has a valid interval.
int MaxPos(const ScrollState& s) {
    int span = s.page > 0 ? s.max - static_cast<int>(s.page) + 1 : s.max;
    return std::max(s.min, span);
}

int ClampPos(const ScrollState& s, int pos) {
    return std::clamp(pos, s.min, MaxPos(s));
}

// Geometry along the bar: arrow length, trough and thumb.
struct Layout {
    int length = 0;  // of the whole bar
    int arrow = 0;
    int thumb_start = 0;
    int thumb_length = 0;
};

// A vertical bar 16 wide and 200 high, with range 0 to 99, page 25 and position 25, has 16-pixel
// arrows and a trough of 168. The thumb is 168 * 25 / 100 = 42 long, which leaves 126 to travel
// over 75 positions, so it starts at 16 + 126 * 25 / 75 = 58.
Layout LayoutOf(HWND hwnd) {
    const ScrollState& s = Bars().Of(hwnd);
    RECT client = ClientRectOf(hwnd);
    Layout l;
    bool vertical = IsVertical(hwnd);
    l.length = vertical ? client.bottom : client.right;
    int thickness = vertical ? client.right : client.bottom;
    // On a bar too short for two square arrows, each takes half and the trough shrinks to nothing
    // or a single pixel.
    l.arrow = std::min(thickness, l.length / 2);
    int trough = std::max(0, l.length - 2 * l.arrow);
    int range = s.max - s.min + 1;
    l.thumb_length =
        s.page > 0 && range > 0 ? trough * static_cast<int>(s.page) / range : thickness;
    // Keeps the thumb at least 8 pixels long so that it can be grabbed. The inner min matters in a
    // trough shorter than that, because std::clamp needs its lower bound not above the upper.
    l.thumb_length = std::clamp(l.thumb_length, std::min(8, trough), trough);
    int travel = trough - l.thumb_length;
    int span = MaxPos(s) - s.min;
    int shown = s.dragging ? s.track_pos : s.pos;
    // A span of 0 means everything fits; the thumb then rests at the start and the division is
    // avoided.
    l.thumb_start = l.arrow + (span > 0 ? travel * (shown - s.min) / span : 0);
    return l;
}

// The reverse of LayoutOf's last step, rounded to the nearest position. With a travel of 126 over
// 75 positions, an offset of 43 gives (43 * 75 + 63) / 126 = 26, where plain division would give
// 25. Without travel or span there is one possible answer, min.
int PosForThumbStart(HWND hwnd, int thumb_start) {
    const ScrollState& s = Bars().Of(hwnd);
    Layout l = LayoutOf(hwnd);
    int travel = l.length - 2 * l.arrow - l.thumb_length;
    int span = MaxPos(s) - s.min;
    if (travel <= 0 || span <= 0) return s.min;
    int offset = std::clamp(thumb_start - l.arrow, 0, travel);
    return ClampPos(s, s.min + (offset * span + travel / 2) / travel);
}

// The code goes in the low word and the position, cut to 16 bits, in the high word; the bar's
// handle in lparam lets the parent tell its bars apart. SendMessageA waits for the parent, so the
// bar's state may have changed when this returns.
void Tell(HWND hwnd, WORD code, int pos = 0) {
    UINT message = IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL;
    SendMessageA(GetParent(hwnd), message, MAKEWPARAM(code, static_cast<WORD>(pos)),
                 reinterpret_cast<LPARAM>(hwnd));
}

RECT Span(HWND hwnd, int from, int to) {
    RECT client = ClientRectOf(hwnd);
    return IsVertical(hwnd) ? RECT{0, from, client.right, to} : RECT{from, 0, to, client.bottom};
}

void PaintArrow(HDC dc, const RECT& box, bool vertical, bool forward) {
    FillSolid(dc, box, GetSysColor(COLOR_BTNFACE));
    DrawRaised(dc, box);
    int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    COLORREF ink = GetSysColor(COLOR_BTNTEXT);
    // Builds the triangle from four one-pixel slices 7, 5, 3 and 1 pixels wide. Forward places
    // them at offsets -2 to 1, so the tip points down or right; otherwise they run from 1 to -2
    // and it points up or left.
    for (int i = 0; i < 4; ++i) {
        int d = forward ? i - 2 : 1 - i;
        int half = 3 - i;
        RECT row = vertical ? RECT{cx - half, cy + d, cx + half + 1, cy + d + 1}
                            : RECT{cx + d, cy - half, cx + d + 1, cy + half + 1};
        FillSolid(dc, row, ink);
    }
}

void Paint(HWND hwnd, HDC dc) {
    Layout l = LayoutOf(hwnd);
    bool vertical = IsVertical(hwnd);
    FillSolid(dc, Span(hwnd, l.arrow, l.length - l.arrow), GetSysColor(COLOR_3DLIGHT));
    PaintArrow(dc, Span(hwnd, 0, l.arrow), vertical, false);
    PaintArrow(dc, Span(hwnd, l.length - l.arrow, l.length), vertical, true);
    // A disabled bar shows no thumb, which is why WM_ENABLE asks for a repaint.
    if (IsWindowEnabled(hwnd) && l.thumb_length > 0) {
        RECT thumb = Span(hwnd, l.thumb_start, l.thumb_start + l.thumb_length);
        FillSolid(dc, thumb, GetSysColor(COLOR_BTNFACE));
        DrawRaised(dc, thumb);
    }
}

// The tests run from the ends inwards, so what remains at the last branch is the thumb. With a
// thumb from 58 to 100 and 16-pixel arrows, a press at 30 pages up and one at 120 pages down.
// Those presses finish with SB_ENDSCROLL at once; a drag returns early because MouseUp sends it.
void MouseDown(HWND hwnd, LPARAM lparam) {
    ScrollState& s = Bars().Of(hwnd);
    Layout l = LayoutOf(hwnd);
    int at = IsVertical(hwnd) ? GET_Y_LPARAM(lparam) : GET_X_LPARAM(lparam);
    if (at < l.arrow) {
        Tell(hwnd, SB_LINEUP);
    } else if (at >= l.length - l.arrow) {
        Tell(hwnd, SB_LINEDOWN);
    } else if (at < l.thumb_start) {
        Tell(hwnd, SB_PAGEUP);
    } else if (at >= l.thumb_start + l.thumb_length) {
        Tell(hwnd, SB_PAGEDOWN);
    } else {
        s.dragging = true;
        s.track_pos = s.pos;
        // Remembers where the thumb was gripped, so it does not jump to put its start under the
        // pointer at the first move.
        s.drag_offset = at - l.thumb_start;
        // With the capture, moves and the release reach this window even when the pointer has left
        // the narrow bar.
        SetCapture(hwnd);
        return;
    }
    Tell(hwnd, SB_ENDSCROLL);
}

void MouseMove(HWND hwnd, LPARAM lparam) {
    ScrollState& s = Bars().Of(hwnd);
    if (!s.dragging) return;
    int at = IsVertical(hwnd) ? GET_Y_LPARAM(lparam) : GET_X_LPARAM(lparam);
    int pos = PosForThumbStart(hwnd, at - s.drag_offset);
    // Several pixels can map to one position; the parent hears of a move only when the position
    // differs.
    if (pos == s.track_pos) return;
    // Stored before the parent is told, so a handler that asks for SIF_TRACKPOS reads the new
    // value.
    s.track_pos = pos;
    InvalidateRect(hwnd, nullptr, FALSE);
    Tell(hwnd, SB_THUMBTRACK, pos);
}

void MouseUp(HWND hwnd) {
    ScrollState& s = Bars().Of(hwnd);
    if (!s.dragging) return;
    // Cleared before the capture is released, since the release brings WM_CAPTURECHANGED. The
    // final position survives in track_pos for the notice below. From here on the layout uses pos
    // again, so the thumb jumps back unless the parent has adopted the new position.
    s.dragging = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    Tell(hwnd, SB_THUMBPOSITION, s.track_pos);
    Tell(hwnd, SB_ENDSCROLL);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Both arrow pairs work whatever the bar's direction. The parent gets the same codes as from the
// mouse, and a key not listed answers false so that the caller can pass it on.
bool HandleKey(HWND hwnd, WPARAM vk) {
    WORD code = 0;
    switch (vk) {
        case VK_UP:
        case VK_LEFT:
            code = SB_LINEUP;
            break;
        case VK_DOWN:
        case VK_RIGHT:
            code = SB_LINEDOWN;
            break;
        case VK_PRIOR:
            code = SB_PAGEUP;
            break;
        case VK_NEXT:
            code = SB_PAGEDOWN;
            break;
        case VK_HOME:
            code = SB_TOP;
            break;
        case VK_END:
            code = SB_BOTTOM;
            break;
        default:
            return false;
    }
    Tell(hwnd, code);
    Tell(hwnd, SB_ENDSCROLL);
    return true;
}

void Redraw(HWND hwnd, bool redraw) {
    if (redraw) InvalidateRect(hwnd, nullptr, FALSE);
}

// The order matters: the page is limited by the new range, and the position by both. A range of 0
// to 9 with a page of 20 stores a page of 10 and leaves 0 as the sole position. The position is
// clamped even without SIF_POS, since a smaller range or larger page can push it out.
int ApplyInfo(HWND hwnd, const SCROLLINFO& info, bool redraw) {
    ScrollState& s = Bars().Of(hwnd);
    if (info.fMask & SIF_RANGE) {
        s.min = info.nMin;
        s.max = std::max(info.nMin, info.nMax);
    }
    if (info.fMask & SIF_PAGE)
        s.page = std::min<UINT>(info.nPage, static_cast<UINT>(s.max - s.min + 1));
    if (info.fMask & SIF_POS) s.pos = info.nPos;
    s.pos = ClampPos(s, s.pos);
    Redraw(hwnd, redraw);
    return s.pos;
}

// Fills in just the fields named in the mask and leaves the others as the caller had them. Outside
// a drag the tracking position is the ordinary one.
void ReadInfo(HWND hwnd, SCROLLINFO& info) {
    const ScrollState& s = Bars().Of(hwnd);
    if (info.fMask & SIF_RANGE) {
        info.nMin = s.min;
        info.nMax = s.max;
    }
    if (info.fMask & SIF_PAGE) info.nPage = s.page;
    if (info.fMask & SIF_POS) info.nPos = s.pos;
    if (info.fMask & SIF_TRACKPOS) info.nTrackPos = s.dragging ? s.track_pos : s.pos;
}

LRESULT ScrollMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    ScrollState& s = Bars().Of(hwnd);
    switch (message) {
        case SBM_SETPOS: {
            int old = s.pos;
            s.pos = ClampPos(s, static_cast<int>(wparam));
            Redraw(hwnd, lparam != 0);
            return old;
        }
        case SBM_GETPOS:
            return s.pos;
        case SBM_SETRANGE:
        case SBM_SETRANGEREDRAW: {
            // Both range messages answer the position from before the change, which the clamp
            // below may move.
            int old = s.pos;
            s.min = static_cast<int>(wparam);
            s.max = std::max(s.min, static_cast<int>(lparam));
            s.pos = ClampPos(s, s.pos);
            Redraw(hwnd, message == SBM_SETRANGEREDRAW);
            return old;
        }
        case SBM_GETRANGE:
            // Either pointer may be null when the caller wants one end of the range only.
            if (wparam) *reinterpret_cast<int*>(wparam) = s.min;
            if (lparam) *reinterpret_cast<int*>(lparam) = s.max;
            return 0;
        case SBM_SETSCROLLINFO:
            if (lparam == 0) return s.pos;
            return ApplyInfo(hwnd, *reinterpret_cast<const SCROLLINFO*>(lparam), wparam != 0);
        case SBM_GETSCROLLINFO:
            if (lparam == 0) return FALSE;
            ReadInfo(hwnd, *reinterpret_cast<SCROLLINFO*>(lparam));
            return TRUE;
        case SBM_ENABLE_ARROWS:
            return TRUE;
        default:
            return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

// The functions below serve scroll bar controls, so hwnd must be the bar itself; for SB_HORZ or
// SB_VERT they answer 0 or FALSE and send nothing.
bool IsControlBar(HWND hwnd, int bar) {
    return bar == SB_CTL && hwnd != nullptr;
}

void Forget(HWND hwnd) {
    Bars().Forget(hwnd);
}

LRESULT DialogCode(HWND) {
    return DLGC_WANTARROWS;
}

ControlAnswer BarMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_LBUTTONDOWN:
        // The second press of a quick pair arrives as a double click. Handling it as a press makes
        // rapid clicks on an arrow count one step each.
        case WM_LBUTTONDBLCLK:
            MouseDown(hwnd, lparam);
            return 0;
        case WM_MOUSEMOVE:
            MouseMove(hwnd, lparam);
            return 0;
        case WM_LBUTTONUP:
            MouseUp(hwnd);
            return 0;
        case WM_CAPTURECHANGED:
            // Losing the capture to another window ends the drag without a final position being
            // reported.
            Bars().Of(hwnd).dragging = false;
            return 0;
        case WM_KEYDOWN:
            if (HandleKey(hwnd, wparam)) return 0;
            return kPassOn;
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, FALSE);
            return 0;
        default:
            if (message >= SBM_SETPOS && message <= SBM_GETSCROLLINFO)
                return ScrollMessage(hwnd, message, wparam, lparam);
            return kPassOn;
    }
}

// A scroll bar draws no text: it keeps no font.
constexpr ControlKind kScrollBar{.forget = Forget,
                                 .paint = Paint,
                                 .dialog_code = DialogCode,
                                 .handle = BarMessage,
                                 .keeps_font = false};

}  // namespace

LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return ControlProcedure(kScrollBar, hwnd, message, wparam, lparam);
}

int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
    if (!IsControlBar(hwnd, bar) || info == nullptr) return 0;
    return static_cast<int>(
        SendMessageA(hwnd, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(info)));
}

BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
    if (!IsControlBar(hwnd, bar) || info == nullptr) return FALSE;
    return static_cast<BOOL>(
        SendMessageA(hwnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
}

// Answers the previous position. A 0 is therefore ambiguous: it is also the answer for a bar that
// is not a control.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    if (!IsControlBar(hwnd, bar)) return 0;
    return static_cast<int>(SendMessageA(hwnd, SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
}

int GetScrollPos(HWND hwnd, int bar) {
    if (!IsControlBar(hwnd, bar)) return 0;
    return static_cast<int>(SendMessageA(hwnd, SBM_GETPOS, 0, 0));
}

BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw) {
    if (!IsControlBar(hwnd, bar)) return FALSE;
    // A negative min survives the trip through WPARAM, because the handler casts it back to int.
    SendMessageA(hwnd, redraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, static_cast<WPARAM>(min), max);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, LPINT min, LPINT max) {
    if (!IsControlBar(hwnd, bar)) return FALSE;
    SendMessageA(hwnd, SBM_GETRANGE, reinterpret_cast<WPARAM>(min), reinterpret_cast<LPARAM>(max));
    return TRUE;
}

}  // namespace win
