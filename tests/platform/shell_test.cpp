/*
 * Turns shell requests into runs of a recording opener and reads back what that opener was given.
 * The fixture tests ask for an address, a document or a help file, check the answer code, then
 * compare the log, which reads as an argument count followed by the argument on its own line. The
 * recorder is built from the scratch folder, so the folder has to exist first. The address test
 * calls a plain function, and the folder test makes its own scratch folder and writes desktop
 * settings into it, since it needs no opener.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "opener_fixture.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"
#include "platform/kernel/shell_folder.h"
#include "platform/shell/shell_execute.h"
#include "platform/shell/win_help.h"
#include "scratch_folder.h"

using namespace win;

namespace {

// ShellExecuteA answers through a handle type that is really a number: above 32 means success, and
// lower values are error codes such as SE_ERR_FNF.
std::intptr_t Code(HINSTANCE answer) {
    return reinterpret_cast<std::intptr_t>(answer);
}

class ShellTest : public testing::Test {
  protected:
    std::string OpenerLog() { return opener_.Log(); }

    // Has to stay above opener_: members are built in order and destroyed in reverse, so the
    // folder is there before the opener and outlives it.
    ScratchFolder scratch_;
    RecordingOpener opener_{scratch_};
};

TEST_F(ShellTest, AddressWithShellCharactersReachesTheOpenerAsOneArgument) {
    // A shell would split this at the space, run the substitution and the backquotes, and open a
    // pipe. Arriving whole, with a count of 1, shows that none of that took place.
    const char* address = "http://example.com/a b?x=1&y=$(touch pwned);`id`|cat \"q\" 'r'";
    EXPECT_GT(Code(ShellExecuteA(nullptr, "open", address, nullptr, nullptr, 1)), 32);
    EXPECT_EQ(OpenerLog(), std::string("1\n") + address + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(ShellTest, DocumentsMustExistAndDashNamesAreNotOptions) {
    EXPECT_EQ(Code(ShellExecuteA(nullptr, "open", "/no/such/file.txt", nullptr, nullptr, 1)),
              SE_ERR_FNF);
    EXPECT_EQ(Code(ShellExecuteA(nullptr, "print", "http://x.org", nullptr, nullptr, 1)),
              SE_ERR_NOASSOC);
    EXPECT_EQ(Code(ShellExecuteA(nullptr, nullptr, "", nullptr, nullptr, 1)), SE_ERR_FNF);

    std::string document = scratch_.Path("doc.txt");
    std::ofstream(document) << "x";
    EXPECT_GT(Code(ShellExecuteA(nullptr, nullptr, document.c_str(), nullptr, nullptr, 1)), 32);
    EXPECT_EQ(OpenerLog(), "1\n" + document + "\n");

    // A name can only begin with a dash if it is relative, so the test moves into the folder. The
    // opener must then see ./--help, which cannot be read as an option.
    std::filesystem::current_path(scratch_.Root());
    std::ofstream("--help") << "x";
    EXPECT_GT(Code(ShellExecuteA(nullptr, "open", "--help", nullptr, nullptr, 1)), 32);
    EXPECT_EQ(OpenerLog(), "1\n./--help\n");
    // Leaves the folder before the fixture removes it, so later tests do not run in a directory
    // that is gone.
    std::filesystem::current_path("/");
}

TEST_F(ShellTest, MissingOpenerIsNoAssociation) {
    setenv("PW_OPENER", "/no/such/opener", 1);
    EXPECT_EQ(Code(ShellExecuteA(nullptr, "open", "http://x.org", nullptr, nullptr, 1)),
              SE_ERR_NOASSOC);
}

// The refused targets each break one part of a scheme: a single drive letter before the colon, a
// slash before it, a leading digit, and no colon at all.
TEST(ShellAddressTest, SchemesAreTellableFromDrivePaths) {
    struct Case {
        const char* target;
        bool address;
    } cases[] = {
        {"http://x", true},  {"mailto:a@b", true}, {"svn+ssh://h", true}, {"C:\\dir\\f.txt", false},
        {"/tmp/a:b", false}, {"1http://x", false}, {"file", false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsAddress(c.target), c.address) << c.target;
}

TEST_F(ShellTest, HelpPrefersAReadableDocumentAndReportsMissingFiles) {
    std::string help = scratch_.Path("pwrgeng.hlp");
    std::ofstream(help) << "x";
    EXPECT_EQ(HelpDocumentFor(help), help);
    std::ofstream(scratch_.Path("pwrgeng.html")) << "x";
    // The same request now gives the .html file beside the .hlp, because a readable version
    // exists.
    EXPECT_EQ(HelpDocumentFor(help), scratch_.Path("pwrgeng.html"));
    EXPECT_TRUE(WinHelpA(nullptr, help.c_str(), HELP_CONTEXT, 112));
    EXPECT_EQ(OpenerLog(), "1\n" + scratch_.Path("pwrgeng.html") + "\n");

    testing::internal::CaptureStderr();  // the report box goes to standard error here
    EXPECT_FALSE(WinHelpA(nullptr, scratch_.Path("absent.hlp").c_str(), HELP_CONTENTS, 0));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(WinHelpA(nullptr, nullptr, HELP_QUIT, 0));
}

TEST(SpecialFolderTest, FoldersFollowTheDesktopSettings) {
    ScratchFolder scratch;
    setenv("HOME", scratch.Root().c_str(), 1);
    setenv("XDG_DATA_HOME", scratch.Path("data").c_str(), 1);
    std::ofstream(scratch.ConfigDir() + "/user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n";
    char path[MAX_PATH];
    // The configured folder does not exist yet, so asking without the create flag fails; the next
    // call makes it.
    EXPECT_FALSE(SHGetSpecialFolderPathA(nullptr, path, CSIDL_DESKTOPDIRECTORY, FALSE));
    EXPECT_TRUE(SHGetSpecialFolderPathA(nullptr, path, CSIDL_DESKTOPDIRECTORY, TRUE));
    EXPECT_EQ(std::string(path), scratch.Path("Escritorio"));
    EXPECT_TRUE(std::filesystem::is_directory(path));

    EXPECT_EQ(SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path), S_OK);
    EXPECT_EQ(std::string(path), scratch.ConfigDir());
    EXPECT_EQ(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, path),
              S_OK);
    EXPECT_EQ(std::string(path), scratch.Path("data"));
    // The settings file has no entry for documents, so the answer falls back to Documents under
    // HOME.
    EXPECT_EQ(SpecialFolderPath(CSIDL_PERSONAL), scratch.Path("Documents"));
    EXPECT_EQ(SpecialFolderPath(CSIDL_WINDOWS), scratch.ConfigDir() + "/piecewrangler");
    EXPECT_EQ(SHGetFolderPathA(nullptr, 0x7777, nullptr, 0, path), E_INVALIDARG);
    // A refused folder number also empties the buffer, so the earlier path cannot be mistaken for
    // an answer.
    EXPECT_STREQ(path, "");
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
