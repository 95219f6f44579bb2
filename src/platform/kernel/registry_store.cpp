/*
 * Turns registry keys and values into lines of text and back, and keeps them in memory in a map
 * from folded path to key. Loading empties the map and replays each header and value line through
 * the same CreateKey and SetValue that callers use, so parsed text obeys the same rules as direct
 * changes. Saving goes the other way, from the map through DataText into a temporary file that
 * replaces the real one. Nothing here takes a lock, and changes reach the disk only through Save.
 */
#include "platform/kernel/registry_store.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace win {
namespace {

// These must stay equal to REG_SZ, REG_EXPAND_SZ and REG_DWORD in registry.h, since the types are
// stored and written as plain numbers.
constexpr DWORD kRegSz = 1;
constexpr DWORD kRegExpandSz = 2;
constexpr DWORD kRegDword = 4;

// Decides whether data can be written as quoted text and come back byte for byte. ParseText adds
// exactly one zero, so data without a closing zero, or with another zero inside, has to take the
// hex form: 61 00 is text, 61 00 00 is not.
bool IsText(const RegistryValue& value) {
    if (value.type != kRegSz && value.type != kRegExpandSz) return false;
    if (value.data.empty() || value.data.back() != 0) return false;
    for (size_t i = 0; i + 1 < value.data.size(); ++i)
        if (value.data[i] == 0) return false;
    return true;
}

std::string Escaped(const std::string& text) {
    std::string out;
    // As unsigned char, bytes from 0x80 up are not mistaken for control characters and pass
    // through unchanged. A newline becomes \x0a, which keeps the value on one line.
    for (unsigned char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reads a quoted, escaped text at text[pos] (the opening quote); answers the
// position after the closing quote, or npos.
size_t ReadQuoted(const std::string& text, size_t pos, std::string& out) {
    // The text is appended to out, so callers pass an empty string. After npos, out may hold the
    // part read before the error.
    if (pos >= text.size() || text[pos] != '"') return std::string::npos;
    for (++pos; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c == '"') return pos + 1;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++pos >= text.size()) return std::string::npos;
        if (text[pos] != 'x') {
            out += text[pos];
            continue;
        }
        // Here pos is on the x, so both digits must still lie inside the text. After the += 2 it
        // rests on the second digit, and the loop's own step moves past it.
        if (pos + 2 >= text.size()) return std::string::npos;
        int high = HexDigit(text[pos + 1]), low = HexDigit(text[pos + 2]);
        if (high < 0 || low < 0) return std::string::npos;
        out += static_cast<char>(high * 16 + low);
        pos += 2;
    }
    return std::string::npos;
}

std::string DataText(const RegistryValue& value) {
    if (IsText(value)) {
        std::string text(value.data.begin(), value.data.end() - 1);
        return (value.type == kRegSz ? "sz:\"" : "expand:\"") + Escaped(text) + "\"";
    }
    // Data of this type with another length falls through to hex(4), so its length is kept. The
    // first byte is the lowest: 04 01 00 00 is 0x104 and is written as dword:00000104.
    if (value.type == kRegDword && value.data.size() == 4) {
        DWORD number =
            static_cast<DWORD>(value.data[0] | (value.data[1] << 8) | (value.data[2] << 16) |
                               (static_cast<DWORD>(value.data[3]) << 24));
        char hex[16];
        std::snprintf(hex, sizeof hex, "dword:%08x", number);
        return hex;
    }
    // Keeping the type number in the prefix lets types without a form of their own survive a round
    // trip. Empty data leaves nothing after the colon, which ParseHexBytes reads back as no bytes.
    std::string out = "hex(" + std::to_string(value.type) + "):";
    for (size_t i = 0; i < value.data.size(); ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, i == 0 ? "%02x" : ",%02x", value.data[i]);
        out += hex;
    }
    return out;
}

bool ParseHexBytes(const std::string& text, std::vector<BYTE>& out) {
    // Each turn takes two digits and, unless the text ends there, one comma. For 01,ff pos goes
    // from 0 to 3 to 5.
    for (size_t pos = 0; pos < text.size();) {
        if (pos + 1 >= text.size()) return false;
        int high = HexDigit(text[pos]), low = HexDigit(text[pos + 1]);
        if (high < 0 || low < 0) return false;
        out.push_back(static_cast<BYTE>(high * 16 + low));
        pos += 2;
        if (pos < text.size() && text[pos++] != ',') return false;
    }
    return true;
}

bool ParseText(const std::string& text, DWORD type, RegistryValue& value) {
    std::string content;
    // The closing quote must be the last character; anything after it makes the line fail.
    if (ReadQuoted(text, 0, content) != text.size()) return false;
    value.type = type;
    value.data.assign(content.begin(), content.end());
    // Puts back the terminating zero that DataText left out.
    value.data.push_back(0);
    return true;
}

bool ParseData(const std::string& text, RegistryValue& value) {
    if (text.rfind("sz:", 0) == 0) return ParseText(text.substr(3), kRegSz, value);
    if (text.rfind("expand:", 0) == 0) return ParseText(text.substr(7), kRegExpandSz, value);
    if (text.rfind("dword:", 0) == 0) {
        // Six characters of prefix and exactly eight digits make 14, so the number always fits a
        // DWORD.
        if (text.size() != 14) return false;
        std::vector<BYTE> bytes;
        DWORD number = 0;
        for (size_t i = 6; i < 14; ++i) {
            int digit = HexDigit(text[i]);
            if (digit < 0) return false;
            number = number * 16 + static_cast<DWORD>(digit);
        }
        value.type = kRegDword;
        value.data = {static_cast<BYTE>(number), static_cast<BYTE>(number >> 8),
                      static_cast<BYTE>(number >> 16), static_cast<BYTE>(number >> 24)};
        return true;
    }
    if (text.rfind("hex(", 0) != 0) return false;
    size_t close = text.find("):");
    if (close == std::string::npos) return false;
    // stoul throws when there is no number or it is too large; catching that makes it one more
    // line that does not parse.
    try {
        value.type = static_cast<DWORD>(std::stoul(text.substr(4, close - 4)));
    } catch (...) {
        return false;
    }
    return ParseHexBytes(text.substr(close + 2), value.data);
}

// One value line: @=data or "name"=data.
bool ParseValueLine(const std::string& line, RegistryValue& value) {
    size_t pos = 0;
    // Both branches leave pos on the equals sign, so the data starts at pos + 1.
    if (line.rfind("@=", 0) == 0) {
        pos = 1;
    } else {
        pos = ReadQuoted(line, 0, value.name);
        if (pos == std::string::npos || pos >= line.size() || line[pos] != '=') return false;
        if (!RegistryStore::IsValidName(value.name) || value.name.empty()) return false;
    }
    return ParseData(line.substr(pos + 1), value);
}

// For A\B\C this is A\B; a path without a backslash gives an empty string, which ends the loop in
// CreateKey.
std::string ParentOf(const std::string& path) {
    size_t slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

// Both maps are keyed by this form, so every lookup, insertion and removal must fold first. The
// cast matters because tolower is undefined for negative char values.
std::string RegistryStore::Fold(const std::string& name) {
    std::string folded = name;
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

bool RegistryStore::IsValidName(const std::string& name) {
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

void RegistryStore::Load(const std::string& file) {
    // Cleared before the open, so a file that cannot be read leaves no keys from an earlier load.
    keys_.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::stringstream all;
    all << in.rdbuf();
    FromText(all.str());
}

bool RegistryStore::Save(const std::string& file) const {
    std::string temporary = file + ".new";
    {
        // The inner block closes the stream before the rename. The temporary sits in the same
        // folder, so the rename can replace the old file in one step and a reader finds either the
        // old contents or the new.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << ToText();
        out.flush();
        // The flush comes first so that a failed write, such as on a full disk, shows up here
        // while the old file is still in place.
        if (!out) {
            unlink(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::string RegistryStore::ToText() const {
    std::string text = "; Piecewrangler registry\n";
    // Keys without values are written too, as a bare header, or they would be lost on the next
    // load.
    for (const auto& [folded, key] : keys_) {
        text.append("\n[").append(key.path).append("]\n");
        for (const auto& [folded_name, value] : key.values) {
            if (value.name.empty())
                text.append("@");
            else
                text.append("\"").append(Escaped(value.name)).append("\"");
            text.append("=").append(DataText(value)).append("\n");
        }
    }
    return text;
}

void RegistryStore::FromText(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::string current;
    bool in_key = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[' && line.back() == ']') {
            current = line.substr(1, line.size() - 2);
            // A refused header also ends the previous key, so the values below it are dropped and
            // not added to the wrong key.
            in_key = IsValidName(current) && !current.empty();
            if (in_key) CreateKey(current);
            continue;
        }
        RegistryValue value;
        if (in_key && ParseValueLine(line, value)) SetValue(current, std::move(value));
    }
}

bool RegistryStore::HasKey(const std::string& path) const {
    return keys_.count(Fold(path)) != 0;
}

void RegistryStore::CreateKey(const std::string& path) {
    // Walks upwards: A\B\C, then A\B, then A. A key that already exists keeps its first spelling,
    // because its path is no longer empty.
    for (std::string part = path; !part.empty(); part = ParentOf(part)) {
        auto& key = keys_[Fold(part)];
        if (key.path.empty()) key.path = part;
    }
}

bool RegistryStore::HasSubkeys(const std::string& path) const {
    std::string prefix = Fold(path) + "\\";
    // The map is sorted, so the first entry not below the prefix is a subkey if there is one at
    // all. The trailing backslash keeps a sibling such as AB from counting as a subkey of A.
    auto next = keys_.lower_bound(prefix);
    return next != keys_.end() && next->first.rfind(prefix, 0) == 0;
}

void RegistryStore::DeleteKey(const std::string& path) {
    // Removes this one entry only. Subkeys would stay behind without a parent, so callers need to
    // ask HasSubkeys first.
    keys_.erase(Fold(path));
}

const RegistryValue* RegistryStore::FindValue(const std::string& path,
                                              const std::string& name) const {
    auto key = keys_.find(Fold(path));
    if (key == keys_.end()) return nullptr;
    auto value = key->second.values.find(Fold(name));
    // The pointer leads into the map and is good only until that value or its key is removed or
    // the store is loaded again.
    return value == key->second.values.end() ? nullptr : &value->second;
}

void RegistryStore::SetValue(const std::string& path, RegistryValue value) {
    // Has to come before the lookup below, which would otherwise add a key with an empty path.
    CreateKey(path);
    auto& values = keys_[Fold(path)].values;
    auto existing = values.find(Fold(value.name));
    // Writing "FLAGS" over "Flags" replaces type and data but keeps the name as first written.
    if (existing != values.end()) value.name = existing->second.name;
    values[Fold(value.name)] = std::move(value);
}

bool RegistryStore::DeleteValue(const std::string& path, const std::string& name) {
    auto key = keys_.find(Fold(path));
    return key != keys_.end() && key->second.values.erase(Fold(name)) != 0;
}

}  // namespace win
