// A puzzle's link: a web address the puzzle's author gives, opened in the
// user's browser from the solved picture. Only plain http and https addresses
// of a named host are ever opened.
//
//     VString address;
//     if (CheckLink("example.org/news", address, nullptr))   // "http://example.org/news"
//         OpenLink("example.org/news", frame);
#pragma once

#include "foundation/vstring.h"
#include "play/layer_namespace.h"

namespace pw::ui {
class Window;
}

namespace pw::play {

inline constexpr int kMaxLinkLength = 128;

// out becomes the address to open: the text itself when it starts with
// "http://" or "https://" (letter case ignored), else "http://" + the text.
// Accepted are the empty text and texts of at most kMaxLinkLength characters
// whose part after the scheme holds only characters a web address may hold,
// but none of ":", "%", " ", "\" and "|", and whose host has two labels or
// more, none of digits only. A rejected link is explained in a warning
// (dictionary text 1022) owned by window, when one is given.
bool CheckLink(const char* text, VString& out, Window* window);

// Checks the link (warning on rejection) and opens it with the desktop's
// opener; a failed start shows the warning of dictionary text 39. Answers
// whether the browser started. The empty link opens nothing.
bool OpenLink(const char* text, Window* frame);

}  // namespace pw::play
