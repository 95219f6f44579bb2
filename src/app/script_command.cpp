/*
 * Turns one line of a test script into a ScriptCommand, or into a message that says what is wrong
 * with it. ParseScriptLine strips the comment and the outer blanks, splits off the verb, finds it
 * in kVerbs and leaves the rest to ParseArguments. Arguments are checked here as far as that is
 * possible without a screen; whether a point lies on the screen is for the player to decide.
 * Messages carry no line number until ScriptError adds it.
 */
#include "app/script_command.h"

#include <charconv>
#include <cstdint>

#include "app/key_names.h"
#include "foundation/text_words.h"
#include "platform/backend/key_mapping.h"

namespace pw::app {
namespace {

// The line without its comment: from a "#" that starts the line or follows a blank.
std::string_view WithoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // "shot a#b.png" keeps its whole file name, while "type one #two" types only "one".
        if (line[i] == '#' && (i == 0 || IsBlankChar(line[i - 1]))) return line.substr(0, i);
    }
    return line;
}

// The word must be used up to its end, so "12x" fails, as do an empty word, a leading "+" and a
// number too large for 64 bits. A minus sign is read, and the callers refuse negative values
// themselves.
bool WholeNumber(std::string_view word, std::int64_t& value) {
    const char* end = word.data() + word.size();
    const auto [stop, problem] = std::from_chars(word.data(), end, value);
    return problem == std::errc() && stop == end;
}

bool Coordinate(std::string_view word, int& value) {
    std::int64_t number = 0;
    // The range is tested on the 64-bit number, before the cast to int could change it.
    if (!WholeNumber(word, number) || number < 0 || number > 32767) return false;
    value = static_cast<int>(number);
    return true;
}

bool Button(std::string_view word, int& button) {
    // The place in this list is the button's number, so the order must stay that of
    // ScriptCommand::button.
    static constexpr std::string_view kButtons[] = {"left", "right", "middle"};
    for (int i = 0; i < 3; ++i) {
        if (word == kButtons[i]) {
            button = i;
            return true;
        }
    }
    return false;
}

struct Verb {
    std::string_view name;
    ScriptVerb verb;
};

// A new verb needs its name here, a case in ParseArguments and one in ScriptPlayer::Execute.
constexpr Verb kVerbs[] = {
    {"move", ScriptVerb::kMove},
    {"press", ScriptVerb::kPress},
    {"release", ScriptVerb::kRelease},
    {"click", ScriptVerb::kClick},
    {"dblclick", ScriptVerb::kDoubleClick},
    {"key", ScriptVerb::kKey},
    {"type", ScriptVerb::kType},
    {"wait", ScriptVerb::kWait},
    {"shot", ScriptVerb::kShot},
    {"dump", ScriptVerb::kDump},
    {"quit", ScriptVerb::kQuit},
};

// Tries every character before accepting the text, so that a line with an untypable one is refused
// whole and none of its keys are pressed.
bool ParseText(std::string_view rest, ScriptCommand& command, std::string& error) {
    if (rest.empty()) {
        error = "type needs the text to type";
        return false;
    }
    for (std::size_t i = 0; i < rest.size(); ++i) {
        win::UINT key = 0;
        bool shift = false;
        if (win::KeyOfChar(rest[i], &key, &shift)) continue;
        // The whole character, when it is one of several UTF-8 bytes.
        std::size_t end = i + 1;
        // Bytes of the form 10xxxxxx continue a character. If C3 A9 is refused at C3, the loop
        // takes in A9 as well, and the message quotes the character entire instead of half of it.
        while (end < rest.size() && (static_cast<unsigned char>(rest[end]) & 0xC0) == 0x80)
            ++end;
        error =
            "type: no key of the keyboard types \"" + std::string(rest.substr(i, end - i)) + "\"";
        return false;
    }
    command.text = std::string(rest);
    return true;
}

// Verbs with fixed arguments count the split words; type, shot and dump take rest as it stands, so
// blanks inside a text or file name survive. On false, command may be partly filled and must not
// be used.
bool ParseArguments(std::string_view verbName, std::string_view rest, ScriptCommand& command,
                    std::string& error) {
    const std::vector<std::string_view> words = SplitWords(rest);
    const std::string name(verbName);
    switch (command.verb) {
        case ScriptVerb::kMove:
            if (words.size() == 2 && Coordinate(words[0], command.x) &&
                Coordinate(words[1], command.y)) {
                return true;
            }
            error = "move needs a screen point: two whole numbers X Y from 0";
            return false;
        case ScriptVerb::kPress:
        case ScriptVerb::kRelease:
        case ScriptVerb::kClick:
        case ScriptVerb::kDoubleClick:
            if (words.size() == 1 && Button(words[0], command.button)) return true;
            error = name + " needs one button: left, right or middle";
            return false;
        case ScriptVerb::kKey:
            if (words.size() != 1) {
                error = "key needs one key or chord, such as space, f5 or ctrl+r";
                return false;
            }
            return KeysOfChord(words[0], command.keys, error);
        case ScriptVerb::kType:
            return ParseText(rest, command, error);
        case ScriptVerb::kWait: {
            std::int64_t ms = 0;
            // The limits are checked before the cast, since a negative number would become a huge
            // DWORD. Both ends are allowed: "wait 0" and "wait 3600000" pass.
            if (words.size() == 1 && WholeNumber(words[0], ms) && ms >= 0 &&
                ms <= kLongestScriptWait) {
                command.milliseconds = static_cast<win::DWORD>(ms);
                return true;
            }
            error = "wait needs a number of milliseconds from 0 to " +
                    std::to_string(kLongestScriptWait);
            return false;
        }
        case ScriptVerb::kShot:
        case ScriptVerb::kDump:
            if (rest.empty()) {
                error = name + " needs a file name";
                return false;
            }
            command.text = std::string(rest);
            return true;
        case ScriptVerb::kQuit:
            if (words.empty()) return true;
            error = "quit takes nothing after it";
            return false;
    }
    // Each case above returns, so only a value outside the enumeration gets here.
    return false;
}

}  // namespace

ScriptLine ParseScriptLine(std::string_view line, ScriptCommand& command, std::string& error) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a line of a DOS text
    const std::string_view text = TrimBlanks(WithoutComment(line));
    if (text.empty()) return ScriptLine::kNothing;
    // For "click left # go" the text is "click left", verbEnd stops at 5 and rest becomes "left".
    std::size_t verbEnd = 0;
    while (verbEnd < text.size() && !IsBlankChar(text[verbEnd]))
        ++verbEnd;
    const std::string_view verbName = text.substr(0, verbEnd);
    const std::string_view rest = TrimBlanks(text.substr(verbEnd));
    // A fresh command keeps keys, text or numbers of an earlier line from showing through in this
    // one.
    command = ScriptCommand{};
    for (const Verb& verb : kVerbs) {
        if (verb.name != verbName) continue;
        command.verb = verb.verb;
        return ParseArguments(verbName, rest, command, error) ? ScriptLine::kCommand
                                                              : ScriptLine::kBad;
    }
    error = "unknown command \"" + std::string(verbName) + "\"";
    return ScriptLine::kBad;
}

std::string ScriptError(int line, const std::string& what) {
    return "script:" + std::to_string(line) + ": " + what;
}

}  // namespace pw::app
