// The interface thread draws and presents while a background sparkle draws
// from its own thread: each keeps to its own pixels, and the screen ends as
// both left it. Under ThreadSanitizer this shows any drawing call that
// touches the screen, a shared object or a context without the locks.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/sparkle.h"
#include "headless_fixture.h"
#include "pause_lock_fixture.h"
#include "platform/backend/current_backend.h"
#include "platform/gdi/dc_pixels.h"
#include "platform/gdi/shape.h"
#include "platform/gdi/text.h"

using namespace pw::gfx;

namespace {

using graphics_test::HeadlessFixture;
using graphics_test::SleepingClock;
using graphics_test::TestLock;

constexpr win::RECT kPixels{10, 100, 30, 110};  // written through LockDCPixels

class ConcurrentDrawingTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        previousClock_ = win::SetClockSource(&clock_);
        PauseLock::Install(&lock_);
        sparkling_ = MakeWindow(0, 0, 150, 150);
        drawn_ = MakeWindow(160, 0, 150, 150);
        const win::HDC hdc = win::GetDC(sparkling_);
        for (int y = 0; y < 150; ++y) {
            for (int x = 0; x < 150; ++x)
                win::SetPixelV(hdc, x, y, win::RGB(x, y, x + y));
        }
        win::ReleaseDC(sparkling_, hdc);
        win::PresentScreen();
    }
    void TearDown() override {
        PauseLock::Install(nullptr);
        win::SetClockSource(previousClock_);
        HeadlessFixture::TearDown();
    }

    std::vector<win::COLORREF> Pixels(int left, int top, int right, int bottom) const {
        std::vector<win::COLORREF> out;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                out.push_back(screen_->ScreenPixel(x, y));
        }
        return out;
    }

    // One round of what a window's painting does, in stock and own objects,
    // ending with pixels of its own written straight into the window.
    void DrawRound(int round) {
        const win::HDC hdc = win::GetDC(drawn_);
        const win::HGDIOBJ oldBrush = win::SelectObject(
            hdc, win::GetStockObject(round % 2 ? win::GRAY_BRUSH : win::WHITE_BRUSH));
        const win::HGDIOBJ oldPen = win::SelectObject(hdc, win::GetStockObject(win::BLACK_PEN));
        win::PatBlt(hdc, 0, 0, 150, 150, win::PATCOPY);
        win::Rectangle(hdc, 5, 5, 60, 40);
        win::MoveToEx(hdc, 0, 0, nullptr);
        win::LineTo(hdc, 149, 90);
        win::TextOutA(hdc, 70, 10, "join", 4);
        const win::HDC memory = win::CreateCompatibleDC(hdc);
        const win::HBITMAP bitmap = win::CreateCompatibleBitmap(hdc, 40, 40);
        const win::HGDIOBJ oldBitmap = win::SelectObject(memory, bitmap);
        win::PatBlt(memory, 0, 0, 40, 40, win::BLACKNESS);
        win::BitBlt(hdc, 100, 100, 40, 40, memory, 0, 0, win::SRCCOPY);
        win::SelectObject(memory, oldBitmap);
        win::DeleteObject(bitmap);
        win::DeleteDC(memory);
        WritePixels(hdc, round);
        win::SelectObject(hdc, oldPen);
        win::SelectObject(hdc, oldBrush);
        win::ReleaseDC(drawn_, hdc);
    }

    // Shows the whole screen, as after an exposure: the present reads every
    // pixel, the sparkle's among them.
    static void PresentWholeScreen() {
        win::MarkScreenDirty(win::RECT{0, 0, kScreenWidth, kScreenHeight});
        win::PresentScreen();
    }

    static win::BYTE Shade(int round) { return static_cast<win::BYTE>(0x40 + round % 64); }

    static void WritePixels(win::HDC hdc, int round) {
        win::DCPixels pixels;
        ASSERT_TRUE(win::LockDCPixels(hdc, kPixels, &pixels));
        for (int y = 0; y < kPixels.bottom - kPixels.top; ++y) {
            win::BYTE* row = pixels.first + y * pixels.row_step;
            for (int i = 0; i < (kPixels.right - kPixels.left) * pixels.bits_per_pixel / 8; ++i)
                row[i] = Shade(round);
        }
        win::UnlockDCPixels(hdc, kPixels);
    }

    SleepingClock clock_;
    win::ClockSource* previousClock_ = nullptr;
    TestLock lock_;
    win::HWND sparkling_ = nullptr;
    win::HWND drawn_ = nullptr;
};

TEST_F(ConcurrentDrawingTest, TheInterfaceDrawsAndPresentsWhileASparkleRuns) {
    const std::vector<win::COLORREF> before = Pixels(0, 0, 150, 150);
    const int presents = screen_->PresentCount();
    ASSERT_EQ(Sparkle(sparkling_, 60, 60, 300, 0), 1);
    int round = 0;
    do {
        DrawRound(round++);
        PresentWholeScreen();
    } while (!WaitForSparkles(0));
    ASSERT_TRUE(WaitForSparkles(5000));
    win::PresentScreen();

    EXPECT_EQ(Pixels(0, 0, 150, 150), before);
    const win::BYTE shade = Shade(round - 1);
    EXPECT_EQ(screen_->ScreenPixel(160 + kPixels.left, kPixels.top), win::RGB(shade, shade, shade));
    EXPECT_EQ(screen_->ScreenPixel(160 + 120, 120), win::RGB(0, 0, 0));
    EXPECT_GT(screen_->PresentCount(), presents);
    EXPECT_EQ(lock_.Count(), 0);
    EXPECT_EQ(lock_.Flags(), 0);
}

}  // namespace

TEST_F(ConcurrentDrawingTest, TheDisplayIsRemadeWhileASparkleRuns) {
    const std::vector<win::COLORREF> before = Pixels(0, 0, 150, 150);
    ASSERT_EQ(Sparkle(sparkling_, 60, 60, 300, 0), 1);
    do {
        // A new, black screen of the same format; every context moves onto it.
        ASSERT_TRUE(win::SetDisplayDepth(32));
        PresentWholeScreen();
    } while (!WaitForSparkles(0));

    // The sparkle put back what it saved, from the old screen or the new one.
    const std::vector<win::COLORREF> after = Pixels(0, 0, 150, 150);
    for (int y = 0; y < 150; ++y) {
        for (int x = 0; x < 150; ++x) {
            const size_t i = static_cast<size_t>(y) * 150 + x;
            const bool inBurst = x >= 45 && x < 77 && y >= 45 && y < 77;
            if (inBurst && after[i] == before[i]) continue;
            ASSERT_EQ(after[i], win::RGB(0, 0, 0)) << x << ", " << y;
        }
    }
    EXPECT_EQ(lock_.Count(), 0);
}

TEST_F(ConcurrentDrawingTest, WindowsMoveAndRepaintWhileASparkleRuns) {
    const std::vector<win::COLORREF> before = Pixels(0, 0, 150, 150);
    ASSERT_EQ(Sparkle(sparkling_, 60, 60, 300, 0), 1);
    int round = 0;
    do {
        // A tip bubble coming and going beside the sparkle, and moving.
        const int x = 160 + round++ % 20;
        win::SetWindowPos(drawn_, nullptr, x, 10, 100, 60, win::SWP_NOZORDER | win::SWP_NOACTIVATE);
        win::ShowWindow(drawn_, round % 2 ? win::SW_HIDE : win::SW_SHOWNA);
        win::PumpMessages();
        PresentWholeScreen();
    } while (!WaitForSparkles(0));
    ASSERT_TRUE(WaitForSparkles(5000));
    EXPECT_EQ(Pixels(0, 0, 150, 150), before);
}
