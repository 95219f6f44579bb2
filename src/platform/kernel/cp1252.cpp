/*
 * Converts text between UTF-8 and Windows-1252 by way of Unicode code points. Towards the code
 * page, DecodeUtf8 takes one sequence at a time and FromUnicode looks for its byte; the strict
 * conversion stops at the first failure, the lossy one writes a question mark and goes on. The
 * other way, ToUnicode and AppendUtf8 handle each byte on its own and cannot fail.
 */
#include "platform/kernel/cp1252.h"

#include <cstdio>

namespace win::cp1252 {
namespace {

// Code points of the bytes 0x80-0x9F; the rest of the code page equals Latin-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The table gives these bytes their own number as code point, so FromUnicode needs this test to
// refuse them.
bool IsUnassigned(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// Decodes one UTF-8 sequence at pos; answers its length, or 0 when it is malformed.
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& code) {
    // Reads text[pos] unchecked, so pos must be below text.size().
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // The lead byte gives the length, the top bits of the code and the smallest code that
        // needs this length.
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed; testing here keeps the loop in
    // bounds.
    if (pos + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms, such as C0 80 for 0, as well as surrogates and codes past the
    // Unicode range.
    if (code < minimum || code > 0x10FFFF || surrogate) return 0;
    return length;
}

}  // namespace

char32_t ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

// Leaves byte untouched when it answers false.
bool FromUnicode(char32_t code, unsigned char& byte) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        byte = static_cast<unsigned char>(code);
        return true;
    }
    for (unsigned i = 0; i < 32; ++i) {
        const auto candidate = static_cast<unsigned char>(0x80 + i);
        if (kHighControls[i] == code && !IsUnassigned(candidate)) {
            byte = candidate;
            return true;
        }
    }
    return false;
}

// On failure out keeps the part converted so far; on success errorOffset and problem are left as
// they were.
bool FromUtf8(std::string_view utf8, std::string& out, std::size_t& errorOffset,
              std::string& problem) {
    out.clear();
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, code);
        if (length == 0) {
            errorOffset = pos;
            problem = "invalid UTF-8";
            return false;
        }
        unsigned char byte = 0;
        if (!FromUnicode(code, byte)) {
            char text[64];
            std::snprintf(text, sizeof text, "character U+%04X is not in Windows-1252",
                          static_cast<unsigned>(code));
            errorOffset = pos;
            problem = text;
            return false;
        }
        out.push_back(static_cast<char>(byte));
        pos += length;
    }
    return true;
}

// Picks the shortest form for the code: 0x20AC is below 0x10000 and gives E2 82 AC. The code
// itself is not checked for surrogates or range.
void AppendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::string FromUtf8Lossy(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t code = 0;
        const std::size_t length = DecodeUtf8(utf8, pos, code);
        unsigned char byte = '?';
        if (length == 0 || !FromUnicode(code, byte)) byte = '?';
        out += static_cast<char>(byte);
        // After a malformed sequence only one byte is skipped, so a valid character right behind
        // it is still found. A cut-off E2 82 gives two question marks.
        pos += length == 0 ? 1 : length;
    }
    return out;
}

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    // Only a first guess at the size, with room for some characters to take more than one byte;
    // the string grows if needed.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes)
        AppendUtf8(ToUnicode(static_cast<unsigned char>(c)), out);
    return out;
}

}  // namespace win::cp1252
