/*
 * Sits between the backend's event stream and the message calls: PumpBackend polls events, acts at
 * once on focus, close, minimise and repaint events, and stores mouse and key events raw.
 * TakeInput hands out finished messages and translates one more raw event only when no stored
 * message passes the filter. Both lists, the cursor position and the drop handler live in one
 * static state behind Input(). Polling and taking give up at once on a thread other than the UI
 * thread. Raw order is kept, since translating a key also updates the key state that later events
 * depend on.
 */
#include "platform/user/input_queue.h"

#include <algorithm>
#include <deque>

#include "platform/backend/current_backend.h"
#include "platform/user/focus.h"
#include "platform/user/input.h"
#include "platform/user/messages.h"
#include "platform/user/window.h"
#include "platform/user/window_object.h"

namespace win {
namespace {

// raw holds events not yet given a target window; messages holds translated ones that a filter
// passed over or that were looked at without being removed. A message, once translated, keeps its
// window even if focus or capture changes afterwards.
struct InputState {
    std::deque<BackendEvent> raw;
    std::deque<MSG> messages;
    POINT cursor{0, 0};
    FileDropHandler drop_handler = nullptr;
};

InputState& Input() {
    static InputState input;
    return input;
}

bool IsMouse(BackendEvent::Kind kind) {
    using K = BackendEvent::Kind;
    return kind == K::MouseMove || kind == K::MouseDown || kind == K::MouseUp ||
           kind == K::MouseWheel;
}

bool IsKey(BackendEvent::Kind kind) {
    return kind == BackendEvent::Kind::KeyDown || kind == BackendEvent::Kind::KeyUp ||
           kind == BackendEvent::Kind::Text;
}

// Picks the active window, else the first visible top-level window from the top, and posts
// WM_CLOSE so that its procedure can still decide. Only when there is no such window is the quit
// posted directly, as nobody is left to answer.
void AskToClose() {
    HWND target = GetActiveWindow();
    if (target == nullptr) {
        for (HWND top = GetTopWindow(nullptr); top != nullptr; top = GetWindow(top, GW_HWNDNEXT)) {
            if (IsWindowVisible(top)) {
                target = top;
                break;
            }
        }
    }
    if (target != nullptr) {
        PostMessageA(target, WM_CLOSE, 0, 0);
    } else {
        PostQuitMessage(0);
    }
}

// The real window was minimised or restored from outside: the program's
// top-level windows follow, as if their own buttons had been used.
void FollowRealWindow(bool minimized) {
    // The handles are copied first because ShowWindow can run window procedures that reorder or
    // destroy windows, which would upset a walk along GW_HWNDNEXT; IsWindow then skips those that
    // are gone.
    std::vector<HWND> tops;
    for (HWND top = GetTopWindow(nullptr); top != nullptr; top = GetWindow(top, GW_HWNDNEXT)) {
        tops.push_back(top);
    }
    for (HWND top : tops) {
        if (!IsWindow(top) || !IsWindowVisible(top)) continue;
        if (minimized && !IsIconic(top) && GetWindow(top, GW_OWNER) == nullptr) {
            ShowWindow(top, SW_SHOWMINNOACTIVE);
        } else if (!minimized && IsIconic(top)) {
            ShowWindow(top, SW_RESTORE);
        }
    }
}

void HandleAtOnce(const BackendEvent& event) {
    using K = BackendEvent::Kind;
    switch (event.kind) {
        case K::FocusGained:
            ScreenFocusChanged(true);
            break;
        case K::FocusLost:
            ScreenFocusChanged(false);
            break;
        case K::Quit:
            AskToClose();
            break;
        case K::Minimized:
            FollowRealWindow(true);
            break;
        case K::Restored:
            FollowRealWindow(false);
            MarkScreenDirty(RECT{0, 0, 32767, 32767});
            break;
        case K::Exposed:
            MarkScreenDirty(RECT{0, 0, 32767, 32767});
            break;
        case K::FilesDropped:
            if (Input().drop_handler != nullptr) Input().drop_handler(event.files, event.point);
            break;
        default:
            break;
    }
}

void KeepRaw(const BackendEvent& event) {
    using K = BackendEvent::Kind;
    if (event.kind == K::KeyDown || event.kind == K::KeyUp) {
        // Only the asynchronous table changes on arrival. For a key the synchronous one follows at
        // translation, so GetKeyState agrees with the messages already fetched.
        RecordKey(event.vk, event.kind == K::KeyDown, true);
    } else if (event.kind == K::MouseDown || event.kind == K::MouseUp) {
        static constexpr UINT kButtons[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
        // Buttons 0, 1 and 2 are left, right and middle; the clamp keeps a higher number, say 4,
        // inside the table by counting it as the middle one.
        RecordKey(kButtons[std::clamp(event.button, 0, 2)], event.kind == K::MouseDown, true);
    }
    Input().raw.push_back(event);
}

// Adds a translated message; a mouse move replaces a waiting one for the
// same window with the same buttons.
void Append(const MSG& msg) {
    auto& messages = Input().messages;
    if (msg.message == WM_MOUSEMOVE && !messages.empty()) {
        MSG& last = messages.back();
        // Only the last message is compared, so a move does not jump over a click: move, button
        // down, move stays three messages.
        if (last.message == WM_MOUSEMOVE && last.hwnd == msg.hwnd && last.wParam == msg.wParam) {
            last = msg;
            return;
        }
    }
    messages.push_back(msg);
}

// Translates the next raw event; false when none is left.
bool TranslateNext() {
    auto& raw = Input().raw;
    while (!raw.empty()) {
        BackendEvent event = std::move(raw.front());
        raw.pop_front();
        // Moves that a later move overtakes are not worth a message.
        if (event.kind == BackendEvent::Kind::MouseMove && !raw.empty() &&
            raw.front().kind == BackendEvent::Kind::MouseMove) {
            continue;
        }
        if (event.kind == BackendEvent::Kind::Text) {
            for (const MSG& typed : TranslateTextEvent(event))
                Append(typed);
            return true;
        }
        MSG msg{};
        const bool made =
            IsMouse(event.kind) ? TranslateMouseEvent(event, msg) : TranslateKeyEvent(event, msg);
        if (made) Append(msg);
        // True even when the event made no message: the caller looks again, and false is kept for
        // an empty raw list.
        return true;
    }
    return false;
}

}  // namespace

void PumpBackend() {
    Backend* backend = CurrentBackend();
    if (backend == nullptr || GetCurrentThreadId() != User().ui_thread) return;
    BackendEvent event;
    while (backend->PollEvent(event)) {
        if (IsMouse(event.kind) || IsKey(event.kind)) {
            KeepRaw(event);
        } else {
            // These events overtake stored input: a focus loss polled after a key press takes
            // effect before that key is translated.
            HandleAtOnce(event);
        }
    }
}

bool TakeInput(MSG& out, const MessageFilter& filter, bool remove) {
    if (GetCurrentThreadId() != User().ui_thread) return false;
    auto& messages = Input().messages;
    // Kept across rounds, so messages already refused are not tested again. A move that replaces
    // the last one has the same window and message number, so the refusal still holds.
    size_t checked = 0;
    for (;;) {
        for (; checked < messages.size(); ++checked) {
            if (!filter.Allows(messages[checked])) continue;
            out = messages[checked];
            if (remove) messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(checked));
            return true;
        }
        if (!TranslateNext()) return false;
    }
}

UINT WaitingInputKinds() {
    UINT kinds = 0;
    for (const MSG& m : Input().messages) {
        if (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST)
            kinds |= QS_KEY;
        else if (m.message == WM_MOUSEMOVE || m.message == WM_NCMOUSEMOVE)
            kinds |= QS_MOUSEMOVE;
        else
            kinds |= QS_MOUSEBUTTON;
    }
    for (const BackendEvent& e : Input().raw) {
        if (IsKey(e.kind))
            kinds |= QS_KEY;
        else if (e.kind == BackendEvent::Kind::MouseMove)
            kinds |= QS_MOUSEMOVE;
        else
            kinds |= QS_MOUSEBUTTON;
    }
    return kinds;
}

int DropMouseMoves() {
    auto& messages = Input().messages;
    const auto before = messages.size();
    messages.erase(std::remove_if(messages.begin(), messages.end(),
                                  [](const MSG& m) { return m.message == WM_MOUSEMOVE; }),
                   messages.end());
    int dropped = static_cast<int>(before - messages.size());
    auto& raw = Input().raw;
    const auto raw_before = raw.size();
    // Untranslated moves are counted one by one, though translation would have merged neighbours:
    // one waiting message and three raw moves give 4.
    raw.erase(std::remove_if(
                  raw.begin(), raw.end(),
                  [](const BackendEvent& e) { return e.kind == BackendEvent::Kind::MouseMove; }),
              raw.end());
    return dropped + static_cast<int>(raw_before - raw.size());
}

POINT CursorPosition() {
    return Input().cursor;
}

void SetCursorPosition(POINT screen) {
    Input().cursor = screen;
}

void SetFileDropHandler(FileDropHandler handler) {
    Input().drop_handler = handler;
}

// The drop handler outlives the reset; queued input, cursor position, key state and mouse tracking
// do not.
void ResetInput() {
    const FileDropHandler handler = Input().drop_handler;
    Input() = InputState{};
    Input().drop_handler = handler;
    ResetKeyState();
    ResetMouseTracking();
}

}  // namespace win
