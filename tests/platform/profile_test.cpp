/*
 * Checks reading and writing of settings files in the INI format, both win.ini and files named by
 * path. The fixture's ScratchFolder points XDG_CONFIG_HOME at a fresh folder, so each test starts
 * without a win.ini. Tests either write the file by hand and read it through Get, or write through
 * the profile calls and compare the whole text.
 */
#include "platform/kernel/profile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "scratch_folder.h"

namespace {

using namespace win;

class ProfileTest : public ::testing::Test {
  protected:
    std::string WinIni() const { return scratch.ConfigDir() + "/piecewrangler/win.ini"; }

    void WriteWinIni(const std::string& text) {
        std::filesystem::create_directories(scratch.ConfigDir() + "/piecewrangler");
        std::ofstream(WinIni(), std::ios::binary) << text;
    }

    std::string WinIniText() const { return ScratchFolder::Contents(WinIni()); }

    std::string Get(const char* section, const char* key, const char* fallback = "",
                    DWORD size = 256) {
        // The filler makes bytes that were never written visible. The result is built from the
        // returned length, not up to the first zero byte, because lists of names contain zero
        // bytes.
        std::string buffer(size, '\x7f');
        DWORD length = GetProfileStringA(section, key, fallback, buffer.data(), size);
        returned = length;
        return std::string(buffer.data(), length);
    }

    ScratchFolder scratch;
    DWORD returned = 0;
};

TEST_F(ProfileTest, WinIniLivesInTheConfigFolder) {
    EXPECT_EQ(ProfileFilePath(nullptr), WinIni());
    EXPECT_EQ(ProfileFilePath("game.ini"), scratch.ConfigDir() + "/piecewrangler/game.ini");
    EXPECT_EQ(ProfileFilePath("/x/y.ini"), "/x/y.ini");
    // Without XDG_CONFIG_HOME the path falls back to .config under HOME. The fixture puts both
    // variables back.
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(ProfileFilePath(nullptr), "/home/someone/.config/piecewrangler/win.ini");
}

TEST_F(ProfileTest, ReadsValuesIgnoringCaseBlanksAndQuotes) {
    WriteWinIni(
        "; comment\r\n[PiecewranglerSetup]\r\n  DonePack =  12 \r\nQuoted=\"  spaced  \"\r\n"
        "[Other]\nDonePack=99\n");
    EXPECT_EQ(Get("piecewranglersetup", "donepack"), "12");
    EXPECT_EQ(Get("PiecewranglerSetup", "Quoted"), "  spaced  ");
    EXPECT_EQ(Get("Other", "DonePack"), "99");
    // Trailing blanks are cut from the fallback too, whereas quotes in the file protect the blanks
    // of a value.
    EXPECT_EQ(Get("Other", "Missing", "fallback  "), "fallback");
    EXPECT_EQ(Get("Nowhere", "DonePack", nullptr), "");
    EXPECT_EQ(GetProfileIntA("PiecewranglerSetup", "DonePack", 7), 12u);
    EXPECT_EQ(GetProfileIntA("PiecewranglerSetup", "Missing", 7), 7u);
}

TEST_F(ProfileTest, CutsLongValuesAndListsToTheBuffer) {
    WriteWinIni("[S]\nKey=abcdefghij\nOther=1\n[T]\n");
    // Five bytes hold four characters and the terminator, and the returned length is 4.
    EXPECT_EQ(Get("S", "Key", "", 5), "abcd");
    EXPECT_EQ(returned, 4u);
    EXPECT_EQ(Get("S", nullptr), std::string("Key\0Other\0", 10));
    EXPECT_EQ(Get(nullptr, nullptr), std::string("S\0T\0", 4));
    // "Other" does not fit in six bytes, and no part of it is returned.
    EXPECT_EQ(Get("S", nullptr, "", 6), std::string("Key\0", 4));
    EXPECT_EQ(returned, 4u);
}

TEST_F(ProfileTest, WritesCreateReplaceAndDelete) {
    ASSERT_TRUE(WriteProfileStringA("PiecewranglerSetup", "DonePack", "3"));
    EXPECT_EQ(Get("PiecewranglerSetup", "DonePack"), "3");
    ASSERT_TRUE(WriteProfileStringA("PiecewranglerSetup", "donepack", "4"));
    ASSERT_TRUE(WriteProfileStringA("Keep", "Me", "yes"));
    // The second write replaced the whole line, so the key now has the spelling of that write.
    EXPECT_EQ(WinIniText(), "[PiecewranglerSetup]\ndonepack=4\n[Keep]\nMe=yes\n");

    ASSERT_TRUE(WriteProfileStringA("Keep", "Me", nullptr));
    EXPECT_EQ(Get("Keep", "Me", "gone"), "gone");
    // A null value removes one key and leaves its section header; a null key removes the section
    // with its header.
    ASSERT_TRUE(WriteProfileStringA("PiecewranglerSetup", nullptr, nullptr));
    EXPECT_EQ(WinIniText(), "[Keep]\n");
}

TEST_F(ProfileTest, AddedKeysJoinTheirSectionAndOtherLinesStay) {
    WriteWinIni("; keep this\n[A]\nx=1\n\n[B]\ny=2\n");
    ASSERT_TRUE(WriteProfileStringA("A", "z", "3"));
    // The new key goes after the section's last entry, before the blank line.
    EXPECT_EQ(WinIniText(), "; keep this\n[A]\nx=1\nz=3\n\n[B]\ny=2\n");
}

TEST_F(ProfileTest, RefusesLineBreaksThatWouldForgeEntries) {
    EXPECT_FALSE(WriteProfileStringA("S", "Key", "1\n[Other]\nEvil=1"));
    EXPECT_FALSE(WriteProfileStringA("S\r", "Key", "1"));
    EXPECT_EQ(Get("Other", "Evil", "none"), "none");
}

TEST_F(ProfileTest, PrivateFilesAndDeletesOnMissingFiles) {
    std::string path = scratch.Path("private.ini");
    ASSERT_TRUE(WritePrivateProfileStringA("S", "K", "v", path.c_str()));
    char buffer[16];
    EXPECT_EQ(GetPrivateProfileStringA("S", "K", "", buffer, sizeof buffer, path.c_str()), 1u);
    EXPECT_STREQ(buffer, "v");
    // Deleting from a missing file succeeds and must not create it.
    EXPECT_TRUE(WriteProfileStringA("Nothing", nullptr, nullptr));
    EXPECT_FALSE(std::filesystem::exists(WinIni()));
}

}  // namespace
