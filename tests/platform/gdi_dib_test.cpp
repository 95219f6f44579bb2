// Device-independent bitmaps: row order and padding of every format,
// GetDIBits/SetDIBits round trips, header queries, and drawing DIB bits.
#include <gtest/gtest.h>

#include <tuple>

#include "../param_names.h"
#include "gdi_test_support.h"

namespace {

using namespace win;
using gdi_test::DibInfo;
using gdi_test::DibRecipe;
using gdi_test::MemoryDC;

// Parameters are the bits per pixel and whether the top row is stored first. A width of 5 leaves
// row padding at every depth but 32.
class DibLayoutTest : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// Setting one white pixel changes exactly the bytes the DIB layout says.
TEST_P(DibLayoutTest, OnePixelLandsWhereTheLayoutSays) {
    const auto [bits, top_down] = GetParam();
    const DibRecipe recipe = gdi_test::SizedDib(5, 3, bits, top_down);
    MemoryDC dc(recipe);
    // Rows round up to whole 32-bit units: at 24 bits, 5 pixels take 120 bits, (120 + 31) / 32
    // gives 4 units, so 16 bytes with one of padding.
    const int stride = ((5 * bits + 31) / 32) * 4;

    DIBSECTION section{};
    ASSERT_EQ(GetObjectA(dc.bitmap(), sizeof(section), &section),
              static_cast<int>(sizeof(section)));
    EXPECT_EQ(section.dsBm.bmWidthBytes, stride);
    EXPECT_EQ(section.dsBm.bmBits, dc.bits());
    EXPECT_EQ(section.dsBmih.biHeight, top_down ? -3 : 3);
    EXPECT_EQ(section.dsBmih.biSizeImage, static_cast<DWORD>(stride * 3));

    // 5-bit channels read back as their top bits: white is (248, 248, 248).
    const COLORREF white = bits == 16 ? RGB(248, 248, 248) : RGB(255, 255, 255);
    // SetPixel returns the colour it stored, not the one asked for, so at 16 bits the five-bit
    // maximum 31 comes back as 31 * 8 = 248.
    ASSERT_EQ(SetPixel(dc.dc(), 3, 0, RGB(255, 255, 255)), white);
    const BYTE* memory = static_cast<const BYTE*>(dc.bits());
    // Bottom-up storage puts the picture's top row last, after two others, so at 24 bits it starts
    // at byte 32.
    const int row = top_down ? 0 : 2 * stride;
    std::vector<std::pair<int, BYTE>> expected;
    switch (bits) {
        case 1:
            // The leftmost pixel is the highest bit, so x = 3 is 0x80 >> 3 = 0x10.
            expected = {{row, 0x10}};
            break;
        case 4:
            // Two pixels share a byte, the left one in the high half, so x = 3 is the low half of
            // byte 1.
            expected = {{row + 1, 0x0F}};
            break;
        case 8:
            expected = {{row + 3, 0xFF}};
            break;
        case 16:
            // White is 0x7FFF in 5-5-5, stored low byte first from byte 3 * 2 = 6.
            expected = {{row + 6, 0xFF}, {row + 7, 0x7F}};
            break;
        case 24:
            expected = {{row + 9, 0xFF}, {row + 10, 0xFF}, {row + 11, 0xFF}};
            break;
        default:
            // The pixel's fourth byte, at row + 15, stays zero and so is not listed.
            expected = {{row + 12, 0xFF}, {row + 13, 0xFF}, {row + 14, 0xFF}};
            break;
    }
    // The count complements the offset checks: a stray write into another pixel or the padding
    // raises it. This relies on the bitmap starting out zeroed.
    int nonzero = 0;
    for (int i = 0; i < stride * 3; ++i)
        nonzero += memory[i] != 0;
    EXPECT_EQ(nonzero, static_cast<int>(expected.size()));
    for (auto [offset, value] : expected)
        EXPECT_EQ(memory[offset], value) << "byte " << offset;
    EXPECT_EQ(GetPixel(dc.dc(), 3, 0), white);
    EXPECT_EQ(GetPixel(dc.dc(), 4, 0), RGB(0, 0, 0));
}

std::string FormatName(const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
    return test_names::BitsAndRowOrder(std::get<0>(info.param), std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Formats, DibLayoutTest,
                         ::testing::Combine(::testing::Values(1, 4, 8, 16, 24, 32),
                                            ::testing::Bool()),
                         FormatName);

// Gives each test a 3 x 2 screen-compatible bitmap in which no two pixels share a colour, so
// swapped rows or columns show up.
class DibBitsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        screen_ = GetDC(nullptr);
        source_ = CreateCompatibleBitmap(screen_, 3, 2);
        HDC dc = CreateCompatibleDC(screen_);
        HGDIOBJ old = SelectObject(dc, source_);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x)
                SetPixel(dc, x, y, Colour(x, y));
        }
        // GetDIBits requires a bitmap that is not selected into a device context, so the source is
        // taken out before the tests use it.
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    void TearDown() override {
        DeleteObject(source_);
        ReleaseDC(nullptr, screen_);
    }
    // Red encodes the column (10, 50, 90), green the row (5, 105), and blue is fixed at 77, so
    // mixed-up channels are noticed too.
    static COLORREF Colour(int x, int y) {
        return RGB(static_cast<BYTE>(40 * x + 10), static_cast<BYTE>(100 * y + 5), 77);
    }

    HDC screen_ = nullptr;
    HBITMAP source_ = nullptr;
};

TEST_F(DibBitsTest, GetDIBitsGivesBottomUpPaddedRowsAndSetDIBitsTakesThemBack) {
    const DibRecipe recipe = gdi_test::SizedDib(3, 2, 24, false);
    DibInfo info(recipe);
    BYTE buffer[24];  // two rows of 9 bytes, each padded to 12
    std::memset(buffer, 0xEE, sizeof(buffer));
    ASSERT_EQ(GetDIBits(screen_, source_, 0, 2, buffer, info.Info(), DIB_RGB_COLORS), 2);
    // The first stored row is the bottom one (y = 1): blue, green, red.
    EXPECT_EQ(buffer[0], 77);
    EXPECT_EQ(buffer[1], 105);
    EXPECT_EQ(buffer[2], 10);
    // Offset 17: the second stored row starts at 12, its second pixel is 3 bytes on, and red is a
    // pixel's third byte.
    EXPECT_EQ(buffer[12 + 3 + 2], 50) << "top row, second pixel, red";
    EXPECT_EQ(info.Info()->bmiHeader.biSizeImage, 24u);

    HBITMAP copy = CreateCompatibleBitmap(screen_, 3, 2);
    // The header and buffer go back as GetDIBits left them, so misreading the row order or padding
    // would fail the pixel comparison below.
    ASSERT_EQ(SetDIBits(screen_, copy, 0, 2, buffer, info.Info(), DIB_RGB_COLORS), 2);
    MemoryDC check(copy);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(GetPixel(check.dc(), x, y), Colour(x, y)) << x << y;
    }
}

TEST_F(DibBitsTest, PartialScanLinesCountFromTheBottom) {
    const DibRecipe recipe = gdi_test::SizedDib(3, 2, 32, false);
    DibInfo info(recipe);
    DWORD line[3] = {};
    // Scan line 1 of a bottom-up DIB is the top row.
    ASSERT_EQ(GetDIBits(screen_, source_, 1, 1, line, info.Info(), DIB_RGB_COLORS), 1);
    EXPECT_EQ(line[2], 0x005A054Du);  // Colour(2, 0) as 0x00RRGGBB
}

// One scan line at a time in both row orders: a bottom-up DIB counts its scan
// lines from the bottom row, a top-down one from the top row.
TEST_F(DibBitsTest, OneScanLineAtAStartReadsAndWritesItsRow) {
    for (bool top_down : {true, false}) {
        for (UINT start : {0u, 1u}) {
            SCOPED_TRACE(testing::Message() << "top-down " << top_down << ", start " << start);
            const int row = top_down ? static_cast<int>(start) : 1 - static_cast<int>(start);
            DibInfo info(gdi_test::SizedDib(3, 2, 32, top_down));
            DWORD line[3] = {};
            ASSERT_EQ(GetDIBits(screen_, source_, start, 1, line, info.Info(), DIB_RGB_COLORS), 1);
            const COLORREF read = Colour(2, row);
            // COLORREF keeps red in the lowest byte but a 32-bit DIB pixel keeps blue there, so
            // the channels are reassembled: Colour(2, 1) becomes 0x005A694D.
            EXPECT_EQ(line[2], static_cast<DWORD>(GetRValue(read) << 16 | GetGValue(read) << 8 |
                                                  GetBValue(read)));

            HBITMAP copy = CreateCompatibleBitmap(screen_, 3, 2);  // black
            const DWORD written[3] = {0x00102030, 0x00405060, 0x00708090};
            ASSERT_EQ(SetDIBits(screen_, copy, start, 1, written, info.Info(), DIB_RGB_COLORS), 1);
            MemoryDC check(copy);
            EXPECT_EQ(GetPixel(check.dc(), 1, row), RGB(0x40, 0x50, 0x60));
            EXPECT_EQ(GetPixel(check.dc(), 1, 1 - row), RGB(0, 0, 0));
        }
    }
}

TEST_F(DibBitsTest, EightBitRequestsGetAColourTable) {
    DibRecipe recipe;
    recipe.width = 3;
    recipe.height = 2;
    recipe.bits = 8;
    DibInfo info(recipe);
    BYTE buffer[8];
    ASSERT_EQ(GetDIBits(screen_, source_, 0, 2, buffer, info.Info(), DIB_RGB_COLORS), 2);
    const RGBQUAD* table = info.Info()->bmiColors;
    const RGBQUAD nearest = table[buffer[0]];  // top-down: first row is y = 0
    // The table is the platform's choice, so the entry need only be near (10, 5, 77), within 30 in
    // the two channels checked.
    EXPECT_LE(std::abs(nearest.rgbRed - 10), 30);
    EXPECT_LE(std::abs(nearest.rgbBlue - 77), 30);
}

class DibRoundTripTest : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// Bits set into a bitmap and read back in the same format come back byte for
// byte (padding included, which neither call touches). Indexed formats go
// through a bitmap of their own format: a request for 4 or 8 bits from a
// direct-colour bitmap gets a colour table of the platform's choosing.
TEST_P(DibRoundTripTest, SetThenGetGivesTheSameBytes) {
    const auto [bits, top_down] = GetParam();
    const DibRecipe recipe = gdi_test::SizedDib(7, 3, bits, top_down);
    DibInfo info(recipe);
    const int stride = ((7 * bits + 31) / 32) * 4;
    const int row_bytes = (7 * bits + 7) / 8;
    std::vector<BYTE> in(static_cast<std::size_t>(stride) * 3, 0);
    for (int y = 0; y < 3; ++y) {
        // The pattern wraps at 256, so byte 0 of row 1 is 37 * 7 + 11 = 270, kept as 14.
        for (int i = 0; i < row_bytes; ++i)
            in[y * stride + i] = static_cast<BYTE>(37 * (y * 7 + i) + 11);
        if (bits == 16) {
            // Pixels are stored low byte first, so the odd bytes hold the top bit, which carries
            // no colour in this format.
            for (int i = 1; i < row_bytes; i += 2)
                in[y * stride + i] &= 0x7F;  // 5-5-5
        }
        // At 1 bit, 8 - 7 = 1 spare bit gives the mask 0xFE; at 4 bits, 32 - 28 = 4 gives 0xF0.
        // From 8 bits up nothing is spare.
        const int spare = row_bytes * 8 - 7 * bits;  // unused bits of the last byte
        if (spare > 0) in[y * stride + row_bytes - 1] &= static_cast<BYTE>(0xFF << spare);
    }
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap =
        bits == 4 || bits == 8 ? gdi_test::MakeDib(recipe) : CreateCompatibleBitmap(screen, 7, 3);
    ASSERT_EQ(SetDIBits(screen, bitmap, 0, 3, in.data(), info.Info(), DIB_RGB_COLORS), 3);
    std::vector<BYTE> out(in.size(), 0);
    DibInfo query(recipe);
    ASSERT_EQ(GetDIBits(screen, bitmap, 0, 3, out.data(), query.Info(), DIB_RGB_COLORS), 3);
    EXPECT_EQ(out, in);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
}

INSTANTIATE_TEST_SUITE_P(Formats, DibRoundTripTest,
                         ::testing::Combine(::testing::Values(1, 4, 8, 16, 24, 32),
                                            ::testing::Bool()),
                         FormatName);

TEST(DibHeaderQuery, ReportsTheDisplayFormatAndItsMasks) {
    for (int depth : {32, 16}) {
        ASSERT_TRUE(SetDisplayDepth(depth));
        HDC screen = GetDC(nullptr);
        HBITMAP probe = CreateCompatibleBitmap(screen, 1, 1);
        DibInfo info(DibRecipe{});
        // A zero bit count with no buffer asks GetDIBits to describe the bitmap in the header
        // instead of copying pixels.
        info.Info()->bmiHeader.biBitCount = 0;
        ASSERT_NE(GetDIBits(screen, probe, 0, 1, nullptr, info.Info(), DIB_RGB_COLORS), 0);
        EXPECT_EQ(info.Info()->bmiHeader.biBitCount, depth);
        if (depth == 16) {
            EXPECT_EQ(info.Info()->bmiHeader.biCompression, BI_BITFIELDS);
            // This call builds on the header the first one filled: with the bit count and
            // BI_BITFIELDS now set, it writes the three channel masks where a colour table would
            // begin.
            ASSERT_NE(GetDIBits(screen, probe, 0, 1, nullptr, info.Info(), DIB_RGB_COLORS), 0);
            const DWORD* masks = reinterpret_cast<const DWORD*>(info.Info()->bmiColors);
            EXPECT_EQ(masks[0], 0xF800u);
            EXPECT_EQ(masks[1], 0x07E0u);
            EXPECT_EQ(masks[2], 0x001Fu);
        } else {
            EXPECT_EQ(info.Info()->bmiHeader.biCompression, BI_RGB);
        }
        DeleteObject(probe);
        ReleaseDC(nullptr, screen);
    }
    // The display depth outlives the test, so it is left at 32 for whatever runs next.
    SetDisplayDepth(32);
}

TEST(DibDrawing, SetDIBitsToDeviceTakesTheSourceFromTheLowerLeft) {
    // A bottom-up 2 x 3 DIB; stored rows: bottom (1, 2), middle (3, 4), top (5, 6).
    const DibRecipe recipe = gdi_test::SizedDib(2, 3, 32, false);
    DibInfo info(recipe);
    const DWORD bits[6] = {1, 2, 3, 4, 5, 6};
    MemoryDC dest(DibRecipe{});
    // The 2 x 2 block whose lower-left corner is scan line 1: rows top, middle.
    ASSERT_EQ(
        SetDIBitsToDevice(dest.dc(), 0, 0, 2, 2, 0, 1, 0, 3, bits, info.Info(), DIB_RGB_COLORS), 3);
    EXPECT_EQ(dest.pixels32()[0], 5u);
    EXPECT_EQ(dest.pixels32()[1], 6u);
    // The destination is 10 pixels wide, so index 10 starts its second row and 20 its third, which
    // the two-row block must leave alone.
    EXPECT_EQ(dest.pixels32()[10], 3u);
    EXPECT_EQ(dest.pixels32()[20], 0u);

    // Only scan lines 1 and 2 handed over (start 1, 2 lines).
    MemoryDC part(DibRecipe{});
    // The pointer skips the bottom row's two pixels, while the source position still counts from
    // the bottom of the whole DIB. The result is the number of lines handed over: 2 here, 3 above.
    ASSERT_EQ(
        SetDIBitsToDevice(part.dc(), 0, 0, 2, 2, 0, 1, 1, 2, bits + 2, info.Info(), DIB_RGB_COLORS),
        2);
    EXPECT_EQ(part.pixels32()[0], 5u);
    EXPECT_EQ(part.pixels32()[10], 3u);
}

TEST(DibDrawing, StretchDIBitsDoublesAndFlips) {
    const DibRecipe recipe = gdi_test::SizedDib(2, 2, 32, false);
    DibInfo info(recipe);
    const DWORD bits[4] = {1, 2, 3, 4};  // bottom row 1 2, top row 3 4
    MemoryDC dest(DibRecipe{});
    ASSERT_NE(StretchDIBits(dest.dc(), 0, 0, 4, 4, 0, 0, 2, 2, bits, info.Info(), DIB_RGB_COLORS,
                            SRCCOPY),
              0);
    const DWORD expected[4][4] = {{3, 3, 4, 4}, {3, 3, 4, 4}, {1, 1, 2, 2}, {1, 1, 2, 2}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(dest.pixels32()[y * 10 + x], expected[y][x]);
    }
    // A negative destination width mirrors.
    ASSERT_NE(StretchDIBits(dest.dc(), 5, 0, -2, 2, 0, 0, 2, 2, bits, info.Info(), DIB_RGB_COLORS,
                            SRCCOPY),
              0);
    // Starting at 5 with width -2 covers columns 3 and 4, and the top row 3 4 comes out as 4 3.
    EXPECT_EQ(dest.pixels32()[3], 4u);
    EXPECT_EQ(dest.pixels32()[4], 3u);
}

TEST(DeviceDependentBits, RowsPaddedToSixteenBitsTopRowFirst) {
    // 0xA0 is 1010 0000, so the top row reads 1, 0, 1; 0x50 is 0101 0000, so the bottom row reads
    // 0, 1, 0. The second byte of each pair is padding.
    const BYTE rows[4] = {0xA0, 0x00, 0x50, 0x00};  // 3 x 2 pixels, one bit each
    HBITMAP mono = CreateBitmap(3, 2, 1, 1, rows);
    BITMAP info{};
    ASSERT_EQ(GetObjectA(mono, sizeof(info), &info), static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(info.bmWidthBytes, 2);
    EXPECT_EQ(info.bmBitsPixel, 1);
    EXPECT_EQ(info.bmBits, nullptr);
    BYTE back[4] = {};
    EXPECT_EQ(GetBitmapBits(mono, sizeof(back), back), 4);
    EXPECT_EQ(back[0], 0xA0);
    EXPECT_EQ(back[2], 0x50);
    MemoryDC dc(mono);
    EXPECT_EQ(GetPixel(dc.dc(), 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc.dc(), 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc.dc(), 1, 1), RGB(255, 255, 255));
}

TEST(DibSection, BitFieldMasksMustBeSeparateRunsInsideThePixel) {
    // Masks are accepted when each is one unbroken run, none overlap, all fit the pixel and at
    // least one is not empty. Among the refused, 0xF00F has bits 12-15 and 0-3 apart, 0x1F0000
    // starts at bit 16 of a 16-bit pixel, and 0xFFFF00 shares bits 16-23 with 0xFF0000.
    const struct {
        const char* what;
        int bits;
        DWORD red, green, blue;
        bool made;
    } cases[] = {
        {"5-6-5", 16, 0xF800, 0x07E0, 0x001F, true},
        {"one channel missing", 16, 0x7C00, 0, 0x001F, true},
        {"10-10-10", 32, 0x3FF00000, 0x000FFC00, 0x000003FF, true},
        {"the whole pixel red", 32, 0xFFFFFFFF, 0, 0, true},
        {"no channel at all", 16, 0, 0, 0, false},
        {"red of 32 bits in a 16-bit pixel", 16, 0xFFFFFFFF, 0, 0, false},
        {"blue above the pixel", 16, 0xF800, 0x07E0, 0x1F0000, false},
        {"red in two runs", 16, 0xF00F, 0x0FF0, 0, false},
        {"green over red", 32, 0xFF0000, 0xFFFF00, 0xFF, false},
    };
    for (const auto& c : cases) {
        DibRecipe recipe = gdi_test::SizedDib(2, 2, c.bits);
        recipe.bitfields = true;
        recipe.masks[0] = c.red;
        recipe.masks[1] = c.green;
        recipe.masks[2] = c.blue;
        HBITMAP bitmap = gdi_test::MakeDib(recipe);
        EXPECT_EQ(bitmap != nullptr, c.made) << c.what;
        if (bitmap == nullptr) continue;
        MemoryDC dc(bitmap);
        // White fills every channel the format has, so reading it back tells which channels exist.
        SetPixel(dc.dc(), 1, 1, RGB(255, 255, 255));
        const COLORREF white = GetPixel(dc.dc(), 1, 1);
        // Five-bit channels read back as their top bits (248).
        EXPECT_EQ(GetRValue(white) >= 248, c.red != 0) << c.what;
        EXPECT_EQ(GetBValue(white) >= 248, c.blue != 0) << c.what;
        if (c.red == 0) {
            EXPECT_EQ(GetRValue(white), 0) << c.what;
        }
    }
}

TEST(DibSection, RejectsBadHeaders) {
    DibRecipe recipe;
    DibInfo info(recipe);
    info.Info()->bmiHeader.biBitCount = 7;
    // A non-null start value gives the null check below its meaning: the failed call itself has to
    // clear the pointer.
    void* bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, info.Info(), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    // Each step repairs the field spoilt before it, so a refusal is not owed to an earlier fault.
    info.Info()->bmiHeader.biBitCount = 32;
    info.Info()->bmiHeader.biWidth = -4;
    EXPECT_EQ(CreateDIBSection(nullptr, info.Info(), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    // 30000 * 30000 * 4 is 3,600,000,000 bytes, past the signed 32-bit limit of 2,147,483,647, so
    // size arithmetic in a plain int would overflow.
    info.Info()->bmiHeader.biWidth = 30000;
    info.Info()->bmiHeader.biHeight = 30000;  // 3.6 GB
    EXPECT_EQ(CreateDIBSection(nullptr, info.Info(), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    info.Info()->bmiHeader.biWidth = 4;
    info.Info()->bmiHeader.biHeight = 4;
    info.Info()->bmiHeader.biCompression = BI_RLE8;
    EXPECT_EQ(CreateDIBSection(nullptr, info.Info(), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

}  // namespace
