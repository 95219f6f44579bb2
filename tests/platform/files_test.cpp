/*
 * These tests exercise the Windows file calls on a POSIX file system: opening, transferring,
 * resizing, moving and deleting files, making folders, and reading or changing attributes. Each
 * test works in its own scratch folder and often checks the result by a second route, such as
 * reading the contents directly. Failures are checked twice over, by the return value and by the
 * error code left for the caller.
 */
#include "platform/kernel/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"
#include "scratch_folder.h"

namespace {

using namespace win;

// The framework builds a new fixture object for each test, so neither the folder nor info carries
// over from one test to the next.
class FilesTest : public ::testing::Test {
  protected:
    ScratchFolder scratch;
    OFSTRUCT info{};
};

TEST_F(FilesTest, CreateEmptiesAndTransfersThroughOneHandle) {
    // The old text has 12 bytes and the new one 11, so a file that was not emptied on opening
    // would show a leftover byte at the end.
    std::string path = scratch.Write("a.bin", "old contents");
    HFILE file = OpenFile(path.c_str(), &info, OF_CREATE | OF_READWRITE);
    ASSERT_GT(file, 0);
    EXPECT_EQ(_lwrite(file, "hello world", 11), 11u);
    // Reading and writing share one position. From 6 the read asks for 16 bytes but gets the 5
    // that remain, "world". The end is then 11, and 3 back from there is 8.
    EXPECT_EQ(_llseek(file, 6, FILE_BEGIN), 6);
    char buffer[16] = {};
    EXPECT_EQ(_lread(file, buffer, sizeof buffer), 5u);
    EXPECT_STREQ(buffer, "world");
    EXPECT_EQ(_llseek(file, 0, FILE_END), 11);
    EXPECT_EQ(_llseek(file, -3, FILE_CURRENT), 8);
    EXPECT_EQ(_lclose(file), 0);
    EXPECT_EQ(ScratchFolder::Contents(path), "hello world");
}

struct OpenFailure {
    const char* what;
    std::string name;
    UINT style;
    DWORD error;
};

TEST_F(FilesTest, FailedOpensAnswerTheSystemError) {
    ::mkdir(scratch.Path("folder").c_str(), 0777);
    // A missing file and a missing folder on the way to it give different errors. A folder that
    // exists but is opened like a file counts as access denied.
    const OpenFailure cases[] = {
        {"missing file", "missing.bin", OF_READ, ERROR_FILE_NOT_FOUND},
        {"missing folder", "nowhere/missing.bin", OF_READ, ERROR_PATH_NOT_FOUND},
        {"a folder", "folder", OF_READ, ERROR_ACCESS_DENIED},
        {"create in missing folder", "nowhere/new.bin", OF_CREATE, ERROR_PATH_NOT_FOUND},
    };
    for (const OpenFailure& c : cases) {
        // Cleared for each case, so that an error left by the one before cannot make this one
        // pass.
        SetLastError(0);
        OFSTRUCT result{};
        EXPECT_EQ(OpenFile(scratch.Path(c.name).c_str(), &result, c.style), HFILE_ERROR) << c.what;
        EXPECT_EQ(result.nErrCode, c.error) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
    }
}

TEST_F(FilesTest, ReadOnlyHandleRefusesWrites) {
    std::string path = scratch.Write("r.bin", "abc");
    HFILE file = OpenFile(path.c_str(), &info, OF_READ);
    ASSERT_GT(file, 0);
    // _lwrite returns an unsigned count, so its failure value is -1 seen as the largest UINT; code
    // that tests for a negative result would miss it.
    EXPECT_EQ(_lwrite(file, "x", 1), static_cast<UINT>(HFILE_ERROR));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    _lclose(file);
    EXPECT_EQ(ScratchFolder::Contents(path), "abc");
}

TEST_F(FilesTest, BackslashesSeparateFolders) {
    ::mkdir(scratch.Path("sub").c_str(), 0777);
    std::string path = scratch.Write("sub/b.txt", "xyz");
    std::string windows_style = scratch.Root() + "\\sub\\b.txt";
    HFILE file = OpenFile(windows_style.c_str(), &info, OF_READ);
    ASSERT_GT(file, 0);
    // The path comes back with forward slashes, although it was opened with backslashes. It is cut
    // to OFS_MAXPATHNAME - 1 characters because the field also has to hold the terminating zero.
    EXPECT_STREQ(info.szPathName, path.substr(0, OFS_MAXPATHNAME - 1).c_str());
    _lclose(file);
    EXPECT_NE(GetFileAttributesA(windows_style.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FilesTest, CloseOfABadHandleFails) {
    // Valid handles are above zero, as the opening tests demand, so 0 is refused just like a
    // negative number.
    EXPECT_EQ(_lclose(0), HFILE_ERROR);
    EXPECT_EQ(_lclose(-5), HFILE_ERROR);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(FilesTest, ChsizeTruncatesAndExtendsWithZeros) {
    std::string path = scratch.Write("c.bin", "abcdef");
    HFILE file = OpenFile(path.c_str(), &info, OF_READWRITE);
    ASSERT_GT(file, 0);
    EXPECT_EQ(_chsize(file, 3), 0);
    // The file is read back while the handle is still open, so the new size must reach the disk at
    // once and not only on closing.
    EXPECT_EQ(ScratchFolder::Contents(path), "abc");
    EXPECT_EQ(_chsize(file, 5), 0);
    // The length is given because a string built from the bare literal would stop at the first
    // zero byte and hold only "abc".
    EXPECT_EQ(ScratchFolder::Contents(path), std::string("abc\0\0", 5));
    EXPECT_EQ(_chsize(file, -1), -1);
    _lclose(file);
}

TEST_F(FilesTest, DeleteAndMoveFollowTheWindowsRules) {
    std::string a = scratch.Write("a.txt", "a");
    std::string b = scratch.Write("b.txt", "b");
    EXPECT_FALSE(MoveFileA(a.c_str(), b.c_str()));  // never replaces
    EXPECT_EQ(GetLastError(), ERROR_FILE_EXISTS);
    std::string c = scratch.Path("c.txt");
    // This also shows that the refused move left the source in place.
    EXPECT_TRUE(MoveFileA(a.c_str(), c.c_str()));
    EXPECT_EQ(ScratchFolder::Contents(c), "a");

    EXPECT_TRUE(DeleteFileA(c.c_str()));
    EXPECT_FALSE(DeleteFileA(c.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // Folders are not removed by this call and answer "access denied"; they need RemoveDirectoryA.
    EXPECT_FALSE(DeleteFileA(scratch.TempDir().c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(FilesTest, FoldersAreMadeAndRemovedOnce) {
    std::string folder = scratch.Path("made");
    EXPECT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    EXPECT_FALSE(CreateDirectoryA(folder.c_str(), nullptr));
    // An existing folder answers ERROR_ALREADY_EXISTS, while a move onto an existing file answers
    // ERROR_FILE_EXISTS. One common translation of EEXIST cannot serve both.
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_FALSE(CreateDirectoryA(scratch.Path("no/such").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    scratch.Write("made/inside", "x");
    // Only an empty folder can be removed, so the same call succeeds below once the file inside is
    // gone.
    EXPECT_FALSE(RemoveDirectoryA(folder.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
    EXPECT_TRUE(DeleteFileA((folder + "/inside").c_str()));
    EXPECT_TRUE(RemoveDirectoryA(folder.c_str()));
}

TEST_F(FilesTest, AttributesReportFoldersSizesAndReadOnly) {
    std::string path = scratch.Write("s.bin", "12345");
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    // File times count 100-nanosecond steps from 1601, and the high half goes up by one about
    // every seven minutes, so any present-day time makes it nonzero.
    EXPECT_NE(data.ftLastWriteTime.dwHighDateTime, 0u);

    EXPECT_NE(GetFileAttributesA(scratch.TempDir().c_str()) & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(GetFileAttributesA(scratch.Path("none").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_NE(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    // FILE_ATTRIBUTE_NORMAL stands for no special attributes, so setting it takes the read-only
    // mark away.
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    // Mode 6 asks for reading (4) and writing (2) together; mode 0 below asks only whether the
    // file exists.
    EXPECT_EQ(_access(path.c_str(), 6), 0);
    EXPECT_EQ(_access(scratch.Path("none").c_str(), 0), -1);
}

TEST_F(FilesTest, AttributesOfALinkAreItsTargetsAndAReparsePoint) {
    std::string file = scratch.Write("t.bin", "x");
    ASSERT_EQ(::symlink(file.c_str(), scratch.Path("file.lnk").c_str()), 0);
    ASSERT_EQ(::symlink(scratch.TempDir().c_str(), scratch.Path("dir.lnk").c_str()), 0);
    // The plain file gives the base value. Its link must show the same plus the reparse flag, and
    // a link to a folder must still count as a folder.
    EXPECT_EQ(GetFileAttributesA(file.c_str()), FILE_ATTRIBUTE_ARCHIVE);
    EXPECT_EQ(GetFileAttributesA(scratch.Path("file.lnk").c_str()),
              FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_REPARSE_POINT);
    EXPECT_EQ(GetFileAttributesA(scratch.Path("dir.lnk").c_str()),
              FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(
        GetFileAttributesExA(scratch.Path("dir.lnk").c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT);
}

TEST_F(FilesTest, CanonicalPathsResolveLinksAndDots) {
    ASSERT_EQ(::symlink(scratch.TempDir().c_str(), scratch.Path("t.lnk").c_str()), 0);
    // The expected value is itself resolved, because the scratch folder may lie behind a link and
    // its plain path would then differ from the results below.
    const std::string real = CanonicalPath(scratch.TempDir().c_str());
    ASSERT_FALSE(real.empty());
    EXPECT_EQ(CanonicalPath(scratch.Path("t.lnk").c_str()), real);
    // The step into "config" and back out vanishes, and so does the slash at the end.
    EXPECT_EQ(CanonicalPath((scratch.Path("config") + "/../tmp/").c_str()), real);
    EXPECT_EQ(CanonicalPath((scratch.Root() + "\\tmp").c_str()), real);
    // A path that does not exist gives an empty string, the same answer as for empty input.
    EXPECT_EQ(CanonicalPath(scratch.Path("none").c_str()), "");
    EXPECT_EQ(CanonicalPath(""), "");
}

TEST_F(FilesTest, AttributeCallsOnAMissingFileAnswerTheSystemError) {
    const std::string missing = scratch.Path("none");
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // The calls signal failure differently, one by a special value and two by FALSE, so each entry
    // wraps its call into a function that returns true on failure. The second one writes to data
    // by reference, so data has to outlive the table.
    const struct {
        const char* call;
        std::function<bool(const char*)> fails;
    } cases[] = {
        {"GetFileAttributesA",
         [](const char* p) { return GetFileAttributesA(p) == INVALID_FILE_ATTRIBUTES; }},
        {"GetFileAttributesExA",
         [&](const char* p) { return !GetFileAttributesExA(p, GetFileExInfoStandard, &data); }},
        {"SetFileAttributesA",
         [](const char* p) { return !SetFileAttributesA(p, FILE_ATTRIBUTE_NORMAL); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        SetLastError(NO_ERROR);
        EXPECT_TRUE(c.fails(missing.c_str()));
        EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    }
}

TEST_F(FilesTest, ReadOnlyAttributeStopsEveryWriter) {
    std::string path = scratch.Write("ro.bin", "x");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(OpenFile(path.c_str(), &info, OF_READWRITE), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, ERROR_ACCESS_DENIED);
    // OF_CREATE would empty the file, so it counts as writing and is refused as well.
    EXPECT_EQ(OpenFile(path.c_str(), &info, OF_CREATE), HFILE_ERROR);
    EXPECT_EQ(_access(path.c_str(), 2), -1);
    EXPECT_EQ(_access(path.c_str(), 4), 0);
    // A POSIX unlink goes by the permissions of the folder, not of the file, so this refusal has
    // to come from a check of the attribute itself.
    EXPECT_FALSE(DeleteFileA(path.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // Reading stays allowed, in line with mode 4 succeeding above where mode 2 failed.
    HFILE file = OpenFile(path.c_str(), &info, OF_READ);
    EXPECT_GT(file, 0);
    _lclose(file);
}

}  // namespace
