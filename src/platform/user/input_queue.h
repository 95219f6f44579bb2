// Input from the backend: raw events are taken from the backend whenever a
// message is looked for, and turned into mouse and key messages one at a
// time, only when they are needed, so that the capture, activation and
// focus in force at that moment decide where each goes.
#pragma once

#include "platform/backend/backend.h"
#include "platform/user/message_queue.h"

namespace win {

// Takes every waiting backend event: screen focus and quit requests are
// handled at once, input is kept for translation.
void PumpBackend();
// The first input message that passes the filter (translating raw events
// as needed).
bool TakeInput(MSG& out, const MessageFilter& filter, bool remove);
// QS_KEY / QS_MOUSEMOVE / QS_MOUSEBUTTON bits of the waiting input.
UINT WaitingInputKinds();
// Removes the waiting WM_MOUSEMOVE messages; answers how many.
int DropMouseMoves();
// The cursor position the window system knows (screen).
POINT CursorPosition();
void SetCursorPosition(POINT screen);
void ResetInput();

// Keyboard state bookkeeping (key_state.cpp).
void RecordKey(UINT vk, bool down, bool async_only);
bool KeyDown(UINT vk);
WPARAM MouseKeyFlags();
void ResetKeyState();

// Turns a raw event into at most one message (mouse_input.cpp, key_input.cpp).
bool TranslateMouseEvent(const BackendEvent& event, MSG& out);
bool TranslateKeyEvent(const BackendEvent& event, MSG& out);
// WM_CHAR messages for the focus window, one per character.
std::vector<MSG> TranslateTextEvent(const BackendEvent& event);
void ResetMouseTracking();
bool MouseButtonsSwapped();
// The arrow, shown, on the current backend (cursor_calls.cpp).
void ResetCursorState();

}  // namespace win

namespace win {

// Dropped files are handed to the drop handler (the shell part of the
// platform installs one); without one they are ignored.
using FileDropHandler = void (*)(const std::vector<std::string>& files, POINT screen);
void SetFileDropHandler(FileDropHandler handler);

}  // namespace win
