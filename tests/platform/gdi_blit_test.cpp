// Block copies: overlapping copies inside one bitmap, nearest-pixel
// stretching, the source's bounds, origins, and screen damage reports.
#include <gtest/gtest.h>

#include "../param_names.h"
#include "gdi_test_support.h"
#include "platform/gdi/dc.h"

namespace {

using namespace win;
using gdi_test::DibRecipe;
using gdi_test::MemoryDC;

// Copies between small bitmaps and checks the result pixel by pixel. Source pixels mostly hold
// numbers derived from their index, so a value found in the destination tells which source pixel
// it came from. The 32-bit tests read the pixel memory directly and the one-bit test goes through
// GetPixel. The last test draws on the screen instead and gathers the reported rectangles in
// g_damage, the one variable that outlives a test.
class OverlapTest : public ::testing::TestWithParam<POINT> {};

// Copying a numbered bitmap onto itself shifted by (dx, dy) in every
// direction gives what a copy through a separate bitmap gives.
TEST_P(OverlapTest, MatchesACopyThroughAnotherBitmap) {
    const POINT shift = GetParam();
    // SRCINVERT reads the destination too, so the result depends on what both squares held before
    // the copy.
    for (DWORD rop : {SRCCOPY, SRCINVERT, 0x00AC0744u}) {
        MemoryDC image(DibRecipe{});
        MemoryDC expected(DibRecipe{});
        MemoryDC original(DibRecipe{});
        for (int i = 0; i < 100; ++i) {
            // expected starts out equal to image because a raster operation may read the
            // destination, and because the border around the copied square is compared as well.
            image.pixels32()[i] = expected.pixels32()[i] = original.pixels32()[i] = i + 1;
        }
        // The source square covers 2 to 7 on both axes, so shifts from -2 to 2 stay inside the
        // bitmap: 2 + 2 + 6 = 10.
        ASSERT_TRUE(BitBlt(image.dc(), 2 + shift.x, 2 + shift.y, 6, 6, image.dc(), 2, 2, rop));
        ASSERT_TRUE(
            BitBlt(expected.dc(), 2 + shift.x, 2 + shift.y, 6, 6, original.dc(), 2, 2, rop));
        for (int i = 0; i < 100; ++i) {
            ASSERT_EQ(image.pixels32()[i], expected.pixels32()[i])
                << "pixel " << i << " rop " << std::hex << rop;
        }
    }
}

// The direction of copying matters: with shift (1, 0) a plain left-to-right loop would overwrite
// column 3 and then read it as the source of column 4. Shift (0, 0) makes both squares coincide.
INSTANTIATE_TEST_SUITE_P(Shifts, OverlapTest,
                         ::testing::Values(POINT{1, 0}, POINT{-1, 0}, POINT{0, 1}, POINT{0, -1},
                                           POINT{2, 2}, POINT{-2, -1}, POINT{0, 0}),
                         [](const ::testing::TestParamInfo<POINT>& param) {
                             // Test names cannot hold a minus sign, so POINT{-2, -1} becomes
                             // DxMinus2DyMinus1.
                             const auto part = [](const char* axis, LONG d) {
                                 return axis +
                                        (d < 0 ? "Minus" + std::to_string(-d) : std::to_string(d));
                             };
                             return part("Dx", param.param.x) + part("Dy", param.param.y);
                         });

TEST(BitBltBounds, OnlyPixelsWithASourceAreTouched) {
    DibRecipe small;
    small.width = 4;
    small.height = 4;
    MemoryDC source(small);
    for (int i = 0; i < 16; ++i)
        source.pixels32()[i] = 0x00FFFFFF;
    MemoryDC dest(DibRecipe{});
    ASSERT_TRUE(BitBlt(dest.dc(), 0, 0, 10, 10, source.dc(), -2, 1, SRCCOPY));
    // Source x -2 .. 7, y 1 .. 10: only x 0 .. 3, y 1 .. 3 exist.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Destination x is source x + 2 and destination y is source y - 1, so the existing 0
            // .. 3 by 1 .. 3 lands on 2 .. 5 by 0 .. 2. White is nonzero, which marks a pixel as
            // copied.
            const bool copied = x >= 2 && x < 6 && y < 3;
            ASSERT_EQ(dest.pixels32()[y * 10 + x] != 0, copied) << x << "," << y;
        }
    }
    EXPECT_TRUE(BitBlt(dest.dc(), 0, 0, 0, 5, source.dc(), 0, 0, SRCCOPY)) << "empty is fine";
    EXPECT_FALSE(BitBlt(dest.dc(), 0, 0, 1, 1, nullptr, 0, 0, SRCCOPY)) << "no source DC";
}

TEST(BitBltOrigins, BothDCsTranslateTheirOwnCoordinates) {
    MemoryDC source(DibRecipe{});
    for (int i = 0; i < 100; ++i)
        source.pixels32()[i] = i;
    MemoryDC dest(DibRecipe{});
    // A window origin is subtracted from logical coordinates and a viewport origin is added, hence
    // 4 - 3 = 1 in the source and 0 + 2 = 2 in the destination. Pixel (1, 5) holds 5 * 10 + 1 =
    // 51.
    SetWindowOrgEx(source.dc(), 3, 0, nullptr);
    SetViewportOrgEx(dest.dc(), 0, 2, nullptr);
    ASSERT_TRUE(BitBlt(dest.dc(), 0, 0, 1, 1, source.dc(), 4, 5, SRCCOPY));
    // Source logical (4, 5) is pixel (1, 5); destination (0, 0) is pixel (0, 2).
    EXPECT_EQ(dest.pixels32()[2 * 10 + 0], 51u);
}

// One stretch from the source's top-left corner. A negative dest_w mirrors the copy, and only as
// many columns as row0 has entries are compared.
struct StretchCase {
    const char* name;
    int dest_w;
    int dest_h;
    int src_w;
    int src_h;
    std::vector<DWORD> row0;  // first destination row, pixel values
};

class StretchTest : public ::testing::TestWithParam<StretchCase> {};

TEST_P(StretchTest, NearestPixel) {
    const StretchCase& c = GetParam();
    MemoryDC source(DibRecipe{});
    for (int i = 0; i < 100; ++i)
        source.pixels32()[i] = i + 1;  // row y: 10y + 1 ...
    MemoryDC dest(DibRecipe{});
    // A new DC starts with BLACKONWHITE, which would combine neighbouring values in the shrinking
    // cases instead of picking one.
    SetStretchBltMode(dest.dc(), COLORONCOLOR);
    // For a width of -4 the start is 4, so the rectangle covers columns 0 to 3 and row0 is still
    // compared from column 0.
    const int x = c.dest_w < 0 ? -c.dest_w : 0;  // a mirrored rectangle reaches back
    ASSERT_TRUE(StretchBlt(dest.dc(), x, 0, c.dest_w, c.dest_h, source.dc(), 0, 0, c.src_w, c.src_h,
                           SRCCOPY));
    for (std::size_t i = 0; i < c.row0.size(); ++i) {
        EXPECT_EQ(dest.pixels32()[i], c.row0[i]) << "column " << i;
    }
}

// Halve takes source columns 0, 2, 4 and 6, which hold 1, 3, 5 and 7. In ThreeToTwo, column 1 maps
// to 1 * 3 / 2, rounded down to 1, which holds 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, StretchTest,
    ::testing::Values(StretchCase{"Double", 8, 8, 4, 4, {1, 1, 2, 2, 3, 3, 4, 4}},
                      StretchCase{"Halve", 4, 4, 8, 8, {1, 3, 5, 7}},
                      StretchCase{"ThreeToTwo", 2, 1, 3, 1, {1, 2}},
                      StretchCase{"MirrorX", -4, 1, 4, 1, {4, 3, 2, 1}}),
    [](const ::testing::TestParamInfo<StretchCase>& param_info) { return param_info.param.name; });

TEST(StretchBltRows, RowsAreSampledLikeColumns) {
    MemoryDC source(DibRecipe{});
    for (int i = 0; i < 100; ++i)
        source.pixels32()[i] = i + 1;
    MemoryDC dest(DibRecipe{});
    ASSERT_TRUE(StretchBlt(dest.dc(), 0, 0, 1, 6, source.dc(), 0, 0, 1, 3, SRCCOPY));
    // Column 0 of source rows 0, 1 and 2 holds 1, 11 and 21, and doubling the height repeats each
    // of them.
    const DWORD expected[6] = {1, 1, 11, 11, 21, 21};
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(dest.pixels32()[y * 10], expected[y]) << y;
    // Mirrored vertically by a negative source height.
    ASSERT_TRUE(StretchBlt(dest.dc(), 1, 0, 1, 3, source.dc(), 0, 3, 1, -3, SRCCOPY));
    // Starting at y 3 with height -3 walks source rows 2, 1, 0, so the first destination row gets
    // 21 and the third, at index 2 * 10 + 1, gets 1.
    EXPECT_EQ(dest.pixels32()[1], 21u);
    EXPECT_EQ(dest.pixels32()[21], 1u);
}

TEST(StretchBltModes, ShrinkingCombinesEliminatedPixelsOrDropsThem) {
    // One row 0 1 1 0 | 1 1 0 0 of a one-bit bitmap halved to four pixels.
    MemoryDC source(gdi_test::MonoBitmap({"01101100"}));
    // The source pairs are 01, 10, 11 and 00. BLACKONWHITE ANDs each pair, WHITEONBLACK ORs it,
    // and COLORONCOLOR keeps its first pixel.
    struct Case {
        int mode;
        const char* expected;
    } cases[] = {{BLACKONWHITE, "0010"}, {WHITEONBLACK, "1110"}, {COLORONCOLOR, "0110"}};
    for (const Case& c : cases) {
        // A one-bit destination keeps the bits as they are, so no colour conversion blurs the
        // result.
        MemoryDC dest(CreateBitmap(4, 1, 1, 1, nullptr));
        SetStretchBltMode(dest.dc(), c.mode);
        ASSERT_TRUE(StretchBlt(dest.dc(), 0, 0, 4, 1, source.dc(), 0, 0, 8, 1, SRCCOPY));
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(GetPixel(dest.dc(), x, 0),
                      c.expected[x] == '1' ? RGB(255, 255, 255) : RGB(0, 0, 0))
                << "mode " << c.mode << " pixel " << x;
        }
    }
}

TEST(StretchBltBounds, ColumnsWithoutASourceAreLeftAlone) {
    MemoryDC source(DibRecipe{});
    for (int i = 0; i < 100; ++i)
        source.pixels32()[i] = i + 1;
    MemoryDC dest(DibRecipe{});
    // Source columns 8 .. 11 doubled: only 8 and 9 exist.
    ASSERT_TRUE(StretchBlt(dest.dc(), 0, 0, 8, 1, source.dc(), 8, 0, 4, 1, SRCCOPY));
    // Columns 4 to 7 would need source columns 10 and 11 and stay zero; column 8 lies outside the
    // destination rectangle.
    const DWORD expected[9] = {9, 9, 10, 10, 0, 0, 0, 0, 0};
    for (int x = 0; x < 9; ++x)
        EXPECT_EQ(dest.pixels32()[x], expected[x]) << x;
}

// Global because the listener is a plain function that cannot carry a pointer to the test's own
// data.
std::vector<RECT> g_damage;
void RecordDamage(const RECT& r) {
    g_damage.push_back(r);
}

TEST(ScreenDamage, DrawingOnTheScreenReportsTheClippedRectangle) {
    ASSERT_TRUE(SetDisplaySize(20, 20));
    SetScreenDamageListener(&RecordDamage);
    HDC screen = GetDC(nullptr);
    // Cleared after the listener is set and the DC obtained, so that only the drawing below is
    // counted.
    g_damage.clear();
    SelectObject(screen, GetStockObject(WHITE_BRUSH));
    PatBlt(screen, 15, 15, 10, 10, PATCOPY);
    ASSERT_EQ(g_damage.size(), 1u);
    // The fill spans 15 to 25 and the screen ends at 20, so the report must carry the clipped
    // right edge.
    EXPECT_EQ(g_damage[0].left, 15);
    EXPECT_EQ(g_damage[0].right, 20);
    MemoryDC memory(DibRecipe{});
    PatBlt(memory.dc(), 0, 0, 5, 5, PATCOPY);
    EXPECT_EQ(g_damage.size(), 1u) << "memory DCs report nothing";
    // Removed at the end so that later drawing on the screen no longer reaches RecordDamage.
    SetScreenDamageListener(nullptr);
    ReleaseDC(nullptr, screen);
}

}  // namespace
