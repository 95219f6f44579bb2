/*
 * Keeps one cursor shape and one show count for the whole process and passes them to the backend
 * when the shape changes or the count crosses zero. The cursor is visible while the count is 0 or
 * more.
 */
#include "platform/backend/current_backend.h"
#include "platform/gdi/icon.h"
#include "platform/user/input.h"
#include "platform/user/input_queue.h"

namespace win {
namespace {

struct CursorState {
    HCURSOR current = nullptr;
    int show_count = 0;
};

CursorState& State() {
    static CursorState state;
    return state;
}

void ShowOnBackend() {
    if (Backend* backend = CurrentBackend()) {
        backend->SetCursorShape(State().current, State().show_count >= 0);
    }
}

}  // namespace

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR old = State().current;
    State().current = cursor;
    if (old != cursor) ShowOnBackend();
    return old;
}

HCURSOR GetCursor() {
    return State().current;
}

void ResetCursorState() {
    State() = CursorState{};
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    // Repeated because SetCursor stays silent if the shape did not change, yet the backend must
    // still learn the reset count.
    ShowOnBackend();
}

int ShowCursor(BOOL show) {
    const int before = State().show_count;
    State().show_count += show ? 1 : -1;
    if ((before >= 0) != (State().show_count >= 0)) ShowOnBackend();
    return State().show_count;
}

}  // namespace win
