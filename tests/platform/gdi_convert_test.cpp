// Colour and monochrome conversion in block copies, and pattern brushes
// aligned to the brush origin.
#include <gtest/gtest.h>

#include "gdi_test_support.h"

namespace {

using namespace win;
using gdi_test::DibRecipe;
using gdi_test::MemoryDC;

// Checks how colours change when a copy crosses bitmap formats and how brushes lay out their
// cells. Between one-bit and colour bitmaps the text and background colours of one of the two DCs
// decide the result, so the tests give the other DC misleading colours. Between colour formats the
// values are converted or matched to a colour table. The brush tests compute the expected colour
// from the position in the 8 x 8 cell and compare it with what PatBlt painted.
constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

TEST(MonoConversion, OneBitSourceTakesTheDestinationsTextAndBackgroundColours) {
    MemoryDC source(gdi_test::MonoBitmap({"0101", "1100"}));
    MemoryDC dest(DibRecipe{});
    SetTextColor(dest.dc(), kRed);
    SetBkColor(dest.dc(), kBlue);
    // The source DC's colours play no part.
    SetTextColor(source.dc(), RGB(1, 2, 3));
    SetBkColor(source.dc(), RGB(4, 5, 6));
    ASSERT_TRUE(BitBlt(dest.dc(), 1, 1, 4, 2, source.dc(), 0, 0, SRCCOPY));
    const char* expected[] = {"0101", "1100"};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            // A 1 bit takes the background colour and a 0 bit the text colour, so the row 0101
            // comes out red, blue, red, blue.
            EXPECT_EQ(GetPixel(dest.dc(), x + 1, y + 1), expected[y][x] == '1' ? kBlue : kRed)
                << x << "," << y;
        }
    }
}

// A source pixel equal to the source DC's background becomes 1 and a different one becomes 0.
TEST(MonoConversion, ColourSourceIntoOneBitComparesWithTheSourcesBackground) {
    MemoryDC source(DibRecipe{});
    const COLORREF background = RGB(10, 20, 30);
    // Columns 0, 3, 6 and 9 get the background colour; column 9 is then replaced by one that
    // differs by a single step of blue.
    for (int x = 0; x < 10; ++x)
        SetPixel(source.dc(), x, 0, x % 3 == 0 ? background : kRed);
    SetPixel(source.dc(), 9, 0, RGB(10, 20, 31));  // near is not equal
    SetBkColor(source.dc(), background);
    MemoryDC dest(CreateBitmap(10, 1, 1, 1, nullptr));
    // These are the reverse of the colours a new DC has.
    SetBkColor(dest.dc(), RGB(0, 0, 0));  // the destination's colours play no part
    SetTextColor(dest.dc(), RGB(255, 255, 255));
    ASSERT_TRUE(BitBlt(dest.dc(), 0, 0, 10, 1, source.dc(), 0, 0, SRCCOPY));
    for (int x = 0; x < 10; ++x) {
        const bool one = x % 3 == 0 && x != 9;
        EXPECT_EQ(GetPixel(dest.dc(), x, 0), one ? RGB(255, 255, 255) : RGB(0, 0, 0)) << x;
    }
}

TEST(MonoConversion, OneBitToOneBitKeepsTheBits) {
    MemoryDC source(gdi_test::MonoBitmap({"0110"}));
    MemoryDC dest(CreateBitmap(4, 1, 1, 1, nullptr));
    // If the bits went through these colours, a 0 would turn white and a 1 black, and both checks
    // would fail.
    SetTextColor(dest.dc(), RGB(255, 255, 255));
    SetBkColor(dest.dc(), RGB(0, 0, 0));
    ASSERT_TRUE(BitBlt(dest.dc(), 0, 0, 4, 1, source.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(dest.dc(), 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dest.dc(), 1, 0), RGB(255, 255, 255));
}

TEST(ColourConversion, BetweenFormatsColoursAreMatched) {
    DibRecipe indexed;
    indexed.bits = 8;
    // RGBQUAD lists blue first, so {30, 20, 10} is red 10, green 20, blue 30, which reads
    // 0x000A141E in the 32-bit bitmap.
    indexed.colours = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{30, 20, 10, 0}, RGBQUAD{255, 255, 255, 0}};
    MemoryDC source(indexed);
    // Pixels 0 and 1 take table entries 1 and 2.
    static_cast<BYTE*>(source.bits())[0] = 1;
    static_cast<BYTE*>(source.bits())[1] = 2;

    MemoryDC direct(DibRecipe{});
    ASSERT_TRUE(BitBlt(direct.dc(), 0, 0, 2, 1, source.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(direct.pixels32()[0], 0x000A141Eu);  // 0x00RRGGBB
    EXPECT_EQ(direct.pixels32()[1], 0x00FFFFFFu);

    DibRecipe rgb565;
    rgb565.bits = 16;
    rgb565.bitfields = true;
    rgb565.masks[0] = 0xF800;
    rgb565.masks[1] = 0x07E0;
    rgb565.masks[2] = 0x001F;
    MemoryDC sixteen(rgb565);
    direct.pixels32()[2] = 0x00FFFFFF;
    ASSERT_TRUE(BitBlt(sixteen.dc(), 0, 0, 3, 1, direct.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(static_cast<WORD*>(sixteen.bits())[2], 0xFFFF);
    // White fills the 5 and 6 bits completely, and reading back only shifts them up: 31 * 8 = 248
    // and 63 * 4 = 252.
    EXPECT_EQ(GetPixel(sixteen.dc(), 2, 0), RGB(248, 252, 248));

    // Back into the 8-bit bitmap: the nearest entry of its table.
    SetPixel(direct.dc(), 3, 0, RGB(25, 22, 15));
    ASSERT_TRUE(BitBlt(source.dc(), 0, 1, 4, 1, direct.dc(), 0, 0, SRCCOPY));
    // Entry 1 is RGB(10, 20, 30), off by 15, 2 and 15 from the pixel, while black is off by 25, 22
    // and 15. The copy went to row 1, so column 3 is byte 12 + 3.
    EXPECT_EQ(static_cast<BYTE*>(source.bits())[12 + 3], 1);  // rows of 12 bytes
}

// Holds a bitmap with a one-bit pattern brush selected. The zeros of the pattern show kRed, the
// text colour, and the ones show kBlue.
class PatternBrushTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An L in the top-left corner of the 8 x 8 cell.
        pattern_ = gdi_test::MonoBitmap({"01111111", "01111111", "00111111", "11111111", "11111111",
                                         "11111111", "11111111", "11111111"});
        brush_ = CreatePatternBrush(pattern_);
        old_ = SelectObject(dest_.dc(), brush_);
        SetTextColor(dest_.dc(), kRed);
        SetBkColor(dest_.dc(), kBlue);
    }
    void TearDown() override {
        // The brush must leave the DC first, since an object that is still selected cannot be
        // deleted.
        SelectObject(dest_.dc(), old_);
        DeleteObject(brush_);
        DeleteObject(pattern_);
    }
    // The colour of the cell the device pixel (x, y) shows with origin o.
    static COLORREF Expected(int x, int y, POINT o) {
        // The remainder of a negative number is negative in C++, so 8 is added before the second
        // remainder. Column 0 with origin 3 gives -3, then 5.
        const int cx = ((x - o.x) % 8 + 8) % 8, cy = ((y - o.y) % 8 + 8) % 8;
        // The zeros of the pattern: column 0 in rows 0 to 2, and column 1 in row 2.
        const bool zero = (cx == 0 && cy < 3) || (cx == 1 && cy == 2);
        return zero ? kRed : kBlue;
    }

    MemoryDC dest_{DibRecipe{}};
    HBITMAP pattern_ = nullptr;
    HBRUSH brush_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

TEST_F(PatternBrushTest, OneBitPatternTakesTextAndBackgroundColoursAtTheBrushOrigin) {
    // The last origin has a y beyond the cell height, so 9 must act like 1.
    for (POINT origin : {POINT{0, 0}, POINT{3, 2}, POINT{7, 9}}) {
        SetBrushOrgEx(dest_.dc(), origin.x, origin.y, nullptr);
        ASSERT_TRUE(PatBlt(dest_.dc(), 0, 0, 10, 10, PATCOPY));
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                ASSERT_EQ(GetPixel(dest_.dc(), x, y), Expected(x, y, origin))
                    << x << "," << y << " origin " << origin.x << "," << origin.y;
            }
        }
    }
}

TEST_F(PatternBrushTest, WindowOriginDoesNotMoveThePattern) {
    // The pattern is aligned to device pixels, whatever the logical ones.
    SetBrushOrgEx(dest_.dc(), 2, 1, nullptr);
    // The fill starts at the same logical point as the window origin, so it still covers the
    // bitmap from pixel (0, 0).
    SetWindowOrgEx(dest_.dc(), 5, 4, nullptr);
    ASSERT_TRUE(PatBlt(dest_.dc(), 5, 4, 10, 10, PATCOPY));
    // Reset so that the x and y passed to GetPixel below are device pixels again.
    SetWindowOrgEx(dest_.dc(), 0, 0, nullptr);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            ASSERT_EQ(GetPixel(dest_.dc(), x, y), Expected(x, y, POINT{2, 1})) << x << "," << y;
        }
    }
}

TEST(HatchBrush, LinesInTheBrushColourOverTheBackground) {
    MemoryDC dest{DibRecipe{}};
    HBRUSH brush = CreateHatchBrush(HS_HORIZONTAL, kRed);
    HGDIOBJ old = SelectObject(dest.dc(), brush);
    // The brush carries only the line colour; the gaps take the DC's background colour, set here
    // after the brush was selected.
    SetBkColor(dest.dc(), kBlue);
    ASSERT_TRUE(PatBlt(dest.dc(), 0, 0, 10, 10, PATCOPY));
    // The line lies in the last row of the 8-row cell, so of these ten rows only row 7 is red.
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(GetPixel(dest.dc(), 4, y), y % 8 == 7 ? kRed : kBlue) << y;
    SelectObject(dest.dc(), old);
    DeleteObject(brush);
}

TEST(HollowBrush, PaintsNothing) {
    MemoryDC dest{DibRecipe{}};
    for (int i = 0; i < 100; ++i)
        dest.pixels32()[i] = 0x00123456;
    // A hollow brush makes the fill succeed without changing a pixel, so the value stored
    // beforehand must survive.
    HGDIOBJ old = SelectObject(dest.dc(), GetStockObject(NULL_BRUSH));
    EXPECT_TRUE(PatBlt(dest.dc(), 0, 0, 10, 10, PATCOPY));
    EXPECT_EQ(dest.pixels32()[55], 0x00123456u);
    SelectObject(dest.dc(), old);
}

}  // namespace
