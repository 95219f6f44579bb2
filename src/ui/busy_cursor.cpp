/*
 * Counts requests for the wait cursor and times nested guards from one shared start, so an inner
 * guard's Tick compares its own delay with the time since the outermost guard began.
 */
#include "ui/busy_cursor.h"

#include "platform/gdi/icon.h"
#include "platform/kernel/clock.h"
#include "platform/user/user.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

namespace {

int gWaitCount = 0;
bool gTiming = false;  // an outermost guard lives
win::DWORD gStart = 0;

}  // namespace

BusyCursor::BusyCursor(win::DWORD delay) : delay_(delay), outermost_(!gTiming) {
    if (!outermost_) return;
    gTiming = true;
    gStart = win::GetTickCount();
}

BusyCursor::~BusyCursor() {
    if (shown_) LowerWait();
    if (outermost_) gTiming = false;
}

void BusyCursor::Tick() {
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps to 0.
    if (shown_ || win::GetTickCount() - gStart < delay_) return;
    shown_ = true;
    RaiseWait();
}

void BusyCursor::RaiseWait() {
    if (++gWaitCount == 1) ShowWaitCursor();
}

void BusyCursor::LowerWait() {
    // A call without a matching raise is ignored at 0; only the step from 1 to 0 goes on.
    if (gWaitCount == 0 || --gWaitCount > 0) return;
    win::POINT p{0, 0};
    win::GetCursorPos(&p);
    win::SetCursorPos(p.x, p.y);
}

bool BusyCursor::Waiting() {
    return gWaitCount > 0;
}

void BusyCursor::ShowWaitCursor() {
    win::SetCursor(win::LoadCursorA(nullptr, win::IDC_WAIT));
}

}  // namespace pw::ui
