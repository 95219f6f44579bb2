/*
 * Lays out small dialog scripts and compares the resulting boxes, pixel by pixel, with positions
 * worked out by hand. FixedMetrics gives the characters of a font one fixed width, so the numbers
 * do not depend on installed fonts. A LaidOutScript takes a script, the metrics and perhaps
 * options, and its layout is then read. Unless a script moves it, the cursor starts at x 12 and y
 * 8. The bounds test goes through parsing and measuring step by step instead, because it needs the
 * failing status.
 */
#include "ui/dialog_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "fixed_metrics.h"
#include "foundation/status_codes.h"

using namespace pw::ui;

namespace {

// The worked numbers below rely on 7 pixels a character and a text height of 16, so literals such
// as 14, 70 or 98 must change if these do.
constexpr int kChar = FixedMetrics::kBoxChar;
constexpr int kHeight = FixedMetrics::kBoxHeight;

// EXPECT_LT only records a failure and carries on, so the index is tested again and an empty box
// returned instead of reading past the end.
Box BoxOf(const DialogLayout& layout, int element) {
    EXPECT_LT(element, static_cast<int>(layout.Elements().size()));
    return element < static_cast<int>(layout.Elements().size()) ? layout.Elements()[element].box
                                                                : Box{};
}

// Words of four letters and one of five, blank-separated: 100 characters in all.
std::string HundredCharacters() {
    std::string text;
    // "wordy" has 5 characters and each of the 19 further " word" adds 5, which makes 5 + 95 =
    // 100.
    for (int i = 0; i < 20; ++i)
        text += i == 0 ? "wordy" : " word";
    return text;
}

class DialogLayoutTest : public ::testing::Test {
  protected:
    FixedMetrics metrics_;
    // No test names it, but it has to be there: with it the buttons get their captions, such as
    // "Help". The captions test at the end runs without it and sees the words of the script
    // instead.
    ButtonDictionary dictionary_;
};

TEST_F(DialogLayoutTest, CompletionMessageHasIconLeftTextAtTabStopAndOneCentredButton) {
    const LaidOutScript box(
        "{TIT:Congratulations!} {+0,6} {ICON_INFORMATION} {+8,+0} {SETTAB1} {TAB1} "
        "{STRM:You have solved the puzzle.} {lin} {+0,+14} {btns{OK}}",
        metrics_);
    const DialogLayout& layout = box.layout;
    ASSERT_EQ(layout.Elements().size(), 3u);
    EXPECT_STREQ(layout.Title(), "Congratulations!");
    // The icon at the left margin, 6 below the top; the tab stop right of it.
    EXPECT_EQ(BoxOf(layout, 0), (Box{12, 14, 32, 32}));
    // The icon ends at 12 + 32, the usual 4 follow and the script adds 8, giving 56. Only stop 1
    // is set; stop 0 was missing and is filled with the same value.
    EXPECT_EQ(layout.TabStops(), (std::vector<int>{56, 56}));
    // The text at tab stop 1, centred vertically in the icon's line.
    const Box text = BoxOf(layout, 1);
    EXPECT_EQ(text, (Box{56, 14 + (32 - kHeight) / 2, 27 * kChar, kHeight}));
    // Client: widest x + margin + 4 wide, the button line + 4 below it high.
    EXPECT_EQ(layout.ClientWidth(), text.End() + 12 + 4);
    EXPECT_EQ(layout.LineHeights(), (std::vector<int>{32, 28}));
    const Box button = BoxOf(layout, 2);
    EXPECT_EQ(button.y, 14 + 32 + 4 + 14);
    EXPECT_EQ(button.width, 86);
    EXPECT_EQ(button.height, 28);
    EXPECT_EQ(layout.ClientHeight(), button.y + 28 + 4 + 4);
    // The client is 56 + 189 + 16 = 261 wide, which leaves an odd 175 beside the 86 of the button.
    // Exact centring is impossible, so a difference of one pixel is allowed.
    EXPECT_LE(std::abs(2 * button.x + button.width - layout.ClientWidth()), 1);
    EXPECT_STREQ(layout.Elements()[2].text, "OK");
    EXPECT_TRUE(layout.Elements()[2].defaultButton);
    EXPECT_EQ(layout.FirstFocus(), kBoxOk);
    EXPECT_EQ(layout.Passes(), 2);
}

TEST_F(DialogLayoutTest, TextsAndIconsAdvanceByTheirWidthPlusFourAndLinesByTheTallest) {
    const LaidOutScript box("{STR:ab}{STR:abcd}{ICON_STOP}{STR:x}{lin}{STR:y}", metrics_);
    const DialogLayout& layout = box.layout;
    // The icon comes third, yet the two texts before it are centred on its height as well: 8 + (32
    // - 16) / 2 = 16. A line's final y positions are therefore known only once the whole line has
    // been measured.
    const int centred = 8 + (32 - kHeight) / 2;
    EXPECT_EQ(BoxOf(layout, 0), (Box{12, centred, 2 * kChar, kHeight}));
    EXPECT_EQ(BoxOf(layout, 1), (Box{12 + 14 + 4, centred, 4 * kChar, kHeight}));
    EXPECT_EQ(BoxOf(layout, 2), (Box{30 + 28 + 4, 8, 32, 32}));
    EXPECT_EQ(BoxOf(layout, 3), (Box{62 + 32 + 4, centred, kChar, kHeight}));
    // {lin}: y moves by the line height + 4, x returns to the margin.
    EXPECT_EQ(BoxOf(layout, 4), (Box{12, 8 + 32 + 4, kChar, kHeight}));
    EXPECT_EQ(layout.Elements()[4].line, 1);
    EXPECT_EQ(layout.ClientWidth(), 98 + kChar + 12 + 4);
    EXPECT_EQ(layout.ClientHeight(), 44 + kHeight + 4 + 4);
}

TEST_F(DialogLayoutTest, NumbersSetOrMoveTheCursor) {
    // A number without a sign places x, so 40 is counted from the edge of the box and not from the
    // margin, while 6 is added to the top margin of 8. Signed numbers move the cursor from where
    // the last element left it: 40 + 7 + 4 + 10 = 61. A single number leaves y alone.
    const LaidOutScript box("{40,6}{STR:a}{+10}{STR:b}{-20,+2}{STR:c}", metrics_);
    EXPECT_EQ(BoxOf(box.layout, 0), (Box{40, 14, kChar, kHeight}));
    EXPECT_EQ(BoxOf(box.layout, 1), (Box{40 + 7 + 4 + 10, 14, kChar, kHeight}));
    EXPECT_EQ(BoxOf(box.layout, 2), (Box{61 + 7 + 4 - 20, 16, kChar, kHeight}));
}

TEST_F(DialogLayoutTest, TabStopsFillMissingOnesAndUndefinedOnesAreIgnored) {
    const LaidOutScript box(
        "{+30}{SETTAB2}{+50}{SETTAB0}{TAB2}{STR:a}{TAB1}{STR:b}{TAB0}{STR:c}{TAB7}{STR:d}",
        metrics_);
    // Setting stop 2 at x 42 also fills the missing stops 0 and 1 with 42. Stop 0 is then set
    // again at 92 and changes alone.
    EXPECT_EQ(box.layout.TabStops(), (std::vector<int>{92, 42, 42}));
    EXPECT_EQ(BoxOf(box.layout, 0).x, 42);
    EXPECT_EQ(BoxOf(box.layout, 1).x, 42);
    EXPECT_EQ(BoxOf(box.layout, 2).x, 92);
    // Stop 7 was not set, so {TAB7} leaves the cursor where the text before it ended, at 92 + 7 +
    // 4 = 103.
    EXPECT_EQ(BoxOf(box.layout, 3).x, 92 + 7 + 4);
}

TEST_F(DialogLayoutTest, CentredTextsAreCentredBetweenTheirXAndTheRightMargin) {
    const LaidOutScript box("{center}{STR:ab}{lin}{center-}{STR:abcdefghij}", metrics_);
    ASSERT_EQ(box.layout.ClientWidth(), 12 + 70 + 12 + 4);
    // Centring needs the final width, which the longer second text decides: 12 + 70 + 16 = 98.
    // Between the margins there are 74 pixels, the text takes 14, and half of the remaining 60
    // puts it at 42.
    EXPECT_EQ(BoxOf(box.layout, 0).x, 12 + (98 - 24 - 14) / 2);
    EXPECT_TRUE(box.layout.Elements()[0].centred);
    EXPECT_EQ(BoxOf(box.layout, 1).x, 12);
    EXPECT_FALSE(box.layout.Elements()[1].centred);

    const LaidOutScript byOption("{STR:ab}{lin}{STR:abcdefghij}", metrics_,
                                 LayoutOptions{.centredTexts = true});
    EXPECT_EQ(BoxOf(byOption.layout, 0).x, 42);
    // Even the widest text moves by 2, because the client keeps 4 pixels more than the two margins
    // need.
    EXPECT_EQ(BoxOf(byOption.layout, 1).x, 12 + (74 - 70) / 2);
}

TEST_F(DialogLayoutTest, ThinTextsUseTheThinFont) {
    const LaidOutScript box("{thin}{STR:abc}{thin-}{STR:abc}", metrics_);
    const LayoutElement& thin = box.layout.Elements()[0];
    EXPECT_EQ(thin.font, TextFont::kThin);
    // Thin characters are 6 wide and 14 high here, so the text sits 1 pixel lower to be centred in
    // the line of 16 that the normal text makes.
    EXPECT_EQ(thin.box, (Box{12, 8 + 1, 18, 14}));
    EXPECT_EQ(box.layout.Elements()[1].font, TextFont::kBox);
    EXPECT_EQ(BoxOf(box.layout, 1), (Box{12 + 18 + 4, 8, 21, kHeight}));
    const LaidOutScript byOption("{STR:abc}", metrics_, LayoutOptions{.thinTexts = true});
    EXPECT_EQ(byOption.layout.Elements()[0].font, TextFont::kThin);
}

// Five eighths of 900 is 562 after rounding down, room for 62 characters. Words end at multiples
// of 5, so the first line takes 60 characters, or 540 pixels, and the second the other 39.
TEST_F(DialogLayoutTest, WideMultiLineTextsWrapToFiveEighthsOfTheirWidth) {
    const FixedMetrics nine(9);
    const std::string text = HundredCharacters();
    ASSERT_EQ(nine.TextExtent(text.c_str(), 100, TextFont::kBox).width, 900);
    const LaidOutScript wrapped("{STRM:" + text + "}", nine);
    const LayoutElement& element = wrapped.layout.Elements()[0];
    ASSERT_EQ(element.lines.size(), 2u);
    EXPECT_LE(element.box.width, 562);
    EXPECT_GT(element.box.width, 562 - 5 * 9);  // within one word of the width
    EXPECT_EQ(element.box.height, 2 * kHeight);
    EXPECT_EQ(element.lines[0].start, 0);
    // The blank at the break belongs to neither line, hence the + 1 here and in the sum below.
    EXPECT_EQ(element.lines[1].start, element.lines[0].count + 1);
    EXPECT_EQ(element.lines[0].count + 1 + element.lines[1].count, 100);

    // The same text as {STR} stays on one line at its full 900 pixels; only {STRM} wraps.
    const LaidOutScript oneLine("{STR:" + text + "}", nine);
    EXPECT_EQ(oneLine.layout.Elements()[0].box.width, 900);
}

TEST_F(DialogLayoutTest, TextsWiderThanTwentyLinesHighWrapToo) {
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += "abcd ";  // 350 pixels: above 20 x 16
    const LaidOutScript wrapped("{STRM:" + text + "}", metrics_);
    const LayoutElement& element = wrapped.layout.Elements()[0];
    ASSERT_EQ(element.lines.size(), 2u);
    // 350 * 5 / 8 is 218, room for 31 characters. Six words with their blanks take 29, and a
    // seventh would need 34.
    EXPECT_EQ(element.lines[0], (TextLine{0, 29, 29 * kChar}));  // six words within 218
    EXPECT_EQ(element.box.width, 29 * kChar);

    // 42 characters make 294 pixels, below the limit of 320, so the text is left whole although it
    // has a blank to break at.
    const LaidOutScript narrow("{STRM:" + std::string(40, 'x') + " y}", metrics_);
    EXPECT_EQ(narrow.layout.Elements()[0].lines.size(), 1u);  // 294 pixels
    // A line break in the text counts whatever the width; the box is then as wide as the longer
    // line and two lines high.
    const LaidOutScript breaks("{STRM:ab\r\ncdef}", metrics_);
    EXPECT_EQ(breaks.layout.Elements()[0].box, (Box{12, 8, 4 * kChar, 2 * kHeight}));
}

// A number after inp is a width in pixels, while other text is measured and gets 8 added. Empty
// captions are measured as if they held two characters, so the control does not shrink to nothing.
// An explicit /sy replaces the natural height.
TEST_F(DialogLayoutTest, FreeFormControlsTakeTheirNaturalSizeAndAdvanceWithoutGap) {
    const LaidOutScript box(
        "{inp:120}{inp:abc}{inp:}{static:Name}{static:}{check:Yes}{button:Go}"
        "{button:Long caption}{inp:50,/sy:40}",
        metrics_);
    struct Expected {
        ControlKind kind;
        int width;
        int height;
    };
    const Expected expected[] = {
        {ControlKind::kInput, 120, kHeight + 6},
        {ControlKind::kInput, 3 * kChar + 8, kHeight + 6},
        {ControlKind::kInput, 2 * kChar + 8, kHeight + 6},  // "Aj"
        {ControlKind::kStatic, 4 * kChar, kHeight},
        {ControlKind::kStatic, 2 * kChar, kHeight},  // "Mj"
        {ControlKind::kCheck, 4 + 13 + 1 + 3 * kChar + 4, 20},
        {ControlKind::kButton, 8 + 2 * kChar + 4, kHeight + 8},
        // 12 characters wrap at the width of 10: "Long" / "caption".
        {ControlKind::kButton, 8 + 7 * kChar + 4, 2 * kHeight + 8},
        {ControlKind::kInput, 50, 40},
    };
    const auto& elements = box.layout.Elements();
    ASSERT_EQ(elements.size(), std::size(expected));
    // Follows the expected left edge: each control starts exactly where the one before it ends,
    // without the 4 pixels that texts and icons leave.
    int x = 12;
    for (size_t i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(elements[i].kind, ElementKind::kControl) << i;
        EXPECT_EQ(elements[i].control, expected[i].kind) << i;
        EXPECT_EQ(elements[i].id, 1000 + static_cast<int>(i)) << i;
        // The y is 8 throughout although the heights differ, so free-form controls keep to the top
        // of the line and are not centred in it as texts are.
        EXPECT_EQ(elements[i].box, (Box{x, 8, expected[i].width, expected[i].height})) << i;
        x += expected[i].width;
    }
    EXPECT_EQ(elements[7].lines.size(), 2u);
    EXPECT_EQ(box.layout.LineHeights(), (std::vector<int>{2 * kHeight + 8}));
    EXPECT_EQ(box.layout.FirstFocus(), 1000);
}

TEST_F(DialogLayoutTest, FirstFocusIsTheFirstInputControlElseTheFirstDefaultButton) {
    EXPECT_EQ(LaidOutScript("{static:Hi}{btns{CANCEL}{YES}{NO}}", metrics_).layout.FirstFocus(),
              kBoxYes);
    // The order in the script decides: the default button comes before the input field here and
    // gets the focus. CANCEL is no default button, so the row above starts at YES and the row with
    // CANCEL alone gives 0.
    EXPECT_EQ(LaidOutScript("{btns{OK}}{lin}{inp:a}", metrics_).layout.FirstFocus(), kBoxOk);
    // Static controls use up an id but take no focus, so the check box with 1001 is chosen.
    EXPECT_EQ(LaidOutScript("{static:a}{check:b}", metrics_).layout.FirstFocus(), 1001);
    EXPECT_EQ(LaidOutScript("{STR:a}{btns{CANCEL}}", metrics_).layout.FirstFocus(), 0);
}

TEST_F(DialogLayoutTest, ButtonRowIsMeasuredWithGapsOfFourAndSpreadOverTheWidth) {
    const LaidOutScript pair("{btns{OK}{CANCEL}}", metrics_);
    // Pass 0 made the box as wide as the row: 86 + 4 + 86.
    ASSERT_EQ(pair.layout.ClientWidth(), 12 + 176 + 12 + 4);
    // The 8 pixels left over widen the gap.
    EXPECT_EQ(BoxOf(pair.layout, 0), (Box{12, 8, 86, 28}));
    EXPECT_EQ(BoxOf(pair.layout, 1), (Box{12 + 86 + 8, 8, 86, 28}));
    EXPECT_TRUE(pair.layout.Elements()[0].defaultButton);
    EXPECT_FALSE(pair.layout.Elements()[1].defaultButton);

    const LaidOutScript wide("{STR:" + std::string(60, 'x') + "}{lin}{btns{YES}{NO}{CANCEL}}",
                             metrics_);
    ASSERT_EQ(wide.layout.ClientWidth(), 12 + 420 + 12 + 4);
    // A = 448 - 12 - 12 = 424, S = 258: the gap is at most 16, the row centred.
    const int start = 12 + (424 - 2 * 16 - 258) / 2;
    EXPECT_EQ(BoxOf(wide.layout, 1).x, start);
    EXPECT_EQ(BoxOf(wide.layout, 2).x, start + 86 + 16);
    EXPECT_EQ(BoxOf(wide.layout, 3).x, start + 2 * (86 + 16));
    // The free space left of the row equals that on its right, both measured from the margins.
    EXPECT_EQ(BoxOf(wide.layout, 1).x - 12,
              wide.layout.ClientWidth() - 12 - BoxOf(wide.layout, 3).End());
}

TEST_F(DialogLayoutTest, ButtonsWiderThanTheMinimumKeepTheirCaptionWidth) {
    // With characters 20 wide, "OK" needs 8 + 40 + 4 = 52 and is raised to the minimum of 86,
    // while "Cancel" needs 132 and keeps it.
    const FixedMetrics wide(20);
    const LaidOutScript box("{btns{OK}{CANCEL}}", wide);
    EXPECT_EQ(BoxOf(box.layout, 0).width, 86);
    EXPECT_EQ(BoxOf(box.layout, 1).width, 8 + 6 * 20 + 4);
}

TEST_F(DialogLayoutTest, HelpContextAddsHelpToEveryButtonRowOnce) {
    const LayoutOptions help{.helpContext = 200};
    const LaidOutScript added("{btns{OK}}", metrics_, help);
    ASSERT_EQ(added.layout.Elements().size(), 2u);
    EXPECT_EQ(added.layout.Elements()[1].id, kBoxHelp);
    EXPECT_STREQ(added.layout.Elements()[1].text, "Help");
    // This row already has a HELP button, so none is added and the count stays at 2.
    EXPECT_EQ(LaidOutScript("{btns{HELP}{OK}}", metrics_, help).layout.Elements().size(), 2u);
    EXPECT_EQ(LaidOutScript("{btns{OK}}", metrics_).layout.Elements().size(), 1u);
}

TEST_F(DialogLayoutTest, CentreControlsCentresTheLinesControlsInTheBox) {
    // {centerctls} stands after the controls but moves the whole line, those before it included.
    // The long text in the next line only makes the box wide and stays at the margin.
    const LaidOutScript box(
        "{static:Name}{inp:100}{centerctls}{lin}{STR:" + std::string(40, 'x') + "}", metrics_);
    ASSERT_EQ(box.layout.ClientWidth(), 12 + 280 + 12 + 4);
    // Here the controls are 4 apart, so the group is 28 + 4 + 100 = 132 wide and starts at (308 -
    // 132) / 2 = 88.
    const int start = (308 - (28 + 4 + 100)) / 2;
    EXPECT_EQ(BoxOf(box.layout, 0).x, start);
    EXPECT_EQ(BoxOf(box.layout, 1).x, start + 28 + 4);
    EXPECT_EQ(BoxOf(box.layout, 2).x, 12);
}

TEST_F(DialogLayoutTest, EmptyScriptMakesTheSmallestBox) {
    const LaidOutScript box("", metrics_);
    // With no element the widest x is 0, not the starting 12, so only the right margin and the
    // extra 4 remain. The height is the top margin of 8 plus 4.
    EXPECT_EQ(box.layout.ClientWidth(), 16);
    EXPECT_EQ(box.layout.ClientHeight(), 12);
    EXPECT_TRUE(box.layout.Elements().empty());
}

TEST(DialogLayoutBounds, BoxesBeyondSixteenBitCoordinatesAreRefused) {
    const FixedMetrics metrics;
    // The first script starts the text at the largest 16-bit value and ends beyond it. In the
    // second, 30000 would still fit once but not twice. The third goes left: 12 - 32767 is still
    // in range, and the further -20 passes -32768.
    for (const char* text :
         {"{32767}{STR:bb}", "{0,30000}{0,30000}{STR:a}", "{-32767}{-20}{STR:a}"}) {
        DialogScript script;
        // The scripts are well formed, so parsing has to succeed; the size is found out and
        // refused only by Measure.
        ASSERT_TRUE(ParseDialogScript(text, script).Ok()) << text;
        DialogLayout layout(script, metrics);
        Status status = layout.Measure();
        ASSERT_EQ(status.Code(), kStatusBadScript) << text;
        EXPECT_NE(std::string(status.Text()).find("the box would be"), std::string::npos);
    }
}

TEST(DialogLayoutCaptions, WithoutDictionaryButtonsShowTheirWordAndControlsTheirId) {
    const FixedMetrics metrics;
    const LaidOutScript box("{btns{Ok}{CANCEL}}{lin}{button:,/about}", metrics);
    // The word is shown in the letter case of the script, "Ok" and not "OK", although case does
    // not matter for recognising the button.
    EXPECT_STREQ(box.layout.Elements()[0].text, "Ok");
    EXPECT_STREQ(box.layout.Elements()[1].text, "CANCEL");
    // /about gives the control a fixed id in place of the numbers counted up from 1000.
    EXPECT_EQ(box.layout.Elements()[2].id, kBoxAbout);
}

}  // namespace
