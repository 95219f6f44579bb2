// PostQueue: the events posted to handlers, delivered in posting order by
// delivery passes. A handler may run a modal loop while its posted event is
// delivered; the nested passes that loop runs empty the slots they finish
// instead of removing them, so the positions of the outer pass stay valid,
// and the slot of an event being delivered is empty for the duration, so no
// nested pass delivers it again.
#pragma once

#include <cstddef>
#include <vector>

#include "ui/event.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

class EventHandler;

class PostQueue {
  public:
    // What a pass found.
    struct PassResult {
        bool quit = false;  // an EV_QUIT was taken out
        int exitCode = 0;
    };

    // The search modes of Find.
    static constexpr int kFirst = 0;
    static constexpr int kFlagsWithout = 1;  // the first whose flags share no bit with mask
    static constexpr int kFlagsWith = 2;     // the first whose flags contain all of bits

    PostQueue() = default;
    // Deletes the heap events still queued.
    ~PostQueue();

    PostQueue(const PostQueue&) = delete;
    PostQueue& operator=(const PostQueue&) = delete;

    // Queues a heap event (flag kEventOnHeap is set) for target.
    void Append(Event* event, EventHandler* target);
    // One delivery pass over the entries present when it starts; with only,
    // events of other targets wait.
    PassResult Deliver(EventHandler* only = nullptr);
    // The handler is going: its events are never delivered (a queued EV_QUIT
    // still ends the run).
    void DropTarget(const EventHandler* handler);
    // Keeps the event being delivered queued after its delivery and moves it
    // to newTarget; false when the event is not being delivered.
    bool Repost(Event& event, EventHandler* newTarget);

    // A queued event of the code (see the modes above); code 0 continues
    // the previous search after the last entry it examined.
    Event* Find(EventCode code, int mode = kFirst, std::uint8_t bits = 0, std::uint8_t mask = 0);

    // Queued entries, emptied slots included.
    std::size_t Size() const { return entries_.size(); }
    // Undelivered events for the handler.
    int PendingFor(const EventHandler* handler) const;
    bool Delivering() const { return depth_ > 0; }

  private:
    struct Entry {
        EventHandler* target;
        Event* event;  // null: an emptied slot
    };
    struct Delivery {
        Event* event;
        EventHandler* target;
    };

    bool Matches(const Event& event, int mode, std::uint8_t bits, std::uint8_t mask) const;
    // Delivers entry i; answers false when the entry stays queued.
    bool DeliverEntry(std::size_t i);
    // Takes a finished entry out (the outermost pass) or empties its slot.
    void Finish(std::size_t& i, std::size_t& end, PassResult& result);

    std::vector<Entry> entries_;
    std::vector<Delivery> deliveries_;  // innermost last
    int depth_ = 0;
    EventCode findCode_ = 0;
    int findMode_ = kFirst;
    std::uint8_t findBits_ = 0;
    std::uint8_t findMask_ = 0;
    std::size_t findNext_ = 0;
};

}  // namespace pw::ui
