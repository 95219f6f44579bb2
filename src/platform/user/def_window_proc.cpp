// DefWindowProcA: what the window system does with a message that the
// window procedure leaves to it.
#include <algorithm>
#include <cstring>

#include "platform/gdi/icon.h"
#include "platform/gdi/shape.h"
#include "platform/user/input.h"
#include "platform/user/move_loop.h"
#include "platform/user/non_client.h"
#include "platform/user/painting.h"
#include "platform/user/system_info.h"
#include "platform/user/system_menu.h"
#include "platform/user/window.h"
#include "platform/user/window_geometry.h"

namespace win {
namespace {

// A lone Alt press (no other key between press and release) opens the menu.
bool& AltAlone() {
    // One flag serves all windows, so the press and the release may arrive at different ones.
    static bool alone = false;
    return alone;
}

// A class background is either a real brush or a system colour index plus one. COLOR_WINDOW + 1 is
// 6, which falls in the range and gives the brush for index 5. The added one keeps colour 0
// distinct from a null background.
HBRUSH BrushOf(HBRUSH background) {
    const auto value = reinterpret_cast<ULONG_PTR>(background);
    if (value != 0 && value <= static_cast<ULONG_PTR>(kSysColorCount)) {
        return GetSysColorBrush(static_cast<int>(value) - 1);
    }
    return background;
}

LRESULT EraseBackground(HWND hwnd, HDC hdc) {
    const Window* w = FindWin(hwnd);
    // Returning 0 reports that the background was not erased, which leaves the job to the window's
    // own painting.
    if (w == nullptr || w->cls->background == nullptr) return 0;
    RECT client{};
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, BrushOf(w->cls->background));
    return 1;
}

LRESULT CopyText(const Window& w, WPARAM size, LPARAM out) {
    char* buffer = reinterpret_cast<char*>(out);
    // A size of 0 must leave here, since size - 1 below would wrap round to a huge number.
    if (buffer == nullptr || size == 0) return 0;
    // One byte is kept for the terminator, which the result does not count: "Hello" into a buffer
    // of 4 gives "Hel" and returns 3.
    const size_t n = std::min(w.text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, w.text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

void SetText(HWND hwnd, LPCSTR text) {
    Window* w = FindWin(hwnd);
    w->text = text != nullptr ? text : "";
    // WS_CAPTION is two bits and both must be set; a border alone shows no title to redraw. Region
    // value 1 stands for the whole frame, as in WM_NCPAINT.
    if ((w->style & WS_CAPTION) == WS_CAPTION) PaintFrame(hwnd, reinterpret_cast<HRGN>(1));
}

void CalcSize(HWND hwnd, WPARAM wparam, LPARAM lparam) {
    const Window* w = FindWin(hwnd);
    // A nonzero wParam means lParam points to NCCALCSIZE_PARAMS, whose first rectangle is the
    // proposed window; otherwise it points to that rectangle itself. Either way the client area is
    // written over it.
    RECT* r = wparam != 0 ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lparam)->rgrc[0]
                          : reinterpret_cast<RECT*>(lparam);
    if (r != nullptr) *r = ClientRectFor(*r, w->style, w->ex_style);
}

LRESULT SystemCommand(HWND hwnd, WPARAM command) {
    // The low four bits carry extra detail, not the command: 0xF003 splits into SC_SIZE (0xF000)
    // and edge 3, WMSZ_TOP. Comparing the raw value would miss every command sent that way.
    const WPARAM which = command & 0xFFF0;
    if (!SystemCommandEnabled(hwnd, which)) return 0;
    switch (which) {
        case SC_MOVE: {
            // The move starts where the pointer is, whatever lParam holds.
            POINT start{};
            GetCursorPos(&start);
            RunMoveLoop(hwnd, start);
            break;
        }
        case SC_SIZE: {
            POINT start{};
            GetCursorPos(&start);
            RunSizeLoop(hwnd, command & 0x000F, start);
            break;
        }
        case SC_CLOSE:
            SendTo(hwnd, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            ShowWindow(hwnd, SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            ShowWindow(hwnd, SW_MAXIMIZE);
            break;
        case SC_RESTORE:
            ShowWindow(hwnd, SW_RESTORE);
            break;
        case SC_KEYMENU:
        case SC_MOUSEMENU: {
            const Window* w = FindWin(hwnd);
            if (w != nullptr && (w->style & WS_SYSMENU) != 0) {
                SendTo(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(GetSystemMenu(hwnd, FALSE)), 0);
            }
            break;
        }
        default:
            break;
    }
    return 0;
}

// Expects one of the three caption buttons: a hit that is neither close nor minimise is taken as
// the maximise button, which restores a window that is already maximised.
WPARAM ButtonCommand(HWND hwnd, int hit) {
    if (hit == HTCLOSE) return SC_CLOSE;
    if (hit == HTMINBUTTON) return SC_MINIMIZE;
    return IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE;
}

// Presses become WM_SYSCOMMAND messages instead of direct calls, so the window procedure can step
// in before SystemCommand runs.
LRESULT NonClientPress(HWND hwnd, WPARAM hit, LPARAM lparam) {
    switch (static_cast<int>(hit)) {
        case HTCAPTION:
            SendTo(hwnd, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, lparam);
            break;
        case HTSYSMENU:
            SendTo(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, lparam);
            break;
        case HTLEFT:
        case HTRIGHT:
        case HTTOP:
        case HTTOPLEFT:
        case HTTOPRIGHT:
        case HTBOTTOM:
        case HTBOTTOMLEFT:
        case HTBOTTOMRIGHT:
            // The sizing edges follow the hit codes' order.
            SendTo(hwnd, WM_SYSCOMMAND, SC_SIZE + static_cast<WPARAM>(hit - HTLEFT + WMSZ_LEFT),
                   lparam);
            break;
        case HTCLOSE:
        case HTMINBUTTON:
        case HTMAXBUTTON: {
            const WPARAM command = ButtonCommand(hwnd, static_cast<int>(hit));
            // The enabled test comes first, so a disabled button is not tracked at all. The
            // command goes out when tracking answers true.
            if (SystemCommandEnabled(hwnd, command) &&
                TrackCaptionButton(hwnd, static_cast<int>(hit))) {
                SendTo(hwnd, WM_SYSCOMMAND, command, lparam);
            }
            break;
        }
        default:
            break;
    }
    return 0;
}

LRESULT NonClientDoubleClick(HWND hwnd, WPARAM hit, LPARAM lparam) {
    const Window* w = FindWin(hwnd);
    if (hit == HTSYSMENU) {
        SendTo(hwnd, WM_SYSCOMMAND, SC_CLOSE, lparam);
    } else if (hit == HTCAPTION && (w->style & WS_MAXIMIZEBOX) != 0) {
        SendTo(hwnd, WM_SYSCOMMAND, IsZoomed(hwnd) ? SC_RESTORE : SC_MAXIMIZE, lparam);
    }
    return 0;
}

LRESULT MouseActivateAnswer(HWND hwnd, WPARAM wparam, LPARAM lparam) {
    const Window* w = FindWin(hwnd);
    if (w->Child()) {
        // The parent is asked first, and a parent that also uses the default procedure asks its
        // own in turn. The first nonzero answer wins.
        const LRESULT parent_answer = SendTo(w->parent, WM_MOUSEACTIVATE, wparam, lparam);
        if (parent_answer != 0) return parent_answer;
    }
    // wParam holds the top-level window of the one clicked, and its style decides whether the
    // click activates.
    const Window* top = FindWin(reinterpret_cast<HWND>(wparam));
    if (top != nullptr && (top->ex_style & WS_EX_NOACTIVATE) != 0) return MA_NOACTIVATE;
    return MA_ACTIVATE;
}

LPCSTR EdgeCursor(int hit) {
    switch (hit) {
        case HTLEFT:
        case HTRIGHT:
            return IDC_SIZEWE;
        case HTTOP:
        case HTBOTTOM:
            return IDC_SIZENS;
        case HTTOPLEFT:
        case HTBOTTOMRIGHT:
            return IDC_SIZENWSE;
        case HTTOPRIGHT:
        case HTBOTTOMLEFT:
            return IDC_SIZENESW;
        default:
            return IDC_ARROW;
    }
}

// Parents get the first say; a nonzero answer means one of them has set the cursor and this window
// must leave it alone.
LRESULT SetCursorAnswer(HWND hwnd, WPARAM wparam, LPARAM lparam) {
    const Window* w = FindWin(hwnd);
    if (w->Child() && SendTo(w->parent, WM_SETCURSOR, wparam, lparam) != 0) return TRUE;
    // The cast to SHORT restores the sign: HTERROR is -2 and arrives as 0xFFFE, which would
    // otherwise read as 65534.
    const int hit = static_cast<SHORT>(LOWORD(lparam));
    const UINT mouse = HIWORD(lparam);
    if (hit == HTERROR) {
        if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN) {
            MessageBeep(0);
        }
        return FALSE;
    }
    if (hit == HTCLIENT) {
        // Without a class cursor the shape is left as it is, so a window can choose its own.
        if (w->cls->cursor == nullptr) return FALSE;
        SetCursor(w->cls->cursor);
        return TRUE;
    }
    SetCursor(LoadCursorA(nullptr, EdgeCursor(hit)));
    return TRUE;
}

LRESULT SystemKey(HWND hwnd, UINT message, WPARAM vk, LPARAM lparam) {
    const HWND top = TopLevelOf(hwnd);
    if (message == WM_SYSKEYDOWN) {
        const bool repeat = (lparam & (1L << 30)) != 0;
        if (vk == VK_MENU) {
            // Auto-repeat must not set the flag again: with Alt held, pressing another key clears
            // it, and a later Alt repeat would wrongly bring it back.
            if (!repeat) AltAlone() = true;
        } else {
            AltAlone() = false;
        }
        // Bit 29 says Alt is down and bit 30 that the key was down already, so holding Alt+F4 asks
        // for one close and not a stream of them.
        if (vk == VK_F4 && (lparam & (1L << 29)) != 0 && !repeat) {
            SendTo(top, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return 0;
    }
    // The flag is read before it is cleared, as any key release ends the lone Alt press. Releasing
    // F10 opens the menu regardless of the flag.
    const bool lone_alt = vk == VK_MENU && AltAlone();
    AltAlone() = false;
    if (lone_alt || vk == VK_F10) SendTo(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
    return 0;
}

// The text background and the returned brush use the same colour, so the cells behind the letters
// blend into the control. The brush belongs to the system and must not be deleted by the receiver.
LRESULT ControlColour(UINT message, WPARAM hdc_param) {
    HDC hdc = reinterpret_cast<HDC>(hdc_param);
    const bool window_like = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    const int background = window_like ? COLOR_WINDOW : COLOR_3DFACE;
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

}  // namespace

LRESULT DefWindowProcA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    Window* w = FindWin(hwnd);
    if (w == nullptr) return 0;
    switch (message) {
        case WM_NCCREATE: {
            const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lparam);
            // The title is stored here, so a procedure that handles WM_NCCREATE without calling
            // this function creates a window with no text. The TRUE below lets CreateWindowExA go
            // on.
            if (cs != nullptr && cs->lpszName != nullptr) w->text = cs->lpszName;
            return TRUE;
        }
        case WM_NCCALCSIZE:
            CalcSize(hwnd, wparam, lparam);
            return 0;
        case WM_NCHITTEST:
            return NonClientHitTest(hwnd, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
        case WM_NCPAINT:
            PaintFrame(hwnd, reinterpret_cast<HRGN>(wparam));
            return 0;
        case WM_NCACTIVATE:
            // Must be set before the frame is painted, since the caption is drawn from it.
            w->caption_active = wparam != 0;
            PaintFrame(hwnd, reinterpret_cast<HRGN>(1));
            return TRUE;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            // The empty pair validates the update region; without it the system would keep sending
            // WM_PAINT.
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return EraseBackground(hwnd, reinterpret_cast<HDC>(wparam));
        case WM_SETTEXT:
            SetText(hwnd, reinterpret_cast<LPCSTR>(lparam));
            return TRUE;
        case WM_GETTEXT:
            return CopyText(*w, wparam, lparam);
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_SYSCOMMAND:
            return SystemCommand(hwnd, wparam);
        case WM_NCLBUTTONDOWN:
            return NonClientPress(hwnd, wparam, lparam);
        case WM_NCLBUTTONDBLCLK:
            return NonClientDoubleClick(hwnd, wparam, lparam);
        case WM_MOUSEACTIVATE:
            return MouseActivateAnswer(hwnd, wparam, lparam);
        case WM_SETCURSOR:
            return SetCursorAnswer(hwnd, wparam, lparam);
        case WM_ACTIVATE:
            // The high word is nonzero for a minimised window, which does not take the focus.
            if (LOWORD(wparam) != WA_INACTIVE && HIWORD(wparam) == 0) SetFocus(hwnd);
            return 0;
        case WM_WINDOWPOSCHANGING:
            if (lparam != 0) ApplyTrackLimits(hwnd, *reinterpret_cast<WINDOWPOS*>(lparam));
            return 0;
        case WM_WINDOWPOSCHANGED:
            if (lparam != 0)
                ReportPositionChange(hwnd, *reinterpret_cast<const WINDOWPOS*>(lparam));
            return 0;
        case WM_CANCELMODE:
            if (GetCapture() == hwnd) ReleaseCapture();
            return 0;
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            return SystemKey(hwnd, message, wparam, lparam);
        case WM_KEYDOWN:
            // An ordinary key also ends a lone Alt press, so releasing Alt afterwards does not
            // open the menu.
            AltAlone() = false;
            return 0;
        case WM_MOUSEWHEEL:
            // Each child that leaves the wheel alone hands it to its parent, so it climbs until a
            // window handles it or a top-level one ends it with 0.
            if (w->Child()) return SendTo(w->parent, message, wparam, lparam);
            return 0;
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
            return ControlColour(message, wparam);
        case WM_GETICON:
            // wParam 0 is ICON_SMALL. A class without a small icon answers with its normal one, as
            // does a request for any other size.
            return reinterpret_cast<LRESULT>(wparam == 0 && w->cls->small_icon ? w->cls->small_icon
                                                                               : w->cls->icon);
        default:
            return 0;
    }
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // A null procedure answers 0 here instead of being called.
    if (proc == nullptr) return 0;
    return proc(hwnd, message, wparam, lparam);
}

}  // namespace win
