/*
 * Keeps posted events in order and hands them to their targets in passes that may nest. Append
 * puts an entry at the end; Deliver walks the entries, sends each through DeliverEntry and lets
 * Finish dispose of it. While an event is out, its record sits on the deliveries_ stack, and
 * DropTarget and Repost change that record to steer what happens after the handler returns. depth_
 * decides whether a finished slot may be erased.
 */
#include "ui/post_queue.h"

#include "ui/event_handler.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

PostQueue::~PostQueue() {
    for (Entry& entry : entries_) {
        if (entry.event != nullptr && (entry.event->flags & kEventOnHeap) != 0) delete entry.event;
    }
}

void PostQueue::Append(Event* event, EventHandler* target) {
    event->flags |= kEventOnHeap;
    event->target = target;
    entries_.push_back(Entry{target, event});
}

PostQueue::PassResult PostQueue::Deliver(EventHandler* only) {
    PassResult result;
    ++depth_;
    // Events appended by a handler lie past this end and wait for a later pass. With A and B
    // queued, a C posted by A is at index 2; erasing A moves it to 1, and end drops to 1 too.
    std::size_t end = entries_.size();
    std::size_t i = 0;
    while (i < end) {
        Entry& entry = entries_[i];
        if (entry.event == nullptr) {
            // Emptied by a nested pass (or being delivered by an outer one).
            if (depth_ == 1) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                --end;
            } else {
                ++i;
            }
            continue;
        }
        // An entry whose target was dropped has a null target, so a pass limited to one handler
        // leaves it for a full pass.
        if (only != nullptr && entry.target != only) {
            ++i;
            continue;
        }
        // An entry without a target skips the sending and goes straight to Finish. The entry
        // reference must not be used after this call, because a handler that appends can
        // reallocate the vector.
        if (entry.target != nullptr && !DeliverEntry(i)) {
            ++i;
            continue;
        }
        Finish(i, end, result);
    }
    --depth_;
    return result;
}

bool PostQueue::DeliverEntry(std::size_t i) {
    Event* event = entries_[i].event;
    deliveries_.push_back(Delivery{event, entries_[i].target});
    entries_[i].event = nullptr;
    Send(*event, deliveries_.back().target);
    const Delivery done = deliveries_.back();
    deliveries_.pop_back();
    // The target comes back from the delivery record, not the old slot, so a DropTarget or Repost
    // made by the handler takes effect here.
    entries_[i].event = event;
    entries_[i].target = done.target;
    if ((event->flags & kEventKeep) != 0) {
        event->flags &= static_cast<std::uint8_t>(~kEventKeep);
        return false;
    }
    return true;
}

// Both branches leave i at the next entry to examine: erasing shifts it into place, emptying needs
// the step. The exit code is read before the event is deleted.
void PostQueue::Finish(std::size_t& i, std::size_t& end, PassResult& result) {
    Event* event = entries_[i].event;
    if (event->code == EV_QUIT) {
        result.quit = true;
        result.exitCode = static_cast<QuitEvent*>(event)->exitCode;
    }
    if ((event->flags & kEventOnHeap) != 0) delete event;
    if (depth_ == 1) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        --end;
    } else {
        entries_[i] = Entry{nullptr, nullptr};
        ++i;
    }
}

void PostQueue::DropTarget(const EventHandler* handler) {
    if (handler == nullptr) return;
    for (Entry& entry : entries_) {
        if (entry.target == handler) entry.target = nullptr;
    }
    // Without this loop, DeliverEntry would write the departed handler back into the slot of a
    // kept event.
    for (Delivery& delivery : deliveries_) {
        if (delivery.target == handler) delivery.target = nullptr;
    }
}

bool PostQueue::Repost(Event& event, EventHandler* newTarget) {
    // Events are matched by address, innermost delivery first. The keep flag set here is consumed
    // by DeliverEntry, so each delivery needs its own Repost to stay queued.
    for (auto it = deliveries_.rbegin(); it != deliveries_.rend(); ++it) {
        if (it->event != &event) continue;
        event.flags |= kEventKeep;
        if (newTarget != nullptr && newTarget != it->target) {
            it->target = newTarget;
            event.target = newTarget;
        }
        return true;
    }
    return false;
}

bool PostQueue::Matches(const Event& event, int mode, std::uint8_t bits, std::uint8_t mask) const {
    switch (mode) {
        case kFlagsWithout:
            return (event.flags & mask) == 0;
        case kFlagsWith:
            return (event.flags & bits) == bits;
        default:
            return true;
    }
}

// A nonzero code stores the criteria and restarts at the front; code 0 ignores the other arguments
// and reuses the stored ones. Events being delivered or without a target are skipped. The queue
// still owns the event it answers.
Event* PostQueue::Find(EventCode code, int mode, std::uint8_t bits, std::uint8_t mask) {
    if (code != 0) {
        findCode_ = code;
        findMode_ = mode;
        findBits_ = bits;
        findMask_ = mask;
        findNext_ = 0;
    }
    if (findCode_ == 0) return nullptr;
    for (std::size_t i = findNext_; i < entries_.size(); ++i) {
        Event* event = entries_[i].event;
        if (event == nullptr || entries_[i].target == nullptr || event->code != findCode_) continue;
        if (!Matches(*event, findMode_, findBits_, findMask_)) continue;
        findNext_ = i + 1;
        return event;
    }
    findNext_ = entries_.size();
    return nullptr;
}

int PostQueue::PendingFor(const EventHandler* handler) const {
    int count = 0;
    for (const Entry& entry : entries_) {
        if (entry.event != nullptr && entry.target == handler) ++count;
    }
    // An event being delivered has an empty slot, so it is counted here and not twice.
    for (const Delivery& delivery : deliveries_) {
        if (delivery.target == handler) ++count;
    }
    return count;
}

}  // namespace pw::ui
