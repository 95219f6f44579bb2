// BusyCursor: a guard around work that may take long. The outermost live
// guard owns the timing: Tick shows the wait cursor once the guard's delay
// has passed since the outermost guard started, and the guard that showed
// it takes it away again when it ends.
//
//     BusyCursor busy(250);
//     for (...) { ...; busy.Tick(); }
//
// The wait cursor itself is a counter: raising it above 0 sets the system's
// wait cursor (framework windows keep it while it is raised); bringing it
// back to 0 puts the pointer back at its own position, so that the window
// under it chooses its proper cursor again.
#pragma once

#include "platform/kernel/win_types.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

class BusyCursor {
  public:
    explicit BusyCursor(win::DWORD delay);
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    void Tick();
    bool Showing() const { return shown_; }

    // ---- The wait cursor counter ----
    static void RaiseWait();
    static void LowerWait();
    static bool Waiting();
    // Sets the system's wait cursor (windows call it while Waiting()).
    static void ShowWaitCursor();

  private:
    win::DWORD delay_;
    bool outermost_;
    bool shown_ = false;
};

}  // namespace pw::ui
