// Direct pixel access to a context's surface: where the pointer lands for
// both row orders, which rectangles are refused (clipped, covered, outside,
// sub-byte formats), and that what is written through a window's context is
// presented.
#include "platform/gdi/dc_pixels.h"

#include <gtest/gtest.h>

#include "../param_names.h"
#include "gdi_test_support.h"
#include "headless_screen_fixture.h"
#include "platform/gdi/region.h"
#include "platform/user/user.h"

namespace {

using namespace win;
using gdi_test::MemoryDC;
using gdi_test::SizedDib;

// Locks a rectangle of a DC and writes through the returned pointer, then reads the pixels back by
// other means. LockDCPixels yields the address of the rectangle's top-left pixel and the byte step
// to the next row down, and a successful lock is paired with UnlockDCPixels on the same rectangle.
// A lock is refused as a whole if part of the rectangle cannot be written. That rests on a region
// covering a rectangle completely, which is tested separately. The window test follows a written
// pixel to the screen.
class DCPixelsOnBitmaps : public ::testing::TestWithParam<bool> {};

TEST_P(DCPixelsOnBitmaps, PointAtTheRectanglesCornerAndStepDown) {
    const bool top_down = GetParam();
    MemoryDC dc(SizedDib(12, 10, 32, top_down));
    SetViewportOrgEx(dc.dc(), 1, 2, nullptr);
    DCPixels pixels;
    // Logical (3, 4) is surface (4, 6).
    ASSERT_TRUE(LockDCPixels(dc.dc(), RECT{3, 4, 8, 7}, &pixels));
    EXPECT_EQ(pixels.bits_per_pixel, 32);
    // Twelve pixels of 4 bytes make 48 bytes per row. In a bottom-up bitmap the next row down lies
    // earlier in memory, so the step is negative.
    EXPECT_EQ(pixels.row_step, top_down ? 48 : -48);
    const DWORD colour = 0x00123456;
    // One step from the corner is logical (3, 5), the point GetPixel reads after the unlock.
    std::memcpy(pixels.first + pixels.row_step, &colour, 4);
    UnlockDCPixels(dc.dc(), RECT{3, 4, 8, 7});
    EXPECT_EQ(GetPixel(dc.dc(), 3, 5), RGB(0x12, 0x34, 0x56));
    // The masks run from red to blue, matching the 0x00RRGGBB value written above.
    EXPECT_EQ(pixels.masks[0], 0xFF0000u);
    EXPECT_EQ(pixels.masks[2], 0x0000FFu);
}

INSTANTIATE_TEST_SUITE_P(RowOrders, DCPixelsOnBitmaps, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "TopDown" : "BottomUp");
                         });

TEST(DCPixels, RefusesWhatCannotAllBeWritten) {
    MemoryDC dc(SizedDib(12, 10, 16));
    MemoryDC sub_byte(SizedDib(12, 10, 4));
    // Covers columns 0 to 5 over the full height, so a rectangle ending at 6 fits and one ending
    // at 7 does not.
    HRGN clip = CreateRectRgn(0, 0, 6, 10);
    DCPixels pixels;
    struct Case {
        const char* what;
        HDC hdc;
        RECT rect;
        // Whether the clip region is selected before the lock.
        bool clipped;
        bool ok;
    } cases[] = {
        {"inside", dc.dc(), RECT{0, 0, 12, 10}, false, true},
        {"past the right edge", dc.dc(), RECT{5, 0, 13, 10}, false, false},
        {"above the top", dc.dc(), RECT{0, -1, 4, 4}, false, false},
        {"empty", dc.dc(), RECT{3, 3, 3, 8}, false, false},
        {"inside the clip", dc.dc(), RECT{0, 2, 6, 8}, true, true},
        {"across the clip", dc.dc(), RECT{4, 2, 7, 8}, true, false},
        {"four bits", sub_byte.dc(), RECT{0, 0, 4, 4}, false, false},
        {"no context", nullptr, RECT{0, 0, 4, 4}, false, false},
    };
    for (const Case& c : cases) {
        // Set anew for each case, so a clip from an earlier row does not affect a later one.
        SelectClipRgn(dc.dc(), c.clipped ? clip : nullptr);
        const BOOL locked = LockDCPixels(c.hdc, c.rect, &pixels);
        EXPECT_EQ(locked != FALSE, c.ok) << c.what;
        // Only a lock that succeeded is undone.
        if (locked) UnlockDCPixels(c.hdc, c.rect);
    }
    DeleteObject(clip);
}

TEST(RegionCovers, OnlyWholeRectanglesInsideWithoutGaps) {
    // The first two parts form a step: rows 0 to 4 reach x 10, rows 5 to 8 only x 6. The third
    // part stands apart, leaving columns 10 and 11 uncovered.
    Region region =
        Region::Combine(Region(RECT{0, 0, 10, 5}), Region(RECT{0, 5, 6, 9}), Region::Op::Or);
    region = Region::Combine(region, Region(RECT{12, 0, 20, 9}), Region::Op::Or);
    struct Case {
        RECT rect;
        bool covered;
    } cases[] = {
        {RECT{0, 0, 10, 5}, true},  {RECT{1, 2, 6, 9}, true},  // over two bands
        {RECT{1, 2, 7, 9}, false},                             // past the lower band
        {RECT{8, 0, 14, 3}, false},                            // across the gap
        {RECT{12, 0, 20, 9}, true}, {RECT{12, 0, 20, 10}, false},
        {RECT{2, 2, 2, 4}, false},  // empty
    };
    for (const Case& c : cases) {
        // A rectangle over both bands must fit the narrower one: a right edge of 6 passes and 7
        // fails.
        EXPECT_EQ(region.Covers(c.rect), c.covered)
            << c.rect.left << "," << c.rect.top << "," << c.rect.right << "," << c.rect.bottom;
    }
    // Row 4 is missing between the two parts, so a rectangle from row 2 to row 6 is not covered
    // although both its ends are.
    const Region gap =
        Region::Combine(Region(RECT{0, 0, 10, 4}), Region(RECT{0, 5, 10, 9}), Region::Op::Or);
    EXPECT_FALSE(gap.Covers(RECT{0, 2, 10, 7}));
}

// Runs on a 200 x 150 headless screen and registers the window class that Make uses.
class DCPixelsOnWindows : public HeadlessScreenTest {
  protected:
    DCPixelsOnWindows() : HeadlessScreenTest(200, 150) {}
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        RegisterTestClass("DCPixelsWindow", DefWindowProcA);
    }
    HWND Make(int x, int y, int w, int h) {
        // A popup without a border has its client area at the window's own corner, so client (0,
        // 0) is screen (x, y).
        HWND hwnd = CreateWindowExA(0, "DCPixelsWindow", "", WS_POPUP | WS_VISIBLE, x, y, w, h,
                                    nullptr, nullptr, nullptr, nullptr);
        PumpMessages();
        return hwnd;
    }
};

TEST_F(DCPixelsOnWindows, WritesLandOnTheScreenAndCoveredPartsAreRefused) {
    HWND table = Make(10, 20, 120, 100);
    Make(90, 30, 40, 40);  // over the table's client (80, 10) .. (120, 50)
    HDC dc = GetDC(table);
    DCPixels pixels;
    // Only the corner from (80, 10) to (90, 20) is covered by the other window, yet the whole lock
    // fails.
    EXPECT_FALSE(LockDCPixels(dc, RECT{70, 0, 90, 20}, &pixels));
    // Starts at row 60, below the covering window, which ends at client row 50.
    const RECT free{5, 60, 25, 70};
    ASSERT_TRUE(LockDCPixels(dc, free, &pixels));
    // Taken before the write, so the higher count at the end must come from what follows.
    const int presents = screen_->PresentCount();
    const DWORD colour = 0x00FF8000;
    // Two rows down and three 4-byte pixels across is client (8, 62), which is screen (18, 82).
    std::memcpy(pixels.first + 2 * pixels.row_step + 3 * 4, &colour, 4);
    UnlockDCPixels(dc, free);
    ReleaseDC(table, dc);
    PumpMessages();
    EXPECT_EQ(screen_->ScreenPixel(10 + 5 + 3, 20 + 60 + 2), RGB(0xFF, 0x80, 0x00));
    EXPECT_GT(screen_->PresentCount(), presents);
}

}  // namespace
