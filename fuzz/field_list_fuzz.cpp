// Feeds arbitrary texts and keys to FieldList: the first line holds the
// separators, the second the field text and every further line a key that is
// looked up as a value, a number and a flag. Each found field must shrink the
// text, and the text must stay a proper C string of its recorded length.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/error_reporter.h"
#include "foundation/field_list.h"

using namespace pw::foundation;

namespace {

int IgnoreBox(const ErrorBox&) {
    return 1;
}

std::vector<std::string> Lines(const uint8_t* data, size_t size) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\0') {
            lines.back() += c;
        }
    }
    return lines;
}

void CheckText(const FieldList& list, int lengthBefore, bool found) {
    const VString& text = list.Text();
    if (std::strlen(text.Data()) != static_cast<size_t>(text.Length())) std::abort();
    if (found ? text.Length() >= lengthBefore : text.Length() != lengthBefore) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetErrorSink(IgnoreBox);
    std::vector<std::string> lines = Lines(data, size);
    while (lines.size() < 2)
        lines.emplace_back();
    const std::string separators = lines[0].substr(0, 4);
    FieldList list(lines[1].c_str(), separators.c_str());
    for (size_t i = 2; i < lines.size(); ++i) {
        const char* key = lines[i].c_str();
        VString value;
        std::int32_t number = 0;
        std::int16_t small = 0;
        int before = list.Text().Length();
        CheckText(list, before, list.Find(key, &value, "default"));
        before = list.Text().Length();
        CheckText(list, before, list.FindNumber(key, number, 7));
        before = list.Text().Length();
        CheckText(list, before, list.FindNumber16(key, small));
        before = list.Text().Length();
        CheckText(list, before, list.FindFlag(key));
    }
    return 0;
}
