// Commands from controls and dialog keys: Enter goes to a focused list as a
// double click, else to the default button, else it is command 1; Escape is
// command 2; a button's command carries its rectangle as the command source;
// command 119 asks for help.
#include <gtest/gtest.h>

#include "control_fixture.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/system_info.h"
#include "platform/user/user.h"
#include "ui/control.h"
#include "ui/control_update.h"

using namespace pw::ui;

namespace {

using ui_test::ControlFixture;
using ui_test::Issued;

using ControlCommandsTest = ControlFixture;

TEST_F(ControlCommandsTest, EnterInAListIsADoubleClickOnIt) {
    // A default button is present on purpose: the empty command list at the end shows that the
    // focused list gets Enter before it.
    Button(3, Rect{10, 200, 90, 30}, "Yes", win::BS_DEFPUSHBUTTON);
    const win::HWND list =
        Standard("ListBox", 200, win::LBS_NOTIFY | win::WS_TABSTOP, Rect{10, 10, 120, 90});
    win::SendMessageA(list, win::LB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>("one"));
    win::SetFocus(list);
    Drain();
    // Taking the focus has already caused a notice; clearing leaves only what Enter brings.
    panel_->notices.clear();
    Key(win::VK_RETURN);
    EXPECT_EQ(panel_->KindsOf(200), std::vector<int>{InfoCtl::kDoubleClick});
    EXPECT_TRUE(panel_->commands.empty());
}

TEST_F(ControlCommandsTest, EnterWithoutADefaultButtonIsCommandOne) {
    const win::HWND edit = Edit(20, Rect{10, 10, 100, 22});
    // This button lacks BS_DEFPUSHBUTTON, so Enter must not press it although it is the only
    // button.
    Button(7, Rect{10, 50, 90, 30}, "Other");
    win::SetFocus(edit);
    Drain();
    Key(win::VK_RETURN);
    EXPECT_EQ(panel_->commands, (std::vector<Issued>{{kCommandOk, 1}}));
}

TEST_F(ControlCommandsTest, EnterPressesTheDefaultButtonWithItsRectangleAsSource) {
    const win::HWND edit = Edit(20, Rect{10, 10, 100, 22});
    const win::HWND yes = Button(3, Rect{10, 50, 90, 30}, "Yes", win::BS_DEFPUSHBUTTON);
    win::SetFocus(edit);
    Drain();
    Key(win::VK_RETURN);
    // The command carries argument 1 here, while a mouse click on a framework button gives 0, as
    // the notification tests show.
    EXPECT_EQ(panel_->commands, (std::vector<Issued>{{3, 1}}));
    win::RECT r{0, 0, 0, 0};
    win::GetWindowRect(yes, &r);
    // The source rectangle is compared with GetWindowRect, so it is in screen coordinates, not
    // relative to the panel.
    const Rect source = app_->CommandSourceRect(false);
    EXPECT_EQ(source.x, r.left);
    EXPECT_EQ(source.width, r.right - r.left);
    // The button is pressed without taking the focus from the field.
    EXPECT_EQ(win::GetFocus(), edit);
}

TEST_F(ControlCommandsTest, EnterOnADisabledDefaultButtonOnlyBeeps) {
    const win::HWND edit = Edit(20, Rect{10, 10, 100, 22});
    const win::HWND yes = Button(3, Rect{10, 50, 90, 30}, "Yes", win::BS_DEFPUSHBUTTON);
    win::EnableWindow(yes, win::FALSE);
    win::SetFocus(edit);
    Drain();
    // The count runs on through the whole program, so only the difference across the key press
    // means anything.
    const int beeps = win::MessageBeepCount();
    Key(win::VK_RETURN);
    EXPECT_TRUE(panel_->commands.empty());
    EXPECT_EQ(win::MessageBeepCount(), beeps + 1);
}

// The command handler runs inside the dispatch of Escape, so it is the place to see whether
// ControlUpdate is active. It also changes the field from code, and that change must not leave the
// field waiting for validation, unlike one typed by the user.
TEST_F(ControlCommandsTest, EscapeIsCommandTwoRunWhileControlsAreBeingUpdated) {
    const win::HWND edit = Edit(20, Rect{10, 10, 100, 22});
    bool updating = false;
    panel_->onCommand = [&](CommandEvent& e) {
        updating = ControlUpdate::Active();
        win::SetWindowTextA(edit, "reset");  // the cancelling window's own change
        e.SetHandled();
    };
    win::SetFocus(edit);
    Drain();
    Key(win::VK_ESCAPE);
    EXPECT_EQ(panel_->commands, (std::vector<Issued>{{kCommandCancel, 1}}));
    EXPECT_TRUE(updating);
    EXPECT_EQ(panel_->PendingValidation(), nullptr);
}

TEST_F(ControlCommandsTest, ASystemPushButtonClickIsItsCommand) {
    // A button of the system's class, not made by CreateButton; the framework procedure put on it
    // by Standard turns its click into a command of the same id.
    const win::HWND push = Standard("Button", 42, win::BS_PUSHBUTTON, Rect{10, 10, 80, 26}, "Go");
    ClickOn(push);
    EXPECT_EQ(panel_->commands, (std::vector<Issued>{{42, 1}}));
}

// The id alone decides: the button is made like any other, but its click ends in OnHelp and no
// command is recorded.
TEST_F(ControlCommandsTest, TheHelpButtonAsksForHelpInsteadOfACommand) {
    const win::HWND help = Button(kCommandHelp, Rect{10, 10, 90, 30}, "Help");
    ClickOn(help);
    EXPECT_EQ(panel_->helps, 1);
    EXPECT_TRUE(panel_->commands.empty());
}

// Both fields are multi-line and differ in height, 30 against 60. The tall one keeps Enter for
// itself, while the low one gives it up to the dialog, where it becomes command 1 for lack of a
// default button.
TEST_F(ControlCommandsTest, ALowMultiLineFieldLeavesEnterToTheDialog) {
    const win::HWND low = Edit(20, Rect{10, 10, 150, 30}, "", win::ES_MULTILINE);
    const win::HWND tall = Edit(21, Rect{10, 50, 150, 60}, "", win::ES_MULTILINE);
    win::SetFocus(tall);
    Drain();
    // The tall field goes first, while the command list is still empty; the single entry at the
    // end then belongs to the low field.
    Key(win::VK_RETURN);
    EXPECT_TRUE(panel_->commands.empty());  // a new line in the tall field
    win::SetFocus(low);
    Drain();
    Key(win::VK_RETURN);
    EXPECT_EQ(panel_->commands, (std::vector<Issued>{{kCommandOk, 1}}));
}

TEST_F(ControlCommandsTest, AControlWithTheIdOfEnterStillNotifies) {
    // Ids 1 and 100 are Enter only as commands, not as notifications.
    const win::HWND edit = Edit(kCommandEnter, Rect{10, 10, 100, 22});
    win::SetFocus(edit);
    Drain();
    // One character gives one change notice after the focus notice, and neither is taken for a
    // press of Enter.
    Type("5");
    EXPECT_EQ(panel_->KindsOf(kCommandEnter),
              (std::vector<int>{InfoCtl::kFocusIn, InfoCtl::kChanging}));
    EXPECT_TRUE(panel_->commands.empty());
}

}  // namespace
