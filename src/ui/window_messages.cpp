// HandleMessage: every system message of a bound window becomes its event.
#include <string>

#include "graphics/dc.h"
#include "graphics/pal.h"
#include "platform/kernel/clock.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/drop.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/busy_cursor.h"
#include "ui/framework.h"
#include "ui/layer_namespace.h"
#include "ui/window.h"
#include "ui/window_input.h"

namespace pw::ui {

namespace {

// The cast through SHORT restores the sign of a 16-bit coordinate: 0xFFF6 gives -10 and not 65526.
// Positions left of or above the origin depend on it.
int LowSigned(win::LPARAM lParam) {
    return static_cast<win::SHORT>(win::LOWORD(lParam));
}

int HighSigned(win::LPARAM lParam) {
    return static_cast<win::SHORT>(win::HIWORD(lParam));
}

// The message numbers from WM_MOUSEMOVE to WM_MBUTTONDBLCLK are consecutive and cover moves and
// three buttons. The wheel message lies just above the range and therefore ends in the default
// case of TranslateMessage.
bool IsMouseMessage(win::UINT message) {
    return message == win::WM_NCMOUSEMOVE ||
           (message >= win::WM_MOUSEMOVE && message <= win::WM_MBUTTONDBLCLK);
}

// WM_NCMOUSEMOVE is numbered just below this range, so it counts as a mouse message and not as a
// frame button.
bool IsNonClientButton(win::UINT message) {
    return message >= win::WM_NCLBUTTONDOWN && message <= win::WM_NCMBUTTONDBLCLK;
}

// The scroll bar kinds: (kind, amount) of a scroll code, or kind 0 with the
// position for the top and bottom codes.
ScrollEvent ScrollOf(bool horizontal, win::WPARAM wParam) {
    const int code = win::LOWORD(wParam);
    // The position is a signed 16-bit value: a high word of 0xFFFE arrives as -2, and nothing
    // beyond 32767 can be expressed.
    const auto position = static_cast<std::int32_t>(static_cast<win::SHORT>(win::HIWORD(wParam)));
    switch (code) {
        case 0:  // line up
            return ScrollEvent(horizontal, ScrollEvent::kLine, -1);
        case 1:  // line down
            return ScrollEvent(horizontal, ScrollEvent::kLine, 1);
        case 2:  // page up
            return ScrollEvent(horizontal, ScrollEvent::kPage, -1);
        case 3:  // page down
            return ScrollEvent(horizontal, ScrollEvent::kPage, 1);
        case 4:
            return ScrollEvent(horizontal, ScrollEvent::kThumbPosition, position);
        case 5:
            return ScrollEvent(horizontal, ScrollEvent::kThumbTrack, position);
        case 8:
            return ScrollEvent(horizontal, ScrollEvent::kEnd, position);
        default:  // 6 top, 7 bottom
            return ScrollEvent(horizontal, ScrollEvent::kTopOrBottom, position);
    }
}

// System commands with a command id of the framework.
int CommandOfSystemCommand(win::WPARAM command) {
    // The system uses the low four bits for itself, so they are masked before comparing: 0xF063 is
    // still SC_CLOSE (0xF060).
    switch (command & 0xFFF0) {
        case win::SC_MINIMIZE:
            return kCommandMinimise;
        case win::SC_MAXIMIZE:
            return kCommandMaximise;
        case win::SC_CLOSE:
            return kCommandClose;
        case win::SC_RESTORE:
            return kCommandRestore;
        default:
            // Values below 0xF000 are the program's own system menu items and keep their unmasked
            // id, so 0x0123 becomes command 291. Other system commands, such as SC_MOVE, give 0,
            // meaning no command.
            return command < 0xF000 ? static_cast<int>(command) : 0;
    }
}

// Gives 0 for an ordinary window handle, which SendPosition takes as the cue to look up the
// window. HWND_TOP is the null handle, so a null handle counts as top.
std::uint32_t PlacementOf(win::HWND insertAfter) {
    if (insertAfter == win::HWND_BOTTOM) return PositionEvent::kBottom;
    if (insertAfter == win::HWND_TOPMOST) return PositionEvent::kTopmost;
    if (insertAfter == win::HWND_TOP) return PositionEvent::kTop;
    return 0;
}

std::uint16_t ItemStateOf(win::UINT system) {
    std::uint16_t state = 0;
    if ((system & win::ODS_FOCUS) != 0) state |= DrawItemEvent::kFocus;
    if ((system & win::ODS_SELECTED) != 0) state |= DrawItemEvent::kSelected;
    // The system's disabled and grayed states are merged into one flag.
    if ((system & (win::ODS_DISABLED | win::ODS_GRAYED)) != 0) state |= DrawItemEvent::kDisabled;
    if ((system & win::ODS_CHECKED) != 0) state |= DrawItemEvent::kChecked;
    return state;
}

// Set while TrackApplicationActivation brings the modal window forward. That can cause a new
// activation message, which would otherwise start the same work again from inside itself.
bool gBringingModalForward = false;

}  // namespace

// Each message passes through tracking, the leave notice for mouse moves, and translation.
// TranslateMessage says whether default processing follows; if it does, the default's answer
// replaces result. The guard is checked after each stage that runs handlers, because this may be
// deleted by then.
win::LRESULT Window::HandleMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    LifeGuard guard(this);
    TrackBeforeTranslation(message, wParam);
    if (message == win::WM_MOUSEMOVE || message == win::WM_NCMOUSEMOVE) {
        NoteMouseMove(*this, message, wParam, lParam);
        if (!guard.Alive()) return 0;
    }
    // Kept from before translation, so that the system window can still be tested afterwards.
    const win::HWND hwnd = hwnd_;
    win::LRESULT result = 0;
    const bool defaultFollows = TranslateMessage(message, wParam, lParam, result);
    // A window gone during its own message gets no default processing; an
    // answer decided before it went (the shutdown query's) stands.
    if (!guard.Alive()) return defaultFollows ? 0 : result;
    if (!defaultFollows) return result;
    // The object can outlive its system window, for instance when unbound during the message.
    // There is then nothing for the default to work on.
    if (hwnd_ == nullptr || win::IsWindow(hwnd) == 0) return 0;
    return DefaultProcessing(message, wParam, lParam);
}

win::LRESULT Window::DefaultProcessing(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    // The platform has no MDI client; an MDI child's default is the plain one.
    return win::DefWindowProcA(hwnd_, message, wParam, lParam);
}

void Window::TrackBeforeTranslation(win::UINT message, win::WPARAM wParam) {
    Application* app = Application::Current();
    if (app == nullptr) return;
    // Forgets a window that is going away, so that the next mouse move does not send a leaving
    // move to a dead handle.
    if (message == win::WM_DESTROY && app->MouseWindow() == hwnd_) app->SetMouseWindow(nullptr);
    if (message == win::WM_ACTIVATEAPP) {
        NoteApplicationActivation(wParam != 0);
        TrackApplicationActivation(wParam != 0);
    }
}

void Window::TrackApplicationActivation(bool active) {
    Application* app = Application::Current();
    app->SetActive(active);
    // Walks a copy, because the messages sent below can run handlers that create or destroy
    // windows. Each entry is checked for registration before it is touched.
    for (Window* window : std::vector<Window*>(app->Windows())) {
        if (!app->IsRegistered(window) || !window->HasFlags(kActive)) continue;
        if (window->HasFlags(kMdiChild) || window->hwnd_ == nullptr) continue;
        // WM_NCACTIVATE redraws the title bar, so the windows marked active show the application's
        // state together. MDI children are skipped.
        win::SendMessageA(window->hwnd_, win::WM_NCACTIVATE, active ? win::TRUE : win::FALSE, 0);
    }
    Window* modal = app->InnermostModal();
    // Goes on only when the application becomes active through a modal window. The innermost modal
    // window is then brought to the front, even if an outer one received the message.
    if (!active || !HasFlags(kModal) || modal == nullptr || gBringingModalForward) return;
    gBringingModalForward = true;
    // For an owned top-level window GetParent returns the owner, which is preferred; without one
    // the modal window itself is used.
    const win::HWND frame = win::GetParent(modal->hwnd_);
    win::SetForegroundWindow(frame != nullptr ? frame : modal->hwnd_);
    // The foreground switch can run handlers, so the modal window may be gone by now.
    if (app->IsRegistered(modal)) modal->TakeFocus(false);
    gBringingModalForward = false;
}

// Returns true when default processing should follow; result counts only when it returns false.
// Framework messages are compared first because their numbers are run-time values and cannot be
// case labels. Then come keys, mouse and frame buttons, and the switch takes the rest.
bool Window::TranslateMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                              win::LRESULT& result) {
    const FrameworkMessages& zqm = RegisteredMessages();
    if (message == zqm.getPWindow) {
        result = reinterpret_cast<win::LRESULT>(this);
        return false;
    }
    if (message == zqm.setPWindow) {
        // Binds the object pointer in lParam to the window's extra bytes. Unbind and
        // OnDestroyMessage send 0 here to cut the tie.
        win::SetWindowLongPtrA(hwnd_, 0, lParam);
        return false;
    }
    if (message == zqm.setFocus) {
        win::SetFocus(reinterpret_cast<win::HWND>(wParam));
        return false;
    }
    if (message == win::DM_GETDEFID && HasFlags(kDialogKeys)) {
        // Dialog navigation sends Enter as command 100, which the framework
        // resolves (a list's double click, the default button).
        result = win::MAKELONG(static_cast<win::WORD>(kCommandEnter), win::DC_HASDEFID);
        return false;
    }
    if (IsKeyMessage(message)) return DeliverKeyMessage(*this, message, wParam, lParam);
    if (IsMouseMessage(message)) return DeliverMouseMessage(*this, message, wParam, lParam);
    if (IsNonClientButton(message)) {
        // The press is recorded before the event is sent, so it counts even if a handler takes the
        // event or deletes the window.
        if (message == win::WM_NCLBUTTONDOWN) NoteNonClientPress(*this, lParam);
        NcButtonEvent event(message, LowSigned(lParam), HighSigned(lParam),
                            static_cast<int>(wParam));
        Send(event, this);
        return !event.Handled();
    }
    Application* app = Application::Current();
    switch (message) {
        case win::WM_DESTROY:
            // May delete this object, so nothing after it touches a member; HandleMessage learns
            // of it through its guard.
            OnDestroyMessage();
            return false;
        case win::WM_MOVE: {
            MoveEvent event(EV_MOVED, LowSigned(lParam), HighSigned(lParam));
            Send(event, this);
            return true;
        }
        case win::WM_SIZE: {
            // Sizes are read unsigned, unlike the positions of WM_MOVE: 40000 stays 40000.
            SizeEvent event(EV_SIZED, win::LOWORD(lParam), win::HIWORD(lParam),
                            static_cast<int>(wParam));
            Send(event, this);
            return !event.Handled();
        }
        case win::WM_ACTIVATE:
            // During a suspension the framework's own activation is skipped, but the system's
            // default still runs.
            if (app == nullptr || !app->ActivationSuspended()) {
                Activate(win::LOWORD(wParam) != win::WA_INACTIVE, nullptr);
            }
            return true;
        case win::WM_SETFOCUS:
            if (app != nullptr && app->ActivationSuspended()) return true;
            OnSetFocusMessage(reinterpret_cast<win::HWND>(wParam));
            return false;
        case win::WM_KILLFOCUS:
            if (app != nullptr && app->ActivationSuspended()) return true;
            OnKillFocusMessage(reinterpret_cast<win::HWND>(wParam));
            return true;
        case win::WM_ENABLE: {
            StateEvent event(EV_ENABLE, wParam != 0);
            Send(event, this);
            return true;
        }
        case win::WM_PAINT:
            result = OnPaintMessage();
            return false;
        case win::WM_CLOSE:
            result = OnCloseMessage();
            // A handled cancel command gives 0 and stops here. Otherwise the default follows, and
            // for WM_CLOSE that destroys the window.
            return result != 0;
        case win::WM_QUERYENDSESSION:
            result = OnEndSessionQuery();
            return false;
        case win::WM_ERASEBKGND: {
            DC dc(reinterpret_cast<win::HDC>(wParam), hwnd_);
            PaintEvent event(EV_ERASE, &dc);
            Send(event, this);
            // Tells the system that the background is done. It counts only if a handler erased it;
            // otherwise the default erases with the class brush and gives its own answer.
            result = 1;
            return !event.Handled();
        }
        case win::WM_SHOWWINDOW: {
            StateEvent event(EV_SHOWN, wParam != 0);
            Send(event, this);
            return true;
        }
        case win::WM_CTLCOLORMSGBOX:
        case win::WM_CTLCOLOREDIT:
        case win::WM_CTLCOLORLISTBOX:
        case win::WM_CTLCOLORBTN:
        case win::WM_CTLCOLORDLG:
        case win::WM_CTLCOLORSCROLLBAR:
        case win::WM_CTLCOLORSTATIC:
            result = OnControlColour(message, wParam, lParam);
            // Zero means no brush was chosen, so the system supplies its own colours.
            return result == 0;
        case win::WM_ACTIVATEAPP: {
            StateEvent event(EV_APPACTIVATE, wParam != 0);
            Send(event, this);
            return true;
        }
        case win::WM_CANCELMODE:
            CancelInputTracking();
            return true;
        case win::WM_SETCURSOR: {
            // Outside the client area the default picks the cursor, such as the sizing arrows on
            // the border.
            if (win::LOWORD(lParam) != win::HTCLIENT) return true;
            // The wait cursor takes precedence: while waiting, handlers are not asked.
            if (BusyCursor::Waiting()) {
                BusyCursor::ShowWaitCursor();
                result = win::TRUE;
                return false;
            }
            win::POINT p{0, 0};
            win::GetCursorPos(&p);
            // The system reports the pointer in screen coordinates; the event carries client
            // coordinates.
            win::ScreenToClient(hwnd_, &p);
            SetCursorEvent event(p.x, p.y);
            Send(event, this);
            result = win::TRUE;
            return !event.Handled();
        }
        case win::WM_MOUSEACTIVATE: {
            MouseActivateEvent event;
            Send(event, this);
            // An answer left at 0 is turned into 1 (activate), since 0 is not an answer the system
            // defines. Other answers, such as 3 (do not activate), are passed on without
            // activating.
            if (event.answer == 0) event.answer = 1;
            if (event.answer == 1) Activate(true, nullptr);
            result = event.answer;
            return false;
        }
        case win::WM_CHILDACTIVATE:
            Activate(true, nullptr);
            return true;
        case win::WM_GETMINMAXINFO: {
            auto* info = reinterpret_cast<win::MINMAXINFO*>(lParam);
            MinMaxEvent event;
            event.maxWidth = info->ptMaxSize.x;
            event.maxHeight = info->ptMaxSize.y;
            event.minTrackWidth = info->ptMinTrackSize.x;
            event.minTrackHeight = info->ptMinTrackSize.y;
            Send(event, this);
            // The system's figures are overwritten only when a handler took the event. The
            // maximised position and the largest tracking size are not offered to handlers and
            // stay as they are.
            if (!event.Handled()) return true;
            info->ptMaxSize = win::POINT{event.maxWidth, event.maxHeight};
            info->ptMinTrackSize = win::POINT{event.minTrackWidth, event.minTrackHeight};
            return false;
        }
        case win::WM_DRAWITEM:
        case win::WM_MEASUREITEM:
            result = OnOwnerDraw(message, lParam);
            return false;
        case win::WM_WINDOWPOSCHANGING:
            // The default runs first because it applies the size limits through WM_GETMINMAXINFO.
            // Handlers then see the limited figures and have the last word, and returning false
            // keeps the default from running again over their changes.
            result = DefaultProcessing(message, wParam, lParam);
            SendPosition(EV_POSCHANGING, lParam);
            return false;
        case win::WM_WINDOWPOSCHANGED:
            SendPosition(EV_POSCHANGED, lParam);
            // The default must follow here: it is what sends WM_SIZE and WM_MOVE.
            return true;
        case win::WM_DISPLAYCHANGE: {
            DisplayChangeEvent event(static_cast<int>(wParam), win::LOWORD(lParam),
                                     win::HIWORD(lParam));
            Send(event, this);
            return true;
        }
        case win::WM_NCPAINT:
            return SendNcPaint(wParam);
        case win::WM_COMMAND:
            return OnCommandMessage(wParam, lParam, result);

        case win::WM_SYSCOMMAND:
            return OnSystemCommand(wParam, lParam);
        case win::WM_TIMER: {
            // The event carries the current tick count, not the timer id in wParam.
            TimerEvent event(win::GetTickCount());
            Send(event, this);
            return true;
        }
        case win::WM_HSCROLL:
        case win::WM_VSCROLL: {
            ScrollEvent event = ScrollOf(message == win::WM_HSCROLL, wParam);
            Send(event, this);
            return true;
        }
        case win::WM_MENUSELECT: {
            MenuSelectEvent event(win::LOWORD(wParam));
            Send(event, this);
            return true;
        }
        case win::WM_ENTERIDLE: {
            Event event(EV_ENTERIDLE);
            Send(event, this);
            return true;
        }
        case win::WM_PARENTNOTIFY:
            // Drops the focus record when the remembered child is destroyed. This also serves
            // children the system destroys, whose hwnd_ is already null when DestroyAgreed
            // compares it.
            if (win::LOWORD(wParam) == win::WM_DESTROY &&
                reinterpret_cast<win::HWND>(lParam) == focusChild_) {
                focusChild_ = nullptr;
            }
            return true;
        case win::WM_SIZING:
        case win::WM_MOVING: {
            // The system reads its rectangle back after the message, so the event's rectangle is
            // copied into it whether or not the event was handled.
            auto* r = reinterpret_cast<win::RECT*>(lParam);
            TrackRectEvent event(message == win::WM_SIZING ? EV_SIZING : EV_MOVING,
                                 static_cast<int>(wParam), FromWinRect(*r));
            Send(event, this);
            *r = ToWinRect(event.rect);
            return true;
        }
        case win::WM_MDIACTIVATE:
            if (app == nullptr || !app->ActivationSuspended()) {
                // lParam names the MDI child being activated. The child losing activation gets the
                // same message, finds another handle there and deactivates.
                Activate(reinterpret_cast<win::HWND>(lParam) == hwnd_, nullptr);
            }
            return true;
        case win::WM_DROPFILES:
            SendDropFiles(wParam);
            return false;
        case win::WM_QUERYNEWPALETTE:
            if (app == nullptr || !app->ActivationSuspended()) RealizeAll();
            result = 1;
            return false;
        case win::WM_PALETTECHANGED:
            // The window that changed the palette must not react to its own change, or realizing
            // would set off the same message again without end.
            if (reinterpret_cast<win::HWND>(wParam) != hwnd_) RealizeAll();
            return false;
        case win::WM_PALETTEISCHANGING: {
            PaletteEvent event(EV_PALETTECHANGING);
            Send(event, this);
            result = event.Handled() ? 0 : 1;
            return false;
        }
        default: {
            // Messages without a case reach handlers only in windows that carry this flag;
            // elsewhere they go straight to the default.
            if (!HasFlags(kRawMessages)) return true;
            RawMessageEvent event(hwnd_, message, wParam, lParam);
            Send(event, this);
            result = event.result;
            return !event.Handled();
        }
    }
}

win::LRESULT Window::OnCloseMessage() {
    const CommandEvent command = SendCommand(this, kCommandCancel, 0);
    return command.Handled() ? 0 : 1;
}

// Asks by sending the close command. Only a handled and vetoed command answers 0 and holds up the
// shutdown; an unhandled one agrees with 1. The command comes back by value, so the answer can be
// read even if a handler deleted the window.
win::LRESULT Window::OnEndSessionQuery() {
    const CommandEvent command = SendCommand(this, kCommandClose, 0);
    if (!command.Handled()) return 1;
    return command.Vetoed() ? 0 : 1;
}

// Tries the framework command first and falls back to the general system command event if nobody
// handled it. For example, 0xF060 is first sent as kCommandClose, while SC_MOVE maps to 0 and goes
// straight to the event.
bool Window::OnSystemCommand(win::WPARAM command, win::LPARAM extra) {
    LifeGuard guard(this);
    if (const int id = CommandOfSystemCommand(command); id != 0) {
        const CommandEvent mapped = SendCommand(this, id, 1);
        if (!guard.Alive() || mapped.Handled()) return false;
    }
    SysCommandEvent event(static_cast<std::uint32_t>(command), extra);
    Send(event, this);
    // A deleted window answers false, and alive is tested first. Otherwise only a veto stops the
    // default; merely handling the event does not.
    return guard.Alive() && !event.Vetoed();
}

win::LRESULT Window::OnControlColour(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    // The seven control colour messages are numbered consecutively, so the difference is an index:
    // 0 for message boxes, 1 for edit fields, up to 6 for static text.
    const int kind = static_cast<int>(message - win::WM_CTLCOLORMSGBOX);
    const auto control = reinterpret_cast<win::HWND>(lParam);
    const auto hdc = reinterpret_cast<win::HDC>(wParam);
    DC dc(hdc, hwnd_);
    CtlColourEvent event(kind, &dc, control, control != nullptr ? win::GetDlgCtrlID(control) : 0);
    Send(event, this);
    if (event.Handled()) {
        // A negative colour means the handler chose none, and the device context keeps its present
        // one.
        if (event.textColour >= 0)
            win::SetTextColor(hdc, static_cast<win::COLORREF>(event.textColour));
        if (event.backgroundColour >= 0) {
            win::SetBkColor(hdc, static_cast<win::COLORREF>(event.backgroundColour));
        }
        // A null brush gives 0 here, which TranslateMessage takes as a request for default
        // processing.
        return reinterpret_cast<win::LRESULT>(event.brush);
    }
    return ColourRecordAnswer(kind, hdc);
}

void Window::SendPosition(EventCode code, win::LPARAM lParam) {
    auto* pos = reinterpret_cast<win::WINDOWPOS*>(lParam);
    if (pos == nullptr) return;
    const win::HWND after = pos->hwndInsertAfter;
    // Only a real window handle is looked up; the special values for top, bottom and topmost are
    // passed on as placement flags instead.
    Window* afterWindow = PlacementOf(after) == 0 ? GetPWindow(after) : nullptr;
    PositionEvent event(
        code, afterWindow,
        Rect{static_cast<std::int16_t>(pos->x), static_cast<std::int16_t>(pos->y),
             static_cast<std::int16_t>(pos->cx), static_cast<std::int16_t>(pos->cy)},
        PlacementOf(after), pos->flags);
    Send(event, this);
    // Only a change still under way can be altered, and only by a handled event. EV_POSCHANGED
    // merely reports.
    if (code != EV_POSCHANGING || !event.Handled()) return;
    pos->x = event.rect.x;
    pos->y = event.rect.y;
    pos->cx = event.rect.width;
    pos->cy = event.rect.height;
    pos->flags = event.systemFlags;
}

bool Window::SendNcPaint(win::WPARAM region) {
    win::DWORD flags = win::DCX_WINDOW;
    auto rgn = reinterpret_cast<win::HRGN>(region);
    // The value 1 stands for the whole frame and is not a region handle, so only larger values are
    // used for clipping.
    if (region > 1) flags |= win::DCX_INTERSECTRGN;
    const win::HDC hdc = win::GetDCEx(hwnd_, region > 1 ? rgn : nullptr, flags);
    bool handled = false;
    {
        // The inner block ends the DC wrapper before the handle under it is released.
        DC dc(hdc, hwnd_);
        NcPaintEvent event(&dc, IsActiveChain());
        Send(event, this);
        handled = event.Handled();
    }
    win::ReleaseDC(hwnd_, hdc);
    return !handled;
}

void Window::SendDropFiles(win::WPARAM drop) {
    auto handle = reinterpret_cast<win::HDROP>(drop);
    DropFilesEvent event;
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const win::UINT count = win::DragQueryFileA(handle, 0xFFFFFFFF, nullptr, 0);
    for (win::UINT i = 0; i < count; ++i) {
        // The length query leaves out the terminating zero, so one is added: "a.txt" reports 5 and
        // needs a buffer of 6. Building from c_str() below drops the zero again.
        std::string name(win::DragQueryFileA(handle, i, nullptr, 0) + 1, '\0');
        win::DragQueryFileA(handle, i, name.data(), static_cast<win::UINT>(name.size()));
        event.files.emplace_back(name.c_str());
    }
    // Frees the system's drop data. All names are already copied into the event, so handlers never
    // depend on the handle.
    win::DragFinish(handle);
    Send(event, this);
}

win::LRESULT Window::OnOwnerDraw(win::UINT message, win::LPARAM lParam) {
    if (message == win::WM_MEASUREITEM) {
        auto* item = reinterpret_cast<win::MEASUREITEMSTRUCT*>(lParam);
        MeasureItemEvent event(static_cast<std::uint16_t>(item->CtlID), item->itemID,
                               item->itemData);
        // Starts from the system's own measures. They are written back even when unhandled, so a
        // handler that sets only the height leaves the width as it was.
        event.itemWidth = item->itemWidth;
        event.itemHeight = item->itemHeight;
        Send(event, this);
        item->itemWidth = event.itemWidth;
        item->itemHeight = event.itemHeight;
        return event.Handled() ? 1 : 0;
    }
    auto* item = reinterpret_cast<win::DRAWITEMSTRUCT*>(lParam);
    // The drawing goes to the item's own window or menu, not to this window, which only receives
    // the request.
    DC dc(item->hDC, item->hwndItem);
    DrawItemEvent event(static_cast<std::uint16_t>(item->CtlID), item->itemID, item->itemData, &dc,
                        FromWinRect(item->rcItem), ItemStateOf(item->itemState), item->itemAction);
    Send(event, this);
    return event.Handled() ? 1 : 0;
}

}  // namespace pw::ui
