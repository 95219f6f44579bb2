// A headless screen for the window tests: started before each test at the
// size the fixture asks for and shut down after it, with a helper that
// registers the test's window classes.
#pragma once

#include <gtest/gtest.h>

#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"
#include "platform/user/user.h"

namespace win {

class HeadlessScreenTest : public ::testing::Test {
  protected:
    HeadlessScreenTest(int width, int height) : width_(width), height_(height) {}

    void SetUp() override {
        screen_ = StartHeadless(width_, height_);
        ASSERT_NE(screen_, nullptr);
    }
    void TearDown() override { PlatformShutdown(); }

    // Registers a window class of that name; the test fails when it cannot.
    static void RegisterTestClass(const char* name, WNDPROC proc, HBRUSH background = nullptr,
                                  UINT style = 0, int window_extra = 0) {
        WNDCLASSA wc{};
        wc.style = style;
        wc.lpfnWndProc = proc;
        wc.hbrBackground = background;
        wc.cbWndExtra = window_extra;
        wc.lpszClassName = name;
        ASSERT_NE(RegisterClassA(&wc), 0) << name;
    }

    HeadlessBackend* screen_ = nullptr;

  private:
    int width_;
    int height_;
};

}  // namespace win
