/*
 * Checks that DirScan walks through the entries of a folder that match a pattern, one for each
 * successful Next. Every test starts from the same folders and files in a scratch folder, and most
 * collect the names into a set, because the order in which a folder is listed is not fixed. The
 * pattern may come separately or as the last part of a FilePath.
 */
#include "foundation/dir_scan.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>

#include "../platform/scratch_folder.h"

using namespace pw::foundation;

namespace {

class DirScanTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"sfx1", "SFX_two", "sfx3.old", "other"}) {
            ::mkdir(scratch.Path(name).c_str(), 0777);
        }
        for (const char* name : {"sfx_file", "a.puz", "b.PUZ", "c.txt"}) {
            std::ofstream(scratch.Path(name)) << name;
        }
    }

    // Uses up the scan: it calls Next until that answers no, so the same scan gives nothing
    // afterwards.
    static std::set<std::string> Names(DirScan& scan) {
        std::set<std::string> names;
        while (scan.Next())
            names.insert(scan.Name());
        return names;
    }

    ScratchFolder scratch;
};

TEST_F(DirScanTest, FolderPatternListsFoldersWithoutExtensionNeverTheDots) {
    // The dot at the end asks for names without an extension, which leaves out sfx3.old. Letter
    // case is ignored, so SFX_two fits, and sfx_file is left out because it is a file.
    DirScan scan(scratch.Root().c_str(), "sfx*.", DirScan::kFolders);
    EXPECT_EQ(Names(scan), (std::set<std::string>{"sfx1", "SFX_two"}));
    EXPECT_FALSE(scan.Next());
}

TEST_F(DirScanTest, FilesOnlyWithoutTheFolderBit) {
    // "*.*" also matches names without a dot, such as sfx_file.
    DirScan every(scratch.Root().c_str(), "*.*");
    EXPECT_EQ(Names(every), (std::set<std::string>{"sfx_file", "a.puz", "b.PUZ", "c.txt"}));
    DirScan folders(scratch.Root().c_str(), "*.*", DirScan::kFolders);
    // SetUp does not make tmp and config; they belong to the scratch folder itself.
    EXPECT_EQ(Names(folders),
              (std::set<std::string>{"sfx1", "SFX_two", "sfx3.old", "other", "tmp", "config"}));
}

TEST_F(DirScanTest, AttributesTellLinkedFoldersFromRealOnes) {
    ASSERT_EQ(::symlink(scratch.Path("other").c_str(), scratch.Path("sfxlink").c_str()), 0);
    DirScan scan(scratch.Root().c_str(), "sfx*.", DirScan::kFolders);
    std::set<std::string> links;
    // The link is listed among the folders, and only the attribute bit tells it from sfx1 and
    // SFX_two.
    while (scan.Next())
        if (scan.Attributes() & win::FILE_ATTRIBUTE_REPARSE_POINT) links.insert(scan.Name());
    EXPECT_EQ(links, std::set<std::string>{"sfxlink"});
}

TEST_F(DirScanTest, PathGivesFolderAndPatternAndFullPathJoinsThem) {
    FilePath path((scratch.Root() + "/*.puz").c_str());
    DirScan scan(path);
    std::set<std::string> full;
    while (scan.Next())
        full.insert(scan.FullPath().c_str());
    EXPECT_EQ(full, (std::set<std::string>{scratch.Path("a.puz"), scratch.Path("b.PUZ")}));
}

TEST_F(DirScanTest, PatternWithoutExtensionSurvivesAPath) {
    // The final dot must survive the way through FilePath, as it is what keeps sfx3.old out.
    DirScan scan(FilePath((scratch.Root() + "/sfx*.").c_str()), DirScan::kFolders);
    EXPECT_EQ(Names(scan), (std::set<std::string>{"sfx1", "SFX_two"}));
}

TEST_F(DirScanTest, MissingFolderOrNoMatchAnswersNo) {
    DirScan missing(scratch.Path("none").c_str(), "*.*");
    EXPECT_FALSE(missing.Next());
    // Asking again after the end is allowed and answers no again.
    EXPECT_FALSE(missing.Next());
    DirScan nothing(scratch.Root().c_str(), "*.wav");
    EXPECT_FALSE(nothing.Next());
    EXPECT_STREQ(nothing.Name(), "");
}

}  // namespace
