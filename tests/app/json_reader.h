// A small JSON reader for the tests: the whole text becomes one JsonValue
// tree; objects keep their members in the order written. Numbers are whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct JsonValue {
    enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
    Kind kind = Kind::kNull;
    bool boolean = false;
    std::int64_t number = 0;
    std::string text;
    std::vector<JsonValue> elements;
    std::vector<std::pair<std::string, JsonValue>> members;

    // The member of that name, or null when there is none.
    const JsonValue* Find(const std::string& name) const;
    std::vector<std::string> Keys() const;
};

// False (with the offset and what is wrong in error) unless text is exactly
// one JSON value, blanks around it aside.
bool ReadJson(const std::string& text, JsonValue& value, std::string& error);
