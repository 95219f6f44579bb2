// Document classes in the registry: the associated program's folder or whole command,
// the lookup under the current user's classes, and the current version.
#include "ui/registry_classes.h"

#include <gtest/gtest.h>

#include "../platform/scratch_folder.h"
#include "platform/kernel/registry.h"

using namespace pw::ui;

namespace {

// Both roots are written through one fixture because the code under test reads the registry itself
// and takes only a class name.
class RegistryClassesTest : public ::testing::Test {
  protected:
    static void SetDefault(win::HKEY root, const char* key, const char* value) {
        // An ASSERT in a helper leaves only the helper, so a failed write marks the test as failed
        // but the test body still goes on; the key is printed to tell which write it was.
        ASSERT_EQ(win::RegSetValueA(root, key, win::REG_SZ, value, 0), win::ERROR_SUCCESS) << key;
    }

    ScratchFolder folder_;  // the registry file lives in its configuration folder
};

TEST_F(RegistryClassesTest, AQuotedCommandGivesItsFolderOrTheCommandWithoutPlaceholder) {
    SetDefault(win::HKEY_CLASSES_ROOT, "pwpuzfile\\shell\\open\\command",
               "\"C:\\Games\\Piece Wrangler\\play.exe\" \"%1\"");
    // With false the answer is cut after the last separator and loses the opening quote; with true
    // the quotes stay and only the quoted "%1" goes, together with the blank before it.
    EXPECT_STREQ(AssociatedProgram("pwpuzfile", false), "C:\\Games\\Piece Wrangler\\");
    EXPECT_STREQ(AssociatedProgram("pwpuzfile", true), "\"C:\\Games\\Piece Wrangler\\play.exe\"");
}

TEST_F(RegistryClassesTest, APlainCommandLosesEveryPlaceholder) {
    SetDefault(win::HKEY_CLASSES_ROOT, "viewer\\shell\\open\\command",
               "  /usr/bin/viewer --new %1 --from %1 ");
    EXPECT_STREQ(AssociatedProgram("viewer", false), "/usr/bin/");
    // Blanks are trimmed at both ends only: taking out the first %1 leaves its two neighbouring
    // blanks, hence the double space before --from.
    EXPECT_STREQ(AssociatedProgram("viewer", true), "/usr/bin/viewer --new  --from");
    SetDefault(win::HKEY_CLASSES_ROOT, "bare\\shell\\open\\command", "notepad.exe %1");
    // A program named without any separator has no folder to give, so the answer is empty.
    EXPECT_STREQ(AssociatedProgram("bare", false), "");
}

TEST_F(RegistryClassesTest, ClassesOfTheCurrentUserAreFoundToo) {
    // The key is written only under the current user, so an answer for "mine" can't come from
    // HKEY_CLASSES_ROOT.
    SetDefault(win::HKEY_CURRENT_USER, "SOFTWARE\\Classes\\mine\\shell\\open\\command",
               "/opt/mine/run %1");
    SetDefault(win::HKEY_CURRENT_USER, "SOFTWARE\\Classes\\mine\\CurVersion", "7");
    EXPECT_STREQ(AssociatedProgram("mine", true), "/opt/mine/run");
    EXPECT_EQ(ClassCurrentVersion("mine"), 7);
}

TEST_F(RegistryClassesTest, MissingClassesCommandsAndVersionsAnswerNothing) {
    // This class exists but has just a print verb, which must not be taken for the open command.
    SetDefault(win::HKEY_CLASSES_ROOT, "nocommand\\shell\\print\\command", "/bin/lp %1");
    EXPECT_STREQ(AssociatedProgram("absent", true), "");
    EXPECT_STREQ(AssociatedProgram("nocommand", true), "");
    EXPECT_STREQ(AssociatedProgram("", true), "");
    EXPECT_STREQ(AssociatedProgram(nullptr, false), "");
    EXPECT_EQ(ClassCurrentVersion("nocommand"), 0);
    EXPECT_EQ(ClassCurrentVersion("absent"), 0);
    // 260 doesn't fit in one byte, so a version cut to 8 bits would come back as 4.
    SetDefault(win::HKEY_CLASSES_ROOT, "Game.Puzzle\\CurVersion", "260");
    EXPECT_EQ(ClassCurrentVersion("Game.Puzzle"), 260);
}

}  // namespace
