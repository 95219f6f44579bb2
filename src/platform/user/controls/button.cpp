/*
 * Implements the button control: push buttons, check boxes, radio buttons, group boxes and
 * owner-drawn buttons, told apart by the type bits of the window style. ButtonProc hands messages
 * to ControlProcedure together with a table of this control's handlers; ButtonMessage deals with
 * input and the BM_ messages, and Paint picks a routine by type. Mouse and space bar share one
 * course: a press sets the pushed state, and a release while still pushed ends in Click, which
 * updates automatic types and then tells the parent. State is kept per window in one table, and
 * changes to it ask for a repaint.
 */
#include "platform/user/controls/button.h"

#include "platform/gdi/pen.h"
#include "platform/gdi/shape.h"
#include "platform/gdi/text.h"
#include "platform/user/controls/control_procedure.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/dialog.h"

namespace win {
namespace {

// `pushed` is what is drawn, while `tracking` and `space_down` record which input began the press.
// They differ when the pointer is dragged off the button: tracking stays true and pushed turns
// false, so that dragging back presses it again.
struct ButtonState {
    WPARAM check = BST_UNCHECKED;
    bool pushed = false;
    bool tracking = false;  // the left button went down on us
    bool space_down = false;
};

ControlTable<ButtonState>& Buttons() {
    static auto* table = new ControlTable<ButtonState>;
    return *table;
}

// Read from the style each time and not stored, so a BM_SETSTYLE takes effect at once.
DWORD TypeOf(HWND hwnd) {
    return StyleOf(hwnd) & BS_TYPEMASK;
}

bool IsPush(DWORD type) {
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_USERBUTTON;
}
bool IsCheck(DWORD type) {
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
           type == BS_AUTO3STATE;
}
bool IsRadio(DWORD type) {
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}
bool IsThreeState(DWORD type) {
    return type == BS_3STATE || type == BS_AUTO3STATE;
}

void Redraw(HWND hwnd) {
    InvalidateRect(hwnd, nullptr, FALSE);
}

void SetPushed(HWND hwnd, bool pushed) {
    ButtonState& state = Buttons().Of(hwnd);
    // Without a change there is no repaint, so repeated BM_SETSTATE messages do not cause flicker.
    if (state.pushed == pushed) return;
    state.pushed = pushed;
    Redraw(hwnd);
}

// Ignored for types without a mark. Values are forced into the range the type can show: 7 becomes
// checked, and indeterminate becomes checked unless the button has three states.
void SetCheck(HWND hwnd, WPARAM check) {
    DWORD type = TypeOf(hwnd);
    if (!IsCheck(type) && !IsRadio(type)) return;
    if (check > BST_INDETERMINATE) check = BST_CHECKED;
    if (check == BST_INDETERMINATE && !IsThreeState(type)) check = BST_CHECKED;
    ButtonState& state = Buttons().Of(hwnd);
    if (state.check == check) return;
    state.check = check;
    Redraw(hwnd);
}

// Automatic radio buttons: the siblings of the same group are cleared.
void CheckInGroup(HWND hwnd) {
    HWND parent = GetParent(hwnd);
    if (parent != nullptr) {
        HWND start = GetNextDlgGroupItem(parent, hwnd, FALSE);
        // Walks the group as a ring. It ends on reaching hwnd again, on null, or on coming back to
        // `start`, which covers a ring that does not lead through hwnd.
        for (HWND other = start; other != nullptr && other != hwnd;) {
            // Style bits mean different things in other window classes, so the control is also
            // asked for its dialog code; DialogCode answers DLGC_RADIOBUTTON for radio buttons.
            if ((StyleOf(other) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
                SendMessageA(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
                SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
            HWND next = GetNextDlgGroupItem(parent, other, FALSE);
            if (next == start) break;
            other = next;
        }
    }
    SendMessageA(hwnd, BM_SETCHECK, BST_CHECKED, 0);
}

// The automatic types change their own mark first, so the parent already finds the new state when
// BN_CLICKED arrives. The plain types only notify, and the mark is left to the program. The
// notification comes last because its handler may destroy the window.
void Click(HWND hwnd) {
    DWORD type = TypeOf(hwnd);
    WPARAM check = Buttons().Of(hwnd).check;
    if (type == BS_AUTOCHECKBOX) SendMessageA(hwnd, BM_SETCHECK, check ? 0 : 1, 0);
    // Steps through unchecked, checked and indeterminate: 0, 1, 2 and back to 0.
    if (type == BS_AUTO3STATE) SendMessageA(hwnd, BM_SETCHECK, (check + 1) % 3, 0);
    if (type == BS_AUTORADIOBUTTON) CheckInGroup(hwnd);
    NotifyParent(hwnd, BN_CLICKED);
}

// Tells the dialog code how to treat the button. An owner-drawn button counts as a push button
// that is not the default, and a group box as static.
LRESULT DialogCode(HWND hwnd) {
    DWORD type = TypeOf(hwnd);
    if (type == BS_GROUPBOX) return DLGC_STATIC;
    if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (IsPush(type) || type == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    if (IsRadio(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
    return DLGC_BUTTON;
}

bool PointInside(HWND hwnd, LPARAM lparam) {
    RECT client = ClientRectOf(hwnd);
    // The coordinates are signed: with the mouse captured, a pointer left of or above the button
    // gives negative values. The right and bottom edges lie outside.
    int x = GET_X_LPARAM(lparam), y = GET_Y_LPARAM(lparam);
    return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

// ---- Painting ----

std::string TextOf(HWND hwnd) {
    // Captions longer than 511 characters are cut, as the last byte is for the terminating zero.
    char text[512];
    int length = GetWindowTextA(hwnd, text, sizeof text);
    return std::string(text, static_cast<size_t>(length > 0 ? length : 0));
}

void DrawCaption(HWND hwnd, HDC dc, RECT rect, UINT format) {
    std::string text = TextOf(hwnd);
    SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(hwnd)) {
        SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
        // Disabled text looks engraved: a light copy one pixel down and to the right, then the
        // grey text over it. For an enabled button the colour already set in the dc is used.
        RECT shadow{rect.left + 1, rect.top + 1, rect.right + 1, rect.bottom + 1};
        DrawTextA(dc, text.c_str(), -1, &shadow, format);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    DrawTextA(dc, text.c_str(), -1, &rect, format);
    if (HasFocus(hwnd) && !text.empty()) {
        RECT measured = rect;
        // DT_CALCRECT measures without drawing, so that the focus rectangle hugs the text and not
        // the whole area. Centred text 40 wide in a rect from 0 to 100 starts at 30 and ends at
        // 70, and the frame runs from 29 to 71.
        DrawTextA(dc, text.c_str(), -1, &measured, format | DT_CALCRECT);
        int width = measured.right - measured.left, height = measured.bottom - measured.top;
        RECT focus = rect;
        if (format & DT_CENTER) focus.left = rect.left + (rect.right - rect.left - width) / 2;
        focus.right = focus.left + width;
        if (format & DT_VCENTER) focus.top = rect.top + (rect.bottom - rect.top - height) / 2;
        focus.bottom = focus.top + height;
        RECT around{focus.left - 1, focus.top, focus.right + 1, focus.bottom};
        DrawFocusRect(dc, &around);
    }
}

void PaintPush(HWND hwnd, HDC dc, const RECT& client, const ButtonState& state) {
    bool is_default = TypeOf(hwnd) == BS_DEFPUSHBUTTON;
    FillSolid(dc, client, GetSysColor(COLOR_BTNFACE));
    RECT frame = client;
    // The black border marks the default button or the focused one. The remaining drawing moves
    // inside it.
    if (is_default || HasFocus(hwnd)) {
        DrawEdges(dc, frame, RGB(0, 0, 0), RGB(0, 0, 0));
        frame = Inset(frame, 1);
    }
    if (state.pushed) {
        DrawEdges(dc, frame, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW));
    } else {
        DrawRaised(dc, frame);
    }
    RECT content = Inset(frame, 2);
    // The caption moves one pixel right and down while pressed, to go with the flat edge drawn
    // above.
    if (state.pushed)
        content = RECT{content.left + 1, content.top + 1, content.right + 1, content.bottom + 1};
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    DrawCaption(hwnd, dc, content, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

constexpr int kBoxSize = 13;

void PaintCheckMark(HDC dc, const RECT& box, COLORREF colour) {
    // A tick of 3-pixel-high strokes, as the classic check box draws it.
    int x = box.left + 3, y = box.top + 5;
    // Seven columns: dy runs 0, 1, 2, 3, 2, 1, 0, so the low point is the fourth. Starting 3
    // pixels in, the tick leaves 3 pixels free on either side of a 13-pixel box.
    for (int i = 0; i < 7; ++i) {
        int dy = i < 3 ? i : 4 - i + 2;
        FillSolid(dc, RECT{x + i, y + dy, x + i + 1, y + dy + 3}, colour);
    }
}

void PaintBox(HWND hwnd, HDC dc, const RECT& box, const ButtonState& state) {
    bool enabled = IsWindowEnabled(hwnd) != FALSE;
    COLORREF face =
        state.pushed || !enabled ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW);
    // The third state overrides the face chosen above, even for a pressed or disabled box.
    if (state.check == BST_INDETERMINATE) face = GetSysColor(COLOR_3DLIGHT);
    FillSolid(dc, box, face);
    DrawSunken(dc, box);
    if (state.check != BST_UNCHECKED)
        PaintCheckMark(dc, box,
                       state.check == BST_INDETERMINATE || !enabled
                           ? GetSysColor(COLOR_GRAYTEXT)
                           : GetSysColor(COLOR_WINDOWTEXT));
}

void PaintRadio(HWND hwnd, HDC dc, const RECT& box, const ButtonState& state) {
    bool enabled = IsWindowEnabled(hwnd) != FALSE;
    HBRUSH face = GetSysColorBrush(state.pushed || !enabled ? COLOR_BTNFACE : COLOR_WINDOW);
    HGDIOBJ old_brush = SelectObject(dc, face);
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
    HGDIOBJ old_pen = SelectObject(dc, pen);
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
    if (state.check != BST_UNCHECKED) {
        SelectObject(dc, GetSysColorBrush(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        // Four pixels in on each side leaves a dot 5 pixels across in a 13-pixel box.
        Ellipse(dc, box.left + 4, box.top + 4, box.right - 4, box.bottom - 4);
    }
    // The old pen goes back before DeleteObject, because a pen must not be deleted while selected
    // into a dc. The system colour brushes are not ours to delete.
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(pen);
}

void PaintCheckOrRadio(HWND hwnd, HDC dc, const RECT& client, const ButtonState& state) {
    HBRUSH background = ControlColours(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_BTNTEXT);
    FillWithBrush(dc, client, background);
    bool left_text = (StyleOf(hwnd) & BS_LEFTTEXT) != 0;
    // Centres the box vertically: a client area 20 high puts it at (20 - 13) / 2 = 3. With
    // BS_LEFTTEXT and a right edge of 100, the box spans 87 to 100 and the text ends at 83,
    // leaving a gap of 4.
    int top = client.top + (client.bottom - client.top - kBoxSize) / 2;
    int box_left = left_text ? client.right - kBoxSize : client.left;
    RECT box{box_left, top, box_left + kBoxSize, top + kBoxSize};
    if (IsRadio(TypeOf(hwnd)))
        PaintRadio(hwnd, dc, box, state);
    else
        PaintBox(hwnd, dc, box, state);
    RECT text = client;
    if (left_text)
        text.right = box.left - 4;
    else
        text.left = box.right + 4;
    DrawCaption(hwnd, dc, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void PaintGroupBox(HWND hwnd, HDC dc, const RECT& client) {
    HBRUSH background = ControlColours(hwnd, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_BTNTEXT);
    std::string text = TextOf(hwnd);
    SIZE extent{0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    // The top line runs through the middle of the caption. For text 50 wide and 16 high in a
    // client area at 0,0, the frame starts at y 8 and the label below covers x 8 to 62, with the
    // text from 10 to 60.
    RECT frame{client.left, client.top + extent.cy / 2, client.right, client.bottom};
    DrawEdges(dc, frame, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    DrawEdges(dc, Inset(frame, 1), GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
    if (text.empty()) return;
    RECT label{client.left + 8, client.top, client.left + 12 + extent.cx, client.top + extent.cy};
    // Has to follow the edges: it wipes out the piece of the top line that lies behind the
    // caption.
    FillWithBrush(dc, label, background);
    RECT inner{label.left + 2, label.top, label.right, label.bottom};
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, text.c_str(), -1, &inner, DT_LEFT | DT_SINGLELINE);
}

void PaintOwnerDrawn(HWND hwnd, HDC dc, const RECT& client, const ButtonState& state) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(ControlId(hwnd));
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = (state.pushed ? ODS_SELECTED : 0) | (HasFocus(hwnd) ? ODS_FOCUS : 0) |
                     (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
    item.hwndItem = hwnd;
    item.hDC = dc;
    item.rcItem = client;
    // `item` lives on this stack frame, which is enough because SendMessageA returns only after
    // the parent has handled it.
    SendMessageA(GetParent(hwnd), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

void Paint(HWND hwnd, HDC dc) {
    RECT client = ClientRectOf(hwnd);
    SelectControlFont(hwnd, dc);
    const ButtonState& state = Buttons().Of(hwnd);
    // Types not named below are painted as push buttons.
    DWORD type = TypeOf(hwnd);
    if (type == BS_OWNERDRAW)
        PaintOwnerDrawn(hwnd, dc, client, state);
    else if (type == BS_GROUPBOX)
        PaintGroupBox(hwnd, dc, client);
    else if (IsCheck(type) || IsRadio(type))
        PaintCheckOrRadio(hwnd, dc, client, state);
    else
        PaintPush(hwnd, dc, client, state);
}

// ---- Input ----

// The pushed state goes through BM_SETSTATE, so that a procedure put on the
// button sees every change.
void SendPushed(HWND hwnd, bool pushed) {
    SendMessageA(hwnd, BM_SETSTATE, pushed ? TRUE : FALSE, 0);
}

void MouseDown(HWND hwnd) {
    if (TypeOf(hwnd) == BS_GROUPBOX) return;
    if (!HasFocus(hwnd)) {
        SetFocus(hwnd);
        // The focus was kept elsewhere (the field that had it refused its
        // entry): the press does not count.
        if (!IsWindow(hwnd) || !HasFocus(hwnd)) return;
    }
    // With the capture, moves and the release reach the button even when the pointer has left it;
    // without it a press could stay stuck.
    SetCapture(hwnd);
    Buttons().Of(hwnd).tracking = true;
    SendPushed(hwnd, true);
}

// Does nothing unless the press began here, so a release after a press somewhere else is no click.
void MouseUp(HWND hwnd, LPARAM lparam) {
    ButtonState& state = Buttons().Of(hwnd);
    if (!state.tracking) return;
    // Cleared before the capture is released, so that the WM_CAPTURECHANGED this causes finds no
    // press to cancel.
    state.tracking = false;
    // Must be worked out before SendPushed, which clears the pushed state it depends on.
    bool clicked = state.pushed && PointInside(hwnd, lparam);
    SendPushed(hwnd, false);
    if (GetCapture() == hwnd) ReleaseCapture();
    if (clicked) Click(hwnd);
}

// The space bar presses on key down and clicks on key up. Repeated key downs while it is held are
// swallowed, since space_down is already true. Other keys, and a group box, get the default
// handling.
LRESULT KeyMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    ButtonState& state = Buttons().Of(hwnd);
    if (wparam != VK_SPACE || TypeOf(hwnd) == BS_GROUPBOX)
        return DefWindowProcA(hwnd, message, wparam, lparam);
    if (message == WM_KEYDOWN && !state.space_down) {
        state.space_down = true;
        SendPushed(hwnd, true);
    } else if (message == WM_KEYUP && state.space_down) {
        state.space_down = false;
        // False if the pushed state was cleared in the meantime, for example by BM_SETSTATE; the
        // release is then no click.
        bool clicked = state.pushed;
        SendPushed(hwnd, false);
        if (clicked) Click(hwnd);
    }
    return 0;
}

void SetStyle(HWND hwnd, WPARAM style, LPARAM redraw) {
    DWORD current = StyleOf(hwnd);
    // Only the type bits are replaced; the rest of the style, such as BS_LEFTTEXT or BS_NOTIFY,
    // stays as it was.
    DWORD updated = (current & ~BS_TYPEMASK) | (static_cast<DWORD>(style) & BS_TYPEMASK);
    if (updated != current) SetWindowLongPtrA(hwnd, GWL_STYLE, static_cast<LONG_PTR>(updated));
    if (redraw) Redraw(hwnd);
}

LRESULT StateBits(HWND hwnd) {
    const ButtonState& state = Buttons().Of(hwnd);
    // The check value takes up the low two bits and the flags lie above them: a checked, pressed
    // button with the focus answers 1 + 4 + 8 = 13.
    return static_cast<LRESULT>(state.check | (state.pushed ? BST_PUSHED : 0) |
                                (HasFocus(hwnd) ? BST_FOCUS : 0));
}

void Forget(HWND hwnd) {
    Buttons().Forget(hwnd);
}

// Losing the focus cancels a press without a click, whether it came from the mouse or the space
// bar. With space_down cleared, a key up that still arrives is ignored.
void KillFocus(HWND hwnd) {
    ButtonState& state = Buttons().Of(hwnd);
    state.space_down = false;
    if (state.tracking && GetCapture() == hwnd) ReleaseCapture();
    state.tracking = false;
    state.pushed = false;
    Redraw(hwnd);
    if (StyleOf(hwnd) & BS_NOTIFY) NotifyParent(hwnd, BN_KILLFOCUS);
}

// Answers kPassOn for messages it leaves to the shared control code; another value is the result
// of the message. State changes made by input come back through here as BM_SETSTATE and
// BM_SETCHECK.
ControlAnswer ButtonMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_NCHITTEST:  // a group box lets clicks through to what lies under it
            if (TypeOf(hwnd) == BS_GROUPBOX) return HTTRANSPARENT;
            return kPassOn;
        case WM_LBUTTONDOWN:
        // A fast second press arrives as a double click and must count as a press too, or every
        // other click would be lost.
        case WM_LBUTTONDBLCLK:
            MouseDown(hwnd);
            return 0;
        case WM_MOUSEMOVE:
            // Sends a message only when the pointer crosses the edge of the button, not on each
            // move.
            if (Buttons().Of(hwnd).tracking &&
                Buttons().Of(hwnd).pushed != PointInside(hwnd, lparam))
                SendPushed(hwnd, PointInside(hwnd, lparam));
            return 0;
        case WM_LBUTTONUP:
            MouseUp(hwnd, lparam);
            return 0;
        case WM_CAPTURECHANGED:
            // Another window took the capture during a press, so the release may never come here:
            // the press is dropped without a click.
            if (reinterpret_cast<HWND>(lparam) != hwnd && Buttons().Of(hwnd).tracking) {
                Buttons().Of(hwnd).tracking = false;
                SendPushed(hwnd, false);
            }
            return 0;
        case WM_KEYDOWN:
        case WM_KEYUP:
            return KeyMessage(hwnd, message, wparam, lparam);
        case WM_SETFOCUS:
            Redraw(hwnd);
            if (StyleOf(hwnd) & BS_NOTIFY) NotifyParent(hwnd, BN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            KillFocus(hwnd);
            return 0;
        case WM_ENABLE:
            Redraw(hwnd);
            return 0;
        case WM_SETTEXT: {
            // The default procedure stores the new text first, so the repaint shows it.
            LRESULT result = DefWindowProcA(hwnd, message, wparam, lparam);
            Redraw(hwnd);
            return result;
        }
        case BM_GETCHECK:
            return static_cast<LRESULT>(Buttons().Of(hwnd).check);
        case BM_SETCHECK:
            SetCheck(hwnd, wparam);
            return 0;
        case BM_GETSTATE:
            return StateBits(hwnd);
        case BM_SETSTATE:
            SetPushed(hwnd, wparam != 0);
            return 0;
        case BM_SETSTYLE:
            SetStyle(hwnd, wparam, lparam);
            return 0;
        case BM_CLICK:
            // Plays a whole press and release, so focus, pushed state and notification behave as
            // with a real mouse. The lparam of 0 is the point 0,0, which lies inside any client
            // area that is not empty.
            SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
            return 0;
        default:
            return kPassOn;
    }
}

constexpr ControlKind kButton{
    .forget = Forget, .paint = Paint, .dialog_code = DialogCode, .handle = ButtonMessage};

}  // namespace

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    return ControlProcedure(kButton, hwnd, message, wparam, lparam);
}

}  // namespace win
