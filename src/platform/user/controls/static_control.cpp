/*
 * Paints and answers messages for a control that holds no state beyond one icon handle per window.
 * ControlProcedure receives each message along with the kStatic table, whose entries are the
 * paint, message, dialog code and clean-up functions here. The type bits of the window style, read
 * afresh each time, pick one of four painting routes: text, icon, owner draw or shape. Labels keep
 * their text in the window itself, while icons live in the table behind Statics(), so both setting
 * and painting an icon go through that table.
 */
#include "platform/user/controls/static_control.h"

#include <string>

#include "platform/gdi/icon.h"
#include "platform/gdi/shape.h"
#include "platform/gdi/text.h"
#include "platform/user/controls/control_procedure.h"
#include "platform/user/controls/control_support.h"

namespace win {
namespace {

// The handle is borrowed: nothing here destroys an icon, neither when it is replaced nor when the
// window's state is forgotten.
struct StaticState {
    HICON icon = nullptr;
};

// The table is allocated once and never deleted, so it can still be used while other static
// objects are being destroyed at exit.
ControlTable<StaticState>& Statics() {
    static auto* table = new ControlTable<StaticState>;
    return *table;
}

DWORD TypeOf(HWND hwnd) {
    return StyleOf(hwnd) & SS_TYPEMASK;
}

bool IsTextType(DWORD type) {
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
           type == SS_LEFTNOWORDWRAP;
}

// Turns the style into DrawTextA flags. SS_LEFT takes the default branch, so it wraps at word
// breaks like the centred and right-aligned types.
UINT TextFormat(DWORD style) {
    UINT format = 0;
    switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            format = DT_CENTER | DT_WORDBREAK;
            break;
        case SS_RIGHT:
            format = DT_RIGHT | DT_WORDBREAK;
            break;
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
            format = DT_LEFT | DT_SINGLELINE;
            break;
        default:
            format = DT_LEFT | DT_WORDBREAK;
    }
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    // DT_VCENTER works only together with DT_SINGLELINE, so wrapping has to go: SS_CENTER with
    // SS_CENTERIMAGE starts as DT_CENTER | DT_WORDBREAK and ends as DT_CENTER | DT_SINGLELINE |
    // DT_VCENTER.
    if (style & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    return format;
}

void PaintText(HWND hwnd, HDC dc, const RECT& client) {
    HBRUSH background =
        ControlColours(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT);
    FillWithBrush(dc, client, background);
    // This comes after ControlColours so that a disabled label turns grey whatever text colour
    // that call left in the DC.
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    // Room for 1023 characters and the terminator; longer text is drawn cut off.
    char text[1024];
    int length = GetWindowTextA(hwnd, text, sizeof text);
    // The background is already filled by now, so clearing the text also wipes the old words from
    // the screen.
    if (length <= 0) return;
    SetBkMode(dc, TRANSPARENT);
    RECT area = client;
    DrawTextA(dc, text, length, &area, TextFormat(StyleOf(hwnd)));
}

// Shapes use system colours directly and do not ask for WM_CTLCOLORSTATIC colours. A type without
// a case draws nothing.
void PaintShape(HWND hwnd, HDC dc, const RECT& client) {
    switch (TypeOf(hwnd)) {
        case SS_BLACKRECT:
            FillSolid(dc, client, GetSysColor(COLOR_3DDKSHADOW));
            break;
        case SS_GRAYRECT:
            FillSolid(dc, client, GetSysColor(COLOR_3DSHADOW));
            break;
        case SS_WHITERECT:
            FillSolid(dc, client, GetSysColor(COLOR_3DHILIGHT));
            break;
        case SS_BLACKFRAME:
            DrawEdges(dc, client, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DDKSHADOW));
            break;
        case SS_GRAYFRAME:
            DrawEdges(dc, client, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW));
            break;
        case SS_WHITEFRAME:
            DrawEdges(dc, client, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DHILIGHT));
            break;
        // The second outline lies one pixel further in with the two colours swapped, which makes
        // the border look like a groove.
        case SS_ETCHEDFRAME:
            DrawEdges(dc, client, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
            DrawEdges(dc, Inset(client, 1), GetSysColor(COLOR_3DHILIGHT),
                      GetSysColor(COLOR_3DSHADOW));
            break;
        // The line is two pixels thick and sits at the top of the client area, whatever its
        // height: with top 0, row 0 is the shadow and row 1 the highlight.
        case SS_ETCHEDHORZ:
            FillSolid(dc, RECT{client.left, client.top, client.right, client.top + 1},
                      GetSysColor(COLOR_3DSHADOW));
            FillSolid(dc, RECT{client.left, client.top + 1, client.right, client.top + 2},
                      GetSysColor(COLOR_3DHILIGHT));
            break;
        case SS_ETCHEDVERT:
            FillSolid(dc, RECT{client.left, client.top, client.left + 1, client.bottom},
                      GetSysColor(COLOR_3DSHADOW));
            FillSolid(dc, RECT{client.left + 1, client.top, client.left + 2, client.bottom},
                      GetSysColor(COLOR_3DHILIGHT));
            break;
        default:
            break;
    }
}

void PaintIcon(HWND hwnd, HDC dc, const RECT& client) {
    HBRUSH background =
        ControlColours(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT);
    FillWithBrush(dc, client, background);
    HICON icon = Statics().Of(hwnd).icon;
    if (icon != nullptr) DrawIcon(dc, client.left, client.top, icon);
}

void Paint(HWND hwnd, HDC dc) {
    RECT client = ClientRectOf(hwnd);
    SelectControlFont(hwnd, dc);
    DWORD type = TypeOf(hwnd);
    if (IsTextType(type))
        PaintText(hwnd, dc, client);
    else if (type == SS_ICON)
        PaintIcon(hwnd, dc, client);
    else if (type == SS_OWNERDRAW) {
        // The parent does all the drawing, background included. The structure lives on this stack
        // frame, which is enough because SendMessageA returns after the parent has handled it.
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_STATIC;
        item.CtlID = static_cast<UINT>(ControlId(hwnd));
        item.itemAction = ODA_DRAWENTIRE;
        item.hwndItem = hwnd;
        item.hDC = dc;
        item.rcItem = client;
        SendMessageA(GetParent(hwnd), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    } else {
        PaintShape(hwnd, dc, client);
    }
}

// Shared by STM_SETICON and STM_SETIMAGE. The previous handle goes back to the sender, who can
// then destroy it; a null icon leaves just the background.
HICON SetIcon(HWND hwnd, HICON icon) {
    StaticState& state = Statics().Of(hwnd);
    HICON old = state.icon;
    state.icon = icon;
    InvalidateRect(hwnd, nullptr, TRUE);
    return old;
}

// An icon static names its icon resource in its window text.
void LoadNamedIcon(HWND hwnd, const CREATESTRUCTA* create) {
    if (create == nullptr || create->lpszName == nullptr) return;
    LPCSTR name = create->lpszName;
    // The IS_INTRESOURCE test must come first: a name such as MAKEINTRESOURCE(101) is a number in
    // pointer form, and reading name[0] from it would fault.
    if (!IS_INTRESOURCE(name) && name[0] == '\0') return;
    HICON icon = LoadIconA(create->hInstance, name);
    if (icon != nullptr) Statics().Of(hwnd).icon = icon;
}

void Forget(HWND hwnd) {
    Statics().Forget(hwnd);
}

LRESULT DialogCode(HWND) {
    return DLGC_STATIC;
}

// Answers kPassOn for messages that the shared control code should go on to handle.
ControlAnswer StaticMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE:
            if (TypeOf(hwnd) == SS_ICON)
                LoadNamedIcon(hwnd, reinterpret_cast<const CREATESTRUCTA*>(lparam));
            return 0;
        case WM_NCHITTEST:
            // HTTRANSPARENT makes the system look for another window under the pointer, which is
            // how clicks reach the parent.
            if (!(StyleOf(hwnd) & SS_NOTIFY)) return HTTRANSPARENT;
            return kPassOn;
        case WM_LBUTTONDOWN:
            if (StyleOf(hwnd) & SS_NOTIFY) NotifyParent(hwnd, STN_CLICKED);
            return 0;
        case WM_LBUTTONDBLCLK:
            if (StyleOf(hwnd) & SS_NOTIFY) NotifyParent(hwnd, STN_DBLCLK);
            return 0;
        case WM_ENABLE:
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_SETTEXT: {
            if (TypeOf(hwnd) == SS_ICON)
                return TRUE;  // the text of an icon static is its icon name
            // The default procedure is called here instead of passing the message on, because the
            // repaint has to follow the change of text.
            LRESULT result = DefWindowProcA(hwnd, message, wparam, lparam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return result;
        }
        case STM_SETICON:
            return reinterpret_cast<LRESULT>(SetIcon(hwnd, reinterpret_cast<HICON>(wparam)));
        case STM_GETICON:
            return reinterpret_cast<LRESULT>(Statics().Of(hwnd).icon);
        case STM_SETIMAGE:
            // STM_SETIMAGE carries the image kind in wParam and the handle in lParam, whereas
            // STM_SETICON has the handle in wParam. Kinds other than icons are refused with 0.
            if (wparam != IMAGE_ICON) return 0;
            return reinterpret_cast<LRESULT>(SetIcon(hwnd, reinterpret_cast<HICON>(lparam)));
        case STM_GETIMAGE:
            return wparam == IMAGE_ICON ? reinterpret_cast<LRESULT>(Statics().Of(hwnd).icon) : 0;
        default:
            return kPassOn;
    }
}

constexpr ControlKind kStatic{
    .forget = Forget, .paint = Paint, .dialog_code = DialogCode, .handle = StaticMessage};

}  // namespace

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return ControlProcedure(kStatic, hwnd, message, wparam, lparam);
}

}  // namespace win
