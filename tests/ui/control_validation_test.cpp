// Validation of entries: a field typed into is checked when the focus moves
// on inside its window and before a command from a control runs. An entry
// its format cannot read is refused with the dictionary's message and the
// focus goes back; the window may veto; a value out of range becomes the
// nearer bound with a beep; Cancel never waits for a valid entry.
#include <gtest/gtest.h>

#include "control_fixture.h"
#include "foundation/number_format.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/system_info.h"
#include "platform/user/user.h"
#include "ui/control.h"

using namespace pw::ui;

namespace {

using ui_test::ControlFixture;
using ui_test::Issued;
using ui_test::Panel;

// Ids of the two edit fields; the describe callbacks and the notices tell the fields apart by
// them.
constexpr int kAmount = 30;
constexpr int kOther = 31;

class ControlValidationTest : public ControlFixture {
  protected:
    // Builds a panel with two fields and a default OK button and leaves the focus in the amount
    // field, so a test can start typing at once.
    void SetUp() override {
        ControlFixture::SetUp();
        SetNumberSeparators('.', ',');
        amount_ = Edit(kAmount, Rect{10, 10, 100, 22});
        other_ = Edit(kOther, Rect{10, 40, 100, 22});
        ok_ = Button(kCommandOk, Rect{10, 80, 90, 30}, "OK", win::BS_DEFPUSHBUTTON);
        // Reads format_ each time the field is described, so a test can assign another format
        // after SetUp as long as it does so before the entry is checked.
        panel_->describe = [this](InfoCtl& info) {
            if (info.id == kAmount) info.SetFormat(format_.c_str());
        };
        win::SetFocus(amount_);
        Drain();
    }

    // Types into the amount field and moves on to the other field.
    void Enter(const std::string& text) {
        Type(text);
        // Typing alone checks nothing; this move to another field of the same window sets off the
        // check.
        win::SetFocus(other_);
        Drain();
    }
    std::string AmountText() { return Control(amount_, panel_).GetText().c_str(); }

    // The default accepts whole numbers from 1 to 500; tests that need another rule assign this or
    // replace describe.
    std::string format_ = "#6 Min:1 Max:500";
    win::HWND amount_ = nullptr;
    win::HWND other_ = nullptr;
    win::HWND ok_ = nullptr;
};

TEST_F(ControlValidationTest, AnUnreadableNumberIsRefusedWithItsMessage) {
    Enter("12x");
    ASSERT_EQ(errors_->Count(), 1);
    EXPECT_EQ(errors_->Boxes()[0].text, "Please enter a number.");
    EXPECT_EQ(errors_->Boxes()[0].caption, "Piecewrangler");
    EXPECT_EQ(win::GetFocus(), amount_);
    EXPECT_EQ(AmountText(), "12x");  // nothing typed is lost
    // The field stays pending after a refusal, so the same entry is checked again when the user
    // next tries to leave it.
    EXPECT_EQ(panel_->PendingValidation(), amount_);
    // The window never saw the refused entry.
    EXPECT_EQ(panel_->KindsOf(kAmount).back(), InfoCtl::kFocusOut);
}

TEST_F(ControlValidationTest, ARefusedEntryCancelsTheCommand) {
    Type("abc");
    // Return stands for the default button OK. The entry is checked before the command is sent,
    // and "abc" stops it there.
    Key(win::VK_RETURN);
    EXPECT_TRUE(panel_->commands.empty());
    EXPECT_EQ(errors_->Count(), 1);
    EXPECT_EQ(win::GetFocus(), amount_);
}

TEST_F(ControlValidationTest, ADescribedMessageReplacesTheDictionarysOne) {
    // Replaces the callback from SetUp, so format_ plays no part here and the format has to be set
    // again along with the message.
    panel_->describe = [](InfoCtl& info) {
        if (info.id != kAmount) return;
        info.SetFormat("#4");
        info.refusalMessage = "Pieces are counted in whole numbers.";
    };
    Enter("1,5,");
    EXPECT_EQ(errors_->OnlyText(), "Pieces are counted in whole numbers.");
}

TEST_F(ControlValidationTest, AGoodEntryIsWrittenTheWayItsFormatShowsIt) {
    format_ = "#8,";
    Enter("1234567");
    EXPECT_EQ(errors_->Count(), 0);
    // The comma at the end of "#8," asks for grouped thousands, so 1234567 is rewritten as
    // 1.234.567. Reading the value back has to skip these separators again to give 1234567.
    EXPECT_EQ(AmountText(), "1.234.567");
    EXPECT_EQ(win::GetFocus(), other_);
    EXPECT_EQ(Control(amount_, panel_).GetValue(), 1234567);
}

TEST_F(ControlValidationTest, AValueAboveTheMaximumBecomesTheMaximumWithABeep) {
    // The beep count runs on across tests, so only the difference from this starting value means
    // something.
    const int beeps = win::MessageBeepCount();
    Type("900");
    Key(win::VK_RETURN);
    EXPECT_EQ(win::MessageBeepCount(), beeps + 1);
    EXPECT_EQ(AmountText(), "500");
    EXPECT_TRUE(panel_->commands.empty());  // the corrected value is the user's to confirm
    Key(win::VK_RETURN);
    // The second Return finds 500, which is within the range, and the command goes out. The 1
    // marks a command from the keyboard; the clicked Cancel button below gives 0.
    EXPECT_EQ(panel_->commands, (std::vector<Issued>{{kCommandOk, 1}}));
}

TEST_F(ControlValidationTest, EqualBoundsMeanNoRangeCheck) {
    panel_->describe = [](InfoCtl& info) {
        if (info.id != kAmount) return;
        info.SetFormat("#6");
        // If the bounds were applied, 900 would become 7 with a beep and the command would be held
        // back.
        info.minimum = info.maximum = 7;
    };
    const int beeps = win::MessageBeepCount();
    Type("900");
    Key(win::VK_RETURN);
    EXPECT_EQ(win::MessageBeepCount(), beeps);
    EXPECT_EQ(panel_->commands, (std::vector<Issued>{{kCommandOk, 1}}));
}

TEST_F(ControlValidationTest, TheWindowsVetoPutsTheFocusBackAndKeepsTheFieldPending) {
    panel_->answer = [](CtlNotifyEvent& e) {
        // Only the kChanged notice of the amount field is vetoed; the focus notices and the other
        // field pass. A veto shows no message of its own, so the window has to tell the user why.
        if (e.info->notification == InfoCtl::kChanged && e.info->id == kAmount) e.Veto();
    };
    Enter("42");
    EXPECT_EQ(win::GetFocus(), amount_);
    EXPECT_EQ(panel_->PendingValidation(), amount_);
    EXPECT_EQ(errors_->Count(), 0);
}

TEST_F(ControlValidationTest, AHandledCheckClearsThePendingField) {
    panel_->answer = [](CtlNotifyEvent& e) {
        // Here the window declares the check done. Unlike a veto, this clears the pending field
        // and lets the focus stay where the user put it.
        if (e.info->notification == InfoCtl::kChanged) e.SetHandled();
    };
    Enter("42");
    EXPECT_EQ(panel_->PendingValidation(), nullptr);
    EXPECT_EQ(win::GetFocus(), other_);
}

TEST_F(ControlValidationTest, CancelNeverWaitsForAValidEntry) {
    const win::HWND cancel = Button(kCommandCancel, Rect{110, 80, 90, 30}, "Cancel");
    Type("bad");
    ClickOn(cancel);
    EXPECT_EQ(errors_->Count(), 0);
    EXPECT_EQ(panel_->commands, (std::vector<Issued>{{kCommandCancel, 0}}));
    // Escape gives the same command as the click. The bad entry is still in the field, so both
    // ways out are shown to skip the check.
    Key(win::VK_ESCAPE);
    EXPECT_EQ(panel_->commands.size(), 2u);
    EXPECT_EQ(panel_->commands.back().id, kCommandCancel);
    EXPECT_EQ(errors_->Count(), 0);
}

TEST_F(ControlValidationTest, ClickingAButtonWithABadEntryPendingDoesNotPressIt) {
    Type("bad");
    // A click first moves the focus to the button and then presses it. The refusal sends the focus
    // back, and the press must not go through afterwards.
    ClickOn(ok_);
    EXPECT_EQ(errors_->Count(), 1);  // one message, not one for the focus and one for the click
    EXPECT_TRUE(panel_->commands.empty());
    EXPECT_EQ(win::GetFocus(), amount_);
}

TEST_F(ControlValidationTest, FocusLeavingTheWindowChecksNothingYet) {
    Type("bad");
    auto* elsewhere = new Panel;
    const Rect r{450, 20, 100, 100};
    elsewhere->Create(0, win::WS_POPUP | win::WS_VISIBLE, 0, &r);
    // The focus goes to a window outside the panel, so the entry is neither checked nor forgotten:
    // it stays pending without a message.
    elsewhere->ActivateAndFocus();
    Drain();
    EXPECT_EQ(errors_->Count(), 0);
    EXPECT_EQ(panel_->PendingValidation(), amount_);
}

struct EntryCase {
    const char* format;
    const char* typed;
    const char* message;  // empty: accepted
    const char* shown;    // the field after the focus moved on
};

class EntryCases : public ControlValidationTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryCases, AreAcceptedOrRefusedByTheirFormat) {
    const EntryCase& c = GetParam();
    // Has to come before Enter, since the format is read when the field is described for the
    // check.
    format_ = c.format;
    Enter(c.typed);
    EXPECT_EQ(errors_->OnlyText(), c.message);
    EXPECT_EQ(AmountText(), c.shown);
}

// Accepted entries are rewritten in their format: "-3,5" gains a decimal, an empty "#6" field
// becomes "0", and "0=b" turns 0 into a blank. Refused ones stay as typed. "31-2-25" has the right
// shape but names a day that February does not have, so dates are checked beyond their form.
// "abcde" has five characters where "$4" allows four.
INSTANTIATE_TEST_SUITE_P(
    Formats, EntryCases,
    ::testing::Values(EntryCase{"#6.2", "-3,5", "", "-3,50"},
                      EntryCase{"#6.2", "3,5,1", "Please enter a number.", "3,5,1"},
                      EntryCase{"#6 !0", "0", "Please enter a value other than 0.", "0"},
                      EntryCase{"#6", "", "", "0"}, EntryCase{"#6 0=b", "0", "", ""},
                      EntryCase{"F", "24-12-2025", "", "24-12-25"},
                      EntryCase{"F", "31-2-25",
                                "Please enter a date as day-month-year, for example 24-12-25.",
                                "31-2-25"},
                      EntryCase{"F", "soon",
                                "Please enter a date as day-month-year, for example 24-12-25.",
                                "soon"},
                      EntryCase{"$4/May", "abc", "", "ABC"},
                      EntryCase{"$4", "abcde", "Please enter at most 4 characters.", "abcde"},
                      EntryCase{"O", "ab", "Please enter a single character.", "ab"}));

}  // namespace
