/*
 * Turns key names from scripts into virtual key codes. KeysOfChord splits a chord at each "+" and
 * looks up every part with KeyOfName, which tries single letters and digits, then the table, then
 * the function keys. Matching is done on a lower-case copy, while error messages quote the text as
 * written.
 */
#include "app/key_names.h"

#include <algorithm>
#include <cctype>

#include "platform/backend/virtual_keys.h"

namespace pw::app {
namespace {

struct NamedKey {
    const char* name;
    win::UINT key;
};

// Names must be in lower case here, or the lookup never finds them. "plus" needs a word because
// the sign itself separates the parts of a chord.
constexpr NamedKey kNamedKeys[] = {
    {"space", win::VK_SPACE},     {"enter", win::VK_RETURN},    {"return", win::VK_RETURN},
    {"escape", win::VK_ESCAPE},   {"esc", win::VK_ESCAPE},      {"tab", win::VK_TAB},
    {"backspace", win::VK_BACK},  {"delete", win::VK_DELETE},   {"insert", win::VK_INSERT},
    {"home", win::VK_HOME},       {"end", win::VK_END},         {"pageup", win::VK_PRIOR},
    {"pagedown", win::VK_NEXT},   {"left", win::VK_LEFT},       {"right", win::VK_RIGHT},
    {"up", win::VK_UP},           {"down", win::VK_DOWN},       {"shift", win::VK_SHIFT},
    {"ctrl", win::VK_CONTROL},    {"alt", win::VK_MENU},        {"plus", win::VK_OEM_PLUS},
    {"minus", win::VK_OEM_MINUS}, {"comma", win::VK_OEM_COMMA}, {"period", win::VK_OEM_PERIOD},
    {"slash", win::VK_OEM_2},
};

constexpr int kFunctionKeys = 12;

bool IsModifier(win::UINT key) {
    return key == win::VK_SHIFT || key == win::VK_CONTROL || key == win::VK_MENU;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted.append(text);
    quoted += '"';
    return quoted;
}

bool FunctionKey(const std::string& name, win::UINT& key) {
    // At most two digits remain after the "f", so std::stoi cannot overflow.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'f') return false;
    if (!std::all_of(name.begin() + 1, name.end(), [](char c) { return std::isdigit(c); })) {
        return false;
    }
    // Refuses leading zeros, so "f01" is not another spelling of "f1".
    if (name[1] == '0') return false;
    const int number = std::stoi(name.substr(1));
    if (number < 1 || number > kFunctionKeys) return false;
    // Relies on the function key codes being consecutive: "f12" gives VK_F1 + 11.
    key = win::VK_F1 + static_cast<win::UINT>(number - 1);
    return true;
}

}  // namespace

bool KeyOfName(std::string_view name, win::UINT& key) {
    const std::string lower = Lower(name);
    if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0]))) {
        // The virtual key codes of letters and digits equal their upper-case ASCII codes, so "z"
        // gives 0x5A. A lone "f" ends here as the letter.
        key = static_cast<win::UINT>(std::toupper(static_cast<unsigned char>(lower[0])));
        return true;
    }
    for (const NamedKey& named : kNamedKeys) {
        if (lower == named.name) {
            key = named.key;
            return true;
        }
    }
    return FunctionKey(lower, key);
}

// On failure keys still holds the parts accepted before the bad one, so callers should use it only
// after true. A modifier alone, such as "ctrl", is a valid chord.
bool KeysOfChord(std::string_view chord, std::vector<win::UINT>& keys, std::string& error) {
    keys.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t plus = chord.find('+', start);
        // For the last part plus is npos, and substr cuts the oversized count at the end of the
        // text. After a trailing "+", as in "ctrl+", start equals the length and the name is
        // empty, which is reported below.
        const std::string_view name = chord.substr(start, plus - start);
        win::UINT key = 0;
        if (name.empty()) {
            error = "a key name is missing in " + Quoted(chord);
            return false;
        }
        if (!KeyOfName(name, key)) {
            error = "unknown key " + Quoted(name);
            return false;
        }
        const bool last = plus == std::string_view::npos;
        if (!last && !IsModifier(key)) {
            error = "only ctrl, alt and shift can come before \"+\" (" + Quoted(chord) + ")";
            return false;
        }
        // Compares codes rather than names, so "Ctrl+ctrl" is caught as well.
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            error = Quoted(name) + " twice in " + Quoted(chord);
            return false;
        }
        keys.push_back(key);
        if (last) return true;
        start = plus + 1;
    }
}

}  // namespace pw::app
