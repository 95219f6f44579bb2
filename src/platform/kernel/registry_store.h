// The registry's contents and their text file.
//
// The file lists every key as a header line with its full path, followed by
// its values, one a line:
//
//   [HKEY_CURRENT_USER\Software\Classes\Piecewrangler_Puzzle\CurVersion]
//   @=sz:"260"
//   "Flags"=dword:00000001
//   "Blob"=hex(3):01,ff
//
// "@" is the default value. Texts that end with one terminating zero are
// written as sz:/expand: with \\, \" and \xNN escapes; other data as hex(type).
// Key and value names are matched without regard to case and never contain
// control characters, so no name can forge another line.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/win_types.h"

namespace win {

struct RegistryValue {
    std::string name;  // as first written; "" is the default value
    DWORD type = 0;
    std::vector<BYTE> data;
};

struct RegistryKey {
    std::string path;                             // as first written
    std::map<std::string, RegistryValue> values;  // by folded name
};

class RegistryStore {
  public:
    // Reads the file; a missing file is an empty registry. Lines that do not
    // parse are skipped.
    void Load(const std::string& file);
    // Writes the whole file atomically (a temporary beside it, then a rename).
    bool Save(const std::string& file) const;

    std::string ToText() const;
    void FromText(const std::string& text);

    bool HasKey(const std::string& path) const;
    // Creates the key and every missing key above it.
    void CreateKey(const std::string& path);
    bool HasSubkeys(const std::string& path) const;
    void DeleteKey(const std::string& path);

    const RegistryValue* FindValue(const std::string& path, const std::string& name) const;
    void SetValue(const std::string& path, RegistryValue value);
    bool DeleteValue(const std::string& path, const std::string& name);

    static std::string Fold(const std::string& name);
    // A name fit for the file: no control characters and, for keys, no
    // empty parts.
    static bool IsValidName(const std::string& name);

  private:
    std::map<std::string, RegistryKey> keys_;  // by folded path
};

}  // namespace win
