/*
 * Checks the grammar of script lines by running tables of them through ParseScriptLine. A line
 * gives a command, nothing, or an error, and each of the three results has its own test. Good
 * lines are compared field by field with the parsed command, bad ones by a piece of the error
 * text. The last test checks how ScriptError puts the line number in front of a message.
 */
#include "app/script_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/key_names.h"
#include "platform/backend/virtual_keys.h"

using namespace pw::app;
using win::UINT;

namespace {

// One accepted line and the command it must give. The defaults let a row stop at its last
// interesting field, and they are compared too, so a verb that fills in a field it does not use
// fails. Buttons are numbered 0 for left, 1 for right and 2 for middle.
struct GoodLine {
    const char* line;
    ScriptVerb verb;
    int x = 0;
    int y = 0;
    int button = 0;
    std::vector<UINT> keys = {};
    const char* text = "";
    win::DWORD milliseconds = 0;
};

}  // namespace

TEST(ScriptCommandTest, GoodLines) {
    using V = ScriptVerb;
    // A "#" starts a comment at the start of a line or after a blank, so "type C# and more" keeps
    // its text while "type Hi! # greeting" types just "Hi!". Letter keys are given as capitals
    // whichever way they are written, and modifiers keep the order in which they were written:
    // "shift+ctrl+Z" gives shift, control, then 'Z'. A chord of modifiers alone, such as
    // "ctrl+alt", is accepted. File names may hold blanks, and a trailing carriage return is
    // dropped.
    const GoodLine cases[] = {
        {"move 10 20", V::kMove, 10, 20},
        {"  move\t0   32767  ", V::kMove, 0, 32767},
        {"move 5 6 # to the corner", V::kMove, 5, 6},
        {"press left", V::kPress},
        {"release right", V::kRelease, 0, 0, 1},
        {"click middle", V::kClick, 0, 0, 2},
        {"dblclick left", V::kDoubleClick},
        {"key space", V::kKey, 0, 0, 0, {win::VK_SPACE}},
        {"key f5", V::kKey, 0, 0, 0, {win::VK_F5}},
        {"key F12", V::kKey, 0, 0, 0, {win::VK_F12}},
        {"key left", V::kKey, 0, 0, 0, {win::VK_LEFT}},
        {"key up", V::kKey, 0, 0, 0, {win::VK_UP}},
        {"key z", V::kKey, 0, 0, 0, {'Z'}},
        {"key 7", V::kKey, 0, 0, 0, {'7'}},
        {"key enter", V::kKey, 0, 0, 0, {win::VK_RETURN}},
        {"key escape", V::kKey, 0, 0, 0, {win::VK_ESCAPE}},
        {"key ctrl+r", V::kKey, 0, 0, 0, {win::VK_CONTROL, 'R'}},
        {"key alt+r", V::kKey, 0, 0, 0, {win::VK_MENU, 'R'}},
        {"key ctrl+alt+r", V::kKey, 0, 0, 0, {win::VK_CONTROL, win::VK_MENU, 'R'}},
        {"key alt+f4", V::kKey, 0, 0, 0, {win::VK_MENU, win::VK_F4}},
        {"key shift+ctrl+Z", V::kKey, 0, 0, 0, {win::VK_SHIFT, win::VK_CONTROL, 'Z'}},
        {"key ctrl+alt", V::kKey, 0, 0, 0, {win::VK_CONTROL, win::VK_MENU}},
        {"type hello world", V::kType, 0, 0, 0, {}, "hello world"},
        {"type C# and more", V::kType, 0, 0, 0, {}, "C# and more"},
        {"type Hi! # greeting", V::kType, 0, 0, 0, {}, "Hi!"},
        {"wait 0", V::kWait},
        {"wait 420", V::kWait, 0, 0, 0, {}, "", 420},
        {"wait 3600000", V::kWait, 0, 0, 0, {}, "", 3600000},
        {"shot /tmp/a b.png", V::kShot, 0, 0, 0, {}, "/tmp/a b.png"},
        {"dump state.json  # after the drop", V::kDump, 0, 0, 0, {}, "state.json"},
        {"quit", V::kQuit},
        {"quit\r", V::kQuit},
    };
    for (const GoodLine& c : cases) {
        ScriptCommand command;
        std::string error;
        // ASSERT ends the test at the first line that does not parse, as the fields of its command
        // would mean nothing.
        ASSERT_EQ(ParseScriptLine(c.line, command, error), ScriptLine::kCommand)
            << c.line << ": " << error;
        EXPECT_EQ(command.verb, c.verb) << c.line;
        EXPECT_EQ(command.x, c.x) << c.line;
        EXPECT_EQ(command.y, c.y) << c.line;
        EXPECT_EQ(command.button, c.button) << c.line;
        EXPECT_EQ(command.keys, c.keys) << c.line;
        EXPECT_EQ(command.text, c.text) << c.line;
        EXPECT_EQ(command.milliseconds, c.milliseconds) << c.line;
    }
}

TEST(ScriptCommandTest, BlankLinesAndCommentsAreNothing) {
    // "#move 1 2" shows that no blank is needed after the "#" for the line to be a comment.
    for (const char* line :
         {"", "   ", "\t\r", "# a comment", "   # indented comment", "#move 1 2"}) {
        ScriptCommand command;
        std::string error;
        EXPECT_EQ(ParseScriptLine(line, command, error), ScriptLine::kNothing)
            << "[" << line << "]";
    }
}

TEST(ScriptCommandTest, BadLinesSayWhatIsWrong) {
    struct BadLine {
        const char* line;
        const char* says;
    };
    // Several rows sit just past a limit the good lines reach: 32768 against 32767 for a
    // coordinate, 3600001 against 3600000 for a wait, f13 against F12. Verbs and button names must
    // be in lower case, unlike key names, so "Move" and "release Left" are refused. In "move#1 2"
    // the "#" follows a letter, so it belongs to the word and does not start a comment.
    const BadLine cases[] = {
        {"jump 1 2", "unknown command \"jump\""},
        {"Move 1 2", "unknown command \"Move\""},
        {"move#1 2", "unknown command \"move#1\""},
        {"move", "move needs a screen point"},
        {"move 1", "move needs a screen point"},
        {"move 1 2 3", "move needs a screen point"},
        {"move -1 2", "move needs a screen point"},
        {"move 1.5 2", "move needs a screen point"},
        {"move x 2", "move needs a screen point"},
        {"move 32768 0", "move needs a screen point"},
        {"press", "press needs one button"},
        {"press top", "press needs one button"},
        {"click left right", "click needs one button"},
        {"dblclick", "dblclick needs one button"},
        {"release Left", "release needs one button"},
        {"key", "key needs one key or chord"},
        {"key ctrl r", "key needs one key or chord"},
        {"key banana", "unknown key \"banana\""},
        {"key f13", "unknown key \"f13\""},
        {"key f0", "unknown key \"f0\""},
        {"key ctrl+", "a key name is missing"},
        {"key +r", "a key name is missing"},
        {"key r+ctrl", "only ctrl, alt and shift can come before \"+\""},
        {"key ctrl+ctrl+r", "\"ctrl\" twice"},
        {"type", "type needs the text"},
        {"type caf\xC3\xA9", "no key of the keyboard types"},
        {"wait", "wait needs a number of milliseconds"},
        {"wait -5", "wait needs a number of milliseconds"},
        {"wait 3600001", "wait needs a number of milliseconds"},
        {"wait 10ms", "wait needs a number of milliseconds"},
        {"wait 1 2", "wait needs a number of milliseconds"},
        {"shot", "shot needs a file name"},
        {"dump   # no file", "dump needs a file name"},
        {"quit now", "quit takes nothing after it"},
    };
    for (const BadLine& c : cases) {
        ScriptCommand command;
        std::string error;
        EXPECT_EQ(ParseScriptLine(c.line, command, error), ScriptLine::kBad) << c.line;
        // Looks for the phrase anywhere in the error, so the wording around it may change without
        // breaking the table.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " said: " << error;
    }
}

TEST(ScriptCommandTest, ErrorNamesTheLine) {
    EXPECT_EQ(ScriptError(12, "unknown command \"jump\""), "script:12: unknown command \"jump\"");
}
