/*
 * Checks where temporary files go and how their names are made. A scratch folder points TMPDIR at
 * a private place, so the expected paths can be built from it and the files created go away with
 * it. The tests cover the path and its buffer rules, then names with a generated number, names
 * with a given one, and failures.
 */
#include "platform/kernel/temp_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <set>
#include <string>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/files.h"
#include "platform/kernel/last_error.h"
#include "scratch_folder.h"

namespace {

using namespace win;

// True for anything stat can reach, folders included.
bool Exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

TEST(TempPath, FollowsTmpdirAndEndsInASlash) {
    ScratchFolder scratch;
    char buffer[MAX_PATH];
    DWORD length = GetTempPathA(sizeof buffer, buffer);
    EXPECT_EQ(std::string(buffer), scratch.TempDir() + "/");
    EXPECT_EQ(length, std::strlen(buffer));

    // An empty TMPDIR counts as not set and gives the fixed /tmp/.
    setenv("TMPDIR", "", 1);
    GetTempPathA(sizeof buffer, buffer);
    EXPECT_STREQ(buffer, "/tmp/");
}

TEST(TempPath, ShortBufferAnswersTheSizeNeeded) {
    ScratchFolder scratch;
    std::string expected = scratch.TempDir() + "/";
    char small[4] = "abc";
    // On a short buffer the answer includes the terminator, one more than the length reported on
    // success, and the buffer keeps its old text.
    EXPECT_EQ(GetTempPathA(sizeof small, small), expected.size() + 1);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(GetTempPathA(0, nullptr), expected.size() + 1);
}

TEST(TempFileName, CreatesDistinctEmptyFilesWithThePrefix) {
    ScratchFolder scratch;
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        char name[MAX_PATH];
        UINT unique = GetTempFileNameA(scratch.TempDir().c_str(), "tmpfile", 0, name);
        ASSERT_NE(unique, 0u);
        std::string text = name;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(text.rfind(scratch.TempDir() + "/tmp", 0), 0u) << text;
        EXPECT_EQ(text.substr(text.size() - 4), ".tmp");
        EXPECT_TRUE(Exists(text));
        names.insert(text);
    }
    EXPECT_EQ(names.size(), 20u);
}

TEST(TempFileName, GivenNumberOnlyFormsTheName) {
    ScratchFolder scratch;
    char name[MAX_PATH];
    // With a number other than 0 the call returns it and writes it in hexadecimal into the name,
    // without creating a file.
    EXPECT_EQ(GetTempFileNameA(scratch.TempDir().c_str(), "ab", 0x1A2B, name), 0x1A2Bu);
    EXPECT_EQ(std::string(name), scratch.TempDir() + "/ab1A2B.tmp");
    EXPECT_FALSE(Exists(name));
}

TEST(TempFileName, FailuresAnswerZeroWithTheError) {
    ScratchFolder scratch;
    char name[MAX_PATH];
    EXPECT_EQ(GetTempFileNameA(scratch.Path("missing").c_str(), "tmp", 0, name), 0u);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    // MAX_PATH characters already leave no room for the terminator, let alone a file name.
    std::string too_long(MAX_PATH, 'x');
    EXPECT_EQ(GetTempFileNameA(too_long.c_str(), "tmp", 0, name), 0u);
}

}  // namespace
