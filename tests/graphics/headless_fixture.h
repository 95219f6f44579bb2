// A test fixture for the context, bitmap and palette tests: a headless screen
// of a chosen size and depth, plain top-level windows, and pixel helpers.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"
#include "platform/user/user.h"

namespace graphics_test {

class HeadlessFixture : public ::testing::Test {
  protected:
    static constexpr int kScreenWidth = 320;
    static constexpr int kScreenHeight = 240;

    void SetUp() override { Start(32); }
    void TearDown() override { win::PlatformShutdown(); }

    void Start(int depth) {
        screen_ = win::StartHeadless(kScreenWidth, kScreenHeight, depth);
        ASSERT_NE(screen_, nullptr);
        win::WNDCLASSA wc{};
        wc.lpfnWndProc = win::DefWindowProcA;
        wc.lpszClassName = "GraphicsTestWindow";
        win::RegisterClassA(&wc);
    }

    // A visible popup window at (x, y) of w x h.
    win::HWND MakeWindow(int x, int y, int w, int h) {
        win::HWND window =
            win::CreateWindowExA(0, "GraphicsTestWindow", "", win::WS_POPUP | win::WS_VISIBLE, x, y,
                                 w, h, nullptr, nullptr, nullptr, nullptr);
        win::PumpMessages();
        return window;
    }

    // Every screen pixel, row by row from the top.
    std::vector<win::COLORREF> ScreenPixels() const {
        std::vector<win::COLORREF> out;
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x)
                out.push_back(screen_->ScreenPixel(x, y));
        }
        return out;
    }

    win::HeadlessBackend* screen_ = nullptr;
};

// The colour of a pixel of a memory context.
inline win::COLORREF PixelAt(win::HDC dc, int x, int y) {
    return win::GetPixel(dc, x, y) & 0x00FFFFFF;
}

}  // namespace graphics_test
