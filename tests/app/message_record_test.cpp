// The record of shown boxes: error boxes passed to the sink, and the boxes the window
// framework shows on the screen, each noted once.
#include "app/message_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/error_capture.h"
#include "foundation/status_codes.h"
#include "platform/backend/virtual_keys.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"
#include "ui/application.h"
#include "ui/framework.h"
#include "ui/mubox.h"

using namespace pw::app;

namespace {

TEST(MessageRecordTest, NotesEachBoxAsUtf8AndPassesItOn) {
    ErrorCapture boxes;
    boxes.AnswerWith(win::IDCANCEL);
    {
        MessageRecord record;
        EXPECT_EQ(ShowErrorBox(nullptr, "first", "Error", win::MB_OK), win::IDCANCEL);
        ShowErrorBox(nullptr, "caf\xE9", "Error", win::MB_OK);  // Windows-1252
        EXPECT_EQ(record.Texts(), (std::vector<std::string>{"first", "caf\xC3\xA9"}));
        EXPECT_EQ(boxes.Count(), 2);
        EXPECT_EQ(boxes.Boxes()[1].text, "caf\xE9");
    }
    // Gone, it puts the sink back and notes nothing more.
    ShowErrorBox(nullptr, "third", "Error", win::MB_OK);
    EXPECT_EQ(boxes.Count(), 3);
}

// The framework on a headless screen, with its own error box; every box shown is
// answered with Enter.
class ShownBoxRecordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        screen_ = win::StartHeadless(640, 480);
        ASSERT_NE(screen_, nullptr);
        FrameworkInit(nullptr);
        app_ = std::make_unique<Application>();
        app_->SetIdleRoutine([this] {
            if (dynamic_cast<MUBox*>(app_->InnermostModal()) != nullptr) {
                screen_->TypeKey(win::VK_RETURN);
            }
        });
    }
    void TearDown() override {
        app_->SetIdleRoutine(nullptr);
        app_.reset();
        FrameworkDone();
        win::PlatformShutdown();
    }

    win::HeadlessBackend* screen_ = nullptr;
    std::unique_ptr<Application> app_;
};

TEST_F(ShownBoxRecordTest, ScriptedBoxesAndErrorBoxesAreEachNotedOnceAsShown) {
    MessageRecord record;
    EXPECT_EQ(MessageBoxText(nullptr, "Caf\xE9 au lait?", "Question", win::MB_YESNO), win::IDYES);
    Status twin(kStatusBadFileKind, "table.pwt");
    const std::string message = twin.Text();  // the text the report shows
    ASSERT_NE(message.find("table.pwt"), std::string::npos);
    Status status(kStatusBadFileKind, "table.pwt");
    status.Report();
    EXPECT_EQ(record.Texts(), (std::vector<std::string>{"Caf\xC3\xA9 au lait?", message}));
}

TEST_F(ShownBoxRecordTest, TheObserverGoesWithTheRecord) {
    { MessageRecord record; }
    std::string heard;
    const ShownBoxObserver before =
        SetShownBoxObserver([&heard](std::string_view text) { heard = text; });
    {
        MessageRecord record;
        EXPECT_EQ(MessageBoxText(nullptr, "One", "T", win::MB_OK), win::IDOK);
        EXPECT_EQ(record.Texts(), std::vector<std::string>{"One"});
    }
    EXPECT_EQ(heard, "One");  // passed on to the observer the record found
    EXPECT_EQ(MessageBoxText(nullptr, "Two", "T", win::MB_OK), win::IDOK);
    EXPECT_EQ(heard, "Two");
    SetShownBoxObserver(before);
}

}  // namespace
