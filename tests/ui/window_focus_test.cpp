// Focus memory and activation: the focus child survives leaving and
// re-entering the application, focus-to-parent windows pass the focus on,
// a grandchild's focus is remembered on the child that holds it, a modal
// window takes the focus back, and a refused deactivation.
#include <gtest/gtest.h>

#include "framework_fixture.h"

using namespace pw::ui;

namespace {

using ui_test::FrameworkFixture;
using ui_test::LogWindow;

// Drives focus through both the system calls and the framework's own, then compares where the
// system says the focus is with what each parent remembers in FocusChild. SetUp gives every test
// an active top-level window with two visible children side by side, all writing to one shared
// log. Focus set directly is checked at once, while a change of the whole application's focus is
// checked after the message queue has been pumped.
class WindowFocusTest : public FrameworkFixture {
  protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        main_ = new LogWindow(Log(), "main");
        main_->Make(Rect{0, 0, 300, 200});
        a_ = new LogWindow(Log(), "a", main_);
        a_->Make(Rect{10, 10, 80, 80}, win::WS_CHILD | win::WS_VISIBLE);
        b_ = new LogWindow(Log(), "b", main_);
        b_->Make(Rect{100, 10, 80, 80}, win::WS_CHILD | win::WS_VISIBLE);
        // Each test starts with main active and the queue emptied, so what it then sees comes from
        // its own calls.
        main_->ActivateAndFocus();
        win::PumpMessages();
    }

    LogWindow* main_ = nullptr;
    LogWindow* a_ = nullptr;
    LogWindow* b_ = nullptr;
};

TEST_F(WindowFocusTest, TheFocusChildSurvivesLeavingAndReenteringTheApplication) {
    win::SetFocus(b_->SystemWindow());
    EXPECT_EQ(main_->FocusChild(), b_->SystemWindow());
    EXPECT_TRUE(b_->IsActiveChain());

    screen_->SetScreenFocus(false);
    win::PumpMessages();
    // The system focus and the remembered child are separate states: the first is null while the
    // application is in the background, the second must stay b.
    EXPECT_EQ(win::GetFocus(), nullptr);
    EXPECT_EQ(main_->FocusChild(), b_->SystemWindow());

    screen_->SetScreenFocus(true);
    win::PumpMessages();
    EXPECT_EQ(win::GetFocus(), b_->SystemWindow());
    // SetUp activates main and not b, so b's count starts at zero and these three events are the
    // test's own.
    EXPECT_EQ(Count("b", EV_FOCUS), 3);  // gained, lost, gained again
}

TEST_F(WindowFocusTest, FocusMovingBetweenChildrenIsRememberedAndDeactivatesTheOther) {
    win::SetFocus(a_->SystemWindow());
    EXPECT_TRUE(a_->HasFlags(Window::kActive));
    win::SetFocus(b_->SystemWindow());
    EXPECT_EQ(main_->FocusChild(), b_->SystemWindow());
    EXPECT_FALSE(a_->HasFlags(Window::kActive));
    EXPECT_TRUE(b_->HasFlags(Window::kActive));
    // b already holds the focus, so this checks that the parent does not pull it away from its
    // remembered child.
    main_->TakeFocus(false);
    EXPECT_EQ(win::GetFocus(), b_->SystemWindow());
}

TEST_F(WindowFocusTest, AFocusToParentWindowNeverKeepsTheFocus) {
    auto* passer = new LogWindow(Log(), "passer", main_, Window::kFocusToParent);
    passer->Make(Rect{10, 100, 50, 50}, win::WS_CHILD | win::WS_VISIBLE);
    win::SetFocus(passer->SystemWindow());
    EXPECT_EQ(win::GetFocus(), main_->SystemWindow());
}

TEST_F(WindowFocusTest, AGrandchildsFocusIsRememberedOnTheChildThatHoldsIt) {
    auto* grandchild = new LogWindow(Log(), "g", a_);
    grandchild->Make(Rect{5, 5, 20, 20}, win::WS_CHILD | win::WS_VISIBLE);
    win::SetFocus(grandchild->SystemWindow());
    // Each level remembers only its direct child, so main names a and a names g. Following the
    // chain from main leads to the window that really has the focus.
    EXPECT_EQ(main_->FocusChild(), a_->SystemWindow());
    EXPECT_EQ(a_->FocusChild(), grandchild->SystemWindow());
}

TEST_F(WindowFocusTest, AWindowOutsideTheModalWindowSendsTheFocusBackUnlessTheMouseIsCaptured) {
    auto* box = new LogWindow(Log(), "box");
    box->Make(Rect{50, 50, 100, 80});
    box->react = [&](Event& e) {
        // The focus changes below send box further events through this same handler; the code
        // check keeps them from running the body again.
        if (e.code != 203) return;
        // Made during the run, so the run did not disable it.
        auto* outside = new LogWindow(Log(), "outside");
        outside->Make(Rect{200, 150, 60, 40});
        win::SetFocus(outside->SystemWindow());
        EXPECT_EQ(win::GetFocus(), box->SystemWindow());
        // The capture may belong to another window than the one being focused: main holds it here,
        // and outside may then keep the focus.
        win::SetCapture(main_->SystemWindow());
        win::SetFocus(outside->SystemWindow());
        EXPECT_EQ(win::GetFocus(), outside->SystemWindow());
        win::ReleaseCapture();
        outside->Destroy(0);
        // Destroying box is what ends RunModal; without it the call below would not return.
        box->Destroy(0);
    };
    // Posted before the run starts, because RunModal returns only when box is gone.
    Post(new Event(203), box);
    box->RunModal();
    // Shows that the handler ran; otherwise its expectations would be skipped unnoticed.
    EXPECT_EQ(Count("box", 203), 1);
}

TEST_F(WindowFocusTest, ARefusedDeactivationLeavesTheWindowWithoutItsMark) {
    win::SetFocus(a_->SystemWindow());
    a_->react = [](Event& e) {
        // Only the loss of activation is vetoed; gaining it and plain focus events pass.
        if (auto* f = As<FocusEvent>(e); f != nullptr && e.code == EV_ACTIVATE && !f->gained) {
            e.Veto();
        }
    };
    // The veto shows in the return value only. The active mark is cleared all the same.
    EXPECT_FALSE(a_->Activate(false, nullptr));
    EXPECT_FALSE(a_->HasFlags(Window::kActive));
    // The refusal also keeps a sibling from taking a's place as focus child.
    a_->AddFlags(Window::kActive);
    EXPECT_FALSE(b_->Activate(true, nullptr));
}

TEST_F(WindowFocusTest, RestoringAVanishedFocusChildIsReportedWhenAsked) {
    win::SetFocus(a_->SystemWindow());
    main_->SetFocusChild(b_->SystemWindow());
    b_->Destroy(0);
    main_->SetFocusChild(nullptr);
    EXPECT_EQ(win::GetFocus(), main_->SystemWindow());
    auto* c = new LogWindow(Log(), "c", main_);
    // The handle is kept by value, since it is used after its window has been destroyed.
    const win::HWND gone = c->Make(Rect{10, 100, 20, 20}, win::WS_CHILD | win::WS_VISIBLE);
    main_->SetFocusChild(gone);
    win::DestroyWindow(gone);
    main_->SetFocusChild(gone);  // remembered although gone
    // With true, the failed restore is reported as one error, and the focus still ends up on main.
    main_->RestoreFocus(true);
    EXPECT_EQ(errors_->OnlyText(), "SetFocus ctlFocus !HWND");
    EXPECT_EQ(win::GetFocus(), main_->SystemWindow());
}

}  // namespace
