// Control wrappers: the kind of every control window, and values and texts
// read and set the way each kind keeps them.
#include "ui/control.h"

#include <gtest/gtest.h>

#include "control_fixture.h"
#include "foundation/number_format.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/controls/scrollbar.h"
#include "platform/user/user.h"
#include "ui/framework.h"

using namespace pw::ui;

namespace {

using ui_test::ControlFixture;
using ui_test::Notice;

// One row pairs a window class and style bits with the kind expected for a control created from
// them; neither class nor style is enough alone, since Button and Static each lead to several
// kinds.
struct KindCase {
    const char* className;
    win::DWORD style;
    int kind;
};

class ControlKindTest : public ControlFixture, public ::testing::WithParamInterface<KindCase> {};

// The kind is asked for in two ways, from the bare window handle and from a Control that looks up
// id 500 in the panel, and both have to agree with the row.
TEST_P(ControlKindTest, IsFoundFromTheClassAndStyle) {
    const KindCase& c = GetParam();
    const win::HWND control = Standard(c.className, 500, c.style, Rect{10, 10, 80, 24}, "x");
    EXPECT_EQ(Control::KindOf(control), c.kind);
    EXPECT_EQ(Control(panel_, 500).Kind(), c.kind);
}

// BS_AUTO3STATE with BS_LEFTTEXT shows that an added layout bit leaves the kind a check box. A
// group box and an etched line are the two rows that share a class with known kinds and still end
// as kOther.
INSTANTIATE_TEST_SUITE_P(
    StandardControls, ControlKindTest,
    ::testing::Values(KindCase{"Button", win::BS_PUSHBUTTON, Control::kPushButton},
                      KindCase{"Button", win::BS_DEFPUSHBUTTON, Control::kPushButton},
                      KindCase{"Button", win::BS_CHECKBOX, Control::kCheckBox},
                      KindCase{"Button", win::BS_AUTO3STATE | win::BS_LEFTTEXT, Control::kCheckBox},
                      KindCase{"Button", win::BS_AUTORADIOBUTTON, Control::kRadioButton},
                      KindCase{"Button", win::BS_OWNERDRAW, Control::kOwnerDrawButton},
                      KindCase{"Button", win::BS_GROUPBOX, Control::kOther},
                      KindCase{"Edit", 0, Control::kEdit},
                      KindCase{"ListBox", 0, Control::kListBox},
                      KindCase{"ComboBox", win::CBS_DROPDOWN, Control::kComboBox},
                      KindCase{"ScrollBar", win::SBS_VERT, Control::kScrollBar},
                      KindCase{"Static", win::SS_CENTER, Control::kLabel},
                      KindCase{"Static", win::SS_GRAYFRAME, Control::kFrame},
                      KindCase{"Static", win::SS_ICON, Control::kIcon},
                      KindCase{"Static", win::SS_ETCHEDHORZ, Control::kOther}));

// A framework window that is a control: a track bar answers "ZQM_CTLTYPE",
// a drawn value control EV_CTLKIND and the value events.
class DrawnValue : public Window {
  public:
    DrawnValue(Window* parent, std::uint16_t flags) : Window(parent, flags) {}
    double value = 0;
    // Sums the notify flags of the set events, so a silent set leaves it as it was and a notifying
    // one adds 1.
    int notified = 0;

  protected:
    void OnControlKind(CtlKindEvent& e) override {
        e.kind = Control::kDrawnValue;
        e.SetHandled();
    }
    void OnGetValue(GetValueEvent& e) override {
        e.value = value;
        e.SetHandled();
    }
    void OnSetValue(SetValueEvent& e) override {
        value = e.value;
        notified += e.notify;
        e.SetHandled();
    }
    // Plays the track bar: it answers the registered kind message and TBM_GETPOS. Other messages
    // are left unhandled, so that they keep their normal course.
    void OnRawMessage(RawMessageEvent& e) override {
        if (e.message == RegisteredMessages().ctlType) {
            e.result = Control::kTrackBar;
            e.SetHandled();
        } else if (e.message == win::TBM_GETPOS) {
            e.result = static_cast<win::LRESULT>(value);
            e.SetHandled();
        }
    }
};

using FrameworkKindTest = ControlFixture;

TEST_F(FrameworkKindTest, FrameworkControlsAreKnownByProcedureAndAnswer) {
    const win::HWND button = Button(501, Rect{10, 10, 80, 30}, "OK");
    EXPECT_EQ(Control::KindOf(button), Control::kFrameworkButton);

    auto* drawn = new DrawnValue(panel_, 0);
    const Rect r{10, 50, 60, 20};
    // For a child window the menu argument of the creation call carries the control id, hence the
    // cast of 502; the Control built from the panel and 502 finds the window by it.
    drawn->Create(0, win::WS_CHILD | win::WS_VISIBLE, 0, &r,
                  reinterpret_cast<win::HMENU>(static_cast<win::INT_PTR>(502)));
    EXPECT_EQ(Control::KindOf(drawn->SystemWindow()), Control::kDrawnValue);
    Control value(panel_, 502);
    value.SetValue(7.5, true);
    EXPECT_EQ(drawn->value, 7.5);
    EXPECT_EQ(drawn->notified, 1);
    EXPECT_EQ(value.GetValue(), 7.5);

    // The same class also answers the kind event with kDrawnValue, so kTrackBar can come only from
    // the raw message answer. A window asked for both is therefore known by its raw answer.
    auto* track = new DrawnValue(panel_, Window::kRawMessages);
    const Rect t{10, 80, 60, 20};
    track->Create(0, win::WS_CHILD | win::WS_VISIBLE, 0, &t);
    track->value = 12;
    EXPECT_EQ(Control::KindOf(track->SystemWindow()), Control::kTrackBar);
    // This window was given no id, so the Control is made from its handle. The 12 passes through
    // TBM_GETPOS as an integer result; a fraction in value would be cut off by the cast there.
    EXPECT_EQ(Control(track->SystemWindow(), panel_).GetValue(), 12);
}

class ControlValueTest : public ControlFixture {
  protected:
    void SetUp() override {
        ControlFixture::SetUp();
        // Sets '.' between thousands and ',' before decimals; the expected text "1,13" depends on
        // it.
        SetNumberSeparators('.', ',');
    }
    // The add message is a parameter because list boxes and combo boxes use different ones for the
    // same job. The items get the indexes 0, 1 and 2, and being in alphabetical order they would
    // keep them in a sorted list too. The id is fixed at 600, so a test should make only one such
    // list in its panel.
    win::HWND List(const char* className, win::DWORD style, win::UINT add) {
        const win::HWND list = Standard(className, 600, style, Rect{10, 10, 120, 80});
        for (const char* item : {"alpha", "beta", "gamma"}) {
            win::SendMessageA(list, add, 0, reinterpret_cast<win::LPARAM>(item));
        }
        return list;
    }
};

TEST_F(ControlValueTest, AnEditShowsValuesAsItsFormatDoesOrAsIntegers) {
    Edit(700, Rect{10, 10, 100, 22});
    Edit(701, Rect{10, 40, 100, 22});
    // Only field 701 is given a format, and this is in place before a value is set. Field 700
    // stays without one and takes the integer path.
    panel_->describe = [](InfoCtl& info) {
        if (info.id == 701) info.SetFormat("#6.2");
    };
    Control plain(panel_, 700);
    plain.SetValue(12.75, false);
    // 12.75 would round to 13, so "12" shows that the fraction is dropped.
    EXPECT_STREQ(plain.GetTitle(), "12");
    EXPECT_EQ(plain.GetValue(), 12);

    Control amount(panel_, 701);
    amount.SetValue(1.125, false);
    // 1.125 is exact in binary and so a true tie between 1,12 and 1,13; it goes up. The value is
    // then read back from the shown text, which is why GetValue gives 1.13 and the third decimal
    // is gone.
    EXPECT_STREQ(amount.GetTitle(), "1,13");
    EXPECT_DOUBLE_EQ(amount.GetValue(), 1.13);
    EXPECT_TRUE(panel_->notices.empty());  // the framework's own changes notify nothing
}

// What a button keeps depends on its style: 5 becomes 1 on a two-state box, while 2 survives on a
// three-state one.
TEST_F(ControlValueTest, ButtonsKeepACheckStateOfZeroToTwo) {
    const win::HWND box = Standard("Button", 610, win::BS_AUTOCHECKBOX, Rect{10, 10, 90, 20}, "a");
    const win::HWND three = Standard("Button", 611, win::BS_AUTO3STATE, Rect{10, 40, 90, 20}, "b");
    Control check(box, panel_);
    check.SetValue(5, false);
    EXPECT_EQ(check.GetValue(), 1);
    // The text of a check box is its state written as a digit, not its caption "a". Setting "0"
    // goes the same way back, and BM_GETCHECK confirms it on the window itself.
    EXPECT_EQ(check.GetText(), "1");
    check.SetText("0", false);
    EXPECT_EQ(win::SendMessageA(box, win::BM_GETCHECK, 0, 0), 0);
    Control(three, panel_).SetValue(2, false);
    EXPECT_EQ(Control(three, panel_).GetValue(), 2);

    const win::HWND framework = Button(612, Rect{10, 70, 90, 30}, "c");
    Control toggle(framework, panel_);
    // A negative value is not raised to 0: -3 reads back as 1, so it counts as pressed.
    toggle.SetValue(-3, false);
    EXPECT_EQ(toggle.GetValue(), 1);
}

TEST_F(ControlValueTest, ListsSelectByIndexAndByText) {
    List("ListBox", 0, win::LB_ADDSTRING);
    Control list(panel_, 600);
    // With nothing selected the value is -1 and the text empty, which keeps this state apart from
    // index 0.
    EXPECT_EQ(list.GetValue(), -1);
    EXPECT_EQ(list.GetText(), "");
    list.SetValue(2, false);
    EXPECT_EQ(list.GetText(), "gamma");
    EXPECT_EQ(list.GetTextLen(), 5);
    // With an index, GetText reads that item whatever is selected; here "gamma" is still the
    // selection.
    EXPECT_EQ(list.GetText(0), "alpha");
    list.SetText("beta", false);
    EXPECT_EQ(list.GetValue(), 1);
    EXPECT_TRUE(panel_->notices.empty());
    list.SetValue(0, true);
    // A notifying selection sends kChanging and also marks the list as pending validation. The
    // silent changes before it left no notice, so the list holds this one alone.
    EXPECT_EQ(panel_->notices, (std::vector<Notice>{{InfoCtl::kChanging, 600}}));
    EXPECT_EQ(panel_->PendingValidation(), win::GetDlgItem(panel_->SystemWindow(), 600));
}

TEST_F(ControlValueTest, ACombSelectsByPrefixAndShowsItsEditTextWithoutSelection) {
    const win::HWND combo = List("ComboBox", win::CBS_DROPDOWN, win::CB_ADDSTRING);
    Control box(combo, panel_);
    // "typed" is not among the items, so the text can come only from the edit part of the combo
    // box.
    win::SetWindowTextA(combo, "typed");
    EXPECT_EQ(box.GetText(), "typed");
    EXPECT_EQ(box.GetTextLen(), 5);
    // The prefix "ga" is enough to select "gamma" at index 2, and the text then shows the whole
    // item, not the prefix.
    box.SetText("ga", false);
    EXPECT_EQ(box.GetValue(), 2);
    EXPECT_EQ(box.GetText(), "gamma");
}

TEST_F(ControlValueTest, AScrollBarMovesItsThumbAndTellsTheWindowWhenAsked) {
    const win::HWND bar = Standard("ScrollBar", 620, win::SBS_HORZ, Rect{10, 10, 150, 16});
    // The thumb can move only within the range, so the range comes first; 30 and 45 both lie
    // inside 0 to 100.
    win::SetScrollRange(bar, win::SB_CTL, 0, 100, win::TRUE);
    Control scroll(bar, panel_);
    scroll.SetValue(30, false);
    EXPECT_EQ(scroll.GetValue(), 30);
    EXPECT_TRUE(panel_->scrolledTo.empty());
    scroll.SetValue(45, true);
    // One entry proves two things: the silent move to 30 was not reported, and the move to 45 was
    // reported once with its new position.
    EXPECT_EQ(panel_->scrolledTo, std::vector<int>{45});
}

TEST_F(ControlValueTest, AnEditTextChangeKeepsTheSelectionAndNotifiesOnlyWhenAsked) {
    const win::HWND edit = Edit(630, Rect{10, 10, 120, 22}, "abcdef");
    Control field(edit, panel_);
    field.SetSel(2, 4);
    // Replacing an edit's text would normally lose the selection, so SetText has to put 2 to 4
    // back afterwards.
    field.SetText("abcdefgh", false);
    int start = 0;
    int end = 0;
    field.GetSel(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 4);
    field.SetText("ab", false);
    field.GetSel(start, end);
    EXPECT_EQ(start, 2);
    // The new text has only two characters, so the end of the selection drops from 4 to 2 and
    // leaves a caret behind the last one.
    EXPECT_EQ(end, 2);
    EXPECT_TRUE(panel_->notices.empty());
    EXPECT_EQ(panel_->PendingValidation(), nullptr);

    field.SetText("ab", true);  // no real change
    EXPECT_TRUE(panel_->notices.empty());
    field.SetText("xyz", true);
    EXPECT_EQ(panel_->notices, (std::vector<Notice>{{InfoCtl::kChanged, 630}}));
    // A real change with notify set does two things, sending kChanged and leaving the field
    // pending; the silent changes above did neither.
    EXPECT_EQ(panel_->PendingValidation(), edit);
}

TEST_F(ControlValueTest, OperationsWithoutAControlWindowAreReported) {
    // Making a Control for an id that does not exist reports nothing by itself. Each of the three
    // calls below adds one message, and GetValue still returns 0. The count is asserted before the
    // messages are indexed.
    Control missing(panel_, 999);
    EXPECT_EQ(missing.GetValue(), 0);
    missing.SetText("x", false);
    missing.LimitText(3);
    ASSERT_EQ(errors_->Count(), 3);
    EXPECT_EQ(errors_->Boxes()[0].text, "Control::Val !hWnd");
    EXPECT_EQ(errors_->Boxes()[1].text, "Control::Set(char *) !hWnd");
    EXPECT_EQ(errors_->Boxes()[2].text, "Control::LimitText !hWnd");
}

TEST_F(ControlValueTest, HidingTheFocusedControlGivesTheFocusToTheWindow) {
    const win::HWND edit = Edit(640, Rect{10, 10, 120, 22});
    win::SetFocus(edit);
    Drain();
    EXPECT_EQ(panel_->FocusChild(), edit);
    // Hiding has to move the focus, or keystrokes would go on to a field nobody can see. The panel
    // also forgets the child, so FocusChild no longer names the hidden field.
    Control(edit, panel_).Show(win::SW_HIDE);
    EXPECT_EQ(win::GetFocus(), panel_->SystemWindow());
    EXPECT_EQ(panel_->FocusChild(), nullptr);
}

TEST_F(ControlValueTest, TheWindowsItemCallsGoThroughTheControl) {
    Edit(650, Rect{10, 10, 120, 22});
    // The last argument is the notify flag. KindsOf later holds a single kChanged, which belongs
    // to SetItemText with 1, so this call with 0 stayed silent.
    panel_->SetItemValue(650, 31, 0);
    EXPECT_EQ(panel_->GetItemText(650), "31");
    EXPECT_EQ(panel_->GetItemValue(650), 31);
    panel_->SetItemText(650, "4", 1);
    EXPECT_EQ(panel_->KindsOf(650), std::vector<int>{InfoCtl::kChanged});
}

}  // namespace
