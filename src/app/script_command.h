// The commands of a test script, one a line; "#" at the start of a word
// begins a comment that runs to the end of the line:
//
//   move X Y            the pointer to the screen point
//   press BUTTON        BUTTON: left, right or middle
//   release BUTTON
//   click BUTTON        press and release where the pointer is
//   dblclick BUTTON     two clicks at once
//   key CHORD           a key or chord pressed and released (key_names.h)
//   type TEXT           the keys that type the text (the rest of the line)
//   wait MS             lets MS milliseconds of the virtual clock pass
//   shot FILE.png       a screenshot
//   dump FILE.json      the game's state (game_state.h)
//   quit                ends the program
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/layer_namespace.h"
#include "platform/kernel/win_types.h"

namespace pw::app {

enum class ScriptVerb {
    kMove,
    kPress,
    kRelease,
    kClick,
    kDoubleClick,
    kKey,
    kType,
    kWait,
    kShot,
    kDump,
    kQuit
};

// The longest wait one command may ask for: an hour.
inline constexpr win::DWORD kLongestScriptWait = 3600000;

struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::kQuit;
    int x = 0;  // move
    int y = 0;
    int button = 0;               // 0 left, 1 right, 2 middle
    std::vector<win::UINT> keys;  // key: the modifiers, then the key
    std::string text;             // type: the text; shot and dump: the file
    win::DWORD milliseconds = 0;  // wait
};

enum class ScriptLine { kCommand, kNothing, kBad };

// Reads one line: kNothing for a blank line or a comment, kBad with what is
// wrong in error.
ScriptLine ParseScriptLine(std::string_view line, ScriptCommand& command, std::string& error);

// "script:LINE: what" as a bad line is reported.
std::string ScriptError(int line, const std::string& what);

}  // namespace pw::app
