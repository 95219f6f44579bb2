// Modal runs: the result of the destruction, the windows disabled for the run
// and enabled again (exactly those), a hidden window shown and focused, and
// events posted elsewhere waiting for the run's end.
#include <gtest/gtest.h>

#include "framework_fixture.h"

using namespace pw::ui;

namespace {

using ui_test::FrameworkFixture;
using ui_test::LogWindow;

// Runs windows modally and checks what the run returns, which other windows it disables, and that
// those are enabled again afterwards. RunModal blocks, so each test posts the event that will end
// the run before starting it. The handler on the modal window then records the state during the
// run and destroys the window, which makes RunModal return the value given to Destroy. The
// recorded flags are checked once the run is over.
class WindowModalTest : public FrameworkFixture {
  protected:
    bool Enabled(Window* w) const { return win::IsWindowEnabled(w->SystemWindow()) != 0; }
};

// Destroys its window with a result when the posted event arrives.
struct CloseWith : Event {
    // The handlers recognise this event by its type and not by its code.
    explicit CloseWith(int r) : Event(201), result(r) {}
    int result;
};

TEST_F(WindowModalTest, RunModalAnswersTheResultAndEnablesExactlyWhatItDisabled) {
    auto* main = new LogWindow(Log(), "main");
    main->Make(Rect{0, 0, 300, 200});
    auto* alreadyDisabled = new LogWindow(Log(), "disabled");
    alreadyDisabled->Make(Rect{310, 0, 100, 100});
    // Disabled before the run, so the run must leave it disabled at the end instead of enabling
    // every window it finds.
    win::EnableWindow(alreadyDisabled->SystemWindow(), win::FALSE);
    auto* hidden = new LogWindow(Log(), "hidden");
    // Without WS_VISIBLE this window is hidden, and the run is expected to leave hidden windows
    // enabled.
    hidden->Make(Rect{310, 110, 100, 100}, win::WS_POPUP);
    auto* box = new LogWindow(Log(), "box");
    box->Make(Rect{50, 50, 120, 80}, win::WS_POPUP);  // hidden until the run shows it

    bool shownWithoutFocusFirst = false;
    bool othersDisabled = false;
    box->react = [&](Event& e) {
        if (auto* close = dynamic_cast<CloseWith*>(&e)) {
            // Read before Destroy, since ending the run enables the others again.
            othersDisabled = !Enabled(main) && !Enabled(alreadyDisabled) && Enabled(hidden);
            shownWithoutFocusFirst = win::IsWindowVisible(box->SystemWindow()) != 0 &&
                                     win::GetFocus() == box->SystemWindow();
            box->Destroy(close->result);
        }
    };
    Post(new CloseWith(7), box);
    // The 7 travels from the posted event through Destroy to the return value.
    EXPECT_EQ(box->RunModal(), 7);
    EXPECT_TRUE(othersDisabled);
    EXPECT_TRUE(shownWithoutFocusFirst);
    EXPECT_TRUE(Enabled(main));
    EXPECT_FALSE(Enabled(alreadyDisabled));  // it was disabled before the run
    EXPECT_TRUE(Enabled(hidden));
    // The finished run must have taken its entry off the application's modal stack.
    EXPECT_FALSE(app_->AnyModal());
    EXPECT_EQ(errors_->Count(), 0);
}

TEST_F(WindowModalTest, NestedRunsEnableTheOuterModalWindowAgain) {
    auto* main = new LogWindow(Log(), "main");
    main->Make(Rect{0, 0, 300, 200});
    auto* outer = new LogWindow(Log(), "outer");
    outer->Make(Rect{20, 20, 200, 150});
    auto* inner = new LogWindow(Log(), "inner");
    inner->Make(Rect{40, 40, 100, 80});
    bool outerDisabledDuringInner = false;
    bool outerEnabledAfterInner = false;
    outer->react = [&](Event& e) {
        // The handler is called for other events as well; without this check each of them would
        // start an inner run.
        if (dynamic_cast<CloseWith*>(&e) == nullptr) return;
        Post(new CloseWith(2), inner);
        // This second run starts and ends inside the handler of the first, so outer's own run is
        // still going on when it returns.
        EXPECT_EQ(inner->RunModal(), 2);
        // The inner run enables outer, which it had disabled itself, but not main, which outer's
        // run had already disabled and still needs that way.
        outerEnabledAfterInner = Enabled(outer) && !Enabled(main);
        outer->Destroy(1);
    };
    inner->react = [&](Event& e) {
        if (auto* close = dynamic_cast<CloseWith*>(&e)) {
            outerDisabledDuringInner = !Enabled(outer);
            inner->Destroy(close->result);
        }
    };
    Post(new CloseWith(1), outer);
    EXPECT_EQ(outer->RunModal(), 1);
    EXPECT_TRUE(outerDisabledDuringInner);
    EXPECT_TRUE(outerEnabledAfterInner);
    EXPECT_TRUE(Enabled(main));
}

TEST_F(WindowModalTest, EventsPostedToOtherWindowsWaitForTheEndOfTheRun) {
    auto* main = new LogWindow(Log(), "main");
    main->Make(Rect{0, 0, 300, 200});
    auto* box = new LogWindow(Log(), "box");
    box->Make(Rect{50, 50, 120, 80});
    app_->Idle();  // the creation notices
    Log().clear();
    box->react = [&](Event& e) {
        if (dynamic_cast<CloseWith*>(&e) != nullptr) box->Destroy(0);
    };
    // Posted ahead of the closing event, so queue order alone would deliver it first; the run has
    // to hold it back because it is meant for another window.
    Post(new Event(202), main);
    Post(new CloseWith(0), box);
    box->RunModal();
    EXPECT_EQ(Count("main", 202), 0);
    // The held event is kept, not dropped, and arrives at the first idle after the run.
    app_->Idle();
    EXPECT_EQ(Count("main", 202), 1);
}

TEST_F(WindowModalTest, EndingAModalStateThatWasNotOnTheStackIsReported) {
    auto* box = new LogWindow(Log(), "box");
    box->Make(Rect{50, 50, 120, 80});
    // Setting the flag by hand marks the window modal without RunModal, so the stack has no entry
    // for Destroy to remove.
    box->AddFlags(Window::kModal);
    box->Destroy(0);
    EXPECT_EQ(errors_->OnlyText(), "ArrayP Delete CL * ??");
}

}  // namespace
