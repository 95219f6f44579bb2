// The destroy protocol: children asked first (a veto keeps everything),
// children destroyed before their parents, one EV_DESTROYING per window on
// either path, the modal result, and the main window ending the loop.
#include <gtest/gtest.h>

#include "framework_fixture.h"

using namespace pw::ui;

namespace {

using ui_test::FrameworkFixture;
using ui_test::Logged;
using ui_test::LogWindow;

// Builds window families whose events go to a shared log, and picks out the destroy notices to
// compare their order.
class WindowDestroyTest : public FrameworkFixture {
  protected:
    // parent > child > grandchild, as system children.
    void MakeFamily() {
        // Made from the outside in: each window takes its parent in the constructor, and a
        // WS_CHILD window needs its parent's system window to exist already.
        parent_ = new LogWindow(Log(), "parent");
        parent_->Make(Rect{10, 10, 300, 200});
        child_ = new LogWindow(Log(), "child", parent_);
        child_->Make(Rect{5, 5, 100, 100}, win::WS_CHILD | win::WS_VISIBLE);
        grandchild_ = new LogWindow(Log(), "grandchild", child_);
        grandchild_->Make(Rect{5, 5, 20, 20}, win::WS_CHILD | win::WS_VISIBLE);
    }

    // Keeps the order of the log, so comparing the result with a list checks the sequence and the
    // number of notices at once.
    std::vector<Logged> Destroyings() const {
        std::vector<Logged> found;
        for (const Logged& entry : log_) {
            if (entry.code == EV_DESTROYING) found.push_back(entry);
        }
        return found;
    }

    LogWindow* parent_ = nullptr;
    LogWindow* child_ = nullptr;
    LogWindow* grandchild_ = nullptr;
};

TEST_F(WindowDestroyTest, AVetoKeepsTheFamilyThenAcceptedDestructionGoesChildrenFirst) {
    MakeFamily();
    // The handle is kept apart because parent_ must not be used once the window has been
    // destroyed.
    const win::HWND parentWindow = parent_->SystemWindow();
    // The veto comes from the innermost window, so the question has to travel through the child
    // before anything may be destroyed.
    grandchild_->react = [](Event& e) {
        if (e.code == EV_PARENTCLOSING) e.Veto();
    };
    parent_->Destroy(0);
    EXPECT_TRUE(app_->IsRegistered(parent_));
    EXPECT_TRUE(app_->IsRegistered(grandchild_));
    EXPECT_NE(win::IsWindow(parentWindow), 0);
    // The refusal must come before the first notice: a child destroyed early couldn't be brought
    // back.
    EXPECT_TRUE(Destroyings().empty());
    EXPECT_EQ(Count("child", EV_PARENTCLOSING), 1);

    grandchild_->react = nullptr;
    // The argument becomes the application's modal result, checked as 4 below.
    parent_->Destroy(4);
    EXPECT_EQ(Destroyings(), (std::vector<Logged>{{"grandchild", EV_DESTROYING},
                                                  {"child", EV_DESTROYING},
                                                  {"parent", EV_DESTROYING}}));
    EXPECT_TRUE(app_->Windows().empty());
    EXPECT_EQ(win::IsWindow(parentWindow), 0);
    EXPECT_EQ(app_->ModalResult(), 4);
    EXPECT_EQ(errors_->Count(), 0);
}

TEST_F(WindowDestroyTest, TheSystemDestroyingTheWindowSendsOneNoticePerWindowChildrenFirst) {
    MakeFamily();
    // Goes straight to the system and past Destroy, yet the notices must be the same: one for each
    // window, and not a second one from the framework's own path.
    win::DestroyWindow(parent_->SystemWindow());
    EXPECT_EQ(Destroyings(), (std::vector<Logged>{{"grandchild", EV_DESTROYING},
                                                  {"child", EV_DESTROYING},
                                                  {"parent", EV_DESTROYING}}));
    EXPECT_TRUE(app_->Windows().empty());
}

TEST_F(WindowDestroyTest, TheCloseBoxSendsCancelAndUnhandledDestroysOnce) {
    auto* window = new LogWindow(Log(), "w");
    const win::HWND hwnd = window->Make(Rect{10, 10, 100, 100});
    // A value other than 0 is set first, so the 0 at the end shows that closing the window wrote
    // the result.
    app_->SetModalResult(9);
    win::SendMessageA(hwnd, win::WM_CLOSE, 0, 0);
    // The close box is turned into a command; since nobody handles it, the window is destroyed.
    EXPECT_EQ(Count("w", EV_COMMAND), 1);
    EXPECT_EQ(Count("w", EV_DESTROYING), 1);
    EXPECT_EQ(win::IsWindow(hwnd), 0);
    EXPECT_EQ(app_->ModalResult(), 0);
}

TEST_F(WindowDestroyTest, AHandledCloseKeepsTheWindow) {
    auto* window = new LogWindow(Log(), "w");
    const win::HWND hwnd = window->Make(Rect{10, 10, 100, 100});
    window->react = [](Event& e) {
        // The handler sees every event of the window, and As answers null for those that aren't
        // commands, so the id is read only after that check.
        if (auto* c = As<CommandEvent>(e); c != nullptr && c->id == kCommandCancel) e.SetHandled();
    };
    EXPECT_EQ(win::SendMessageA(hwnd, win::WM_CLOSE, 0, 0), 0);
    EXPECT_NE(win::IsWindow(hwnd), 0);
    EXPECT_TRUE(app_->IsRegistered(window));
    // The handler takes care only of the cancel command, so a direct Destroy still goes through.
    window->Destroy(0);
}

TEST_F(WindowDestroyTest, AWindowDestroyedInItsOwnHandlerAnswersZero) {
    auto* window = new LogWindow(Log(), "w");
    const win::HWND hwnd = window->Make(Rect{10, 10, 100, 100});
    window->react = [window](Event& e) {
        // The window goes away while its own message is still being handled. The code that called
        // the handler must notice this, leave the object alone and answer 0.
        if (e.code == EV_SIZED) window->Destroy(0);
    };
    EXPECT_EQ(win::SendMessageA(hwnd, win::WM_SIZE, 0, win::MAKELPARAM(50, 50)), 0);
    EXPECT_EQ(Count("w", EV_DESTROYING), 1);
    EXPECT_EQ(win::IsWindow(hwnd), 0);
}

TEST_F(WindowDestroyTest, DestroyingAnUnknownWindowIsReported) {
    auto* window = new LogWindow(Log(), "w");
    window->Make(Rect{10, 10, 100, 100});
    // Taken off the application's list, the window is unknown to Destroy, which reports it and
    // does nothing else.
    app_->Unregister(window);
    window->Destroy(0);
    EXPECT_EQ(errors_->OnlyText(), "Destroy !IsWindow");
    // Registered again so that the second Destroy accepts the window and the test leaves nothing
    // open.
    app_->Register(window);
    window->Destroy(0);
}

TEST_F(WindowDestroyTest, TheMainWindowEndsRunAndTheApplicationDestroysTheRest) {
    auto* main = new LogWindow(Log(), "main");
    main->Make(Rect{0, 0, 200, 100});
    auto* other = new LogWindow(Log(), "other");
    other->Make(Rect{300, 0, 100, 100});
    app_->SetMainWindow(main);
    // The handler is set after Make, so it can work only because EV_CREATED arrives later, once
    // Run is handling messages. Destroying the main window there ends the loop, and Run answers 0.
    main->react = [main](Event& e) {
        if (e.code == EV_CREATED) main->Destroy(0);
    };
    EXPECT_EQ(app_->Run(), 0);
    EXPECT_EQ(Count("main", EV_DESTROYING), 1);
    // Ending the loop doesn't close the other windows; they stay until the application object
    // itself goes.
    EXPECT_TRUE(app_->IsRegistered(other));
    errors_.reset();
    // The log belongs to the fixture and not to the application, so the notice sent during this
    // destruction can still be counted afterwards.
    app_.reset();
    EXPECT_EQ(Count("other", EV_DESTROYING), 1);
}

TEST_F(WindowDestroyTest, TheShutdownQueryDestroysAWindowThatIgnoresClose) {
    auto* window = new LogWindow(Log(), "w");
    const win::HWND hwnd = window->Make(Rect{10, 10, 100, 100});
    // The answer 1 lets the session end. The window is first asked through a command and, as
    // nothing objects, is destroyed within the same call.
    EXPECT_EQ(win::SendMessageA(hwnd, win::WM_QUERYENDSESSION, 0, 0), 1);
    EXPECT_EQ(Count("w", EV_COMMAND), 1);
    EXPECT_EQ(Count("w", EV_DESTROYING), 1);
    EXPECT_EQ(win::IsWindow(hwnd), 0);
}

TEST_F(WindowDestroyTest, AVetoedShutdownQueryKeepsTheWindowAndRefuses) {
    auto* window = new LogWindow(Log(), "w");
    const win::HWND hwnd = window->Make(Rect{10, 10, 100, 100});
    window->react = [](Event& e) {
        // The shutdown query asks with kCommandClose, while the close box sends kCommandCancel; a
        // veto on this command is enough to refuse.
        if (auto* c = As<CommandEvent>(e); c != nullptr && c->id == kCommandClose) e.Veto();
    };
    // The answer 0 refuses the end of the session, and the window has to survive the question.
    EXPECT_EQ(win::SendMessageA(hwnd, win::WM_QUERYENDSESSION, 0, 0), 0);
    EXPECT_NE(win::IsWindow(hwnd), 0);
    // The handler vetoes only the close command, so this direct call can still remove the window.
    window->Destroy(0);
}

}  // namespace
