// The text form of a dictionary: one entry per line, "TIP ID [ATM [CTX]] = TEXT", read by
// the dictionary compiler and written back by its dump.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "ui/layer_namespace.h"

namespace pw::ui {

// One dictionary entry; text holds Windows-1252 bytes without the terminator.
struct DixEntry {
    int16_t tip = 0;
    int16_t id = 0;
    int16_t atm = 0;
    int16_t ctx = 0;
    std::string text;
};

struct DixSource {
    static constexpr uint16_t kDefaultVersion = 200;

    uint16_t version = kDefaultVersion;
    std::vector<DixEntry> entries;  // in source order
};

// Parses a UTF-8 source. On the first malformed line answers false with error set to
// "FILE:LINE: error: MESSAGE".
bool ParseDixSource(std::string_view utf8, std::string_view fileName, DixSource& out,
                    std::string& error);

// The source text of a dictionary: the version directive, then one line per entry with all
// four numbers and the text escaped, in UTF-8. Parsing it gives the same entries back.
std::string FormatDixSource(const DixSource& source);

// One entry's line without the line feed.
std::string FormatDixEntry(const DixEntry& entry);

}  // namespace pw::ui
