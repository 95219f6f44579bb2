/*
 * Ties an object to a system window: it creates or attaches the handle, turns event records into
 * calls of typed handlers, and places, repaints and queries the window through the Win32 API.
 * HandleEvent picks the handler by event code; the plain handlers pass the record on to Object,
 * while show, move, resize and get-rect requests end in the geometry methods further down. Those
 * methods share hwnd_, which Bind or the attaching constructor sets, and they do nothing or answer
 * an empty rectangle while it is null. Life guards hang in a list on the window, so that a caller
 * can tell whether it survived a nested call.
 */
#include "ui/window.h"

#include "graphics/dc.h"
#include "platform/user/controls/dialog.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/framework.h"
#include "ui/layer_namespace.h"
#include "ui/shown_box_observer.h"

namespace pw::ui {

namespace {

// Calls the typed handler when the record is of its type; false otherwise.
template <typename T>
bool Call(Window& window, Event& event, void (Window::*handler)(T&)) {
    T* typed = As<T>(event);
    if (typed == nullptr) return false;
    (window.*handler)(*typed);
    return true;
}

int ShowCommandOf(std::uint8_t kind) {
    switch (kind) {
        case ShowEvent::kHide:
            return win::SW_HIDE;
        case ShowEvent::kMinimise:
            return win::SW_MINIMIZE;
        case ShowEvent::kMaximise:
            return win::SW_SHOWMAXIMIZED;
        case ShowEvent::kRestore:
            return win::SW_RESTORE;
        // An unlisted kind is treated as a plain show, so a request never fails for its kind.
        default:
            return win::SW_SHOW;
    }
}

}  // namespace

// ---- Life guards ----

Window::LifeGuard::LifeGuard(Window* window) : window_(window), next_(nullptr) {
    if (window_ == nullptr) return;
    // Pushes the guard at the head of the window's list; the links live in the guards themselves,
    // so nothing is allocated. A guard made for a null window joins no list.
    next_ = window_->guards_;
    window_->guards_ = this;
}

Window::LifeGuard::~LifeGuard() {
    if (window_ == nullptr) return;
    // Walks the links rather than the guards, so that removing the head and removing one from the
    // middle are the same assignment. Guards may therefore end in any order, not just last in,
    // first out.
    for (LifeGuard** link = &window_->guards_; *link != nullptr; link = &(*link)->next_) {
        if (*link == this) {
            *link = next_;
            break;
        }
    }
}

// ---- Construction ----

Window::Window(Window* parent, std::uint16_t flags) : parent_(parent), flags_(flags) {
    Application* app = Application::Current();
    // Without an application there is nothing to register with. Setting the flag records that and
    // also keeps the null app from being used on the next line.
    if (app == nullptr) flags_ |= kUnregistered;
    if ((flags_ & kUnregistered) == 0) app->Register(this);
}

// Wraps a system window that already exists. With attach false, or without an application, the
// object stays unregistered and the system window is not told about it.
Window::Window(win::HWND systemWindow, Window* parent, bool attach)
    : hwnd_(systemWindow), parent_(parent), flags_(attach ? 0 : kUnregistered) {
    Application* app = Application::Current();
    if (app == nullptr) flags_ |= kUnregistered;
    if ((flags_ & kUnregistered) != 0) return;
    app->Register(this);
    // Hands the system window the address of this object; GetPWindow asks for it back with the
    // companion message. Registration comes first, and a null handle sends nothing.
    if (hwnd_ != nullptr)
        win::SendMessageA(hwnd_, RegisteredMessages().setPWindow, 0,
                          reinterpret_cast<win::LPARAM>(this));
}

// An exact query matches only this class's own name; otherwise the question climbs to the base
// class, which is asked inexactly so that its own ancestors count too.
bool Window::IsA(const char* name, bool exact) const {
    return SameName(name, "Window") || (!exact && Object::IsA(name, false));
}

void Window::Bind(win::HWND hwnd) {
    // Stores the object's address at offset 0 of the window's extra bytes, so the window class
    // must reserve room for a pointer there.
    win::SetWindowLongPtrA(hwnd, 0, reinterpret_cast<win::LONG_PTR>(this));
    hwnd_ = hwnd;
    // The record is heap-allocated and posted, whereas the events passed to Send in this file live
    // on the stack of the sending method.
    Post(new Event(EV_CREATED), this);
}

// Answers the new system window, or null on failure. It does not store the handle itself: the
// object travels as the creation parameter, and hwnd_ is set in Bind.
win::HWND Window::Create(std::uint32_t kind, win::DWORD style, win::DWORD exStyle, const Rect* rect,
                         win::HMENU idOrMenu) {
    // MDI children are refused here, whether the class kind or the window's own flag says so.
    if ((kind & kMdiChildClass) != 0 || (flags_ & kMdiChild) != 0) return nullptr;
    const char* className = FrameworkClass(kind, nullptr);
    if (className == nullptr) return nullptr;
    Application* app = Application::Current();
    // Without a rectangle the system chooses place and size, but it does so only for overlapped
    // windows; a popup or child created this way starts at 0,0 with no size.
    const int x = rect != nullptr ? rect->x : win::CW_USEDEFAULT;
    const int y = rect != nullptr ? rect->y : win::CW_USEDEFAULT;
    const int w = rect != nullptr ? rect->width : win::CW_USEDEFAULT;
    const int h = rect != nullptr ? rect->height : win::CW_USEDEFAULT;
    // A parent object that has no system window yet counts as no parent.
    const win::HWND parentWindow = parent_ != nullptr ? parent_->hwnd_ : nullptr;
    return win::CreateWindowExA(exStyle, className, "", style, x, y, w, h, parentWindow, idOrMenu,
                                app != nullptr ? app->Instance() : nullptr, this);
}

// Finds the object behind any system window by asking the window itself, so a foreign or already
// destroyed handle leads to null.
Window* Window::GetPWindow(win::HWND systemWindow) {
    if (systemWindow == nullptr || win::IsWindow(systemWindow) == 0) return nullptr;
    const win::LRESULT answer =
        win::SendMessageA(systemWindow, RegisteredMessages().getPWindow, 0, 0);
    // A window that does not know the message normally lets the default procedure answer 0. The
    // values 1 and -1 are dropped as well, since the answer is about to be used as an object
    // address.
    if (answer == 0 || answer == 1 || answer == -1) return nullptr;
    return reinterpret_cast<Window*>(answer);
}

// ---- Event dispatch ----

void Window::HandleEvent(Event& event) {
    // Stays false for a code without a case and also for a record whose type does not fit its
    // code; both then go to Object at the end.
    bool called = false;
    switch (event.code) {
        case EV_CREATED:
            // Takes the plain Event, so no type check can fail and the dispatch ends here.
            // EV_PARENTCLOSING works the same way.
            OnCreated(event);
            return;
        case EV_DESTROYING:
            called = Call(*this, event, &Window::OnDestroying);
            break;
        case EV_SHOW:
            called = Call(*this, event, &Window::OnShowRequest);
            break;
        case EV_MOVEWINDOW:
            called = Call(*this, event, &Window::OnMoveRequest);
            break;
        case EV_RESIZE:
            called = Call(*this, event, &Window::OnResizeRequest);
            break;
        case EV_GETRECT:
            called = Call(*this, event, &Window::OnGetRect);
            break;
        case EV_SIZED:
            called = Call(*this, event, &Window::OnSized);
            break;
        case EV_MOVED:
            called = Call(*this, event, &Window::OnMoved);
            break;
        case EV_SHOWN:
            called = Call(*this, event, &Window::OnShown);
            break;
        case EV_MINMAX:
            called = Call(*this, event, &Window::OnMinMax);
            break;
        case EV_DROPFILES:
            called = Call(*this, event, &Window::OnDropFiles);
            break;
        case EV_DISPLAYCHANGE:
            called = Call(*this, event, &Window::OnDisplayChange);
            break;
        case EV_NCPAINT:
            called = Call(*this, event, &Window::OnNcPaint);
            break;
        case EV_PAINT:
            called = Call(*this, event, &Window::OnPaint);
            break;
        case EV_ERASE:
            called = Call(*this, event, &Window::OnErase);
            break;
        case EV_PAINTDONE:
            called = Call(*this, event, &Window::OnPaintDone);
            break;
        case EV_MENUSELECT:
            called = Call(*this, event, &Window::OnMenuSelect);
            break;
        case EV_SCROLL:
            called = Call(*this, event, &Window::OnScroll);
            break;
        case EV_POSCHANGING:
            called = Call(*this, event, &Window::OnPositionChanging);
            break;
        case EV_POSCHANGED:
            called = Call(*this, event, &Window::OnPositionChanged);
            break;
        case EV_FOCUS:
            called = Call(*this, event, &Window::OnFocus);
            break;
        case EV_ACTIVATE:
            called = Call(*this, event, &Window::OnActivate);
            break;
        case EV_MOUSEACTIVATE:
            called = Call(*this, event, &Window::OnMouseActivate);
            break;
        case EV_ENABLE:
            called = Call(*this, event, &Window::OnEnable);
            break;
        case EV_APPACTIVATE:
            called = Call(*this, event, &Window::OnAppActivate);
            break;
        case EV_PARENTCLOSING:
            OnParentClosing(event);
            return;
        case EV_SETCURSOR:
            called = Call(*this, event, &Window::OnSetCursor);
            break;
        case EV_COLOURS:
            called = Call(*this, event, &Window::OnColours);
            break;
        case EV_CTLCOLOUR:
            called = Call(*this, event, &Window::OnCtlColour);
            break;
        case EV_PRETRANSLATE:
            called = Call(*this, event, &Window::OnPretranslate);
            break;
        // Three codes share one handler, so an override has to look at event.code to tell them
        // apart.
        case EV_PALETTECHANGING:
        case EV_PALETTEREALIZE:
        case EV_PALETTEGONE:
            called = Call(*this, event, &Window::OnPalette);
            break;
        case EV_NCBUTTON:
            called = Call(*this, event, &Window::OnNcButton);
            break;
        case EV_SYSCOMMAND:
            called = Call(*this, event, &Window::OnSysCommand);
            break;
        case EV_SIZING:
            called = Call(*this, event, &Window::OnSizing);
            break;
        case EV_MOVING:
            called = Call(*this, event, &Window::OnMoving);
            break;
        case EV_MEASUREITEM:
            called = Call(*this, event, &Window::OnMeasureItem);
            break;
        case EV_DRAWITEM:
            called = Call(*this, event, &Window::OnDrawItem);
            break;
        case EV_RAWMESSAGE:
            called = Call(*this, event, &Window::OnRawMessage);
            break;
        case EV_DESCRIBECTL:
            called = Call(*this, event, &Window::OnDescribeControl);
            break;
        case EV_CTLNOTIFY:
            called = Call(*this, event, &Window::OnControlNotify);
            break;
        case EV_CTLKIND:
            called = Call(*this, event, &Window::OnControlKind);
            break;
        case EV_GETVALUE:
            called = Call(*this, event, &Window::OnGetValue);
            break;
        case EV_SETVALUE:
            called = Call(*this, event, &Window::OnSetValue);
            break;
        case EV_SETTEXT:
            called = Call(*this, event, &Window::OnSetText);
            break;
        default:
            break;
    }
    // Skipped when a handler ran, because the handler decides whether Object sees the event;
    // calling it regardless would deliver such a record twice.
    if (!called) Object::HandleEvent(event);
}

// Unless a handler below says otherwise, a window event goes on to Object.
void Window::OnCreated(Event& event) {
    // The qualified call matters here and in the handlers below: a plain HandleEvent would
    // dispatch to the same handler again and recurse without end.
    Object::HandleEvent(event);
}
void Window::OnDestroying(DestroyingEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnSized(SizeEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnMoved(MoveEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnShown(StateEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnMinMax(MinMaxEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnDropFiles(DropFilesEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnDisplayChange(DisplayChangeEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnNcPaint(NcPaintEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnPaint(PaintEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnErase(PaintEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnPaintDone(PaintEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnMenuSelect(MenuSelectEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnScroll(ScrollEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnPositionChanging(PositionEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnPositionChanged(PositionEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnFocus(FocusEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnActivate(FocusEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnMouseActivate(MouseActivateEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnEnable(StateEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnAppActivate(StateEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnParentClosing(Event& event) {
    Object::HandleEvent(event);
}
void Window::OnSetCursor(SetCursorEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnColours(ColoursEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnCtlColour(CtlColourEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnPretranslate(PretranslateEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnPalette(PaletteEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnNcButton(NcButtonEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnSysCommand(SysCommandEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnSizing(TrackRectEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnMoving(TrackRectEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnMeasureItem(MeasureItemEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnDrawItem(DrawItemEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnRawMessage(RawMessageEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnDescribeControl(DescribeCtlEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnControlNotify(CtlNotifyEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnControlKind(CtlKindEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnGetValue(GetValueEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnSetValue(SetValueEvent& event) {
    Object::HandleEvent(event);
}
void Window::OnSetText(SetTextEvent& event) {
    Object::HandleEvent(event);
}

void Window::OnCommand(CommandEvent& event) {
    if (event.id == kCommandClose) {
        // Marked before destroying, and the method returns right after, so nothing touches the
        // window once Destroy has run.
        event.SetHandled();
        Destroy(0);
        return;
    }
    if (event.id == kCommandHelp) {
        // Turns the help command into a help event sent to this window. If nobody handles that
        // event the command stays unhandled, and it is not passed on to Object::OnCommand either.
        HelpEvent help(this, 0);
        Send(help, this);
        if (help.Handled()) event.SetHandled();
        return;
    }
    Object::OnCommand(event);
}

// The four requests Window answers itself.
void Window::OnShowRequest(ShowEvent& event) {
    Show(ShowCommandOf(event.kind));
    event.SetHandled();
}
void Window::OnMoveRequest(MoveEvent& event) {
    MovePos(event.x, event.y);
    event.SetHandled();
}
void Window::OnResizeRequest(SizeEvent& event) {
    Resize(event.width, event.height);
    event.SetHandled();
}
void Window::OnGetRect(GetRectEvent& event) {
    // Kind 0 means the requester named none and gets the window rectangle in parent coordinates.
    event.answer = GetRect(event.kind == 0 ? kWindowInParent : event.kind);
    event.SetAnswered();
}

// ---- Palettes ----

bool Window::PaletteRealize() {
    PaletteEvent event(EV_PALETTEREALIZE);
    Send(event, this);
    // The event is read after Send returns: true means some handler took care of the palette.
    return event.Handled();
}

void Window::PaletteGone(Pal& palette) {
    // The event carries the palette's address, not a copy, so a handler must not keep it beyond
    // the call unless it knows the palette lives on.
    PaletteEvent event(EV_PALETTEGONE, &palette);
    Send(event, this);
}

// ---- Placement and geometry ----

namespace {

// The window that show, move and set-title act on: the parent's system
// window for a framed dialog-keys window.
win::HWND FrameOf(const Window& window) {
    if (window.HasFlags(Window::kFramed | Window::kDialogKeys)) {
        const win::HWND parent = win::GetParent(window.SystemWindow());
        // Without a system parent the window acts for itself.
        if (parent != nullptr) return parent;
    }
    return window.SystemWindow();
}

}  // namespace

void Window::Show(int command) {
    if (hwnd_ == nullptr) return;
    // Hiding the window that the parent remembers as its focus child clears that memory, so the
    // parent does not keep pointing at a hidden window.
    if (command == win::SW_HIDE && parent_ != nullptr && parent_->focusChild_ == hwnd_) {
        parent_->focusChild_ = nullptr;
    }
    win::ShowWindow(FrameOf(*this), command);
}

void Window::SetTitle(const char* text) {
    // The text is not remembered: a title set before the system window exists is lost, so creation
    // has to come first.
    if (hwnd_ != nullptr) win::SetWindowTextA(FrameOf(*this), text);
}

void Window::MovePos(int x, int y) {
    if (hwnd_ == nullptr) return;
    // The two zeros for the size are ignored because of SWP_NOSIZE. Stacking order and activation
    // stay as they are.
    win::SetWindowPos(FrameOf(*this), nullptr, x, y, 0, 0,
                      win::SWP_NOSIZE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

void Window::Resize(int width, int height) {
    if (hwnd_ == nullptr) return;
    // Works on the window's own handle, not on the frame that MovePos and Show may pick;
    // SWP_NOMOVE makes the zero position irrelevant.
    win::SetWindowPos(hwnd_, nullptr, 0, 0, width, height,
                      win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

void Window::MoveTo(const Rect& rect) {
    if (hwnd_ == nullptr) return;
    win::SetWindowPos(hwnd_, nullptr, rect.x, rect.y, rect.width, rect.height,
                      win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

void Window::ResizeClient(int width, int height) {
    // Adds the missing client size to the outer size: a 320x240 window with a 300x200 client,
    // asked for 400x300, becomes 420x340. The second pass corrects the case where the border area
    // changes with the new size, for instance when a menu bar wraps onto another line. Two passes
    // are the limit, so a size the system refuses cannot loop.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Rect window = GetRect(kWindowOnScreen);
        const Rect client = GetRect(kClient);
        if (client.width == width && client.height == height) return;
        Resize(window.width + width - client.width, window.height + height - client.height);
    }
}

// Takes distances, not a target position: from 10,20 in the parent, a call with 5,-3 moves the
// window to 15,17.
void Window::MoveClient(int dx, int dy) {
    const Rect r = GetRect(kWindowInParent);
    MovePos(r.x + dx, r.y + dy);
}

Rect Window::GetRect(int kind) const {
    win::RECT r{0, 0, 0, 0};
    // Without a system window the answer is the all-zero rectangle rather than an error.
    if (hwnd_ == nullptr) return FromWinRect(r);
    switch (kind) {
        case kWindowOnScreen:
            win::GetWindowRect(hwnd_, &r);
            break;
        case kClient:
            win::GetClientRect(hwnd_, &r);
            break;
        case kClientOnScreen:
        case kClientInParent: {
            win::GetClientRect(hwnd_, &r);
            // A RECT is laid out as two points, so both corners are converted in one call; the
            // null target stands for the screen.
            win::MapWindowPoints(hwnd_, nullptr, reinterpret_cast<win::POINT*>(&r), 2);
            const win::HWND parent = win::GetParent(hwnd_);
            // A window without a parent keeps its screen coordinates, even for the in-parent kind.
            if (kind == kClientInParent && parent != nullptr) {
                win::MapWindowPoints(nullptr, parent, reinterpret_cast<win::POINT*>(&r), 2);
            }
            break;
        }
        // Serves kWindowInParent and also any kind not listed above. Here too the result stays in
        // screen coordinates when there is no parent.
        default: {
            win::GetWindowRect(hwnd_, &r);
            const win::HWND parent = win::GetParent(hwnd_);
            if (parent != nullptr) {
                win::MapWindowPoints(nullptr, parent, reinterpret_cast<win::POINT*>(&r), 2);
            }
            break;
        }
    }
    return FromWinRect(r);
}

void Window::Invalidate(const Rect* rect, bool erase) {
    if (hwnd_ == nullptr) return;
    // No rectangle means the whole client area. The call only marks it as dirty; painting follows
    // later.
    if (rect == nullptr) {
        win::InvalidateRect(hwnd_, nullptr, erase ? win::TRUE : win::FALSE);
        return;
    }
    const win::RECT r = ToWinRect(*rect);
    win::InvalidateRect(hwnd_, &r, erase ? win::TRUE : win::FALSE);
}

void Window::Redraw(const Rect* rect) {
    Invalidate(rect, true);
    // Forces the pending paint now instead of waiting for the message queue, so the window is up
    // to date when this returns.
    if (hwnd_ != nullptr) win::UpdateWindow(hwnd_);
}

void Window::Capture(bool on) {
    if (on) {
        if (hwnd_ != nullptr) win::SetCapture(hwnd_);
    } else if (win::GetCapture() == hwnd_) {
        // Releases only a capture held by this window; otherwise switching it off here would cut
        // short a drag in another one.
        win::ReleaseCapture();
    }
}

bool Window::CursorInClient(Point& out) const {
    win::POINT p{0, 0};
    win::GetCursorPos(&p);
    if (hwnd_ != nullptr) win::ScreenToClient(hwnd_, &p);
    // The position is filled in whether or not the cursor is inside. Point holds 16-bit
    // coordinates, while the test below uses the full values.
    out = Point{static_cast<std::int16_t>(p.x), static_cast<std::int16_t>(p.y)};
    return GetRect(kClient).Contains(p.x, p.y);
}

bool Window::IsDescendantOf(const Window* other) const {
    if (other == nullptr || other->hwnd_ == nullptr || hwnd_ == nullptr) return false;
    // Follows system parents rather than parent_, starting one level up, so a window is not its
    // own descendant. GetParent also answers the owner of a popup, which makes an owned dialog
    // count as a descendant of its owner.
    for (win::HWND h = win::GetParent(hwnd_); h != nullptr; h = win::GetParent(h)) {
        if (h == other->hwnd_) return true;
    }
    return false;
}

bool Window::IsActiveChain() const {
    for (const Window* w = this; w != nullptr; w = w->parent_) {
        // Tested before the modal flag, so an inactive modal window still answers false. Above an
        // active modal window the walk stops, and its parents may be inactive.
        if ((w->flags_ & kActive) == 0) return false;
        if ((w->flags_ & kModal) != 0) return true;
    }
    return true;
}

int Window::MessageBox(const char* text, const char* caption, win::UINT type) {
    // The box runs its own message loop, in which a handler may destroy this window. The guard
    // shows whether members may still be touched afterwards; the answer is a local and can be
    // returned either way.
    LifeGuard guard(this);
    const int answer = ShowPlatformBox(hwnd_, text, caption, type);
    if (guard.Alive()) TakeFocus(false);
    return answer;
}

void Window::DragMove() {
    Application* app = Application::Current();
    if (app != nullptr && app->MainWindow() != nullptr) {
        // Goes to the main window before the move starts, even if this object has no system
        // window, since hwnd_ is tested only afterwards.
        Event popupState(EV_POPUPSTATE);
        Send(popupState, app->MainWindow());
    }
    if (hwnd_ == nullptr) return;
    win::POINT p{0, 0};
    win::GetCursorPos(&p);
    // Starts the system's move loop as if the caption had been pressed: SC_MOVE 0xF010 combined
    // with HTCAPTION 2 gives 0xF012. The cursor position travels as x in the low and y in the high
    // word. The call returns once the drag has ended.
    win::SendMessageA(hwnd_, win::WM_SYSCOMMAND, win::SC_MOVE | win::HTCAPTION,
                      win::MAKELPARAM(static_cast<win::WORD>(p.x), static_cast<win::WORD>(p.y)));
}

// ---- Items ----

// The items go through a temporary Control wrapper; flags 1 asks the
// control to notify the window as if the user had made the change.
void Window::SetItemText(int id, const char* text, int flags) {
    // Any nonzero flags value asks for the notification, not just 1. The wrapper is gone at the
    // end of the statement, so nothing may hold on to it.
    Control(this, id).SetText(text, flags != 0);
}

void Window::SetItemValue(int id, double value, int flags) {
    Control(this, id).SetValue(value, flags != 0);
}

VString Window::GetItemText(int id, VString& buffer) {
    // The text is delivered twice, in the caller's buffer and as the result; the previous content
    // of the buffer is replaced.
    buffer = Control(this, id).GetText();
    return buffer;
}

VString Window::GetItemText(int id) {
    VString buffer;
    return GetItemText(id, buffer);
}

double Window::GetItemValue(int id) {
    return Control(this, id).GetValue();
}

}  // namespace pw::ui
