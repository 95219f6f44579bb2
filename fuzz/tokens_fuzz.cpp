// Drives the token scanner with arbitrary texts, delimiters and operations: the
// first line holds the delimiters, the second the text, and every byte of the
// rest picks the next step (token, token into a VString, push, pop, restart).
// Every token must be a piece of the text ending at the reported offset.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/error_reporter.h"
#include "foundation/text_helpers.h"
#include "foundation/token_scanner.h"

using namespace pw::foundation;

namespace {

int IgnoreBox(const ErrorBox&) {
    return 1;
}

struct Input {
    std::string delimiters;
    std::string text;
    std::string steps;
};

Input Split(const uint8_t* data, size_t size) {
    Input input;
    std::string* part = &input.delimiters;
    for (size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n' && part != &input.steps) {
            part = part == &input.delimiters ? &input.text : &input.steps;
        } else if (c != '\0' || part == &input.steps) {
            part->push_back(c);
        }
    }
    return input;
}

void CheckToken(const std::string& text, const char* token, int offset, char found) {
    if (!token) return;
    const size_t length = std::strlen(token);
    if (offset < 0 || static_cast<size_t>(offset) > text.size()) std::abort();
    if (length > static_cast<size_t>(offset)) std::abort();
    if (text.compare(offset - length, length, token) != 0) std::abort();
    if (found != text.c_str()[offset]) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetErrorSink(IgnoreBox);
    const Input input = Split(data, size);
    const std::string delimiters = input.delimiters.substr(0, 8);
    TokenScanner scanner;
    VString target;
    const char* start = input.text.c_str();
    for (char step : input.steps) {
        char found = 0;
        int offset = 0;
        switch (static_cast<unsigned char>(step) % 6) {
            case 0:
                CheckToken(input.text, scanner.Next(start, delimiters.c_str(), &found, &offset),
                           offset, found);
                start = nullptr;
                break;
            case 1:
                CheckToken(input.text,
                           scanner.NextInto(target, start, delimiters.c_str(), &found, &offset),
                           offset, found);
                start = nullptr;
                break;
            case 2:
                scanner.Push();
                break;
            case 3:
                scanner.Pop();
                break;
            case 4:
                scanner.Next(nullptr, "", &found, &offset);
                break;
            case 5:
                TrimmedCopy(input.text.c_str());
                start = input.text.c_str();
                break;
        }
        if (scanner.Depth() < 0 || scanner.Depth() > TokenScanner::kStackDepth) std::abort();
    }
    return 0;
}
