// Event: the record every handler receives, and the typed records of the
// framework's event codes. Events usually live on the sender's stack; only
// posted events are allocated, and the framework deletes them after delivery.
//
//     CommandEvent command(kCommandOk, 0);
//     Send(command, window);
//     if (command.Handled()) ...
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/rect.h"
#include "foundation/vstring.h"
#include "platform/user/user_structs.h"
#include "ui/event_codes.h"
#include "ui/layer_namespace.h"

namespace pw::gfx {
class BmpBuf;
class BmpMem;
class DC;
class Pal;
}  // namespace pw::gfx

namespace pw::ui {

class EventHandler;
class InfoCtl;
class Window;

class Event {
  public:
    explicit Event(EventCode c) : code(c) {}
    virtual ~Event() = default;

    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    bool Handled() const { return (flags & kEventHandled) != 0; }
    bool Vetoed() const { return (flags & kEventVetoed) != 0; }
    bool IsQuery() const { return (flags & kEventQuery) != 0; }
    bool Answered() const { return (flags & kEventAnswered) != 0; }
    void SetHandled() { flags |= kEventHandled; }
    // A refusal: do not close, do not deactivate, not a dialog key.
    void Veto() { flags |= kEventVetoed | kEventHandled; }
    void SetAnswered() { flags |= kEventAnswered | kEventHandled; }

    EventCode code;
    EventHandler* target = nullptr;  // filled by Send when null
    std::uint8_t flags = 0;
};

// EV_DESTROYING.
struct DestroyingEvent : Event {
    explicit DestroyingEvent(Window* w) : Event(EV_DESTROYING), window(w) {}
    Window* window;
};

// EV_SHOW: a request answered by Window.
struct ShowEvent : Event {
    static constexpr std::uint8_t kShow = 0;
    static constexpr std::uint8_t kHide = 1;
    static constexpr std::uint8_t kMinimise = 2;
    static constexpr std::uint8_t kMaximise = 3;
    static constexpr std::uint8_t kRestore = 4;
    explicit ShowEvent(std::uint8_t k) : Event(EV_SHOW), kind(k) {}
    std::uint8_t kind;
};

// EV_MOVEWINDOW (a request) and EV_MOVED (x, y of the client origin).
struct MoveEvent : Event {
    MoveEvent(EventCode c, int px, int py) : Event(c), x(px), y(py) {}
    int x;
    int y;
};

// EV_RESIZE (a request) and EV_SIZED (with the system's size type).
struct SizeEvent : Event {
    SizeEvent(EventCode c, int w, int h, int type = 0)
        : Event(c), width(w), height(h), sizeType(type) {}
    int width;
    int height;
    int sizeType;
};

// EV_GETRECT: a query; kind 0 means 1 (the rectangle kinds of Window).
struct GetRectEvent : Event {
    explicit GetRectEvent(std::uint16_t k) : Event(EV_GETRECT), kind(k) {}
    std::uint16_t kind;
    Rect answer{0, 0, 0, 0};
};

// EV_SHOWN, EV_ENABLE, EV_APPACTIVATE: one state.
struct StateEvent : Event {
    StateEvent(EventCode c, bool s) : Event(c), state(s) {}
    bool state;
};

// EV_MINMAX: the size limits, in/out.
struct MinMaxEvent : Event {
    MinMaxEvent() : Event(EV_MINMAX) {}
    int maxWidth = 0;
    int maxHeight = 0;
    int minTrackWidth = 0;
    int minTrackHeight = 0;
};

// EV_TIMER: the tick count at delivery.
struct TimerEvent : Event {
    explicit TimerEvent(win::DWORD t) : Event(EV_TIMER), ticks(t) {}
    win::DWORD ticks;
};

// EV_DROPFILES: the full names of the dropped files.
struct DropFilesEvent : Event {
    DropFilesEvent() : Event(EV_DROPFILES) {}
    std::vector<VString> files;
};

// EV_HELP: F1 or command 119.
struct HelpEvent : Event {
    explicit HelpEvent(Window* w, int c = 0) : Event(EV_HELP), window(w), context(c) {}
    Window* window;
    int context;
};

// EV_DISPLAYCHANGE.
struct DisplayChangeEvent : Event {
    DisplayChangeEvent(int bits, int w, int h)
        : Event(EV_DISPLAYCHANGE), bitsPerPixel(bits), width(w), height(h) {}
    int bitsPerPixel;
    int width;
    int height;
};

// EV_QUIT: posted; delivering it ends the process with the exit code.
struct QuitEvent : Event {
    explicit QuitEvent(int c) : Event(EV_QUIT), exitCode(c) {}
    int exitCode;
};

// EV_NCPAINT: a context on the window frame, limited to the update region.
struct NcPaintEvent : Event {
    NcPaintEvent(DC* d, bool a) : Event(EV_NCPAINT), dc(d), active(a) {}
    DC* dc;
    bool active;
};

// EV_PAINT (with the off-screen bitmap, null when painting directly, and
// its pixel surface when the painter has one), EV_ERASE and EV_PAINTDONE.
struct PaintEvent : Event {
    PaintEvent(EventCode c, DC* d, BmpMem* b = nullptr, BmpBuf* s = nullptr)
        : Event(c), dc(d), bitmap(b), surface(s) {}
    DC* dc;
    BmpMem* bitmap;
    BmpBuf* surface;
};

// EV_PALETTECHANGING, EV_PALETTEREALIZE and EV_PALETTEGONE (with the Pal).
struct PaletteEvent : Event {
    explicit PaletteEvent(EventCode c, Pal* p = nullptr) : Event(c), palette(p) {}
    Pal* palette;
};

// EV_COMMAND: menus, accelerators, buttons, the system menu, close.
struct CommandEvent : Event {
    CommandEvent(std::int32_t i, std::int32_t a) : Event(EV_COMMAND), id(i), argument(a) {}
    std::int32_t id;
    std::int32_t argument;
};

// EV_MENUSELECT: the highlighted item (or the button under the pointer).
struct MenuSelectEvent : Event {
    explicit MenuSelectEvent(std::int32_t i, win::HWND s = nullptr)
        : Event(EV_MENUSELECT), id(i), source(s) {}
    std::int32_t id;
    win::HWND source;
};

// EV_KEY: one key message; the key code is (kind x 16 + modifiers) x 256 + key.
struct KeyEvent : Event {
    KeyEvent() : Event(EV_KEY) {}
    std::uint32_t message = 0;
    win::WPARAM wParam = 0;
    win::LPARAM lParam = 0;
    std::uint32_t virtualKey = 0;  // key down/up only
    std::uint32_t character = 0;   // character messages only
    std::uint32_t kind = 0;        // 1 press, 2 release, 4 character
    std::uint32_t modifiers =
        0;  // 0x01 Ctrl, 0x02 Shift, 0x04 Alt, 0x08 repeat, 0x10 Alt not alone
};

// EV_MOUSE.
// Actions: 1 move, 3-5 press, 6-8 double click, 10-12 release, 13-15 drag
// (left, right, middle), named in graphics/mouse_action.h.
struct MouseEvent : Event {
    MouseEvent() : Event(EV_MOUSE) {}
    int action = 0;
    int x = 0;
    int y = 0;
    win::LPARAM screenPosition = 0;  // non-client drags only
    Window* window = nullptr;
    std::uint32_t message = 0;
    win::WPARAM wParam = 0;
    win::LPARAM lParam = 0;
    win::DWORD time = 0;  // the message time
};

// EV_SCROLL.
struct ScrollEvent : Event {
    static constexpr std::uint8_t kTopOrBottom = 0;
    static constexpr std::uint8_t kPage = 1;
    static constexpr std::uint8_t kLine = 2;
    static constexpr std::uint8_t kThumbPosition = 3;
    static constexpr std::uint8_t kThumbTrack = 4;
    static constexpr std::uint8_t kEnd = 5;
    ScrollEvent(bool h, std::uint8_t k, std::int32_t a)
        : Event(EV_SCROLL), horizontal(h), kind(k), amount(a) {}
    bool horizontal;
    std::uint8_t kind;
    std::int32_t amount;
};

// EV_POSCHANGING (rectangle and flags in/out) and EV_POSCHANGED.
struct PositionEvent : Event {
    static constexpr std::uint32_t kBottom = 4;
    static constexpr std::uint32_t kTop = 8;
    static constexpr std::uint32_t kTopmost = 16;
    PositionEvent(EventCode c, Window* a, const Rect& r, std::uint32_t p, win::UINT s)
        : Event(c), after(a), rect(r), placement(p), systemFlags(s) {}
    Window* after;  // null for a foreign window or a special insert-after value
    Rect rect;
    std::uint32_t placement;
    win::UINT systemFlags;  // the system's SWP_ flags
};

// EV_FOCUS and EV_ACTIVATE: gained or lost, and the other window.
struct FocusEvent : Event {
    FocusEvent(EventCode c, bool g, Window* o) : Event(c), gained(g), other(o) {}
    bool gained;
    Window* other;
};

// EV_MOUSEACTIVATE: the answer, 1 when unanswered.
struct MouseActivateEvent : Event {
    MouseActivateEvent() : Event(EV_MOUSEACTIVATE) {}
    std::int32_t answer = 1;
};

// EV_SETCURSOR: the cursor's client position.
struct SetCursorEvent : Event {
    SetCursorEvent(int px, int py) : Event(EV_SETCURSOR), x(px), y(py) {}
    int x;
    int y;
};

// The colours of a window's panels and controls.
struct ColourRecord {
    static constexpr std::uint8_t kNoColouring = 0x10;
    static constexpr std::uint8_t kFlat = 0x20;
    static constexpr std::uint8_t kUnanswered = 0x40;
    static constexpr std::uint8_t kPanelFace = 0x80;
    win::COLORREF panelBackground = 0;
    win::COLORREF panelText = 0;
    std::uint8_t flags = 0;
    win::COLORREF editText = 0;
    win::COLORREF editBackground = 0;
};

// EV_COLOURS: the window's colour record.
struct ColoursEvent : Event {
    explicit ColoursEvent(const ColourRecord& r) : Event(EV_COLOURS), record(r) {}
    ColourRecord record;
};

// EV_CTLCOLOUR: a child control asks for its colours (-1: keep).
struct CtlColourEvent : Event {
    static constexpr int kMessageBox = 0;
    static constexpr int kEdit = 1;
    static constexpr int kListBox = 2;
    static constexpr int kButton = 3;
    static constexpr int kDialog = 4;
    static constexpr int kScrollBar = 5;
    static constexpr int kStatic = 6;
    CtlColourEvent(int k, DC* d, win::HWND c, int i)
        : Event(EV_CTLCOLOUR), kind(k), dc(d), control(c), id(i) {}
    int kind;  // 0 message box, 1 edit, 2 list, 3 button, 4 dialog, 5 scroll bar, 6 static
    DC* dc;
    win::HWND control;
    int id;
    std::int64_t textColour = -1;
    std::int64_t backgroundColour = -1;
    win::HBRUSH brush = nullptr;
};

// EV_PRETRANSLATE: the queued message; message 0 swallows it.
struct PretranslateEvent : Event {
    explicit PretranslateEvent(win::MSG* m) : Event(EV_PRETRANSLATE), message(m) {}
    win::MSG* message;
};

// EV_NCBUTTON: a button on the frame (screen position).
struct NcButtonEvent : Event {
    NcButtonEvent(std::uint32_t m, int px, int py, int h)
        : Event(EV_NCBUTTON), message(m), x(px), y(py), hitCode(h) {}
    std::uint32_t message;
    int x;
    int y;
    int hitCode;
};

// EV_SYSCOMMAND: a system command without a command id; veto: no system handling.
struct SysCommandEvent : Event {
    SysCommandEvent(std::uint32_t c, win::LPARAM e) : Event(EV_SYSCOMMAND), command(c), extra(e) {}
    std::uint32_t command;
    win::LPARAM extra;
};

// EV_SIZING (with the edge) and EV_MOVING: the rectangle, in/out.
struct TrackRectEvent : Event {
    TrackRectEvent(EventCode c, int e, const Rect& r) : Event(c), edge(e), rect(r) {}
    int edge;
    Rect rect;
};

// EV_MEASUREITEM.
struct MeasureItemEvent : Event {
    MeasureItemEvent(std::uint16_t c, std::uint32_t i, win::ULONG_PTR d)
        : Event(EV_MEASUREITEM), controlId(c), itemId(i), itemData(d) {}
    std::uint16_t controlId;
    std::uint32_t itemId;
    win::ULONG_PTR itemData;
    std::uint32_t itemWidth = 0;
    std::uint32_t itemHeight = 0;
};

// EV_DRAWITEM.
struct DrawItemEvent : Event {
    static constexpr std::uint16_t kFocus = 0x01;
    static constexpr std::uint16_t kSelected = 0x02;
    static constexpr std::uint16_t kDisabled = 0x04;
    static constexpr std::uint16_t kChecked = 0x10;
    static constexpr std::uint16_t kComboEdit = 0x20;
    DrawItemEvent(std::uint16_t c, std::uint32_t i, win::ULONG_PTR d, DC* context, const Rect& r,
                  std::uint16_t s, std::uint32_t a)
        : Event(EV_DRAWITEM),
          controlId(c),
          itemId(i),
          itemData(d),
          dc(context),
          rect(r),
          state(s),
          action(a) {}
    std::uint16_t controlId;
    std::uint32_t itemId;
    win::ULONG_PTR itemData;
    DC* dc;
    Rect rect;
    std::uint16_t state;
    std::uint32_t action;
};

// EV_RAWMESSAGE: a message without translation (windows with kRawMessages).
struct RawMessageEvent : Event {
    RawMessageEvent(win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l)
        : Event(EV_RAWMESSAGE), window(h), message(m), wParam(w), lParam(l) {}
    win::HWND window;
    win::UINT message;
    win::WPARAM wParam;
    win::LPARAM lParam;
    win::LRESULT result = 0;
};

// EV_GETVALUE: a framework-drawn control's value, answered by its object.
struct GetValueEvent : Event {
    GetValueEvent() : Event(EV_GETVALUE) {}
    double value = 0;
};

// EV_SETVALUE: sets a framework-drawn control's value; notify asks it to
// tell its window about the change.
struct SetValueEvent : Event {
    SetValueEvent(double v, std::int32_t n) : Event(EV_SETVALUE), value(v), notify(n) {}
    double value;
    std::int32_t notify;
};

// EV_SETTEXT: sets a framework-drawn control's text.
struct SetTextEvent : Event {
    SetTextEvent(const char* t, std::int32_t n) : Event(EV_SETTEXT), text(t), notify(n) {}
    VString text;
    std::int32_t notify;
};

// EV_DESCRIBECTL: the window (or the owner of a command) fills in the
// description: format, glyph, texts, colours, range, state.
struct DescribeCtlEvent : Event {
    explicit DescribeCtlEvent(InfoCtl* i) : Event(EV_DESCRIBECTL), info(i) {}
    InfoCtl* info;
};

// EV_CTLNOTIFY: a control notification; the kind is info->notification.
// data is the EV_KEY or EV_MOUSE record of kinds 22 and 23, else null.
struct CtlNotifyEvent : Event {
    CtlNotifyEvent(InfoCtl* i, Event* d) : Event(EV_CTLNOTIFY), info(i), data(d) {}
    InfoCtl* info;
    Event* data;
};

// EV_CTLKIND: a framework window answers the control kind it implements.
struct CtlKindEvent : Event {
    CtlKindEvent() : Event(EV_CTLKIND) {}
    std::uint8_t kind = 0;
};

// EV_DESCRIBETIP: the tip of one command; area is the place the tip refers
// to (empty when not answered).
struct DescribeTipEvent : Event {
    explicit DescribeTipEvent(std::int32_t i) : Event(EV_DESCRIBETIP), id(i) {}
    std::int32_t id;
    VString text;
    Rect area{0, 0, 0, 0};
};

// The typed record behind an event, or null when the record is of another type.
template <typename T>
T* As(Event& event) {
    return dynamic_cast<T*>(&event);
}

}  // namespace pw::ui
