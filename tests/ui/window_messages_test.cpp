// Message translation: each system message becomes its event, and what the
// handler answers goes back to the system.
#include <gtest/gtest.h>

#include "framework_fixture.h"
#include "graphics/dc_mem.h"
#include "platform/user/controls/control_constants.h"
#include "ui/framework.h"

using namespace pw::ui;

namespace {

using ui_test::FrameworkFixture;
using ui_test::LogWindow;

// Sends system messages straight to a framework window and checks which events come out, and what
// the handler's answers write back to the sender. SetUp creates the window and gives it a handler
// that marks nearly everything handled; tests that need other answers replace that handler.
// SendMessageA returns only after the message has been processed, so results are read at once,
// without pumping. Creation notices are the exception: they are posted and arrive when the
// application idles.
class WindowMessagesTest : public FrameworkFixture {
  protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        window_ = new LogWindow(Log(), "w", nullptr, Window::kRawMessages);
        hwnd_ = window_->Make(Rect{20, 20, 200, 150});
        // Handled: nothing of the system's own processing gets in the way.
        window_->react = [](Event& e) {
            // Handling the rest also keeps the window alive through the table below, where
            // WM_CLOSE would otherwise destroy it.
            if (e.code != EV_DESTROYING && e.code != EV_CREATED) e.SetHandled();
        };
        // Drops what creating the window logged, so that counts start at zero.
        Log().clear();
    }

    LogWindow* window_ = nullptr;
    win::HWND hwnd_ = nullptr;
};

// One row: the message to send, its two parameters and the event it must produce. The name appears
// only in failure output.
struct Translation {
    const char* name;
    win::UINT message;
    win::WPARAM wParam;
    win::LPARAM lParam;
    EventCode code;
};

TEST_F(WindowMessagesTest, EachMessageBecomesItsEvent) {
    // These structures are passed by address in lParam. They are locals, which is enough because
    // each send finishes before the next begins.
    win::RECT moving{0, 0, 10, 10};
    win::MINMAXINFO limits{};
    win::WINDOWPOS pos{hwnd_, nullptr, 1, 2, 3, 4, 0};
    win::DRAWITEMSTRUCT draw{};
    win::MEASUREITEMSTRUCT measure{};
    // The erase, control colour and draw item messages carry a device context, so they get a real
    // one, released after the loop.
    const auto dcOfScreen = reinterpret_cast<win::WPARAM>(win::GetDC(hwnd_));
    const auto address = [](auto* p) { return reinterpret_cast<win::LPARAM>(p); };
    draw.hDC = reinterpret_cast<win::HDC>(dcOfScreen);
    // Several messages may share one event, and one message may split by its parameter:
    // WM_SYSCOMMAND gives EV_COMMAND for SC_MINIMIZE but EV_SYSCOMMAND for SC_KEYMENU, and
    // WM_KEYDOWN gives EV_KEY for A but EV_HELP for F1.
    const Translation table[] = {
        {"move", win::WM_MOVE, 0, win::MAKELPARAM(5, 6), EV_MOVED},
        {"size", win::WM_SIZE, 0, win::MAKELPARAM(50, 60), EV_SIZED},
        {"enable", win::WM_ENABLE, 1, 0, EV_ENABLE},
        {"show", win::WM_SHOWWINDOW, 1, 0, EV_SHOWN},
        {"app", win::WM_ACTIVATEAPP, 1, 0, EV_APPACTIVATE},
        {"timer", win::WM_TIMER, 1, 0, EV_TIMER},
        {"hscroll", win::WM_HSCROLL, 1, 0, EV_SCROLL},
        {"vscroll", win::WM_VSCROLL, 0, 0, EV_SCROLL},
        {"menu", win::WM_MENUSELECT, 7, 0, EV_MENUSELECT},
        {"idle", win::WM_ENTERIDLE, 0, 0, EV_ENTERIDLE},
        {"display", win::WM_DISPLAYCHANGE, 32, win::MAKELPARAM(640, 480), EV_DISPLAYCHANGE},
        {"keydown", win::WM_KEYDOWN, 'A', 0, EV_KEY},
        {"keyup", win::WM_KEYUP, 'A', 0, EV_KEY},
        {"char", win::WM_CHAR, 'a', 0, EV_KEY},
        {"syskey", win::WM_SYSKEYDOWN, 'F', 0, EV_KEY},
        {"syschar", win::WM_SYSCHAR, 'f', 0, EV_KEY},
        {"mousemove", win::WM_MOUSEMOVE, 0, win::MAKELPARAM(3, 4), EV_MOUSE},
        {"lbutton", win::WM_LBUTTONDOWN, win::MK_LBUTTON, 0, EV_MOUSE},
        {"rbuttonup", win::WM_RBUTTONUP, 0, 0, EV_MOUSE},
        {"mdouble", win::WM_MBUTTONDBLCLK, 0, 0, EV_MOUSE},
        {"ncbutton", win::WM_NCLBUTTONDOWN, win::HTCAPTION, 0, EV_NCBUTTON},
        {"close", win::WM_CLOSE, 0, 0, EV_COMMAND},
        {"endsession", win::WM_QUERYENDSESSION, 0, 0, EV_COMMAND},
        {"syscommand", win::WM_SYSCOMMAND, win::SC_MINIMIZE, 0, EV_COMMAND},
        {"keymenu", win::WM_SYSCOMMAND, win::SC_KEYMENU, 0, EV_SYSCOMMAND},
        {"command", win::WM_COMMAND, 5, 0, EV_COMMAND},
        {"help", win::WM_COMMAND, kCommandHelp, 0, EV_HELP},
        {"f1", win::WM_KEYDOWN, win::VK_F1, 0, EV_HELP},
        {"erase", win::WM_ERASEBKGND, dcOfScreen, 0, EV_ERASE},
        {"ncpaint", win::WM_NCPAINT, 1, 0, EV_NCPAINT},
        {"cursor", win::WM_SETCURSOR, 0, win::MAKELPARAM(win::HTCLIENT, 0), EV_SETCURSOR},
        {"mouseactivate", win::WM_MOUSEACTIVATE, 0, 0, EV_MOUSEACTIVATE},
        {"minmax", win::WM_GETMINMAXINFO, 0, address(&limits), EV_MINMAX},
        {"poschanging", win::WM_WINDOWPOSCHANGING, 0, address(&pos), EV_POSCHANGING},
        {"poschanged", win::WM_WINDOWPOSCHANGED, 0, address(&pos), EV_POSCHANGED},
        {"sizing", win::WM_SIZING, 8, address(&moving), EV_SIZING},
        {"moving", win::WM_MOVING, 0, address(&moving), EV_MOVING},
        {"palette", win::WM_PALETTEISCHANGING, 0, 0, EV_PALETTECHANGING},
        {"ctlcolour", win::WM_CTLCOLORBTN, dcOfScreen, 0, EV_CTLCOLOUR},
        {"drawitem", win::WM_DRAWITEM, 0, address(&draw), EV_DRAWITEM},
        {"measureitem", win::WM_MEASUREITEM, 0, address(&measure), EV_MEASUREITEM},
        {"raw", win::WM_USER + 5, 0, 0, EV_RAWMESSAGE},
    };
    for (const Translation& t : table) {
        // Cleared for every row, because many rows expect the same event and their counts would
        // add up.
        Log().clear();
        win::SendMessageA(hwnd_, t.message, t.wParam, t.lParam);
        // Only the expected event is counted, so other events that a message sets off do not fail
        // the row.
        EXPECT_EQ(Count("w", t.code), 1) << t.name;
    }
    win::ReleaseDC(hwnd_, reinterpret_cast<win::HDC>(dcOfScreen));
    // The close and end-session rows must have left the window standing, or the rows after them
    // would have been sent to a dead handle.
    EXPECT_NE(win::IsWindow(hwnd_), 0);
}

TEST_F(WindowMessagesTest, FocusActivationAndPaintArriveAsEvents) {
    auto* other = new LogWindow(Log(), "other");
    other->Make(Rect{300, 20, 50, 50});
    // other is active first so that activating w takes something away: w gets one gain and other
    // one loss of each kind.
    other->ActivateAndFocus();
    Log().clear();
    window_->ActivateAndFocus();
    EXPECT_EQ(Count("w", EV_ACTIVATE), 1);
    EXPECT_EQ(Count("other", EV_ACTIVATE), 1);
    EXPECT_EQ(Count("w", EV_FOCUS), 1);
    EXPECT_EQ(Count("other", EV_FOCUS), 1);
    Log().clear();
    // Redraw paints before it returns, so both paint events are already in the log.
    window_->Redraw();
    EXPECT_EQ(Count("w", EV_PAINT), 1);
    EXPECT_EQ(Count("w", EV_PAINTDONE), 1);
}

TEST_F(WindowMessagesTest, CommandsCarryTheirIdsAndScrollsTheirKinds) {
    std::vector<int> ids;
    std::vector<std::pair<int, int>> scrolls;
    window_->react = [&](Event& e) {
        // Id and argument are packed into one number with the id in the tens: 111 is id 11 with
        // argument 1, and 20 is id 2 with argument 0.
        if (auto* c = As<CommandEvent>(e)) ids.push_back(c->id * 10 + c->argument);
        if (auto* s = As<ScrollEvent>(e)) scrolls.emplace_back(s->kind, s->amount);
        e.SetHandled();
    };
    win::SendMessageA(hwnd_, win::WM_SYSCOMMAND, win::SC_MAXIMIZE, 0);
    win::SendMessageA(hwnd_, win::WM_SYSCOMMAND, win::SC_RESTORE, 0);
    win::SendMessageA(hwnd_, win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
    win::SendMessageA(hwnd_, win::WM_CLOSE, 0, 0);
    // Closing by SC_CLOSE and by WM_CLOSE gives different commands, 131 and 20, so a handler can
    // tell them apart.
    EXPECT_EQ(ids, (std::vector<int>{111, 121, 131, 20}));
    for (int code : {0, 1, 2, 3, 4, 5, 6, 8}) {
        // The code goes in the low word and the position, here 9, in the high word.
        win::SendMessageA(hwnd_, win::WM_VSCROLL, win::MAKEWPARAM(code, 9), 0);
    }
    // Each pair is kind and amount. Line and page codes give a step of -1 or 1 and ignore the
    // position, so code 0 becomes {2, -1}; the other codes pass the 9 on, so code 4 becomes {3,
    // 9}.
    EXPECT_EQ(scrolls, (std::vector<std::pair<int, int>>{
                           {2, -1}, {2, 1}, {1, -1}, {1, 1}, {3, 9}, {4, 9}, {0, 9}, {5, 9}}));
}

TEST_F(WindowMessagesTest, AnsweredSizeLimitsReachTheSystemAndUnansweredOnesStay) {
    win::MINMAXINFO limits{};
    // Stands in for the limits the system fills in before it asks.
    limits.ptMinTrackSize = win::POINT{11, 12};
    window_->react = [](Event& e) {
        if (auto* m = As<MinMaxEvent>(e)) {
            m->minTrackWidth = 99;
            e.SetHandled();
        }
    };
    win::SendMessageA(hwnd_, win::WM_GETMINMAXINFO, 0, reinterpret_cast<win::LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, 99);
    window_->react = nullptr;
    // Set again because the answered call above has overwritten the width with 99.
    limits.ptMinTrackSize = win::POINT{11, 12};
    win::SendMessageA(hwnd_, win::WM_GETMINMAXINFO, 0, reinterpret_cast<win::LPARAM>(&limits));
    // With no handler the event goes unanswered and the system's own width must come back
    // unchanged.
    EXPECT_EQ(limits.ptMinTrackSize.x, 11);
}

TEST_F(WindowMessagesTest, TheBindingMessagesFindTheObjectAndStandardControlsHaveNone) {
    EXPECT_EQ(Window::GetPWindow(hwnd_), window_);
    // Created by the system call alone, so no framework object was ever bound to this handle.
    const win::HWND button = win::CreateWindowExA(0, "Button", "b", win::WS_CHILD | win::WS_VISIBLE,
                                                  1, 1, 20, 20, hwnd_, nullptr, nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Window::GetPWindow(button), nullptr);
    // A zero parameter clears the binding while the system window itself lives on.
    win::SendMessageA(hwnd_, RegisteredMessages().setPWindow, 0, 0);
    EXPECT_EQ(Window::GetPWindow(hwnd_), nullptr);  // unbound: the system default answers
}

TEST_F(WindowMessagesTest, TheCreationNoticeArrivesThroughThePostedEvents) {
    auto* fresh = new LogWindow(Log(), "fresh");
    fresh->Make(Rect{0, 0, 10, 10});
    // Make has returned, yet the notice is still waiting in the posted events; handlers cannot
    // count on it before the first idle.
    EXPECT_EQ(Count("fresh", EV_CREATED), 0);
    app_->Idle();
    EXPECT_EQ(Count("fresh", EV_CREATED), 1);
}

}  // namespace
