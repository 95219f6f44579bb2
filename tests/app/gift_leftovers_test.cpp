/*
 * Tests which folders RemoveGiftLeftovers deletes from a temporary folder, how many it reports,
 * and which file names IsGiftPackageFile accepts. The fixture's tests build sfx folders in a
 * scratch temporary folder, run the cleaning and look at what is left. A folder goes only if its
 * name fits and it holds nothing but package files; links and the program's own folder stay.
 */
#include "app/gift_leftovers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "../platform/scratch_folder.h"

using namespace pw::app;
namespace fs = std::filesystem;

namespace {

constexpr std::initializer_list<const char*> kPackage = {
    "_pwg.exe", "pwg.puz", "tex_def.jpg", "click1.wav", "toca.wav", "xoc.wav", "pweng.dix"};

TEST(GiftPackageFileTest, KnownNamesInAnyLetterCase) {
    struct Case {
        const char* name;
        bool known;
    };
    // The whole name has to match. Among the .dix rows, "pw.dix" and "PWCAS.DIX" pass because they
    // start with pw, while "apw.dix" and "pweng.dixx" fail at one end or the other.
    const Case cases[] = {
        {"_pwg.exe", true},   {"PWG.PUZ", true},    {"tex_def.jpg", true}, {"Click1.wav", true},
        {"click2.wav", true}, {"fxr2r.wav", true},  {"gira.wav", true},    {"toca.wav", true},
        {"xoc.wav", true},    {"fin.wav", true},    {"pweng.dix", true},   {"PWCAS.DIX", true},
        {"pw.dix", true},     {"apw.dix", false},   {"pweng.dixx", false}, {"pweng", false},
        {"pwg.exe", false},   {"tex_1.jpg", false}, {"notes.txt", false},  {"pwg.puz.bak", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsGiftPackageFile(c.name), c.known) << c.name;
}

class GiftLeftoversTest : public testing::Test {
  protected:
    std::string Temp(const std::string& name = "") const {
        return name.empty() ? scratch_.TempDir() : scratch_.TempDir() + "/" + name;
    }
    // A folder in the temporary folder holding those files.
    std::string Folder(const std::string& name, std::initializer_list<const char*> files) const {
        const std::string folder = Temp(name);
        // Made before any file is written, so that an empty list still leaves a folder, as
        // sfx_empty needs.
        fs::create_directories(folder);
        for (const char* file : files)
            scratch_.Write("tmp/" + name + "/" + file, "x");
        return folder;
    }
    // A folder outside the temporary folder, with package files only.
    std::string Outside() const {
        const std::string folder = scratch_.Path("outside");
        fs::create_directories(folder);
        for (const char* file : kPackage)
            scratch_.Write(std::string("outside/") + file, "keep");
        return folder;
    }
    // The program's folder is given as one outside the temporary folder, so none of the sfx
    // folders is spared as its own.
    int Remove() const {
        return RemoveGiftLeftovers(Temp().c_str(), scratch_.Path("program").c_str());
    }

    ScratchFolder scratch_;
};

TEST_F(GiftLeftoversTest, FoldersOfPackageFilesGoTheOthersStay) {
    Folder("sfx1", kPackage);
    Folder("SFXab", {"pwg.puz", "PWCAT.DIX"});
    Folder("sfx_empty", {});
    Folder("sfx2", {"pwg.puz", "letter.txt"});
    Folder("sfx3.old", {"pwg.puz"});
    Folder("xsfx", {"pwg.puz"});
    Folder("sfx4", {"pwg.puz"});
    Folder("sfx4/inner", {"pwg.puz"});
    // The three are sfx1, SFXab and sfx_empty. The others stay for one reason each: a foreign file
    // in sfx2, the dot in sfx3.old, the wrong beginning of xsfx and the subfolder in sfx4.
    EXPECT_EQ(Remove(), 3);
    for (const char* gone : {"sfx1", "SFXab", "sfx_empty"})
        EXPECT_FALSE(fs::exists(Temp(gone))) << gone;
    // A folder with anything else keeps every file, package files too.
    for (const char* kept : {"sfx2/pwg.puz", "sfx2/letter.txt", "sfx3.old/pwg.puz", "xsfx/pwg.puz",
                             "sfx4/pwg.puz", "sfx4/inner/pwg.puz"})
        EXPECT_TRUE(fs::exists(Temp(kept))) << kept;
}

TEST_F(GiftLeftoversTest, TheProgramsOwnFolderIsNeverEmptied) {
    Folder("sfx1", kPackage);
    Folder("sfx2", kPackage);
    // The own folder is passed as SFX1 while it is called sfx1 on disk, so the comparison must
    // ignore letter case. Only sfx2 is counted.
    EXPECT_EQ(RemoveGiftLeftovers(Temp().c_str(), Temp("SFX1").c_str()), 1);
    EXPECT_TRUE(fs::exists(Temp("sfx1/pwg.puz")));
    EXPECT_FALSE(fs::exists(Temp("sfx2")));
}

TEST_F(GiftLeftoversTest, TheOwnFolderIsKnownThroughALinkedTemporaryFolder) {
    Folder("sfx1", kPackage);
    ASSERT_EQ(::symlink(Temp().c_str(), scratch_.Path("linked-tmp").c_str()), 0);
    // One path goes through the link and the other does not, so comparing them as plain text would
    // miss that they name the same folder.
    EXPECT_EQ(RemoveGiftLeftovers(scratch_.Path("linked-tmp").c_str(), Temp("sfx1").c_str()), 0);
    EXPECT_TRUE(fs::exists(Temp("sfx1/pwg.puz")));
}

// Covers a link in place of the folder, a link to a file and a link to a folder, the last two
// under package names, so that the name alone would let them pass.
TEST_F(GiftLeftoversTest, LinksAreNeverFollowed) {
    const std::string outside = Outside();
    ASSERT_EQ(::symlink(outside.c_str(), Temp("sfxlink").c_str()), 0);
    Folder("sfxfile", {"pwg.puz"});
    ASSERT_EQ(::symlink((outside + "/click1.wav").c_str(), Temp("sfxfile/click1.wav").c_str()), 0);
    Folder("sfxdir", {"pwg.puz"});
    ASSERT_EQ(::symlink(outside.c_str(), Temp("sfxdir/xoc.wav").c_str()), 0);
    EXPECT_EQ(Remove(), 0);
    for (const char* file : kPackage)
        EXPECT_TRUE(fs::exists(outside + "/" + file)) << file;
    // is_symlink looks at the link itself, whereas exists follows it and would only tell about the
    // target.
    EXPECT_TRUE(fs::is_symlink(Temp("sfxlink")));
    // The package file beside the link is kept too, so a folder must be judged as a whole before
    // its first file is deleted.
    EXPECT_TRUE(fs::exists(Temp("sfxfile/pwg.puz")));
    EXPECT_TRUE(fs::is_symlink(Temp("sfxfile/click1.wav")));
    EXPECT_TRUE(fs::exists(Temp("sfxdir/pwg.puz")));
}

TEST_F(GiftLeftoversTest, WithoutItsOwnFolderTheProgramTouchesNothing) {
    Folder("sfx1", kPackage);
    // An empty own folder stops the cleaning altogether, even for sfx1, whose contents would
    // otherwise let it go.
    EXPECT_EQ(RemoveGiftLeftovers(Temp().c_str(), ""), 0);
    EXPECT_TRUE(fs::exists(Temp("sfx1/pwg.puz")));
}

TEST_F(GiftLeftoversTest, TheSystemsTemporaryFolderIsCleaned) {
    Folder("sfx9", kPackage);  // TMPDIR points at the scratch folder's tmp
    EXPECT_EQ(RemoveGiftLeftovers(), 1);
    EXPECT_FALSE(fs::exists(Temp("sfx9")));
}

}  // namespace
