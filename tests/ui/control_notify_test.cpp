// What controls tell their window: focus in and out, changes by the user
// (which mark the control for validation), double clicks, key and mouse
// messages (which the window may veto), clicks of check boxes and radio
// buttons, and the framework button under the pointer.
#include <gtest/gtest.h>

#include "control_fixture.h"
#include "graphics/mouse_action.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/system_info.h"
#include "platform/user/user.h"
#include "ui/control.h"
#include "ui/key_translator.h"

using namespace pw::ui;
using namespace pw::gfx;

namespace {

using ui_test::ControlFixture;
using ui_test::Issued;
using ui_test::Notice;

using ControlNotifyTest = ControlFixture;

TEST_F(ControlNotifyTest, TypingInAnEditNotifiesChangesAndMarksItForValidation) {
    // The order of creation is the Tab order, so Tab leads from the first field to the second.
    const win::HWND first = Edit(100, Rect{10, 10, 100, 22});
    const win::HWND second = Edit(101, Rect{10, 40, 100, 22});
    ClickOn(first);
    EXPECT_EQ(win::GetFocus(), first);
    EXPECT_EQ(panel_->FocusChild(), first);
    Type("12");
    // One notice for the focus brought by the click, then one for each of the two characters.
    EXPECT_EQ(panel_->KindsOf(100),
              (std::vector<int>{InfoCtl::kFocusIn, InfoCtl::kChanging, InfoCtl::kChanging}));
    EXPECT_EQ(panel_->PendingValidation(), first);

    Key(win::VK_TAB);
    EXPECT_EQ(win::GetFocus(), second);
    // Leaving the field: focus out, then the validation of the pending entry.
    EXPECT_EQ(panel_->KindsOf(100),
              (std::vector<int>{InfoCtl::kFocusIn, InfoCtl::kChanging, InfoCtl::kChanging,
                                InfoCtl::kFocusOut, InfoCtl::kChanged}));
    EXPECT_EQ(panel_->KindsOf(101), std::vector<int>{InfoCtl::kFocusIn});
    EXPECT_EQ(panel_->FocusChild(), second);
}

// Handling the change notice tells the framework that the window has dealt with the entry, so the
// field is not marked. In the test above the same typing, left unhandled, does mark it.
TEST_F(ControlNotifyTest, AHandledChangeWhileTypingNeedsNoValidation) {
    const win::HWND edit = Edit(100, Rect{10, 10, 100, 22});
    panel_->answer = [](CtlNotifyEvent& e) {
        if (e.info->notification == InfoCtl::kChanging) e.SetHandled();
    };
    ClickOn(edit);
    Type("7");
    EXPECT_EQ(panel_->PendingValidation(), nullptr);
}

TEST_F(ControlNotifyTest, KeysInAControlReachTheWindowWhichMayConsumeThem) {
    const win::HWND edit = Edit(100, Rect{10, 10, 100, 22});
    std::vector<std::uint32_t> seen;
    panel_->answer = [&](CtlNotifyEvent& e) {
        if (e.info->notification != InfoCtl::kKeyMessage) return;
        auto* key = As<KeyEvent>(*e.data);
        // An ASSERT in a lambda leaves only the lambda; the test itself goes on.
        ASSERT_NE(key, nullptr);
        seen.push_back(KeyCodeOf(*key));
        // The veto falls on the character and not on the key press, and it removes just the x:
        // "axb" arrives as "ab".
        if (key->kind == kKeyCharacter && key->character == 'x') e.Veto();
    };
    ClickOn(edit);
    Type("axb");
    EXPECT_EQ(Control(edit, panel_).GetText(), "ab");
    // A press carries the virtual key, which is the capital letter even for a small a; the
    // character comes as an event of its own.
    EXPECT_NE(std::find(seen.begin(), seen.end(), KeyCode(kKeyPress, 0, 'A')), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), KeyCode(kKeyCharacter, 0, 'x')), seen.end());
}

// F1 is turned into a help request before the control's key notice. As OnHelp marks the request
// handled, the notice is never sent; the flag in the hook would show it if it were.
TEST_F(ControlNotifyTest, F1InAControlAsksTheWindowForHelpFirst) {
    const win::HWND edit = Edit(100, Rect{10, 10, 100, 22});
    bool keyNotified = false;
    panel_->answer = [&](CtlNotifyEvent& e) {
        if (e.info->notification != InfoCtl::kKeyMessage) return;
        auto* key = As<KeyEvent>(*e.data);
        if (key->kind == kKeyPress && key->virtualKey == win::VK_F1) keyNotified = true;
    };
    ClickOn(edit);
    Key(win::VK_F1);
    EXPECT_EQ(panel_->helps, 1);
    EXPECT_FALSE(keyNotified);  // the help request consumed the key
}

TEST_F(ControlNotifyTest, AModifierPressedInAControlIsOfferedToTheWindowFirst) {
    const win::HWND edit = Edit(100, Rect{10, 10, 100, 22});
    ClickOn(edit);
    int shiftNotices = 0;
    panel_->answer = [&](CtlNotifyEvent& e) {
        if (e.info->notification != InfoCtl::kKeyMessage) return;
        auto* key = As<KeyEvent>(*e.data);
        if (key->kind == kKeyPress && key->virtualKey == win::VK_SHIFT) ++shiftNotices;
    };
    // The key is pressed without a release, so that exactly one event is in the panel's list when
    // it is compared.
    screen_->PressKey(win::VK_SHIFT);
    Drain();
    EXPECT_EQ(panel_->keys, std::vector<std::uint32_t>{KeyCode(kKeyPress, 0, win::VK_SHIFT)});
    EXPECT_EQ(shiftNotices, 1);  // not handled by the window: the control hears of it too
    screen_->ReleaseKey(win::VK_SHIFT);
    panel_->takeKeys = true;
    screen_->PressKey(win::VK_CONTROL);
    Drain();
    EXPECT_EQ(shiftNotices, 1);
    screen_->ReleaseKey(win::VK_CONTROL);
    Drain();
}

// The press is vetoed, so the field does not take the focus, but the release is still notified.
// The mouse event names the panel as its window although the pointer is over the control.
TEST_F(ControlNotifyTest, AVetoedPressNeverReachesTheControl) {
    const win::HWND edit = Edit(100, Rect{10, 10, 100, 22});
    std::vector<int> actions;
    panel_->answer = [&](CtlNotifyEvent& e) {
        if (e.info->notification != InfoCtl::kMouseMessage) return;
        auto* mouse = As<MouseEvent>(*e.data);
        actions.push_back(mouse->action);
        EXPECT_EQ(mouse->window, panel_);
        if (mouse->action == kMousePressLeft) e.Veto();
    };
    ClickOn(edit);
    EXPECT_NE(win::GetFocus(), edit);
    EXPECT_NE(std::find(actions.begin(), actions.end(), kMousePressLeft), actions.end());
    EXPECT_NE(std::find(actions.begin(), actions.end(), kMouseReleaseLeft), actions.end());
}

TEST_F(ControlNotifyTest, AListReportsSelectionsAndDoubleClicks) {
    // Without LBS_NOTIFY a list box does not report selections or double clicks to its parent.
    const win::HWND list = Standard("ListBox", 200, win::LBS_NOTIFY, Rect{10, 10, 120, 90});
    for (const char* item : {"one", "two", "three"}) {
        win::SendMessageA(list, win::LB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>(item));
    }
    // A point five pixels down lies in the first row.
    const win::POINT p = At(list, 20, 5);
    screen_->Click(p.x, p.y);
    Drain();
    EXPECT_EQ(panel_->KindsOf(200), (std::vector<int>{InfoCtl::kFocusIn, InfoCtl::kChanging}));
    EXPECT_EQ(panel_->PendingValidation(), list);
    panel_->notices.clear();
    // Moves the clock on so that the next click is not paired with the earlier one as a double
    // click; only the two that follow belong together.
    screen_->AdvanceClock(1000);
    screen_->Click(p.x, p.y);
    screen_->Click(p.x, p.y);
    Drain();
    // Only the last notice is checked, since the single clicks before it may bring notices of
    // their own.
    EXPECT_EQ(panel_->KindsOf(200).back(), InfoCtl::kDoubleClick);
}

// The argument is the new state of the box: the first click checks it and gives 1, the second
// clears it and gives 0. A command that is taken brings no notices at all; one left untaken is
// followed by a change and at once by its validation.
TEST_F(ControlNotifyTest, ACheckBoxClickIsACommandWithItsValueElseAChange) {
    const win::HWND box = Standard("Button", 300, win::BS_AUTOCHECKBOX, Rect{10, 10, 90, 20}, "a");
    ClickOn(box);
    EXPECT_EQ(panel_->commands, (std::vector<Issued>{{300, 1}}));
    EXPECT_TRUE(panel_->KindsOf(300).empty());

    // The empty hook replaces the panel's default, which would have marked the command handled.
    panel_->onCommand = [](CommandEvent&) {};  // nobody takes it
    ClickOn(box);
    EXPECT_EQ(panel_->commands.back(), (Issued{300, 0}));
    EXPECT_EQ(panel_->KindsOf(300), (std::vector<int>{InfoCtl::kChanging, InfoCtl::kChanged}));
}

// Pointing at a button is reported through the same event as pointing at a menu item, so
// OnMenuSelect receives the button's id. No click is needed.
TEST_F(ControlNotifyTest, AFrameworkButtonUnderThePointerTellsTheWindowItsId) {
    const win::HWND button = Button(400, Rect{10, 10, 90, 30}, "Go");
    const win::POINT p = At(button, 20, 10);
    screen_->MoveMouse(p.x, p.y);
    Drain();
    EXPECT_EQ(panel_->pointedAt, std::vector<int>{400});
}

TEST_F(ControlNotifyTest, ClickingAFrameworkButtonLeavesTheFocusWhereItWas) {
    const win::HWND edit = Edit(100, Rect{10, 10, 100, 22});
    const win::HWND button = Button(401, Rect{10, 50, 90, 30}, "Go");
    ClickOn(edit);
    ClickOn(button);
    // Argument 0, unlike the 1 that comes with Enter on a default button.
    EXPECT_EQ(panel_->commands, (std::vector<Issued>{{401, 0}}));
    EXPECT_EQ(win::GetFocus(), edit);

    // The second case has no child with the focus: the click must give it back to the panel window
    // and not leave it on the button or the old field.
    panel_->SetFocusChild(nullptr);  // the focus on the window itself
    Drain();
    ClickOn(button);
    EXPECT_EQ(win::GetFocus(), panel_->SystemWindow());
}

TEST_F(ControlNotifyTest, AnEditOutOfRoomBeeps) {
    const win::HWND edit = Edit(100, Rect{10, 10, 100, 22});
    Control(edit, panel_).LimitText(3);
    ClickOn(edit);
    // Taken after the click, so that only beeps from typing count. Three characters fit and the
    // fourth is refused with a single beep.
    const int beeps = win::MessageBeepCount();
    Type("abcd");
    EXPECT_EQ(Control(edit, panel_).GetText(), "abc");
    EXPECT_EQ(win::MessageBeepCount(), beeps + 1);
}

}  // namespace
