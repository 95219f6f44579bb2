/*
 * Checks where error boxes go and what they answer. ShowErrorBox hands a box to the installed
 * sink, such as an ErrorCapture, or writes it to standard error when there is none. The death
 * tests cover running out of memory, which ends the program with code 255.
 */
#include "foundation/error_reporter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "foundation/error_capture.h"

using namespace pw::foundation;

TEST(ErrorReporterTest, CaptureRecordsEveryBoxAndRestoresTheSink) {
    ErrorCapture outer;
    {
        // Takes the boxes over from outer until the end of this block, which is why outer counts
        // only one box in the end.
        ErrorCapture inner;
        inner.AnswerWith(win::IDNO);
        EXPECT_EQ(ShowErrorBox(nullptr, "inner", "T", win::MB_YESNO), win::IDNO);
        EXPECT_EQ(inner.OnlyText(), "inner");
    }
    // No answer was set on outer, so the box gets its default button, and the second button of a
    // yes/no box is No.
    EXPECT_EQ(ShowErrorBox(nullptr, "outer", nullptr, win::MB_YESNO | win::MB_DEFBUTTON2),
              win::IDNO);
    ASSERT_EQ(outer.Count(), 1);
    EXPECT_EQ(outer.Boxes()[0].text, "outer");
    EXPECT_EQ(outer.Boxes()[0].caption, "");
}

TEST(ErrorReporterTest, WithoutASinkBoxesGoToStandardErrorWithTheirDefaultAnswer) {
    struct Case {
        const char* caption;
        win::UINT type;
        int answer;
        const char* written;
    };
    // Without a sink the default button answers too, and a missing caption is written as "Error".
    const Case cases[] = {
        {"Error", win::MB_OK | win::MB_ICONHAND, win::IDOK, "[Error] Disk full\n"},
        {nullptr, win::MB_YESNO | win::MB_DEFBUTTON2, win::IDNO, "[Error] Disk full\n"},
        {"Puzzle", win::MB_OKCANCEL, win::IDOK, "[Puzzle] Disk full\n"},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ShowErrorBox(nullptr, "Disk full", c.caption, c.type), c.answer);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.written);
    }
    // Taking an installed sink away (null) brings the default back.
    SetErrorSink([](const ErrorBox&) { return win::IDCANCEL; });
    SetErrorSink(nullptr);
    ::testing::internal::CaptureStderr();
    // A null text is written as an empty one.
    ShowErrorBox(nullptr, nullptr, "Error", win::MB_OK);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[Error] \n");
}

TEST(ErrorReporterDeathTest, OutOfMemoryEndsTheProgram) {
    EXPECT_EXIT(OutOfMemory(), ::testing::ExitedWithCode(255), "Memory allocation failed");
}

TEST(ErrorReporterDeathTest, FailedNewRunsTheHandler) {
    InstallOutOfMemoryHandler();
    // The handler is called directly, so memory does not really have to run out. Should it be
    // null, the ASSERT returns, the child does not exit with 255 and the test fails.
    EXPECT_EXIT(
        {
            std::new_handler handler = std::get_new_handler();
            ASSERT_NE(handler, nullptr);
            handler();
        },
        ::testing::ExitedWithCode(255), "Memory allocation failed");
}
