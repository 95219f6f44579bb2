// Window: a framework object bound to one system window. It turns every
// system message into an event (HandleMessage), delivers the window events
// to typed virtual handlers (HandleEvent), paints (double-buffered where
// asked), keeps the focus child across deactivation, runs modally and ends
// through a two-sided destroy protocol: Destroy asks the children first,
// and either path sends exactly one EV_DESTROYING before the object goes.
//
//     class WBoard : public Window {
//         void OnPaint(PaintEvent& e) override { ...; e.SetHandled(); }
//     };
//     auto* board = new WBoard(nullptr, Window::kDoubleBuffered);
//     board->Create(kKindPlain, win::WS_POPUP | win::WS_VISIBLE, 0, &rect);
//     ...
//     board->Destroy(0);   // deletes the object
#pragma once

#include <cstdint>

#include "foundation/rect.h"
#include "foundation/vstring.h"
#include "graphics/drawable_window.h"
#include "graphics/glide.h"
#include "platform/user/user_structs.h"
#include "ui/event_handler.h"
#include "ui/layer_namespace.h"
#include "ui/window_class.h"

namespace pw::gfx {
class Pal;
}

namespace pw::ui {

class Window : public Object, public DrawableWindow, public GlideTarget {
  public:
    // ---- Flags (low 16 bits: given to the constructor) ----
    static constexpr std::uint32_t kMdiChild = 0x0001;
    static constexpr std::uint32_t kMdiHost = 0x0002;
    static constexpr std::uint32_t kModal = 0x0004;  // state
    static constexpr std::uint32_t kDialogKeys = 0x0008;
    static constexpr std::uint32_t kUnregistered = 0x0020;
    static constexpr std::uint32_t kFocusToParent = 0x0040;
    static constexpr std::uint32_t kRawMessages = 0x0080;
    static constexpr std::uint32_t kActive = 0x0100;             // state
    static constexpr std::uint32_t kHasPalette = 0x0200;         // state
    static constexpr std::uint32_t kDestroyNoticeSent = 0x0800;  // state
    static constexpr std::uint32_t kFramed = 0x1000;
    static constexpr std::uint32_t kNoControlFrames = 0x2000;
    static constexpr std::uint32_t kDoubleBuffered = 0x8000;

    // ---- Rectangle kinds ----
    static constexpr int kWindowInParent = 1;
    static constexpr int kWindowOnScreen = 2;
    static constexpr int kClient = 3;
    static constexpr int kClientOnScreen = 4;
    static constexpr int kClientInParent = 5;

    // Registered in the application's window list unless kUnregistered.
    explicit Window(Window* parent = nullptr, std::uint16_t flags = 0);
    // A wrapper of an existing system window; with attach false a temporary,
    // unregistered one that never destroys or detaches it.
    Window(win::HWND systemWindow, Window* parent, bool attach);
    // See the destroy protocol: forgets the focus, ends a modal state,
    // deactivates, leaves the window list, unbinds and destroys the system
    // window; the main window's end tells the message loop to quit.
    ~Window() override;

    bool IsA(const char* name, bool exact = false) const override;
    void HandleEvent(Event& event) override;

    // ---- Virtual window operations ----
    // Asks the children (EV_PARENTCLOSING, a veto stops it), sends
    // EV_DESTROYING once, deletes the object and sets the modal result.
    virtual void Destroy(int result);
    // Places and sizes without activating or restacking.
    virtual void MoveTo(const Rect& rect);
    // Called with the drawing context before EV_PAINT.
    virtual void Paint(DC& dc);
    virtual void FocusNext(int direction);
    // The first child (z-order) whose object is active, or null.
    virtual Window* ActiveChild();
    virtual void SetItemText(int id, const char* text, int flags = 0);
    virtual void SetItemValue(int id, double value, int flags = 0);
    virtual VString GetItemText(int id, VString& buffer);
    virtual VString GetItemText(int id);
    virtual double GetItemValue(int id);

    // ---- Creation and binding ----
    // Registers (once) the class of the kind word and creates the system
    // window bound to this object; rect null: the system's default place.
    win::HWND Create(std::uint32_t kind, win::DWORD style, win::DWORD exStyle = 0,
                     const Rect* rect = nullptr, win::HMENU idOrMenu = nullptr);
    // The framework object bound to a system window, or null.
    static Window* GetPWindow(win::HWND systemWindow);
    // Every message of a bound system window arrives here.
    win::LRESULT HandleMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
    win::LRESULT DefaultProcessing(win::UINT message, win::WPARAM wParam, win::LPARAM lParam);

    // ---- Placement and geometry ----
    void Show(int command);
    void SetTitle(const char* text);
    void MovePos(int x, int y);
    void Resize(int width, int height);
    void ResizeClient(int width, int height);
    void MoveClient(int dx, int dy);
    Rect GetRect(int kind) const;
    int Width() const { return GetRect(kWindowOnScreen).width; }
    int Height() const { return GetRect(kWindowOnScreen).height; }
    int ClientWidth() const { return GetRect(kClient).width; }
    int ClientHeight() const { return GetRect(kClient).height; }
    void Invalidate(const Rect* rect = nullptr, bool erase = true);
    void Redraw(const Rect* rect = nullptr);
    void Capture(bool on);
    bool CursorInClient(Point& out) const;
    // With dropMoves, queued mouse moves are removed; answers how many.
    int SetCursorPos(int x, int y, bool dropMoves = false);
    bool IsDescendantOf(const Window* other) const;
    // This window and every ancestor are active (a modal window: itself).
    bool IsActiveChain() const;
    int MessageBox(const char* text, const char* caption, win::UINT type);
    void DragMove();

    // ---- Focus, activation, modal runs ----
    bool Activate(bool on, Window* other);
    void TakeFocus(bool clear);
    // Gives the focus to the remembered child (or the window); a vanished
    // child is reported when report is set.
    void RestoreFocus(bool report = false);
    void SetFocusChild(win::HWND child);
    void SetFocusItem(int id);
    void ActivateAndFocus();
    // Disables the other windows, runs the modal loop until this window is
    // destroyed and answers the result it was destroyed with.
    int RunModal(bool lockOthers = true);

    // ---- Fields ----
    win::HWND SystemWindow() const override { return hwnd_; }
    Window* Parent() const { return parent_; }
    std::uint32_t Flags() const { return flags_; }
    bool HasFlags(std::uint32_t bits) const { return (flags_ & bits) == bits; }
    void AddFlags(std::uint32_t bits) { flags_ |= bits; }
    void ClearFlags(std::uint32_t bits) { flags_ &= ~bits; }
    win::HWND FocusChild() const { return focusChild_; }
    win::HWND PendingValidation() const { return pendingValidation_; }
    void SetPendingValidation(win::HWND control) { pendingValidation_ = control; }
    // Validates the pending-validation control now (control_validation.cpp):
    // an unreadable entry is refused with its message and the focus goes
    // back to it; then the window's own check (EV_CTLNOTIFY kind 5: a veto
    // refuses, handled accepts and clears the pending control); then the
    // range, a value outside being set to the nearer bound with a beep.
    // False when the entry was refused or corrected.
    bool ValidatePending();
    // The first visible child push button with the default style, or null.
    win::HWND DefaultButton() const;
    win::HWND NextClipboardViewer() const { return nextViewer_; }
    void SetNextClipboardViewer(win::HWND next) { nextViewer_ = next; }

    // ---- What the graphics library needs of a window ----
    void MarkHasPalette() override { flags_ |= kHasPalette; }
    bool HasPalette() const override { return (flags_ & kHasPalette) != 0; }
    // Paint steps on dc: Paint, EV_PAINT, control frames, EV_PAINTDONE.
    void PaintInto(DC& dc, BmpBuf* surface) override;
    bool PaletteRealize() override;
    void PaletteGone(Pal& palette) override;
    // A glide moves the window.
    void GlideMove(int x, int y) override { MovePos(x, y); }

    // Stays true while the object lives; handlers that may destroy their
    // own window check it before touching the object again.
    class LifeGuard {
      public:
        explicit LifeGuard(Window* window);
        ~LifeGuard();
        LifeGuard(const LifeGuard&) = delete;
        LifeGuard& operator=(const LifeGuard&) = delete;
        bool Alive() const { return window_ != nullptr; }

      private:
        friend class Window;
        Window* window_;
        LifeGuard* next_;
    };

  protected:
    // A temporary wrapper that finds its system window late.
    void AdoptSystemWindow(win::HWND hwnd) { hwnd_ = hwnd; }

    // ---- Typed event handlers; each default passes the event on ----
    // Command 13 (system close, shutdown) destroys the window; 119 becomes EV_HELP.
    void OnCommand(CommandEvent& event) override;
    virtual void OnCreated(Event& event);
    virtual void OnDestroying(DestroyingEvent& event);
    // The four requests are answered here.
    virtual void OnShowRequest(ShowEvent& event);
    virtual void OnMoveRequest(MoveEvent& event);
    virtual void OnResizeRequest(SizeEvent& event);
    virtual void OnGetRect(GetRectEvent& event);
    virtual void OnSized(SizeEvent& event);
    virtual void OnMoved(MoveEvent& event);
    virtual void OnShown(StateEvent& event);
    virtual void OnMinMax(MinMaxEvent& event);
    virtual void OnDropFiles(DropFilesEvent& event);
    virtual void OnDisplayChange(DisplayChangeEvent& event);
    virtual void OnNcPaint(NcPaintEvent& event);
    virtual void OnPaint(PaintEvent& event);
    virtual void OnErase(PaintEvent& event);
    virtual void OnPaintDone(PaintEvent& event);
    virtual void OnMenuSelect(MenuSelectEvent& event);
    virtual void OnScroll(ScrollEvent& event);
    virtual void OnPositionChanging(PositionEvent& event);
    virtual void OnPositionChanged(PositionEvent& event);
    virtual void OnFocus(FocusEvent& event);
    virtual void OnActivate(FocusEvent& event);
    virtual void OnMouseActivate(MouseActivateEvent& event);
    virtual void OnEnable(StateEvent& event);
    virtual void OnAppActivate(StateEvent& event);
    virtual void OnParentClosing(Event& event);
    virtual void OnSetCursor(SetCursorEvent& event);
    virtual void OnColours(ColoursEvent& event);
    virtual void OnCtlColour(CtlColourEvent& event);
    virtual void OnPretranslate(PretranslateEvent& event);
    // EV_PALETTECHANGING, EV_PALETTEREALIZE and EV_PALETTEGONE.
    virtual void OnPalette(PaletteEvent& event);
    virtual void OnNcButton(NcButtonEvent& event);
    virtual void OnSysCommand(SysCommandEvent& event);
    virtual void OnSizing(TrackRectEvent& event);
    virtual void OnMoving(TrackRectEvent& event);
    virtual void OnMeasureItem(MeasureItemEvent& event);
    virtual void OnDrawItem(DrawItemEvent& event);
    virtual void OnRawMessage(RawMessageEvent& event);
    // ---- Controls ----
    virtual void OnDescribeControl(DescribeCtlEvent& event);
    virtual void OnControlNotify(CtlNotifyEvent& event);
    // Framework-drawn controls answer these about themselves.
    virtual void OnControlKind(CtlKindEvent& event);
    virtual void OnGetValue(GetValueEvent& event);
    virtual void OnSetValue(SetValueEvent& event);
    virtual void OnSetText(SetTextEvent& event);
    // Window codes without a typed call (EV_CLIPBOARD, EV_ENTERIDLE, ...)
    // and the codes of other classes reach OnOtherEvent.

  private:
    friend class Application;
    friend win::LRESULT FrameworkWindowProc(win::HWND, win::UINT, win::WPARAM, win::LPARAM);

    // Binding by the class window procedure.
    void Bind(win::HWND hwnd);
    // Message translation (window_messages.cpp).
    bool TranslateMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                          win::LRESULT& result);
    void TrackBeforeTranslation(win::UINT message, win::WPARAM wParam);
    void TrackApplicationActivation(bool active);
    win::LRESULT OnPaintMessage();
    void PaintDoubleBuffered(DC& paintContext);
    void DrawControlFrames(DC& dc);
    win::LRESULT OnCloseMessage();
    win::LRESULT OnEndSessionQuery();
    // These answer whether default processing follows.
    bool OnSystemCommand(win::WPARAM command, win::LPARAM extra);
    // Commands and notifications of controls (window_commands.cpp).
    bool OnCommandMessage(win::WPARAM wParam, win::LPARAM lParam, win::LRESULT& result);
    bool OnEnter();
    bool OnControlMessage(int id, win::WORD code, win::HWND control);
    bool OnButtonClicked(int id, win::HWND control);
    bool OnEditNotification(win::WORD code, win::HWND control);
    bool OnListNotification(win::WORD code, win::HWND control);
    bool OnComboNotification(win::WORD code, win::HWND control);
    bool OnControlFocus(win::HWND control);
    // A change made by the user (kind 3) or otherwise (kind 5); both mark
    // the control for validation.
    bool OnControlChange(win::HWND control, bool byUser);
    bool OnControlFocusOut(win::HWND control);
    // Validates first when asked; id 119 becomes EV_HELP; the updating
    // counter is raised while command 2 runs. True when handled.
    bool RunCommand(int id, win::HWND control, int argument, bool validate);
    bool NotifyControl(win::HWND control, int kind);
    bool SendNcPaint(win::WPARAM region);
    win::LRESULT OnControlColour(win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
    // The window's colour record applied to a control of the system kind.
    win::LRESULT ColourRecordAnswer(int kind, win::HDC hdc);
    win::LRESULT OnOwnerDraw(win::UINT message, win::LPARAM lParam);
    void SendDropFiles(win::WPARAM drop);
    void SendPosition(EventCode code, win::LPARAM lParam);
    // Focus (window_focus.cpp).
    void OnSetFocusMessage(win::HWND lost);
    void OnKillFocusMessage(win::HWND gaining);
    // Notes child as the focus child; false when a deactivation was refused.
    bool NoteFocusChild(win::HWND child);
    void ForgetFocusChild(win::HWND child);
    void DrawFrameActive(bool active);
    // Modal end and destruction (window_modal.cpp, window_destroy.cpp).
    void EndModalState();
    bool AskChildrenToClose();
    // Steps of Destroy after the children agreed: children first, one
    // EV_DESTROYING, the object goes.
    void DestroyAgreed(int result);
    void DestroyChildrenFirst();
    void OnDestroyMessage();
    void SendDestroyingOnce();
    void Unbind();

    win::HWND hwnd_ = nullptr;
    Window* parent_ = nullptr;
    std::uint32_t flags_ = 0;
    win::HWND pendingValidation_ = nullptr;
    win::HWND validating_ = nullptr;  // the control being validated now
    win::HWND focusChild_ = nullptr;
    win::HWND nextViewer_ = nullptr;
    LifeGuard* guards_ = nullptr;
};

}  // namespace pw::ui
