// The one interface between the window system and a real (or simulated)
// screen: the screen's size, presenting changed parts of the screen
// surface, input events, the pointer, cursor shapes, the screen's focus, an
// audio sink, the clipboard, file drops and the clock.
//
// A backend knows nothing of windows or messages: the window system calls
// it and takes its events by polling (PollEvent), so events flow up through
// this interface only.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/win_types.h"

namespace win {

struct BackendEvent {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        MouseWheel,
        KeyDown,
        KeyUp,
        FocusGained,  // the real screen gave our program the keyboard
        FocusLost,
        Exposed,  // the real screen must be presented again in full
        Quit,     // the user asked the program to close
        FilesDropped,
        Text,       // characters typed without a key of their own (input methods)
        Minimized,  // the user minimised the program's real window
        Restored,   // ... and brought it back
    };
    Kind kind = Kind::MouseMove;
    DWORD time = 0;     // tick count when it happened
    POINT point{0, 0};  // screen position (mouse events, drops)
    int button = 0;     // 0 left, 1 right, 2 middle
    int wheel = 0;      // multiples of WHEEL_DELTA, positive away from the user
    UINT vk = 0;        // keys: the virtual key
    UINT scan = 0;      // keys: the scan code (set 1)
    bool extended = false;
    bool repeat = false;  // auto-repeat of a key that is held
    // Key presses of a backend that knows the keyboard layout: what the
    // press typed (Windows-1252, possibly nothing). Text events: the text.
    bool text_known = false;
    std::string text;
    std::vector<std::string> files;
};

// A sound ready to play: PCM samples in the given format.
struct PcmSound {
    int rate = 22050;
    int channels = 1;
    int bits = 16;  // 8 (unsigned) or 16 (signed little-endian)
    std::vector<BYTE> samples;
    std::string source;  // where it came from (file name), for the record
};

class Backend {
  public:
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;

    virtual SIZE ScreenSize() const = 0;
    // Shows the given rectangles of the screen surface (any depth).
    virtual void Present(const Surface& screen, const std::vector<RECT>& rects) = 0;

    // The next event, or false when none is waiting.
    virtual bool PollEvent(BackendEvent& event) = 0;
    // Blocks until an event may be waiting or the timeout (INFINITE: none)
    // has passed. A virtual clock advances instead of waiting.
    virtual void WaitEvents(DWORD timeout) = 0;
    // Ends a WaitEvents early; callable from any thread.
    virtual void Wake() = 0;
    // A retrieval call found nothing to do (polling loops).
    virtual void IdlePoll() {}

    virtual void WarpPointer(POINT screen) = 0;
    // Null or hidden: no pointer shape.
    virtual void SetCursorShape(HCURSOR cursor, bool visible) = 0;
    virtual bool HasFocus() const = 0;
    // The program's real window is minimised / shown again.
    virtual void SetMinimized(bool minimized) = 0;

    // Audio: a new sound cuts off the one playing.
    virtual bool PlaySound(const PcmSound& sound) = 0;
    virtual void StopSound() = 0;
    virtual bool SoundPlaying() = 0;

    // Clipboard text is Windows-1252.
    virtual bool SetClipboardText(const std::string& text) = 0;
    virtual bool GetClipboardText(std::string& text) = 0;

    // The clock to install while this backend runs (null: the real one).
    virtual ClockSource* Clock() { return nullptr; }
};

}  // namespace win
