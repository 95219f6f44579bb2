/*
 * Feeds small scripts to ParseDialogScript and checks the items, control numbers or fault messages
 * that come back. Tests of sound input go through Parsed, or through OnlyItem when the script must
 * yield exactly one item; tests of faulty input call the parser directly and look at its Status.
 * Most cases sit in tables whose loops print the script text on a mismatch, so a failing row can
 * be found. The parser needs a dictionary only where a script names a text by number, and that
 * test installs one first.
 */
#include "ui/dialog_script.h"

#include <gtest/gtest.h>

#include <string>

#include "fixed_metrics.h"
#include "foundation/status_codes.h"

using namespace pw::ui;

namespace {

// Parses a script that must be sound.
DialogScript Parsed(const std::string& text) {
    // A failure is recorded but does not end the test, since gtest's ASSERT macros cannot be used
    // in a function that returns a value. Callers therefore check the item count before they
    // index.
    DialogScript script;
    Status status = ParseDialogScript(text.c_str(), script);
    EXPECT_TRUE(status.Ok()) << text << ": " << status.Text();
    return script;
}

// Returns a copy of the item while the script it came from is destroyed, so an item's text must
// not depend on the script's lifetime. With no items a default one is returned, which keeps the
// caller from indexing an empty vector after the count has already failed.
ScriptItem OnlyItem(const std::string& text) {
    DialogScript script = Parsed(text);
    EXPECT_EQ(script.items.size(), 1u) << text;
    return script.items.empty() ? ScriptItem{} : script.items[0];
}

TEST(DialogScript, CursorAndFlagItems) {
    struct Case {
        const char* text;
        ScriptItemKind kind;
        int number;
        bool on;
    };
    // A trailing "-" turns on to false, as in {center-}; without it on is true, even for items
    // that have no off form. Items without a number report 0, and a number may follow its word
    // directly or after a blank.
    const Case cases[] = {
        {"{SETTAB1}", ScriptItemKind::kSetTab, 1, true},
        {"{settab 3}", ScriptItemKind::kSetTab, 3, true},
        {"{TAB0}", ScriptItemKind::kTab, 0, true},
        {"{tab 12}", ScriptItemKind::kTab, 12, true},
        {"{CENTER}", ScriptItemKind::kCentre, 0, true},
        {"{center-}", ScriptItemKind::kCentre, 0, false},
        {"{THIN}", ScriptItemKind::kThin, 0, true},
        {"{Thin-}", ScriptItemKind::kThin, 0, false},
        {"{LIN}", ScriptItemKind::kNewLine, 0, true},
        {"{lin}", ScriptItemKind::kNewLine, 0, true},
        {"{CenterCtls}", ScriptItemKind::kCentreControls, 0, true},
    };
    for (const Case& c : cases) {
        const ScriptItem item = OnlyItem(c.text);
        EXPECT_EQ(item.kind, c.kind) << c.text;
        EXPECT_EQ(item.number, c.number) << c.text;
        EXPECT_EQ(item.on, c.on) << c.text;
    }
}

TEST(DialogScript, Moves) {
    struct Case {
        const char* text;
        bool relative;
        int dx;
        int dy;
    };
    // A sign on the first number makes the move relative: {40,6} goes to 40,6 while {+0,6} goes 6
    // down from where the cursor is. The second number needs no sign of its own, and when it is
    // left out dy is 0. Blanks around the numbers are ignored.
    const Case cases[] = {
        {"{40}", false, 40, 0},     {"{40,6}", false, 40, 6},  {"{+0,6}", true, 0, 6},
        {"{+8,+0}", true, 8, 0},    {"{+0,+16}", true, 0, 16}, {"{-5,-2}", true, -5, -2},
        {"{ +3 , 4 }", true, 3, 4},
    };
    for (const Case& c : cases) {
        const ScriptItem item = OnlyItem(c.text);
        EXPECT_EQ(item.kind, ScriptItemKind::kMove) << c.text;
        EXPECT_EQ(item.relativeX, c.relative) << c.text;
        EXPECT_EQ(item.dx, c.dx) << c.text;
        EXPECT_EQ(item.dy, c.dy) << c.text;
    }
}

// The closing brace is found by nesting, so {you} stays part of the text. The blank before the
// last brace survives too, unlike the blanks between items.
TEST(DialogScript, TextsKeepInnerBracesAndTheirOwnBlanks) {
    ScriptItem item = OnlyItem("{STR:Hello {you} there }");
    EXPECT_EQ(item.kind, ScriptItemKind::kText);
    EXPECT_STREQ(item.text, "Hello {you} there ");
    item = OnlyItem("{strm:Two\nlines}");
    EXPECT_EQ(item.kind, ScriptItemKind::kMultiText);
    EXPECT_STREQ(item.text, "Two\nlines");
    item = OnlyItem("{TIT:Question}");
    EXPECT_EQ(item.kind, ScriptItemKind::kTitle);
    EXPECT_STREQ(item.text, "Question");
}

TEST(DialogScript, DictionaryTextsAndTheirFallback) {
    // Must be installed before the parse, because the number is looked up in the process
    // dictionary. The fixture holds "1 10 = Pause" and nothing for 4242, which therefore comes
    // back as "#1,4242". That second script also shows that a missing ")" is tolerated.
    ButtonDictionary dictionary;
    ScriptItem item = OnlyItem("{IDS(10)}");
    EXPECT_EQ(item.kind, ScriptItemKind::kText);
    EXPECT_STREQ(item.text, "Pause");
    item = OnlyItem("{ids(4242}");
    EXPECT_STREQ(item.text, "#1,4242");
}

TEST(DialogScript, Icons) {
    const std::pair<const char*, ScriptIcon> cases[] = {
        {"{ICON_STOP}", ScriptIcon::kStop},
        {"{ICON_QUESTION}", ScriptIcon::kQuestion},
        {"{icon_exclamation}", ScriptIcon::kExclamation},
        {"{ICON_INFORMATION}", ScriptIcon::kInformation},
    };
    for (const auto& [text, icon] : cases) {
        const ScriptItem item = OnlyItem(text);
        EXPECT_EQ(item.kind, ScriptItemKind::kIcon) << text;
        EXPECT_EQ(item.icon, icon) << text;
    }
}

TEST(DialogScript, ButtonRowKeepsItsWordsInOrder) {
    // The blank between {YES} and {no} has no effect. Ids are found without regard to case, while
    // word keeps the spelling of the script, hence "no" in small letters.
    const ScriptItem item = OnlyItem("{btns{YES} {no}{Cancel}{HELP}}");
    EXPECT_EQ(item.kind, ScriptItemKind::kButtonRow);
    // Stops the test here if the count is wrong, as the lines below index up to 3.
    ASSERT_EQ(item.buttons.size(), 4u);
    EXPECT_EQ(item.buttons[0].id, kBoxYes);
    EXPECT_EQ(item.buttons[1].id, kBoxNo);
    EXPECT_EQ(item.buttons[2].id, kBoxCancel);
    EXPECT_EQ(item.buttons[3].id, kBoxHelp);
    EXPECT_STREQ(item.buttons[1].word, "no");
    EXPECT_TRUE(OnlyItem("{btns}").buttons.empty());
}

// Numbers are handed out in script order, and ok, cancel and about take their box ids without
// using one up. Of the seven controls the first input gets 1000, the check 1001, the static 1002
// and the last input 1003, so freeControlCount ends at 4. The role word is accepted with a slash
// (/ok) or without (about).
TEST(DialogScript, FreeFormControlsAreNumberedFrom1000ExceptOkCancelAbout) {
    const DialogScript script = Parsed(
        "{inp:120,/limittext:20/ini:a//b/sy:30}{check:Remember me}{button:Go,/ok}"
        "{static:Name:}{button:Info,about}{button:Stop,/cancel}{inp:text}");
    ASSERT_EQ(script.items.size(), 7u);
    const ControlRequest& input = script.items[0].control;
    EXPECT_EQ(input.kind, ControlKind::kInput);
    EXPECT_EQ(input.id, 1000);
    EXPECT_EQ(input.width, 120);
    EXPECT_EQ(input.limitText, 20);
    EXPECT_EQ(input.height, 30);
    // A doubled slash stands for one literal slash, since a single one starts the next field:
    // "a//b" gives "a/b".
    EXPECT_STREQ(input.caption, "a/b");
    EXPECT_EQ(script.items[1].control.kind, ControlKind::kCheck);
    EXPECT_EQ(script.items[1].control.id, 1001);
    EXPECT_STREQ(script.items[1].control.caption, "Remember me");
    EXPECT_EQ(script.items[2].control.kind, ControlKind::kButton);
    EXPECT_EQ(script.items[2].control.id, kBoxOk);
    EXPECT_EQ(script.items[3].control.kind, ControlKind::kStatic);
    EXPECT_EQ(script.items[3].control.id, 1002);
    EXPECT_STREQ(script.items[3].control.caption, "Name:");
    EXPECT_EQ(script.items[4].control.id, kBoxAbout);
    EXPECT_EQ(script.items[5].control.id, kBoxCancel);
    EXPECT_EQ(script.items[6].control.id, 1003);
    // A first field that is not a number becomes the caption, and the width stays 0.
    EXPECT_EQ(script.items[6].control.width, 0);
    EXPECT_STREQ(script.items[6].control.caption, "text");
    EXPECT_EQ(script.freeControlCount, 4);
}

TEST(DialogScript, BlanksBetweenItemsAreTrimmedAndCaseIsIgnored) {
    const DialogScript script = Parsed("  {TIT:T}\t {LIN}\n{Lin}  {+0,6} ");
    ASSERT_EQ(script.items.size(), 4u);
    EXPECT_EQ(script.items[1].kind, ScriptItemKind::kNewLine);
    EXPECT_EQ(script.items[2].kind, ScriptItemKind::kNewLine);
    // Offsets count from the start of the whole text, blanks included: two blanks, {TIT:T} at 2,
    // {LIN} at 11, {Lin} at 17, then two blanks put this item at 24.
    EXPECT_EQ(script.items[3].offset, 24);
    EXPECT_TRUE(Parsed("").items.empty());
    DialogScript none;
    // A null script counts as an empty one and not as a fault.
    EXPECT_TRUE(ParseDialogScript(nullptr, none).Ok());
}

TEST(DialogScript, FaultsAreReportedWithTheirPlace) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Positions count from 0 and name the start of the faulty part: after {LIN}, five characters
    // long, the next one is at 5, and in {btns{OK}{MAYBE}} the unknown word starts at 9. The
    // quoted part runs on to the end of the script, so it can include later items or the row's own
    // brace. Rows without a quote check only the beginning of the message.
    const Case cases[] = {
        {"{LIN}stray{LIN}", "text outside braces at 5: \"stray{LIN}\""},
        {"{LIN}{STR:open", "\"{\" never closed at 5"},
        {"{LIN}}", "\"}\" without \"{\" at 5"},
        {"{FOO}", "unknown or malformed item at 0: \"{FOO}\""},
        {"{ICON_SMILE}", "unknown or malformed item at 0"},
        {"{centre}", "unknown or malformed item at 0"},
        {"{LINE}", "unknown or malformed item at 0"},
        {"{SETTAB}", "unknown or malformed item at 0"},
        {"{SETTAB32}", "unknown or malformed item at 0"},
        {"{12,x}", "unknown or malformed item at 0"},
        {"{99999}", "unknown or malformed item at 0"},
        {"{IDS(x)}", "unknown or malformed item at 0"},
        {"{btns{OK}{MAYBE}}", "unknown button word at 9: \"{MAYBE}}\""},
        {"{btns OK}", "button row without braced words at 6"},
        {"{btns{OK}", "\"{\" never closed at 0"},
        {"{inp:5,/colour:red}", "unknown control field at 0"},
        {"{inp:5,/limittext:-3}", "bad limittext at 0"},
    };
    for (const Case& c : cases) {
        DialogScript script;
        Status status = ParseDialogScript(c.text, script);
        ASSERT_EQ(status.Code(), kStatusBadScript) << c.text;
        const std::string message = status.Text();
        // Searches for the expected part instead of comparing the whole, so the message may carry
        // more words around it.
        EXPECT_NE(message.find(c.message), std::string::npos) << c.text << ": " << message;
    }
}

TEST(DialogScript, ScriptLongerThanABoxHoldsIsRefused) {
    // Blanks alone would parse to an empty script, so only the length, one over the limit, can
    // cause the refusal.
    const std::string script(kMaxScriptLength + 1, ' ');
    DialogScript parsed;
    Status status = ParseDialogScript(script.c_str(), parsed);
    ASSERT_EQ(status.Code(), kStatusBadScript);
    EXPECT_NE(std::string(status.Text()).find("65535 characters"), std::string::npos);
    EXPECT_TRUE(parsed.items.empty());
}

}  // namespace
