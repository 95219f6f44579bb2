/*
 * These tests cover Windows-style file searches run on a POSIX file system. One part checks the
 * wildcard rules on bare names. The other fills a scratch folder with files, a subfolder and
 * links, then walks it with FindFirstFileA, FindNextFileA and FindClose, checking names,
 * attributes, sizes and the last error.
 */
#include "platform/kernel/directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"
#include "scratch_folder.h"

namespace {

using namespace win;

struct PatternCase {
    const char* name;
    const char* pattern;
    bool matches;
};

TEST(FilePattern, FollowsTheWindowsMeaning) {
    // "*.*" also takes names without a dot, and a pattern ending in a dot takes only names without
    // an extension: "sfx*." accepts "sfx123" but not "sfx1.tmp". Letter case does not count. A
    // question mark stands for exactly one character, so "a?c" refuses "ac".
    const PatternCase cases[] = {
        {"readme", "*.*", true},
        {"a.b.c", "*.*", true},
        {"sfx123", "sfx*.", true},
        {"SFXab", "sfx*.", true},
        {"sfx", "sfx*.", true},
        {"sfx1.tmp", "sfx*.", false},
        {"xsfx", "sfx*.", false},
        {"tex_wood.jpg", "tex_*.jpg", true},
        {"TEX_WOOD.JPG", "tex_*.jpg", true},
        {"tex_wood.jpeg", "tex_*.jpg", false},
        {"puzzle.puz", "*.puz", true},
        {"puz", "*.puz", false},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"xyz", "x*.*", true},
        {"noext", "*.", true},
        {"has.ext", "*.", false},
        {"aaab", "*a*b", true},
        {"aaaa", "*a*b", false},
        {"exact.txt", "Exact.TXT", true},
    };
    for (const PatternCase& c : cases) {
        EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    }
}

class DirectoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"a.txt", "b.TXT", "c.dat"}) {
            // Each file holds its own name, so "c.dat" is 5 bytes long. The temporary stream
            // closes at the end of the statement, which puts the text on disk before a test looks
            // at it.
            std::ofstream(scratch.Path(name)) << name;
        }
        ::mkdir(scratch.Path("sfx1").c_str(), 0777);
    }

    // Collects the names in a set, so the tests do not depend on the order in which the file
    // system lists them. A search that cannot start gives an empty set.
    std::set<std::string> List(const std::string& search) {
        std::set<std::string> names;
        WIN32_FIND_DATAA data{};
        HANDLE handle = FindFirstFileA(search.c_str(), &data);
        if (handle == INVALID_HANDLE_VALUE) return names;
        // FindFirstFileA has already delivered the first entry in data, so it is stored before
        // asking for the next one.
        do {
            names.insert(data.cFileName);
        } while (FindNextFileA(handle, &data));
        // The loop ends on any failure, and only this code tells a finished listing from a broken
        // one. It is read before FindClose, which might change it.
        EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
        EXPECT_TRUE(FindClose(handle));
        return names;
    }

    ScratchFolder scratch;
};

TEST_F(DirectoryTest, ListsMatchingEntriesWithDotsLikeWindows) {
    EXPECT_EQ(List(scratch.Path("*.txt")), (std::set<std::string>{"a.txt", "b.TXT"}));
    // "tmp" and "config" are not made in SetUp; they come with the scratch folder.
    EXPECT_EQ(List(scratch.Path("*.*")), (std::set<std::string>{".", "..", "a.txt", "b.TXT",
                                                                "c.dat", "sfx1", "tmp", "config"}));
    EXPECT_EQ(List(scratch.Root() + "\\sfx*."), (std::set<std::string>{"sfx1"}));
}

TEST_F(DirectoryTest, EntriesCarryAttributesAndSizes) {
    WIN32_FIND_DATAA data{};
    HANDLE handle = FindFirstFileA(scratch.Path("c.dat").c_str(), &data);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(data.cFileName, "c.dat");
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    FindClose(handle);

    // Among the fixture's entries only the folder "sfx1" fits this pattern, so the first result
    // must be a folder.
    handle = FindFirstFileA(scratch.Path("sfx*").c_str(), &data);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    EXPECT_NE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    FindClose(handle);
}

TEST_F(DirectoryTest, LinksAreMarkedAsReparsePoints) {
    ASSERT_EQ(::symlink(scratch.Path("sfx1").c_str(), scratch.Path("sfxlink").c_str()), 0);
    ASSERT_EQ(::symlink(scratch.Path("a.txt").c_str(), scratch.Path("l.txt").c_str()), 0);
    // "gone" is never created, so this link leads nowhere. The search must still find it, and it
    // is reported as a plain file that is a link.
    ASSERT_EQ(::symlink(scratch.Path("gone").c_str(), scratch.Path("dangling").c_str()), 0);
    struct Case {
        const char* name;
        DWORD attributes;
    };
    const Case cases[] = {
        {"sfx1", FILE_ATTRIBUTE_DIRECTORY},
        {"sfxlink", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT},
        {"a.txt", FILE_ATTRIBUTE_ARCHIVE},
        {"l.txt", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_REPARSE_POINT},
        {"dangling", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_REPARSE_POINT},
    };
    // The name is used as a pattern without wildcards. The comparison is exact, so a link must
    // show the kind of its target plus the reparse flag and nothing else.
    for (const Case& c : cases) {
        WIN32_FIND_DATAA data{};
        HANDLE handle = FindFirstFileA(scratch.Path(c.name).c_str(), &data);
        ASSERT_NE(handle, INVALID_HANDLE_VALUE) << c.name;
        EXPECT_EQ(data.dwFileAttributes, c.attributes) << c.name;
        FindClose(handle);
    }
}

TEST_F(DirectoryTest, FailuresSetTheSystemError) {
    WIN32_FIND_DATAA data{};
    // A folder that exists but has no match gives "file not found", while a missing folder on the
    // way gives "path not found".
    EXPECT_EQ(FindFirstFileA(scratch.Path("*.none").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(FindFirstFileA(scratch.Path("missing/*.*").c_str(), &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(DirectoryTest, ClosedOrForeignHandlesAreRefused) {
    WIN32_FIND_DATAA data{};
    HANDLE handle = FindFirstFileA(scratch.Path("*.*").c_str(), &data);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(FindClose(handle));
    // The handle value is used again after closing, so a closed search has to be recognised as
    // such.
    EXPECT_FALSE(FindNextFileA(handle, &data));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(FindClose(handle));
    EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
}

}  // namespace
