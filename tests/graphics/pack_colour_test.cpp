// Pixel formats from headers and masks, and PackColour / UnpackPixel in
// every direct format.
#include "graphics/pack_colour.h"

#include <gtest/gtest.h>

using namespace pw::gfx;

namespace {

// The header starts zeroed and describes a single pixel, because only bit count and compression
// matter to the format.
win::BITMAPINFOHEADER Header(int bits, win::DWORD compression) {
    win::BITMAPINFOHEADER h{};
    h.biSize = sizeof h;
    h.biWidth = 1;
    h.biHeight = 1;
    h.biPlanes = 1;
    h.biBitCount = static_cast<win::WORD>(bits);
    h.biCompression = compression;
    return h;
}

struct FormatCase {
    const char* name;
    int bits;
    bool bitfields;
    // These masks count only when bitfields is true; the plain formats pass zeros and must get
    // their masks from the bit count alone.
    win::DWORD masks[3];
    // Expected.
    std::uint32_t red, green, blue;
    // A position is the channel's top bit minus 7, the distance an 8-bit value moves left. For
    // 565, red ends at bit 15 and moves 8, green ends at bit 10 and moves 3. Blue ends at bit 4,
    // so it drops 3 bits to the right instead.
    int redPosition, greenPosition, blueDrop, bytes;
};

// The two 555 rows expect equal results from different headers: one states its masks, the other
// relies on the default of 5 bits per channel for plain 16-bit pixels.
const FormatCase kFormats[] = {
    {"565", 16, true, {0xF800, 0x07E0, 0x001F}, 0xF800, 0x07E0, 0x001F, 8, 3, 3, 2},
    {"555 bit fields", 16, true, {0x7C00, 0x03E0, 0x001F}, 0x7C00, 0x03E0, 0x001F, 7, 2, 3, 2},
    {"555 plain", 16, false, {0, 0, 0}, 0x7C00, 0x03E0, 0x001F, 7, 2, 3, 2},
    {"24", 24, false, {0, 0, 0}, 0xFF0000, 0xFF00, 0xFF, 16, 8, 0, 3},
    {"32", 32, false, {0, 0, 0}, 0xFF0000, 0xFF00, 0xFF, 16, 8, 0, 4},
    {"32 bit fields", 32, true, {0xFF0000, 0xFF00, 0xFF}, 0xFF0000, 0xFF00, 0xFF, 16, 8, 0, 4},
};

TEST(PixelFormatTest, HeadersGiveMasksPositionsAndPixelSize) {
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.name);
        const auto header = Header(c.bits, c.bitfields ? win::BI_BITFIELDS : win::BI_RGB);
        const PixelFormat f = PixelFormatOfHeader(header, c.masks);
        EXPECT_EQ(f.redMask, c.red);
        EXPECT_EQ(f.greenMask, c.green);
        EXPECT_EQ(f.blueMask, c.blue);
        EXPECT_EQ(f.redPosition, c.redPosition);
        EXPECT_EQ(f.greenPosition, c.greenPosition);
        EXPECT_EQ(f.blueDrop, c.blueDrop);
        EXPECT_EQ(f.bytesPerPixel, c.bytes);
        // The format carries the header along, so its depth and compression must match what was
        // passed in.
        EXPECT_EQ(f.header.biBitCount, c.bits);
        EXPECT_EQ(f.header.biCompression, header.biCompression);
    }
}

TEST(PixelFormatTest, ShiftsAndBitCountsOf565) {
    // A shift counts the zero bits below a mask and the bit count is the mask's width: 0x07E0
    // covers bits 5 to 10, hence shift 5 and 6 bits.
    const PixelFormat f = PixelFormatOfMasks(16, 0xF800, 0x07E0, 0x001F);
    EXPECT_EQ(f.redShift, 11);
    EXPECT_EQ(f.greenShift, 5);
    EXPECT_EQ(f.blueShift, 0);
    EXPECT_EQ(f.redBits, 5);
    EXPECT_EQ(f.greenBits, 6);
    EXPECT_EQ(f.blueBits, 5);
}

TEST(PackColourTest, White565AndBack) {
    const PixelFormat f = PixelFormatOfMasks(16, 0xF800, 0x07E0, 0x001F);
    EXPECT_EQ(PackColour(f, 255, 255, 255), 0xFFFFu);
    const std::uint8_t white[2] = {0xFF, 0xFF};
    // The lost low bits come back as zeros and are not filled from the top bits: 31 * 8 = 248 for
    // red and blue, 63 * 4 = 252 for green.
    EXPECT_EQ(UnpackPixel(f, white), win::RGB(248, 252, 248));
}

TEST(PackColourTest, ChannelsLandInTheirBits) {
    const PixelFormat f32 = PixelFormatOfMasks(32, 0xFF0000, 0xFF00, 0xFF);
    EXPECT_EQ(PackColour(f32, 1, 2, 3), 0x010203u);
    const PixelFormat f565 = PixelFormatOfMasks(16, 0xF800, 0x07E0, 0x001F);
    EXPECT_EQ(PackColour(f565, 0xF8, 0, 0), 0xF800u);
    EXPECT_EQ(PackColour(f565, 0, 0xFC, 0), 0x07E0u);
    EXPECT_EQ(PackColour(f565, 0, 0, 0xF8), 0x001Fu);
    const PixelFormat f555 = PixelFormatOfMasks(16, 0x7C00, 0x03E0, 0x001F);
    // 255 moved left by 7 is 0x7F80, which reaches into green's bits. Cutting it with the red mask
    // leaves 0x7C00.
    EXPECT_EQ(PackColour(f555, 255, 0, 0), 0x7C00u);
    EXPECT_EQ(PackColour(f555, 0, 255, 0), 0x03E0u);
    EXPECT_EQ(PackColour(f555, 0, 0, 255), 0x001Fu);
}

// Stored and read back, a colour keeps the top bits each channel can hold.
TEST(PackColourTest, RoundTripKeepsTheTopBitsOfEachChannel) {
    struct Case {
        const char* name;
        PixelFormat format;
        std::uint32_t keep;  // the bits of a colour that survive
    };
    const Case cases[] = {
        {"32", PixelFormatOfMasks(32, 0xFF0000, 0xFF00, 0xFF), 0xFFFFFF},
        {"24", PixelFormatOfMasks(24, 0xFF0000, 0xFF00, 0xFF), 0xFFFFFF},
        {"565", PixelFormatOfMasks(16, 0xF800, 0x07E0, 0x001F), 0xF8FCF8},
        {"555", PixelFormatOfMasks(16, 0x7C00, 0x03E0, 0x001F), 0xF8F8F8},
    };
    // The last colour has low bits set in all its channels. In 565 it comes back as (0, 248, 128),
    // because 7 loses everything, 250 loses its lowest two bits and 131 its lowest three.
    const win::COLORREF colours[] = {win::RGB(1, 2, 3),     win::RGB(128, 64, 32),
                                     win::RGB(16, 32, 128), win::RGB(255, 255, 255),
                                     win::RGB(0, 0, 0),     win::RGB(7, 250, 131)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (win::COLORREF colour : colours) {
            // Bytes beyond the pixel's size keep 0xAA, so reading back has to ignore them and
            // cannot count on zeros.
            std::uint8_t pixel[4] = {0xAA, 0xAA, 0xAA, 0xAA};
            StorePixel(pixel,
                       PackColour(c.format, win::GetRValue(colour), win::GetGValue(colour),
                                  win::GetBValue(colour)),
                       c.format.bytesPerPixel);
            EXPECT_EQ(UnpackPixel(c.format, pixel), colour & c.keep) << std::hex << colour;
        }
    }
}

TEST(StorePixelTest, WritesOnlyThePixelsBytesLeastSignificantFirst) {
    for (int bytes = 2; bytes <= 4; ++bytes) {
        // The fifth byte lies past the widest pixel and must keep 0xEE for every size.
        std::uint8_t memory[5] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
        StorePixel(memory, 0x44332211, bytes);
        const std::uint8_t expected[4] = {0x11, 0x22, 0x33, 0x44};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(memory[i], i < bytes ? expected[i] : 0xEE) << bytes << " " << i;
        // For 2 bytes the right-hand side shifts by 16 and gives 0x2211; for 4 it shifts by 0 and
        // keeps the whole value. The loop starts at 2, so the shift never reaches 32, which would
        // be undefined.
        EXPECT_EQ(LoadPixel(memory, bytes), 0x44332211u & (0xFFFFFFFFu >> (32 - 8 * bytes)));
    }
}

// Red in the low bits: its top bits lie below bit 8, so its position is
// negative and the value moves right rather than by a negative shift.
TEST(PackColourTest, ChannelBelowItsByteMovesRight) {
    const PixelFormat f = PixelFormatOfMasks(16, 0x001F, 0x07E0, 0xF800);
    // Red's top bit is bit 4, and 4 - 7 = -3. Packing moves 255 right by 3 to 0x1F, and unpacking
    // moves 0x1F left by 3 to 248.
    EXPECT_EQ(f.redPosition, -3);
    EXPECT_EQ(PackColour(f, 255, 0, 0), 0x001Fu);
    const std::uint8_t red[2] = {0x1F, 0x00};
    EXPECT_EQ(win::GetRValue(UnpackPixel(f, red)), 248);
}

}  // namespace
