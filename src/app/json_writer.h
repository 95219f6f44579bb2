// JsonWriter: writes one JSON text, compact, in the order the calls come.
// Commas between members and elements are its business; keys and strings
// are escaped. Strings are taken as UTF-8.
//
//     JsonWriter json;
//     json.BeginObject();
//     json.Key("score").Number(120);
//     json.Key("table").BeginArray().Number(0).Number(0).EndArray();
//     json.EndObject();
//     json.Text();   // {"score":120,"table":[0,0]}
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/layer_namespace.h"

namespace pw::app {

class JsonWriter {
  public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& Number(std::int64_t value);
    JsonWriter& Bool(bool value);
    JsonWriter& String(std::string_view text);
    JsonWriter& Null();

    const std::string& Text() const { return text_; }

  private:
    // Before a value: the comma that separates it from the one before, unless
    // it follows its key.
    void Separate();
    void Quoted(std::string_view text);
    void Open(char bracket);
    void Close(char bracket);

    std::string text_;
    std::vector<bool> firstInLevel_;
    bool afterKey_ = false;
};

}  // namespace pw::app
