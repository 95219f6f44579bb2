/*
 * Checks the script that describes a message box, from the flags it is built from to the answer
 * the box gives. BuildMessageScript's output is compared as text, then parsed or laid out with
 * fixed metrics, so that no real fonts are involved. The last tests follow a command through the
 * layout: ResolveBoxCommand decides whether it closes the box and with which id, and BoxResult
 * turns that id into the caller's answer.
 */
#include "ui/message_script.h"

#include <gtest/gtest.h>

#include <string>

#include "fixed_metrics.h"

using namespace pw::ui;

namespace {

TEST(MessageScript, ButtonSetsAndIconsFollowTheFlags) {
    struct Case {
        unsigned flags;
        const char* script;
    };
    // An icon adds its own item, a gap and a tab stop ahead of the text, and a box without one has
    // none of these. The rest of the script is the same in each row apart from the button list.
    const Case cases[] = {
        {win::MB_OK, "{TIT:T}{+0,6}{STRM:Go on?}{LIN}{TAB0}{+0,+16}{btns{OK}}"},
        {win::MB_OKCANCEL | win::MB_ICONQUESTION,
         "{TIT:T}{+0,6}{ICON_QUESTION}{+8,+0}{SETTAB1}{TAB1}{STRM:Go on?}{LIN}{TAB0}{+0,+16}"
         "{btns{OK}{CANCEL}}"},
        {win::MB_ABORTRETRYIGNORE | win::MB_ICONHAND,
         "{TIT:T}{+0,6}{ICON_STOP}{+8,+0}{SETTAB1}{TAB1}{STRM:Go on?}{LIN}{TAB0}{+0,+16}"
         "{btns{ABORT}{RETRY}{IGNORE}}"},
        {win::MB_YESNOCANCEL | win::MB_ICONEXCLAMATION,
         "{TIT:T}{+0,6}{ICON_EXCLAMATION}{+8,+0}{SETTAB1}{TAB1}{STRM:Go on?}{LIN}{TAB0}"
         "{+0,+16}{btns{YES}{NO}{CANCEL}}"},
        {win::MB_YESNO | win::MB_ICONINFORMATION,
         "{TIT:T}{+0,6}{ICON_INFORMATION}{+8,+0}{SETTAB1}{TAB1}{STRM:Go on?}{LIN}{TAB0}"
         "{+0,+16}{btns{YES}{NO}}"},
        {win::MB_RETRYCANCEL, "{TIT:T}{+0,6}{STRM:Go on?}{LIN}{TAB0}{+0,+16}{btns{RETRY}{CANCEL}}"},
        // Sets the button row does not know fall back to OK; top-most is not the script's.
        {0x0009 | kMessageTopMost, "{TIT:T}{+0,6}{STRM:Go on?}{LIN}{TAB0}{+0,+16}{btns{OK}}"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(BuildMessageScript("Go on?", "T", c.flags), c.script) << c.flags;
    }
}

TEST(MessageScript, ExtraScriptGoesAfterTheButtonsOrBeforeThemWithALeadingMark) {
    // Without a mark the extra script follows the button row. A leading '<' puts it ahead of the
    // buttons and does not appear in the result itself.
    EXPECT_STREQ(BuildMessageScript("x", "T", 0, "{lin}{inp:40}"),
                 "{TIT:T}{+0,6}{STRM:x}{LIN}{TAB0}{+0,+16}{btns{OK}}{lin}{inp:40}");
    EXPECT_STREQ(BuildMessageScript("x", "T", 0, "<{check:Again}{lin}"),
                 "{TIT:T}{+0,6}{STRM:x}{LIN}{TAB0}{+0,+16}{check:Again}{lin}{btns{OK}}");
}

TEST(MessageScript, EveryFlagCombinationGivesASoundBox) {
    const FixedMetrics metrics;
    ButtonDictionary dictionary;
    // Covers the 16 values of the low four bits, which choose the buttons, with the 8 values of
    // the three bits above them, which choose the icon. That takes in values that have no named
    // constant.
    for (unsigned flags = 0; flags <= 0x7F; ++flags) {
        const VString script = BuildMessageScript("Something happened.", "Title", flags);
        const LaidOutScript box(script.c_str(), metrics);
        // A sound box has at least its text and one button.
        EXPECT_GE(box.layout.Elements().size(), 2u) << script.c_str();
    }
}

TEST(MessageScript, BracesInTheTextCannotBreakTheScript) {
    // Braces without a partner become parentheses, while matched pairs stay, nested ones included.
    // In "}{" the numbers agree but the order does not, so both are replaced.
    EXPECT_STREQ(ScriptSafeText("a } b { c"), "a ) b ( c");
    EXPECT_STREQ(ScriptSafeText("keep {this} {and {that}}"), "keep {this} {and {that}}");
    EXPECT_STREQ(ScriptSafeText("}{"), ")(");
    EXPECT_STREQ(ScriptSafeText(nullptr), "");
    const FixedMetrics metrics;
    const VString script = BuildMessageScript("C:\\odd}name{.puz", "{Title", 0);
    const LaidOutScript box(script.c_str(), metrics);
    // The title and the text are made safe separately: the title's lone opening brace is not
    // paired with a brace from the text.
    EXPECT_STREQ(box.layout.Title(), "(Title");
    EXPECT_STREQ(box.layout.Elements()[0].text, "C:\\odd)name(.puz");
}

TEST(MessageScript, TextTooLongForAScriptIsShortened) {
    // Far more than a script may hold, and the title below is too long as well, so both must be
    // cut for the script to fit.
    const std::string text(70000, 'x');
    const VString script = BuildMessageScript(text.c_str(), std::string(5000, 't').c_str(), 0);
    EXPECT_LE(script.Length(), kMaxScriptLength);
    DialogScript parsed;
    Status status = ParseDialogScript(script, parsed);
    // The items below may be read only if the shortened script still parses.
    ASSERT_TRUE(status.Ok()) << status.Text();
    ASSERT_EQ(parsed.items[0].kind, ScriptItemKind::kTitle);
    EXPECT_EQ(parsed.items[0].text.Length(), 1024);
    // Item 0 is the title, item 1 the {+0,6} move and item 2 the text.
    const VString& shown = parsed.items[2].text;
    // The last four characters show that the dots follow directly on the text that was kept.
    EXPECT_EQ(std::string(shown).substr(shown.Length() - 4), "x...");
}

// What Enter (1), Escape (2) and the close box (13) give in boxes of each button set.
TEST(MessageScript, EnterEscapeAndCloseResults) {
    const FixedMetrics metrics;
    for (const ButtonSetAnswers& c : kButtonSetAnswers) {
        const LaidOutScript box(BuildMessageScript("Sure?", "T", c.flags).c_str(), metrics);
        const BoxCommand enter = ResolveBoxCommand(kBoxOk, box.layout);
        const BoxCommand escape = ResolveBoxCommand(kBoxCancel, box.layout);
        const BoxCommand close = ResolveBoxCommand(kBoxCloseWindow, box.layout);
        // Each button set must give a closing answer to all three commands, including sets without
        // a cancel button.
        ASSERT_TRUE(enter.closes && escape.closes && close.closes) << c.flags;
        EXPECT_EQ(BoxResult(enter.id), c.enter) << c.flags;
        EXPECT_EQ(BoxResult(escape.id), c.escape) << c.flags;
        // The close box must answer as Escape does, hence the same expected value.
        EXPECT_EQ(BoxResult(close.id), c.escape) << c.flags;
    }
}

TEST(MessageScript, ButtonsCloseWithTheirIdsButCheckBoxesFieldsAndLabelsDoNot) {
    const FixedMetrics metrics;
    const LaidOutScript box(
        "{check:Again}{button:Go}{button:Info,about}{inp:40}{static:L}{lin}{btns{YES}{NO}}",
        metrics);
    // Numbered controls count from 1000 in script order: the check box is 1000, Go 1001, the field
    // 1002 and the label 1003. Info names its own command and is reached through kBoxAbout.
    EXPECT_FALSE(ResolveBoxCommand(1000, box.layout).closes);
    EXPECT_FALSE(ResolveBoxCommand(1002, box.layout).closes);
    EXPECT_FALSE(ResolveBoxCommand(1003, box.layout).closes);
    const BoxCommand go = ResolveBoxCommand(1001, box.layout);
    EXPECT_TRUE(go.closes);
    EXPECT_EQ(BoxResult(go.id), 1001);
    EXPECT_EQ(BoxResult(ResolveBoxCommand(kBoxAbout, box.layout).id), kBoxAbout);
    // A standard button is translated to the system's id, whereas Go above keeps its number.
    EXPECT_EQ(BoxResult(ResolveBoxCommand(kBoxYes, box.layout).id), win::IDYES);
    // Help comes back as itself although the script has no such button.
    EXPECT_EQ(BoxResult(ResolveBoxCommand(kBoxHelp, box.layout).id), kBoxHelp);
}

}  // namespace
