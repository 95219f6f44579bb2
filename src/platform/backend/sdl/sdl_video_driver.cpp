/*
 * Judges a video driver by name. Only a driver on the fixed list of invisible ones leads to a look
 * at the requested list, which is split at commas, trimmed and compared without regard to case. An
 * empty driver name is refused.
 */
#include "platform/backend/sdl/sdl_video_driver.h"

#include <algorithm>
#include <cctype>

namespace win {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast is needed because tolower is undefined for negative values, which a
               // plain char may hold.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

bool Names(std::string_view list, std::string_view driver) {
    while (!list.empty()) {
        const size_t comma = list.find(',');
        // For "x11, Dummy" the first pass compares "x11" and the second "Dummy" without its space,
        // which matches dummy. Without a comma, substr takes the whole rest.
        if (SameName(Trimmed(list.substr(0, comma)), driver)) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace

bool IsInvisibleVideoDriver(std::string_view driver) {
    for (std::string_view invisible : {"offscreen", "dummy", "evdev"}) {
        if (SameName(driver, invisible)) return true;
    }
    return false;
}

bool AcceptVideoDriver(std::string_view driver, const char* requested) {
    if (driver.empty()) return false;
    if (!IsInvisibleVideoDriver(driver)) return true;
    return requested != nullptr && Names(requested, driver);
}

}  // namespace win
