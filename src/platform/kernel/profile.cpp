/*
 * Reads and edits INI files. Each call loads the whole file into a ProfileLines and works on that
 * copy; a write then saves it through a temporary file, and nothing is cached between calls.
 * ProfileFilePath chooses the file, and the calls without a file name pass null to reach win.ini.
 * A write holds profile_mutex from load to save, so that threads of this process do not lose each
 * other's entries, while a read holds it just for the load.
 */
#include "platform/kernel/profile.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/native_path.h"

namespace win {
namespace {

// One lock for every read-modify-write of a profile file in this process.
std::mutex profile_mutex;

// Falls back from HOME to the user's entry in the password database, and from there to the root
// folder.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "/";
}

std::string ConfigFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder =
        config != nullptr && config[0] != '\0' ? config : HomeFolder() + "/.config";
    return folder + "/piecewrangler";
}

// Strips blanks and tabs only. For "  ab " first is 2 and last is 3, so two characters are kept;
// text of blanks alone gives an empty string.
std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool SameName(const std::string& a, const char* b) {
    std::size_t length = std::strlen(b);
    // Equal lengths are what let the loop index both texts with one counter.
    if (a.size() != length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        // tolower is undefined for negative values, which a plain char can hold for bytes above
        // 127; hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Null passes as having no line break, because the delete forms of WritePrivateProfileStringA hand
// in null texts.
bool HasLineBreak(LPCSTR text) {
    return text != nullptr && std::strpbrk(text, "\r\n") != nullptr;
}

// The lines of one profile file, kept verbatim so that rewriting it changes
// nothing but the entry written.
class ProfileLines {
  public:
    bool Load(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        // No lines are held then, so every lookup misses and callers fall back to their defaults.
        if (!file) return false;
        std::string line;
        while (std::getline(file, line)) {
            // Takes the carriage return off a CR LF line end. Trimmed does not remove it, so it
            // would otherwise stick to values and hide a closing quote.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines_.push_back(line);
        }
        return true;
    }

    bool Save(const std::string& path) const;

    // Text after the bracket is ignored: "[ Fonts ] x" gives "Fonts". A line without a closing
    // bracket is no header.
    static std::optional<std::string> SectionName(const std::string& line) {
        std::string text = Trimmed(line);
        if (text.size() < 2 || text.front() != '[') return std::nullopt;
        std::size_t close = text.find(']');
        if (close == std::string::npos) return std::nullopt;
        return Trimmed(text.substr(1, close - 1));
    }

    // Splits "key = value"; comment and blank lines have no key.
    static std::optional<std::pair<std::string, std::string>> Entry(const std::string& line) {
        std::string text = Trimmed(line);
        // The bracket test keeps headers, even unclosed ones, from being taken for keys.
        if (text.empty() || text.front() == ';' || text.front() == '[') return std::nullopt;
        std::size_t equals = text.find('=');
        // A line without an equals sign is a key with an empty value.
        if (equals == std::string::npos) return std::pair{text, std::string()};
        // The first equals sign splits, so "a=b=c" is the key "a" with the value "b=c".
        return std::pair{Trimmed(text.substr(0, equals)), UnquotedValue(text.substr(equals + 1))};
    }

    // Trims before it looks for quotes, so blanks inside them survive. The length test keeps a
    // lone quote character from counting as both ends of a pair.
    static std::string UnquotedValue(const std::string& raw) {
        std::string value = Trimmed(raw);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            return value.substr(1, value.size() - 2);
        }
        return value;
    }

    // Index of the section's header line, or the line count.
    std::size_t FindSection(const char* section) const {
        // The first match wins; entries under a repeated header of the same name are not reached.
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            auto name = SectionName(lines_[i]);
            if (name && SameName(*name, section)) return i;
        }
        return lines_.size();
    }

    // One past the last line of the section whose header is at index start.
    std::size_t SectionEnd(std::size_t start) const {
        std::size_t end = start + 1;
        while (end < lines_.size() && !SectionName(lines_[end]))
            ++end;
        return end;
    }

    // Takes the index of the header line, not a name. Answers the first matching line, or the line
    // count when the section lacks the key.
    std::size_t FindKey(std::size_t section, const char* key) const {
        std::size_t end = SectionEnd(section);
        for (std::size_t i = section + 1; i < end; ++i) {
            auto entry = Entry(lines_[i]);
            if (entry && SameName(entry->first, key)) return i;
        }
        return lines_.size();
    }

    std::optional<std::string> Value(const char* section, const char* key) const {
        std::size_t header = FindSection(section);
        if (header == lines_.size()) return std::nullopt;
        std::size_t line = FindKey(header, key);
        if (line == lines_.size()) return std::nullopt;
        // FindKey stops only at lines that Entry accepts, so the result can be used without a
        // test.
        return Entry(lines_[line])->second;
    }

    // Names come in file order, and a repeated section is listed each time.
    std::vector<std::string> SectionNames() const {
        std::vector<std::string> names;
        for (const std::string& line : lines_) {
            if (auto name = SectionName(line)) names.push_back(*name);
        }
        return names;
    }

    std::vector<std::string> KeyNames(const char* section) const {
        std::vector<std::string> names;
        std::size_t header = FindSection(section);
        if (header == lines_.size()) return names;
        std::size_t end = SectionEnd(header);
        for (std::size_t i = header + 1; i < end; ++i) {
            if (auto entry = Entry(lines_[i])) names.push_back(entry->first);
        }
        return names;
    }

    // Three cases: a missing section is appended to the file with its entry, an existing key has
    // its line replaced in place, and a new key is inserted at the end of its section.
    void SetValue(const char* section, const char* key, const char* value) {
        std::string line = std::string(key) + "=" + value;
        std::size_t header = FindSection(section);
        if (header == lines_.size()) {
            lines_.push_back(std::string("[") + section + "]");
            lines_.push_back(line);
            return;
        }
        std::size_t existing = FindKey(header, key);
        if (existing != lines_.size()) {
            lines_[existing] = line;
            return;
        }
        std::size_t insert = SectionEnd(header);
        // Steps back over blank lines so that the entry joins its section instead of following the
        // gap. With the header at 0, "a=1" at 1, a blank at 2 and the next header at 3, insert
        // goes from 3 to 2. The bound keeps it below the header.
        while (insert > header + 1 && Trimmed(lines_[insert - 1]).empty())
            --insert;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert), line);
    }

    // Removes the first matching line only; a missing section or key changes nothing.
    void DeleteKey(const char* section, const char* key) {
        std::size_t header = FindSection(section);
        if (header == lines_.size()) return;
        std::size_t line = FindKey(header, key);
        if (line != lines_.size()) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
    }

    void DeleteSection(const char* section) {
        std::size_t header = FindSection(section);
        if (header == lines_.size()) return;
        // Comments and blank lines up to the next header go with the section.
        std::size_t end = SectionEnd(header);
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                     lines_.begin() + static_cast<std::ptrdiff_t>(end));
    }

  private:
    std::vector<std::string> lines_;
};

// Takes the path of a file and makes the folders above it, outermost first. For /a/b/win.ini it
// checks /a/b, then calls itself with that path to make /a before making /a/b.
bool MakeFolders(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return true;
    std::string folder = path.substr(0, slash);
    struct stat info {};
    if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    if (!MakeFolders(folder)) return false;
    // Another process may create the folder between stat and mkdir, so finding it there counts as
    // success.
    return mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST;
}

bool ProfileLines::Save(const std::string& path) const {
    if (!MakeFolders(path)) {
        SetLastErrorFromErrno(errno);
        return false;
    }
    // Lies in the target's folder so that the rename stays on one file system and replaces the old
    // file in one step. The process id keeps two processes from sharing a temporary file.
    std::string temporary = path + ".new" + std::to_string(getpid());
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines_)
            file << line << '\n';
        // Pushes buffered text out so that a full disk shows in the test below, before the old
        // file is replaced.
        file.flush();
        if (!file) {
            // A stream can fail without setting errno, so a general I/O error stands in.
            SetLastErrorFromErrno(errno != 0 ? errno : EIO);
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        SetLastErrorFromErrno(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// Copies a list of names, each terminated, with an extra zero at the end.
DWORD CopyNameList(const std::vector<std::string>& names, LPSTR buffer, DWORD size) {
    // The two closing zeros need two bytes; with less room the answer is an empty text at best.
    if (size < 2) {
        if (size == 1) buffer[0] = '\0';
        return 0;
    }
    std::string list;
    for (const std::string& name : names)
        list += name + '\0';
    // "ab" and "c" make a list of 5 bytes with their zeros. A buffer of 6 takes it whole and the
    // answer is 5; a buffer of 5 gets the first 3 bytes and two zeros, and the answer is 3.
    if (list.size() + 1 <= size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<DWORD>(list.size());
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

// Drops trailing blanks but keeps tabs and leading blanks; null becomes an empty text.
std::string DefaultText(LPCSTR lpDefault) {
    std::string text = lpDefault != nullptr ? lpDefault : "";
    std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? "" : text.substr(0, last + 1);
}

}  // namespace

std::string ProfileFilePath(LPCSTR lpFileName) {
    if (lpFileName == nullptr || lpFileName[0] == '\0') return ConfigFolder() + "/win.ini";
    std::string path = NativePath(lpFileName);
    // Tested after the conversion, so "sub\a.ini" counts as having a folder and is used as a
    // relative path.
    if (path.find('/') == std::string::npos) return ConfigFolder() + "/" + path;
    return path;
}

DWORD GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                               LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName) {
    if (lpReturnedString == nullptr || nSize == 0) return 0;
    ProfileLines profile;
    {
        std::lock_guard<std::mutex> lock(profile_mutex);
        // The error is only noted: the call goes on with no lines, so the default or an empty list
        // is still delivered.
        if (!profile.Load(ProfileFilePath(lpFileName))) SetLastError(ERROR_FILE_NOT_FOUND);
    }
    if (lpAppName == nullptr) return CopyNameList(profile.SectionNames(), lpReturnedString, nSize);
    if (lpKeyName == nullptr) {
        return CopyNameList(profile.KeyNames(lpAppName), lpReturnedString, nSize);
    }
    std::optional<std::string> value = profile.Value(lpAppName, lpKeyName);
    // The default stands in for an absent key only; a key with an empty value answers an empty
    // text.
    return CopyToBuffer(value ? *value : DefaultText(lpDefault), lpReturnedString, nSize);
}

DWORD GetProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                        LPSTR lpReturnedString, DWORD nSize) {
    return GetPrivateProfileStringA(lpAppName, lpKeyName, lpDefault, lpReturnedString, nSize,
                                    nullptr);
}

UINT GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName) {
    if (lpAppName == nullptr || lpKeyName == nullptr) return static_cast<UINT>(nDefault);
    ProfileLines profile;
    {
        std::lock_guard<std::mutex> lock(profile_mutex);
        profile.Load(ProfileFilePath(lpFileName));
    }
    std::optional<std::string> value = profile.Value(lpAppName, lpKeyName);
    // A negative default comes back as its unsigned counterpart, so -1 becomes the largest UINT.
    if (!value) return static_cast<UINT>(nDefault);
    if (!value->empty() && value->front() == '-') return 0;
    UINT number = 0;
    // "12px" gives 12, and a value that does not start with a digit gives 0, not the default.
    // Numbers too large for UINT wrap around.
    for (char c : *value) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        number = number * 10 + static_cast<UINT>(c - '0');
    }
    return number;
}

UINT GetProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault) {
    return GetPrivateProfileIntA(lpAppName, lpKeyName, nDefault, nullptr);
}

BOOL WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString,
                                LPCSTR lpFileName) {
    if (lpAppName == nullptr) {
        // All three null only asks to flush a cache, which this implementation has not.
        if (lpKeyName == nullptr && lpString == nullptr) return TRUE;
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (HasLineBreak(lpAppName) || HasLineBreak(lpKeyName) || HasLineBreak(lpString)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string path = ProfileFilePath(lpFileName);
    // Taken before the load and kept until the save is done; releasing it in between would let
    // another thread's write be overwritten.
    std::lock_guard<std::mutex> lock(profile_mutex);
    ProfileLines profile;
    bool existed = profile.Load(path);
    // Deleting from a file that is not there changes nothing.
    if (!existed && (lpKeyName == nullptr || lpString == nullptr)) return TRUE;
    if (lpKeyName == nullptr) {
        profile.DeleteSection(lpAppName);
    } else if (lpString == nullptr) {
        profile.DeleteKey(lpAppName, lpKeyName);
    } else {
        profile.SetValue(lpAppName, lpKeyName, lpString);
    }
    // Save has already set the last error when it fails.
    return profile.Save(path) ? TRUE : FALSE;
}

BOOL WriteProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString) {
    return WritePrivateProfileStringA(lpAppName, lpKeyName, lpString, nullptr);
}

}  // namespace win
