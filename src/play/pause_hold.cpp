/*
 * Takes the current pause lock without a time limit and gives it back at scope end.
 */
#include "play/pause_hold.h"

#include "platform/kernel/thread_id.h"
#include "play/layer_namespace.h"

namespace pw::play {

PauseHold::PauseHold() : lock_(PauseLock::Current()) {
    // A failed Take clears the pointer, so the destructor releases only a lock that was really
    // obtained.
    if (lock_ != nullptr && !lock_->Take(win::INFINITE)) lock_ = nullptr;
}

PauseHold::~PauseHold() {
    if (lock_ != nullptr) lock_->Release();
}

}  // namespace pw::play
