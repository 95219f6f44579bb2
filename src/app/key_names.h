// The names of keys in scripts: letters and digits ("z", "5"), "f1" ...
// "f12", "space", "enter", "escape", "tab", "backspace", "delete", "insert",
// "home", "end", "pageup", "pagedown", "left", "right", "up", "down",
// "shift", "ctrl", "alt", and a few signs ("plus", "minus", "comma",
// "period", "slash"); case does not matter. A chord joins modifiers and one
// key with "+": "ctrl+r", "alt+f4", "ctrl+alt+r".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/layer_namespace.h"
#include "platform/kernel/win_types.h"

namespace pw::app {

// The virtual key of a name; false when there is none.
bool KeyOfName(std::string_view name, win::UINT& key);
// The keys of a chord in the order they are pressed: the modifiers as
// written, then the key. False with what is wrong in error.
bool KeysOfChord(std::string_view chord, std::vector<win::UINT>& keys, std::string& error);

}  // namespace pw::app
