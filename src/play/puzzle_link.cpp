#include "play/puzzle_link.h"

#include <strings.h>
#include <cctype>
#include <cstring>
#include <initializer_list>

#include "foundation/format.h"
#include "platform/kernel/message_box_style.h"
#include "platform/user/user_constants.h"
#include "play/layer_namespace.h"
#include "ui/mubox.h"
#include "ui/shell_services.h"
#include "ui/traductor.h"

namespace pw::play {

namespace {

constexpr int kInvalidLinkText = 1022;
constexpr int kMinHostLabels = 2;

// The length of the scheme the text starts with, 0 without one.
size_t SchemeLength(const char* text) {
    for (const char* scheme : {"http://", "https://"}) {
        const size_t length = std::strlen(scheme);
        if (strncasecmp(text, scheme, length) == 0) return length;
    }
    return 0;
}

// Printable ASCII that a web address may hold, without the characters that
// would make the address something else: another scheme or a port (":"),
// escapes ("%"), blanks, paths of the file system ("\") and pipes ("|").
bool IsLinkCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F) return false;
    return std::strchr(":%\\|\"<>`{}^", c) == nullptr;
}

bool HasOnlyLinkCharacters(const char* text) {
    for (const char* c = text; *c != '\0'; ++c)
        if (!IsLinkCharacter(*c)) return false;
    return true;
}

bool IsDigitsOnly(const char* start, const char* end) {
    for (const char* c = start; c < end; ++c)
        if (!std::isdigit(static_cast<unsigned char>(*c))) return false;
    return true;
}

// The host is the labels (split at "." and "/") up to the one the first "/"
// ends; the scan stops at the first empty label.
bool HasNamedHost(const char* text) {
    int labels = 0;
    const char* start = text;
    for (;;) {
        const char* end = start + std::strcspn(start, "./");
        if (end == start) break;
        if (IsDigitsOnly(start, end)) return false;
        ++labels;
        if (*end != '.') break;
        start = end + 1;
    }
    return labels >= kMinHostLabels;
}

bool IsValidLink(const char* text, VString& out) {
    out = text;
    if (*text == '\0') return true;
    if (std::strlen(text) > static_cast<size_t>(kMaxLinkLength)) return false;
    const size_t scheme = SchemeLength(text);
    if (scheme == 0) {
        out = "http://";
        out.Append(text);
    }
    const char* checked = text + scheme;
    return HasOnlyLinkCharacters(checked) && HasNamedHost(checked);
}

}  // namespace

bool CheckLink(const char* text, VString& out, Window* window) {
    if (text == nullptr) text = "";
    if (IsValidLink(text, out)) return true;
    if (window != nullptr) {
        const VString warning = SubstituteText(Text(kInvalidLinkText), text);
        MessageBoxText(window, warning, IdentityText(0), win::MB_OK | win::MB_ICONEXCLAMATION);
    }
    return false;
}

bool OpenLink(const char* text, Window* frame) {
    VString address;
    if (!CheckLink(text, address, frame) || address.Length() == 0) return false;
    if (ShellOpen(address, frame, win::SW_SHOW)) return true;
    WarnCannotOpen(address, frame);
    return false;
}

}  // namespace pw::play
