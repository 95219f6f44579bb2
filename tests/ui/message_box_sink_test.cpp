// Error boxes reach win::MessageBoxA once the window framework's sink is
// installed, and standard error (the foundation's own default) otherwise.
#include "ui/message_box_sink.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/error_capture.h"

using namespace pw::ui;

namespace {

std::string ShownOnStandardError(const char* text, win::UINT type) {
    ::testing::internal::CaptureStderr();
    ShowErrorBox(nullptr, text, "Error", type);
    return ::testing::internal::GetCapturedStderr();
}

TEST(MessageBoxSink, ShowsBoxesWithMessageBoxUntilReplaced) {
    EXPECT_EQ(ShownOnStandardError("Disk full", win::MB_OK | win::MB_ICONHAND),
              "[Error] Disk full\n");
    const ErrorSink before = InstallMessageBoxSink();
    // MessageBoxA names the icon; the foundation's default does not.
    EXPECT_EQ(ShownOnStandardError("Disk full", win::MB_OK | win::MB_ICONHAND),
              "[Error | error] Disk full\n");
    EXPECT_EQ(ShowErrorBox(nullptr, "Again?", "", win::MB_YESNO | win::MB_DEFBUTTON2), win::IDNO);
    {
        ErrorCapture capture;
        EXPECT_EQ(ShownOnStandardError("captured", win::MB_OK), "");
        EXPECT_EQ(capture.OnlyText(), "captured");
    }
    EXPECT_EQ(ShownOnStandardError("shown again", win::MB_OK), "[Error] shown again\n");
    SetErrorSink(before);
    EXPECT_EQ(ShownOnStandardError("Disk full", win::MB_OK), "[Error] Disk full\n");
}

}  // namespace
