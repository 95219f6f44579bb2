/*
 * Checks that MessageBoxA writes its box to standard error and answers with the default button,
 * which DefaultButtonOf works out from the type bits alone.
 */
#include "platform/user/message_box.h"

#include <gtest/gtest.h>

#include <string>

TEST(MessageBoxTest, WritesTheBoxToStandardError) {
    ::testing::internal::CaptureStderr();
    const int answer = win::MessageBoxA(nullptr, "File not found", "Error",
                                        win::MB_OK | win::MB_ICONERROR | win::MB_TASKMODAL);
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, win::IDOK);
    EXPECT_EQ(written, "[Error | error] File not found\n");
}

TEST(MessageBoxTest, NullCaptionAndTextAreSafe) {
    ::testing::internal::CaptureStderr();
    // A null caption becomes "Error" and a null text becomes nothing, so the line ends in the
    // space after the bracket. MB_OK names no icon, so the " | error" part is absent.
    win::MessageBoxA(nullptr, nullptr, nullptr, win::MB_OK);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[Error] \n");
}

TEST(MessageBoxTest, AnswersTheDefaultButton) {
    struct Case {
        win::UINT type;
        int answer;
    };
    // MB_OK has a single button, so asking for the third one still answers IDOK.
    const Case cases[] = {
        {win::MB_OK, win::IDOK},
        {win::MB_OKCANCEL | win::MB_DEFBUTTON2, win::IDCANCEL},
        {win::MB_YESNO, win::IDYES},
        {win::MB_YESNO | win::MB_DEFBUTTON2, win::IDNO},
        {win::MB_YESNOCANCEL | win::MB_DEFBUTTON3, win::IDCANCEL},
        {win::MB_ABORTRETRYIGNORE | win::MB_DEFBUTTON2, win::IDRETRY},
        {win::MB_RETRYCANCEL, win::IDRETRY},
        {win::MB_OK | win::MB_DEFBUTTON3, win::IDOK},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(win::DefaultButtonOf(c.type), c.answer) << std::hex << c.type;
    }
}
