/*
 * Builds JSON text by appending to one string, with a stack of flags that tells whether each open
 * level is still empty. Every value and key passes through Separate first, which decides on the
 * comma. The writer does not check the call order: the caller must pair each Begin with its End
 * and follow each Key with one value.
 */
#include "app/json_writer.h"

#include <cstdio>

namespace pw::app {

void JsonWriter::Separate() {
    // The value after a key takes no comma; Key has already placed one if needed. In {"a":1,"b":2}
    // the comma comes from Key("b"), not from Number(2).
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (firstInLevel_.empty()) return;
    if (!firstInLevel_.back()) text_ += ',';
    firstInLevel_.back() = false;
}

void JsonWriter::Quoted(std::string_view text) {
    text_ += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                text_ += "\\\"";
                break;
            case '\\':
                text_ += "\\\\";
                break;
            case '\n':
                text_ += "\\n";
                break;
            case '\r':
                text_ += "\\r";
                break;
            case '\t':
                text_ += "\\t";
                break;
            default:
                // The cast keeps UTF-8 bytes from 0x80 up from counting as negative, and so as
                // control characters, where char is signed.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    text_ += escaped;
                } else {
                    text_ += c;
                }
        }
    }
    text_ += '"';
}

void JsonWriter::Open(char bracket) {
    // Must precede the push: the comma belongs to the enclosing level.
    Separate();
    text_ += bracket;
    firstInLevel_.push_back(true);
}

void JsonWriter::Close(char bracket) {
    text_ += bracket;
    // Needs an open level, since popping an empty vector is undefined.
    firstInLevel_.pop_back();
}

JsonWriter& JsonWriter::BeginObject() {
    Open('{');
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    Close('}');
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    Open('[');
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    Close(']');
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    Separate();
    Quoted(key);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Number(std::int64_t value) {
    Separate();
    text_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
    Separate();
    Quoted(text);
    return *this;
}

JsonWriter& JsonWriter::Null() {
    Separate();
    text_ += "null";
    return *this;
}

}  // namespace pw::app
