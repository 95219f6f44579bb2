/*
 * Reads a JSON text into a tree of JsonValue, taking whole numbers only and refusing repeated
 * keys. ReadJson clears the result and runs a Reader over the text, in which Value picks the
 * method to call by the next character, while Object and Array call Value again for their
 * contents. All of them move the shared position at_ forward. A failure is noted once and passed
 * up as false through every level, leaving in the result what was read so far.
 */
#include "json_reader.h"

#include <cctype>

#include "platform/kernel/cp1252.h"

namespace {

class Reader {
  public:
    // Only a reference is kept, so the text must outlive the Reader.
    explicit Reader(const std::string& text) : text_(text) {}

    bool Document(JsonValue& value, std::string& error) {
        // Blanks after the value are skipped before the end is checked, so "1 " is accepted, while
        // "1 2" fails with "at 2: text after the value".
        const bool ok =
            Value(value) && (SkipBlanks(), at_ == text_.size() || Fail("text after the value"));
        if (!ok) error = "at " + std::to_string(at_) + ": " + problem_;
        return ok;
    }

  private:
    bool Fail(const char* what) {
        // The first message is kept. Returning false lets callers fail and return in one
        // statement.
        if (problem_.empty()) problem_ = what;
        return false;
    }

    void SkipBlanks() {
        // The cast is needed because isspace is undefined for negative values, which bytes of
        // UTF-8 text can be where char is signed.
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])))
            ++at_;
    }

    // Skips blanks even if c does not follow, and notes no failure, so callers can use it to try
    // for an optional character.
    bool Take(char c) {
        SkipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    bool Word(const char* word) {
        const std::string w(word);
        // compare stops at the end of the text, so a cut-off "tru" is simply unequal.
        if (text_.compare(at_, w.size(), w) != 0) return Fail("unknown word");
        at_ += w.size();
        return true;
    }

    bool Value(JsonValue& value) {
        SkipBlanks();
        if (at_ >= text_.size()) return Fail("a value is missing");
        const char c = text_[at_];
        if (c == '{') return Object(value);
        if (c == '[') return Array(value);
        if (c == '"') {
            value.kind = JsonValue::Kind::kString;
            return String(value.text);
        }
        if (c == 't' || c == 'f') {
            value.kind = JsonValue::Kind::kBool;
            value.boolean = c == 't';
            return Word(c == 't' ? "true" : "false");
        }
        if (c == 'n') {
            value.kind = JsonValue::Kind::kNull;
            return Word("null");
        }
        return Number(value);
    }

    // Stops at the first character that is no digit. For "1.5" it yields 1 and leaves the dot,
    // which the caller then refuses.
    bool Number(JsonValue& value) {
        const std::size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        const std::size_t digits = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))
            ++at_;
        if (at_ == digits) return Fail("not a value");
        // digits lies behind the sign, so "0" and "-0" pass while "01" and "-01" fail.
        if (text_[digits] == '0' && at_ - digits > 1) return Fail("a number with a leading 0");
        value.kind = JsonValue::Kind::kNumber;
        value.number = std::stoll(text_.substr(start, at_ - start));
        return true;
    }

    // Called with at_ on the opening quote and leaves it behind the closing one. Bytes outside
    // escapes are copied as they are, so UTF-8 passes unchanged.
    bool String(std::string& out) {
        ++at_;  // the opening quote
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20)
                return Fail("a control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character leaves the loop and ends as an unterminated
            // string.
            if (at_ >= text_.size()) break;
            const char e = text_[at_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'u': {
                    if (at_ + 4 > text_.size()) return Fail("a short \\u escape");
                    const char32_t code =
                        static_cast<char32_t>(std::stoul(text_.substr(at_, 4), nullptr, 16));
                    at_ += 4;
                    win::cp1252::AppendUtf8(code, out);
                    break;
                }
                default:
                    return Fail("an unknown escape");
            }
        }
        return Fail("an unterminated string");
    }

    bool Array(JsonValue& value) {
        ++at_;
        value.kind = JsonValue::Kind::kArray;
        if (Take(']')) return true;
        do {
            value.elements.emplace_back();
            // The new element is filled in place. A comma demands another value, so "[1,]" fails
            // with "not a value" at the bracket.
            if (!Value(value.elements.back())) return false;
        } while (Take(','));
        return Take(']') || Fail("',' or ']' expected");
    }

    bool Object(JsonValue& value) {
        ++at_;
        value.kind = JsonValue::Kind::kObject;
        if (Take('}')) return true;
        do {
            SkipBlanks();
            if (at_ >= text_.size() || text_[at_] != '"') return Fail("a key expected");
            std::string key;
            if (!String(key)) return false;
            if (!Take(':')) return Fail("':' expected");
            // Checked before the key is added, since Find would otherwise meet the older member of
            // that name.
            if (value.Find(key) != nullptr) return Fail("a key twice");
            value.members.emplace_back(key, JsonValue{});
            if (!Value(value.members.back().second)) return false;
        } while (Take(','));
        return Take('}') || Fail("',' or '}' expected");
    }

    const std::string& text_;
    std::size_t at_ = 0;
    std::string problem_;
};

}  // namespace

// Returns null for an unknown name and also for a value that is no object, as its members are
// empty. The pointer leads into this value and lasts only while members is unchanged.
const JsonValue* JsonValue::Find(const std::string& name) const {
    for (const auto& [key, member] : members) {
        if (key == name) return &member;
    }
    return nullptr;
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : members)
        keys.push_back(member.first);
    return keys;
}

bool ReadJson(const std::string& text, JsonValue& value, std::string& error) {
    // The Reader appends to text, elements and members, so leftovers of an earlier use would mix
    // with the new content.
    value = JsonValue{};
    return Reader(text).Document(value, error);
}
