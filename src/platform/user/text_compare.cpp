/*
 * Folds only A to Z, so results do not depend on the locale and other bytes compare as they are.
 */
#include "platform/user/text_compare.h"

#include <cstring>

namespace win {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool EqualNoCase(const std::string& a, const char* b) {
    // A null name equals nothing, not even an empty string.
    if (b == nullptr || a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::string LowerAscii(const char* text) {
    std::string out = text != nullptr ? text : "";
    for (char& c : out)
        c = Lower(c);
    return out;
}

}  // namespace win
