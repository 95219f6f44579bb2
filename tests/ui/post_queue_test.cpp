// Posted events: delivery in posting order, across a modal run started by a
// handler (nested passes never deliver an event twice), events of deleted
// handlers, EV_QUIT, Repost and FindPosted.
#include "ui/post_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework_fixture.h"
#include "ui/event_handler.h"

using namespace pw::ui;

namespace {

using ui_test::FrameworkFixture;
using ui_test::LogWindow;

// A numbered event.
struct NumberEvent : Event {
    // All numbered events share the code 200, which FindPosted searches for; the number tells them
    // apart.
    explicit NumberEvent(int n) : Event(200), number(n) {}
    int number;
};

// A handler that records the numbers it receives and may react to one.
class Recorder : public Object {
  public:
    // Keeps a reference to the list, so the list must outlive the recorder. Sharing one list among
    // several recorders makes the order between handlers visible.
    Recorder(std::vector<std::string>& seen, std::string name)
        : seen_(seen), name_(std::move(name)) {}
    void HandleEvent(Event& event) override {
        if (auto* numbered = As<NumberEvent>(event)) {
            // Recorded before react runs, so whatever a nested loop delivers comes after it in the
            // list.
            seen_.push_back(name_ + std::to_string(numbered->number));
            if (react) react(*numbered);
            event.SetHandled();
            return;
        }
        Object::HandleEvent(event);
    }
    // Optional: an empty function tests false and is skipped.
    std::function<void(NumberEvent&)> react;

  private:
    std::vector<std::string>& seen_;
    std::string name_;
};

class PostQueueTest : public FrameworkFixture {
  protected:
    std::vector<std::string> seen_;
};

TEST_F(PostQueueTest, EventsArriveInPostingOrderOnceEach) {
    Recorder a(seen_, "a"), b(seen_, "b");
    Post(new NumberEvent(1), &a);
    Post(new NumberEvent(2), &b);
    Post(new NumberEvent(3), &a);
    // Post only queues. Nothing reaches a handler until Idle runs.
    EXPECT_TRUE(seen_.empty());
    app_->Idle();
    EXPECT_EQ(seen_, (std::vector<std::string>{"a1", "b2", "a3"}));
    app_->Idle();
    EXPECT_EQ(seen_.size(), 3u);
    EXPECT_EQ(app_->Posted().Size(), 0u);
}

TEST_F(PostQueueTest, AModalRunInsideADeliveryKeepsOrderAndNeverDeliversTwice) {
    Recorder outer(seen_, "outer"), later(seen_, "later");
    auto* modal = new LogWindow(Log(), "modal");
    modal->Make(Rect{10, 10, 100, 80});
    int modalResult = -1;
    outer.react = [&](NumberEvent&) {
        // The event for the modal window is posted now, behind "later".
        Post(new NumberEvent(9), modal);
        modal->react = [&](Event& e) {
            if (auto* n = As<NumberEvent>(e)) {
                seen_.push_back("modal" + std::to_string(n->number));
                // Ends the modal run and becomes the result of RunModal.
                modal->Destroy(7);
            }
        };
        // Returns only after Destroy. Event 2 was posted before event 9 but is not meant for the
        // modal window, so it waits until the run is over.
        modalResult = modal->RunModal();
        seen_.push_back("modal ended");
    };
    Post(new NumberEvent(1), &outer);
    Post(new NumberEvent(2), &later);
    app_->Idle();
    EXPECT_EQ(modalResult, 7);
    EXPECT_EQ(seen_, (std::vector<std::string>{"outer1", "modal9", "modal ended", "later2"}));
    app_->Idle();
    EXPECT_EQ(seen_.size(), 4u);
    EXPECT_EQ(app_->Posted().Size(), 0u);
}

TEST_F(PostQueueTest, ANestedPassSkipsTheEventBeingDeliveredAndTheOuterPassSkipsWhatItDelivered) {
    Recorder a(seen_, "a"), b(seen_, "b");
    int nested = 0;
    a.react = [&](NumberEvent&) {
        // Only the first delivery nests. The inner pass skips event 1, which is still being
        // delivered, and delivers 2 and 3; the outer pass then finds nothing left to do.
        if (nested++ == 0) app_->Idle();  // a nested loop of any kind runs a full pass
    };
    Post(new NumberEvent(1), &a);
    Post(new NumberEvent(2), &b);
    Post(new NumberEvent(3), &a);
    app_->Idle();
    EXPECT_EQ(seen_, (std::vector<std::string>{"a1", "b2", "a3"}));
    app_->Idle();
    EXPECT_EQ(seen_.size(), 3u);
    EXPECT_EQ(app_->Posted().Size(), 0u);
}

TEST_F(PostQueueTest, EventsOfADeletedHandlerAreDroppedButAQuitStillEndsTheRun) {
    auto* gone = new Recorder(seen_, "gone");
    Recorder stays(seen_, "stays");
    Post(new NumberEvent(1), gone);
    Post(new QuitEvent(3), gone);
    Post(new NumberEvent(2), &stays);
    // Takes the handler's number event out of the delivery, but the quit posted to it still has to
    // take effect.
    delete gone;
    app_->Idle();
    EXPECT_EQ(seen_, std::vector<std::string>{"stays2"});
    win::MSG msg{};
    // The filter picks out just the quit message, and PM_REMOVE keeps it from staying in the
    // queue. Its wParam carries the exit code 3.
    ASSERT_NE(win::PeekMessageA(&msg, nullptr, win::WM_QUIT, win::WM_QUIT, win::PM_REMOVE), 0);
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(PostQueueTest, RepostMovesAnEventToAnotherHandlerForALaterPass) {
    Recorder first(seen_, "first"), second(seen_, "second");
    // The event is passed on in the middle of its own delivery. It stays queued for the second
    // handler, and the recorder marking it handled afterwards does not drop it.
    first.react = [&](NumberEvent& e) { Repost(e, &second); };
    Post(new NumberEvent(5), &first);
    app_->Idle();
    EXPECT_EQ(seen_, std::vector<std::string>{"first5"});
    EXPECT_EQ(app_->Posted().PendingFor(&second), 1);
    app_->Idle();
    EXPECT_EQ(seen_, (std::vector<std::string>{"first5", "second5"}));
    EXPECT_EQ(app_->Posted().Size(), 0u);
}

TEST_F(PostQueueTest, FindPostedWithCodeZeroContinuesThePreviousSearch) {
    Recorder target(seen_, "t");
    auto* one = new NumberEvent(1);
    auto* other = new Event(201);
    auto* two = new NumberEvent(2);
    Post(one, &target);
    Post(other, &target);
    Post(two, &target);
    EXPECT_EQ(app_->FindPosted(200), one);
    // Carries on behind the last match with the same code, so the event with code 201 is passed
    // over. When nothing is left the answer is null.
    EXPECT_EQ(app_->FindPosted(0), two);
    EXPECT_EQ(app_->FindPosted(0), nullptr);
    // Mode 2: all of the bits; mode 1: none of the mask.
    EXPECT_EQ(app_->FindPosted(201, PostQueue::kFlagsWith, kEventOnHeap), other);
    // Every event here was made with new and carries the heap flag, so asking for events without
    // it finds none.
    EXPECT_EQ(app_->FindPosted(200, PostQueue::kFlagsWithout, 0, kEventOnHeap), nullptr);
}

TEST_F(PostQueueTest, PostingWithoutAnApplicationDeletesTheEvent) {
    errors_.reset();
    // With the application gone there is no queue to take the event, and Post answers false.
    app_.reset();
    Recorder target(seen_, "t");
    EXPECT_FALSE(Post(new NumberEvent(1), &target));
}

}  // namespace
