/*
 * Checks how a path text is taken apart into drive, folder, name and extension and joined again,
 * with slashes as the one separator in the result. Two tables cover whole paths and folders. The
 * setters change an existing path and keep the parts they do not concern, so the steps of the name
 * test build on each other.
 */
#include "foundation/file_path.h"

#include <gtest/gtest.h>

using namespace pw::foundation;

namespace {

struct SplitCase {
    const char* text;
    const char* drive;
    const char* folder;
    const char* name;
    const char* extension;
    const char* full;
};

TEST(FilePath, SplitsIntoFourPartsAndJoinsWithSlashes) {
    // The name splits at its last dot, so "a.b.puz" gives "a.b" and "puz". Blanks before the
    // extension are dropped, which is why "name with blank .txt" does not join back to the same
    // text. A final dot, as in "/tmp/sfx*.", survives although the extension is empty.
    const SplitCase cases[] = {
        {"C:\\Games\\Puz\\a.b.puz", "c:", "/Games/Puz", "a.b", "puz", "c:/Games/Puz/a.b.puz"},
        {"/home/u/puzzle.puz", "", "/home/u", "puzzle", "puz", "/home/u/puzzle.puz"},
        {"   ", "", "", "", "", ""},
        {"readme", "", "", "readme", "", "readme"},
        {"dir/sub/", "", "dir/sub", "", "", "dir/sub/"},
        {"./x.wav", "", ".", "x", "wav", "./x.wav"},
        {"/", "", "/", "", "", "/"},
        {"a\\b/c.d", "", "a/b", "c", "d", "a/b/c.d"},
        {"/tmp/name with blank .txt", "", "/tmp", "name with blank", "txt",
         "/tmp/name with blank.txt"},
        {"x:file.txt", "x:", "", "file", "txt", "x:file.txt"},
        {"/tmp/sfx*.", "", "/tmp", "sfx*", "", "/tmp/sfx*."},
    };
    for (const SplitCase& c : cases) {
        FilePath path(c.text);
        EXPECT_STREQ(path.Drive(), c.drive) << c.text;
        EXPECT_STREQ(path.Folder(), c.folder) << c.text;
        EXPECT_STREQ(path.Name(), c.name) << c.text;
        EXPECT_STREQ(path.Extension(), c.extension) << c.text;
        EXPECT_STREQ(path.PathText(), c.full) << c.text;
    }
}

TEST(FilePath, PathTextJoinsOnlyTheSelectedParts) {
    FilePath path("C:\\Games\\Puz\\a.b.puz");
    EXPECT_STREQ(path.PathText(FilePath::kName | FilePath::kExtension), "a.b.puz");
    // The dot belongs to the join between name and extension, so an extension alone comes without
    // it.
    EXPECT_STREQ(path.PathText(FilePath::kExtension), "puz");
    EXPECT_STREQ(path.PathText(FilePath::kDrive | FilePath::kFolder), "c:/Games/Puz");
    EXPECT_STREQ(path.PathText(FilePath::kFolder | FilePath::kName), "/Games/Puz/a.b");
    EXPECT_STREQ(FilePath().PathText(), "");
}

struct FolderCase {
    const char* text;
    const char* drive;
    const char* folder;
};

TEST(FilePath, SetFolderTakesADriveAndDropsTrailingSeparators) {
    // A drive makes the folder absolute: "D:games\\" becomes "/games", while "games\\puz\\" stays
    // relative. Trailing separators go, but a text of separators alone keeps one as the root.
    const FolderCase cases[] = {
        {"c:", "c:", "/"},
        {"D:games\\", "d:", "/games"},
        {"games\\puz\\", "", "games/puz"},
        {"/a//", "", "/a"},
        {"\\\\", "", "/"},
        {"", "", ""},
    };
    for (const FolderCase& c : cases) {
        FilePath path;
        path.SetFolder(c.text);
        EXPECT_STREQ(path.Drive(), c.drive) << c.text;
        EXPECT_STREQ(path.Folder(), c.folder) << c.text;
    }
}

TEST(FilePath, SetNameSplitsAtTheLastDotUnlessKeepingDots) {
    FilePath path;
    path.SetName("x.tar.gz");
    EXPECT_STREQ(path.Name(), "x.tar");
    EXPECT_STREQ(path.Extension(), "gz");
    // Keeping dots takes the whole text as the name and leaves the extension from the call before,
    // here "gz".
    path.SetName("abc  \t", true);
    EXPECT_STREQ(path.Name(), "abc");
    EXPECT_STREQ(path.Extension(), "gz");
    path.SetName("trailing.");
    EXPECT_STREQ(path.Name(), "trailing");
    EXPECT_STREQ(path.PathText(), "trailing.");
    // An empty extension also clears the final dot that the name "trailing." had left behind.
    path.SetExtension("");
    EXPECT_STREQ(path.PathText(), "trailing");
    path.SetName("v1.2", true);
    EXPECT_STREQ(path.Name(), "v1.2");
    path.SetExtension(".wav");
    EXPECT_STREQ(path.Extension(), "wav");
    path.SetName(nullptr);
    path.SetExtension(nullptr);
    EXPECT_STREQ(path.PathText(), "");
}

TEST(FilePath, FolderAndNameMakeOnePath) {
    EXPECT_STREQ(FilePath("/tmp/", "file.dat").PathText(), "/tmp/file.dat");
    EXPECT_STREQ(FilePath("/tmp", "file").PathText(), "/tmp/file");
    EXPECT_STREQ(FilePath(nullptr, "file.dat").PathText(), "file.dat");
}

}  // namespace
