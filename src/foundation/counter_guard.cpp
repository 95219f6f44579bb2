/*
 * Counts one guard's own increments beside the shared counter, so destruction subtracts just that
 * net share; with a null counter raising, lowering and destruction do nothing.
 */
#include "foundation/counter_guard.h"

namespace pw::foundation {

CounterGuard::CounterGuard(std::int32_t* counter, bool startCounting) : counter_(counter) {
    if (startCounting) Raise();
}

CounterGuard::~CounterGuard() {
    if (counter_ != nullptr) *counter_ -= held_;
}

void CounterGuard::Raise() {
    if (counter_ == nullptr) return;
    ++*counter_;
    ++held_;
}

void CounterGuard::Lower() {
    if (counter_ == nullptr) return;
    --*counter_;
    --held_;
}

}  // namespace pw::foundation
