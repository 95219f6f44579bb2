// Special folders, opening documents through the desktop's opener (a test script here),
// starting programs and the system family.
#include "ui/shell_services.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../platform/scratch_folder.h"
#include "box_driver.h"
#include "fixed_metrics.h"
#include "foundation/status_codes.h"
#include "framework_fixture.h"
#include "platform/backend/virtual_keys.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/shell_folder.h"

using namespace pw::ui;

namespace {

using ui_test::FrameworkFixture;

// A file that can't be opened gives an empty string, the same as an empty file; AwaitContents and
// the checks that nothing was opened rely on that.
std::string Contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The opener runs by itself; its record appears shortly.
std::string AwaitContents(const std::string& path) {
    // Polls every 10 ms for at most 500 rounds, about five seconds, and then answers whatever is
    // there, so a record that never appears fails the caller's comparison instead of hanging the
    // test.
    for (int i = 0; i < 500 && Contents(path).empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Contents(path);
}

// Puts a script in the place of the desktop's opener for the length of each test, through the
// PW_OPENER environment variable.
class ShellServicesTest : public FrameworkFixture {
  protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // The script writes its first argument to a file named after itself plus ".opened",
        // without a newline, so the record can be compared directly with the document's path.
        opener_ = folder_.Write("opener.sh", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.opened\"\n");
        // The script is started as a program, so it needs the execute permission.
        std::filesystem::permissions(opener_, std::filesystem::perms::owner_all);
        ::setenv("PW_OPENER", opener_.c_str(), 1);
    }
    // The variable belongs to the whole process and must be removed, or later tests would still
    // use this script.
    void TearDown() override {
        ::unsetenv("PW_OPENER");
        FrameworkFixture::TearDown();
    }

    ScratchFolder folder_;
    std::string opener_;
    ButtonDictionary dictionary_;
};

TEST_F(ShellServicesTest, SpecialFoldersOrTheirReportedAbsence) {
    Status status;
    const VString config = SpecialFolder(win::CSIDL_APPDATA, "AppData", status);
    EXPECT_TRUE(status.Ok());
    EXPECT_EQ(std::string(config), win::SpecialFolderPath(win::CSIDL_APPDATA));
    EXPECT_FALSE(config.IsBlank());

    // An unknown folder number gives an empty path, and the status text carries the name passed
    // in, here "Bogus".
    const VString none = SpecialFolder(0x7777, "Bogus", status);
    EXPECT_STREQ(none, "");
    ASSERT_EQ(status.Code(), kStatusNoSpecialFolder);
    EXPECT_NE(std::string(status.Text()).find("Can't get path for Bogus"), std::string::npos);
}

TEST_F(ShellServicesTest, OpeningADocumentStartsTheOpenerAndWaitsTwoSeconds) {
    const std::string document = folder_.Write("letter.txt", "Dear player");
    // The ticks are unsigned, so the difference stays right even if the counter wraps between the
    // two readings.
    const win::DWORD before = win::GetTickCount();
    EXPECT_TRUE(OpenDocument(document.c_str(), nullptr, 1));
    EXPECT_GE(win::GetTickCount() - before, 2000u);
    EXPECT_EQ(AwaitContents(opener_ + ".opened"), document);
}

TEST_F(ShellServicesTest, ADocumentThatCannotBeOpenedIsReportedInAWarningBox) {
    const std::string missing = folder_.Root() + "/missing.txt";
    // The reaction is set up before OpenDocument because that call doesn't return until the box is
    // closed; the typed Return closes it from inside the callback.
    BoxDriver driver(*app_, *screen_);
    std::string title;
    std::string text;
    // Starts as an icon other than the expected one, so a box without any icon fails the check
    // below.
    ScriptIcon icon = ScriptIcon::kStop;
    driver.WhileShown([&](MUBox& box) {
        title = box.Layout()->Title().Data();
        for (const LayoutElement& element : box.Layout()->Elements()) {
            if (element.kind == ElementKind::kText) text = element.text.Data();
            if (element.kind == ElementKind::kIcon) icon = element.icon;
        }
        screen_->TypeKey(win::VK_RETURN);
    });
    EXPECT_FALSE(OpenDocument(missing.c_str(), nullptr, 1));
    EXPECT_EQ(title, "Piecewrangler");
    EXPECT_EQ(icon, ScriptIcon::kExclamation);
    EXPECT_EQ(text, "Could not open " + missing + ".");
    // The empty record shows that the opener wasn't run for the absent document.
    EXPECT_EQ(Contents(opener_ + ".opened"), "");
}

TEST_F(ShellServicesTest, ProgramsStartWithoutAShell) {
    const std::string marker = folder_.Root() + "/ran";
    const std::string script = folder_.Write("run.sh", "#!/bin/sh\nprintf '%s' \"$1\" > \"$2\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // The second argument holds characters special to a shell: even within double quotes a shell
    // would run $(x) and replace it. Arriving unchanged as "a;b $(x)" proves that the line is
    // split by its quotes alone.
    const std::string line = "\"" + script + "\" \"a;b $(x)\" \"" + marker + "\"";
    EXPECT_NE(RunProgram(line.c_str(), 1), 0u);
    EXPECT_EQ(AwaitContents(marker), "a;b $(x)");
    // An empty line and a program that doesn't exist both answer 0, the value that means nothing
    // was started.
    EXPECT_EQ(RunProgram("", 1), 0u);
    EXPECT_EQ(RunProgram("/no/such/program here", 1), 0u);
}

TEST_F(ShellServicesTest, TheSystemIsOfTheNTFamily) {
    EXPECT_TRUE(IsNTPlatform());
}

}  // namespace
