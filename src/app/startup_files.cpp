/*
 * Picks a dictionary and a puzzle out of one sorted listing of the folder. The choosers work on
 * names and answer indexes into that listing, and PathOf turns an index back into a full path.
 * Both choices must use the same list, since an index means nothing in another.
 */
#include "app/startup_files.h"

#include <strings.h>
#include <algorithm>

#include "foundation/dir_scan.h"
#include "foundation/file_path.h"

namespace pw::app {
namespace {

constexpr char kDictionaryExtension[] = "dix";
constexpr char kPuzzleExtension[] = "puz";

bool HasExtension(const std::string& name, const char* extension) {
    return strcasecmp(FilePath(name.c_str()).Extension(), extension) == 0;
}

// For "pwcas.dix" and "cas" the base "pwcas" has 5 characters, so the comparison starts at offset
// 2. The size test comes first to keep that offset from going below zero.
bool IsOfLanguage(const std::string& name, const char* language) {
    const std::string base = FilePath(name.c_str()).Name();
    const std::size_t length = std::char_traits<char>::length(language);
    return base.size() >= length && strcasecmp(base.c_str() + base.size() - length, language) == 0;
}

std::vector<std::string> FilesInNameOrder(const char* folder) {
    std::vector<std::string> names;
    DirScan scan(folder, "*.*");
    while (scan.Next())
        names.emplace_back(scan.Name());
    // The order is by character value, so "Z.puz" sorts before "a.puz" and the latter counts as
    // last.
    std::sort(names.begin(), names.end());
    return names;
}

VString PathOf(const char* folder, const std::vector<std::string>& names, int index) {
    if (index < 0) return VString();
    return FilePath(folder, names[static_cast<std::size_t>(index)].c_str()).PathText();
}

}  // namespace

int ChooseLast(const std::vector<std::string>& names, const char* extension) {
    for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i) {
        if (HasExtension(names[static_cast<std::size_t>(i)], extension)) return i;
    }
    return -1;
}

// Searches backwards, so the last match wins. With "pwcas.dix" and "pweng.dix", "cas" gives 0,
// while "cat" matches neither and falls back to 1.
int ChooseDictionary(const std::vector<std::string>& names, const char* language) {
    for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i) {
        const std::string& name = names[static_cast<std::size_t>(i)];
        if (HasExtension(name, kDictionaryExtension) && IsOfLanguage(name, language)) return i;
    }
    return ChooseLast(names, kDictionaryExtension);
}

StartupFiles StartupFiles::Find(const char* folder, const char* language) {
    const std::vector<std::string> names = FilesInNameOrder(folder);
    StartupFiles files;
    files.dictionary = PathOf(folder, names, ChooseDictionary(names, language));
    files.puzzle = PathOf(folder, names, ChooseLast(names, kPuzzleExtension));
    return files;
}

}  // namespace pw::app
