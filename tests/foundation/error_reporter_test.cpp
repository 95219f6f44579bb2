#include "foundation/error_reporter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "foundation/error_capture.h"
#include "platform/user/message_box.h"

using namespace pw::foundation;

TEST(ErrorReporterTest, CaptureRecordsEveryBoxAndRestoresTheSink) {
    ErrorCapture outer;
    {
        ErrorCapture inner;
        inner.AnswerWith(win::IDNO);
        EXPECT_EQ(ShowErrorBox(nullptr, "inner", "T", win::MB_YESNO), win::IDNO);
        EXPECT_EQ(inner.OnlyText(), "inner");
    }
    EXPECT_EQ(ShowErrorBox(nullptr, "outer", nullptr, win::MB_YESNO | win::MB_DEFBUTTON2),
              win::IDNO);
    ASSERT_EQ(outer.Count(), 1);
    EXPECT_EQ(outer.Boxes()[0].text, "outer");
    EXPECT_EQ(outer.Boxes()[0].caption, "");
}

TEST(ErrorReporterTest, DefaultSinkWritesToStandardError) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ShowErrorBox(nullptr, "Disk full", "Error", win::MB_OK | win::MB_ICONHAND),
              win::IDOK);
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("Disk full"), std::string::npos) << written;
}

TEST(ErrorReporterDeathTest, OutOfMemoryEndsTheProgram) {
    EXPECT_EXIT(OutOfMemory(), ::testing::ExitedWithCode(255), "Memory allocation failed");
}

TEST(ErrorReporterDeathTest, FailedNewRunsTheHandler) {
    InstallOutOfMemoryHandler();
    EXPECT_EXIT(
        {
            std::new_handler handler = std::get_new_handler();
            ASSERT_NE(handler, nullptr);
            handler();
        },
        ::testing::ExitedWithCode(255), "Memory allocation failed");
}
