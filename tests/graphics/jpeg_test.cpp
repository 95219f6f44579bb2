// JPEG pictures: the layouts of full-colour, grey, 16- and 256-colour
// decodes, colour maps, offsets, BMP conversion, progress, and a table of
// broken data. Every JPEG is made by the test with libjpeg's compressor.
#include "graphics/jpeg_reader.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/error_capture.h"
#include "foundation/memory_stream.h"
#include "graphics/bmp_file.h"
#include "graphics/bmp_file_header.h"
#include "graphics/dc_screen.h"
#include "graphics/dib.h"
#include "graphics/pal.h"
#include "headless_fixture.h"
#include "jpeg_fixture.h"
#include "picture_file_fixture.h"
#include "platform/backend/headless/virtual_clock.h"

using namespace pw::gfx;

namespace {

using picture_test::Bytes;
using picture_test::EncodeJpeg;
using picture_test::JpegRecipe;
using picture_test::Rgb;
using picture_test::ScratchFiles;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// The stored row of picture row y (y from the top).
const win::BYTE* PictureRow(const Dib& d, int y) {
    // Rows are stored bottom first: in a picture of 16 rows, y = 0 is stored row 15 and y = 15 is
    // stored row 0.
    return d.Bits() + (d.Rows() - 1 - y) * d.RowBytes();
}

// JPEG is lossy, so samples are compared within a tolerance, both ends included: with the default
// 12, 243 still counts as near 255.
bool Near(int a, int b, int tolerance = 12) {
    return a >= b - tolerance && a <= b + tolerance;
}

// A null text becomes an empty string, so callers can search or print the result without a check.
std::string Detail(Status& status) {
    const char* text = status.Text();
    return text != nullptr ? text : "";
}

// Top half red, bottom half blue, in flat 8 x 8 blocks.
JpegRecipe RedOverBlue(int width) {
    // The colour changes at y = 8, exactly on a block edge, so no block mixes red and blue and
    // both survive compression almost unchanged.
    JpegRecipe recipe;
    recipe.width = width;
    recipe.height = 16;
    recipe.pixel = [](int, int y) { return y < 8 ? kRed : kBlue; };
    return recipe;
}

// A smooth gradient: red grows with x, green with y, blue with both. The divisor size - 1 makes
// the last column or row reach 255, so size must be at least 2. The lambda holds its own copy of
// size, because it outlives this call.
JpegRecipe Colourful(int size) {
    JpegRecipe recipe;
    recipe.width = size;
    recipe.height = size;
    recipe.quality = 90;
    recipe.pixel = [size](int x, int y) {
        return Rgb{static_cast<std::uint8_t>(x * 255 / (size - 1)),
                   static_cast<std::uint8_t>(y * 255 / (size - 1)),
                   static_cast<std::uint8_t>((x + y) * 127 / (size - 1))};
    };
    return recipe;
}

// Works on 8-bit pictures only, where one byte is one pixel. It stops at Width(), so row padding
// is not taken for an index.
std::set<int> IndicesUsed(const Dib& d) {
    std::set<int> used;
    for (int y = 0; y < d.Rows(); ++y) {
        const win::BYTE* row = PictureRow(d, y);
        for (int x = 0; x < d.Width(); ++x)
            used.insert(row[x]);
    }
    return used;
}

// Decodes through both kinds of stream: Decode goes through a real file and can place the data at
// an offset, DecodeTo reads from memory and can ask for a reduced size. The screen, the scratch
// files and the box counter come from the base class.
class JpegTest : public graphics_test::PictureFileFixture {
  protected:
    Status Decode(Dib& d, const Bytes& jpeg, int colours, unsigned flags, Pal* palette = nullptr,
                  long offset = 0) {
        // The same offset is used twice: as the number of filler bytes before the data and, below,
        // as the place where the reader is told to start.
        FileStream stream(files_.Write("picture.jpg", jpeg, offset).c_str());
        return ReadJpeg(d, stream, offset, colours, flags, palette);
    }
    // A full-colour decode for the target (null: full size), from memory.
    static Status DecodeTo(Dib& d, const Bytes& jpeg, const Rect* target) {
        MemoryStream stream(jpeg.data(), static_cast<long>(jpeg.size()), "picture.jpg");
        return ReadJpeg(d, stream, 0, kJpegFullColour, 0, nullptr, nullptr, target);
    }
};

// Width 3 is chosen because 3 x 3 = 9 bytes is not a multiple of four, so each row needs three
// bytes of padding to reach 12.
TEST_F(JpegTest, FullColourGivesBottomUpBlueGreenRedRowsPaddedToFourBytes) {
    Dib d(screen_.get());
    ASSERT_TRUE(Decode(d, EncodeJpeg(RedOverBlue(3)), kJpegFullColour, 0).Ok());
    const win::BITMAPINFOHEADER& h = *d.Header();
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, 3);
    EXPECT_EQ(h.biHeight, 16);
    EXPECT_EQ(h.biPlanes, 1);
    EXPECT_EQ(h.biBitCount, 24);
    EXPECT_EQ(h.biCompression, win::BI_RGB);
    EXPECT_EQ(h.biClrUsed, 0u);
    EXPECT_EQ(d.HeaderSize(), 40u);
    EXPECT_EQ(d.RowBytes(), 12u);
    EXPECT_EQ(d.BitsSize(), 12u * 16);
    EXPECT_EQ(d.Palette(), nullptr);
    // The first stored row is the bottom (blue) picture row.
    const win::BYTE* first = d.Bits();
    // Bytes run blue, green, red, so a blue pixel has its 255 first and the red pixel below has it
    // last.
    EXPECT_TRUE(Near(first[0], 255) && Near(first[1], 0) && Near(first[2], 0));
    const win::BYTE* last = d.Bits() + 15 * 12;
    EXPECT_TRUE(Near(last[0], 0) && Near(last[1], 0) && Near(last[2], 255));
    for (int row = 0; row < 16; ++row) {
        // The pixels take bytes 0 to 8 of a row; bytes 9 to 11 must be zero, not leftovers from
        // memory.
        const win::BYTE* padding = d.Bits() + row * 12 + 9;
        EXPECT_EQ(padding[0] | padding[1] | padding[2], 0) << "row " << row;
    }
}

// Grey data stays at 8 bits even when full colour is asked for; index i stands for grey i, so the
// samples can be used as indices directly.
TEST_F(JpegTest, GreyGivesEightBitsWithAGreyTable) {
    JpegRecipe recipe;
    recipe.components = 1;
    Dib d(screen_.get());
    ASSERT_TRUE(Decode(d, EncodeJpeg(recipe), kJpegFullColour, 0).Ok());
    EXPECT_EQ(d.BitCount(), 8);
    EXPECT_EQ(d.Header()->biClrUsed, 256u);
    EXPECT_EQ(d.RowBytes(), 16u);
    for (int i = 0; i < 256; ++i) {
        const win::RGBQUAD& e = d.ColourTable()[i];
        ASSERT_TRUE(e.rgbRed == i && e.rgbGreen == i && e.rgbBlue == i && e.rgbReserved == 0)
            << "entry " << i;
    }
    // The default recipe gives column 5 the grey 5 x 16 = 80. The index is compared directly,
    // since the table maps each index to itself.
    EXPECT_TRUE(Near(PictureRow(d, 3)[5], 80, 4));
    ASSERT_NE(d.Palette(), nullptr);
    EXPECT_EQ(d.Palette()->Count(), 256);
}

TEST_F(JpegTest, GreyReducedToColoursKeepsAFullTableOfTheMapsGreys) {
    JpegRecipe recipe;
    recipe.components = 1;
    recipe.width = 64;
    // Greys run from 0 to 63 x 4 = 252, so nearly the whole range has to be mapped to the reduced
    // set.
    recipe.pixel = [](int x, int) { return Rgb{static_cast<std::uint8_t>(x * 4), 0, 0}; };
    Dib d(screen_.get());
    ASSERT_TRUE(Decode(d, EncodeJpeg(recipe), kJpegReduced, 0).Ok());
    EXPECT_EQ(d.BitCount(), 8);
    EXPECT_EQ(d.Header()->biClrUsed, 256u);
    const std::set<int> used = IndicesUsed(d);
    // The set is sorted, so its last element is the highest index in use; 234 is the highest
    // allowed.
    EXPECT_LT(*used.rbegin(), 235);
    for (int i = 0; i < 256; ++i) {
        const win::RGBQUAD& e = d.ColourTable()[i];
        ASSERT_TRUE(e.rgbRed == e.rgbGreen && e.rgbGreen == e.rgbBlue) << "entry " << i;
        // The table keeps 256 entries although the map ends at 234, where white sits; the entries
        // behind it must be black.
        if (i >= 235) {
            ASSERT_EQ(e.rgbRed, 0) << "entry " << i;
        }
    }
    EXPECT_EQ(d.ColourTable()[234].rgbRed, 255);
}

TEST_F(JpegTest, SixteenColoursUseOnlyTheFixedTwentyColourTable) {
    JpegRecipe recipe;
    // The colours change at x = 8, on a block edge, so each half holds one clean colour.
    recipe.pixel = [](int x, int) { return x < 8 ? kRed : kBlue; };
    Dib d(screen_.get());
    ASSERT_TRUE(Decode(d, EncodeJpeg(recipe), kJpegSixteen, kJpegSystemPalette).Ok());
    EXPECT_EQ(d.BitCount(), 8);
    ASSERT_EQ(d.Header()->biClrUsed, 20u);
    const win::RGBQUAD* table = d.ColourTable();
    // A sample of the table rather than the whole: black, light grey, pure blue and red, and the
    // four entries from 16 on that go beyond sixteen colours.
    const struct {
        int index;
        win::BYTE r, g, b;
    } expected[] = {{0, 0, 0, 0},        {7, 192, 192, 192},  {9, 0, 0, 255},
                    {12, 255, 0, 0},     {16, 192, 220, 192}, {17, 240, 202, 166},
                    {18, 240, 251, 255}, {19, 164, 160, 160}};
    for (const auto& e : expected) {
        EXPECT_EQ(table[e.index].rgbRed, e.r) << e.index;
        EXPECT_EQ(table[e.index].rgbGreen, e.g) << e.index;
        EXPECT_EQ(table[e.index].rgbBlue, e.b) << e.index;
    }
    // Columns 2 and 12 lie in the red and the blue half, whose exact matches are entries 12 and 9.
    EXPECT_EQ(PictureRow(d, 4)[2], 12);
    EXPECT_EQ(PictureRow(d, 4)[12], 9);
    for (int index : IndicesUsed(d))
        EXPECT_LT(index, 20);
}

TEST_F(JpegTest, ReducedColoursStayWithin235AndNearTheSource) {
    const JpegRecipe recipe = Colourful(64);
    Dib d(screen_.get());
    ASSERT_TRUE(Decode(d, EncodeJpeg(recipe), kJpegReduced, kJpegFastTransform).Ok());
    EXPECT_EQ(d.BitCount(), 8);
    const unsigned used = d.Header()->biClrUsed;
    // The lower bound catches a map that has collapsed to a few colours, which the upper bound
    // alone would accept.
    EXPECT_GT(used, 100u);
    EXPECT_LE(used, 235u);
    // An index at or above biClrUsed would point past the end of the colour table.
    for (int index : IndicesUsed(d))
        EXPECT_LT(index, static_cast<int>(used));
    // The source here is red 161, green 80, blue 120. The tolerance is wide because at most 235
    // colours have to stand for the whole gradient.
    const Rgb source = recipe.pixel(40, 20);
    const win::RGBQUAD& got = d.ColourTable()[PictureRow(d, 20)[40]];
    EXPECT_TRUE(Near(got.rgbRed, source.r, 40) && Near(got.rgbGreen, source.g, 40) &&
                Near(got.rgbBlue, source.b, 40));
    ASSERT_NE(d.Palette(), nullptr);
    EXPECT_EQ(d.Palette()->Count(), static_cast<int>(used));
}

TEST_F(JpegTest, APaletteArgumentIsExactlyTheColourMap) {
    // RGBQUAD starts with blue, so {0, 0, 255, 0} at index 2 is red and {255, 0, 0, 0} at index 3
    // is blue.
    const win::RGBQUAD quads[4] = {
        {0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 255, 0}, {255, 0, 0, 0}};
    Pal palette(nullptr, 4, quads);
    // The palette overrides the requested colours: both requests must give an 8-bit picture with
    // these four entries in their given order.
    for (int colours : {kJpegFullColour, kJpegReduced}) {
        Dib d(screen_.get());
        ASSERT_TRUE(Decode(d, EncodeJpeg(RedOverBlue(16)), colours, 0, &palette).Ok());
        EXPECT_EQ(d.BitCount(), 8);
        ASSERT_EQ(d.Header()->biClrUsed, 4u);
        EXPECT_EQ(std::memcmp(d.ColourTable(), quads, sizeof quads), 0);
        EXPECT_EQ(PictureRow(d, 2)[3], 2) << "red";
        EXPECT_EQ(PictureRow(d, 12)[3], 3) << "blue";
        for (int index : IndicesUsed(d))
            EXPECT_LT(index, 4);
    }
}

TEST_F(JpegTest, APaletteLargerThanAnEightBitTableIsRefused) {
    std::vector<win::RGBQUAD> quads(300, win::RGBQUAD{10, 20, 30, 0});
    Pal palette(nullptr, 300, quads.data());
    // Shows that Pal itself holds 300 entries, so the refusal below comes from the decode and not
    // from a palette cut short earlier.
    ASSERT_EQ(palette.Count(), 300);
    Dib d(screen_.get());
    Status status = Decode(d, EncodeJpeg(RedOverBlue(16)), kJpegFullColour, 0, &palette);
    EXPECT_EQ(status.Code(), kStatusJpegError);
    EXPECT_NE(Detail(status).find("1027"), std::string::npos);
}

TEST_F(JpegTest, DataAtAnOffsetDecodesLikeAWholeFile) {
    const Bytes jpeg = EncodeJpeg(Colourful(20));
    Dib whole(screen_.get());
    Dib inside(screen_.get());
    ASSERT_TRUE(Decode(whole, jpeg, kJpegFullColour, 0).Ok());
    // Puts 1234 filler bytes before the same data; the pixels must then match byte for byte,
    // without a tolerance.
    ASSERT_TRUE(Decode(inside, jpeg, kJpegFullColour, 0, nullptr, 1234).Ok());
    ASSERT_EQ(inside.BitsSize(), whole.BitsSize());
    EXPECT_EQ(std::memcmp(inside.Bits(), whole.Bits(), whole.BitsSize()), 0);
}

TEST_F(JpegTest, TheFastTransformStaysCloseToTheAccurateOne) {
    const Bytes jpeg = EncodeJpeg(Colourful(32));
    Dib accurate(screen_.get());
    Dib fast(screen_.get());
    ASSERT_TRUE(Decode(accurate, jpeg, kJpegFullColour, 0).Ok());
    ASSERT_TRUE(Decode(fast, jpeg, kJpegFullColour, kJpegFastTransform).Ok());
    ASSERT_EQ(fast.BitsSize(), accurate.BitsSize());
    // Rows of 32 x 3 = 96 bytes need no padding, so each byte compared is a colour sample.
    for (std::size_t i = 0; i < fast.BitsSize(); ++i) {
        ASSERT_TRUE(Near(fast.Bits()[i], accurate.Bits()[i], 8)) << "byte " << i;
    }
}

// 30 dots per centimetre are 30 x 100 = 3000 per metre. Unit 1 is dots per inch and unit 0 only an
// aspect ratio; both leave the resolution at 0, so inches are deliberately not expected to be
// converted.
TEST_F(JpegTest, DensityInDotsPerCentimetreBecomesTheResolution) {
    const struct {
        int unit;
        int expectedX, expectedY;
    } cases[] = {{2, 3000, 4000}, {1, 0, 0}, {0, 0, 0}};
    for (const auto& c : cases) {
        JpegRecipe recipe;
        recipe.densityUnit = c.unit;
        recipe.xDensity = 30;
        recipe.yDensity = 40;
        Dib d(screen_.get());
        ASSERT_TRUE(Decode(d, EncodeJpeg(recipe), kJpegFullColour, 0).Ok());
        EXPECT_EQ(d.Header()->biXPelsPerMeter, c.expectedX) << "unit " << c.unit;
        EXPECT_EQ(d.Header()->biYPelsPerMeter, c.expectedY) << "unit " << c.unit;
    }
}

TEST_F(JpegTest, ProgressiveDataDecodesLikeBaseline) {
    JpegRecipe recipe = Colourful(24);
    recipe.quality = 100;
    recipe.progressive = true;
    Dib d(screen_.get());
    ASSERT_TRUE(Decode(d, EncodeJpeg(recipe), kJpegFullColour, 0).Ok());
    // Byte 3 x 12 + 2 is the red sample of column 12, where the source is 12 x 255 / 23 = 133.
    EXPECT_TRUE(Near(PictureRow(d, 10)[3 * 12 + 2], recipe.pixel(12, 10).r));
}

TEST_F(JpegTest, DataThatStopsEarlyStillGivesAWholePicture) {
    Bytes jpeg = EncodeJpeg(Colourful(64));
    // The cut has to fall behind the headers, since data without a frame header is refused. The
    // picture must still have its full 64 rows of 64 x 3 = 192 bytes; what the lost rows contain
    // is not checked.
    jpeg.resize(jpeg.size() / 2);
    Dib d(screen_.get());
    ASSERT_TRUE(Decode(d, jpeg, kJpegFullColour, 0).Ok());
    EXPECT_EQ(d.Rows(), 64);
    EXPECT_EQ(d.BitsSize(), 64u * 192);
}

// Patches the frame header of jpeg: height and width.
Bytes WithFrameSize(Bytes jpeg, int width, int height) {
    // 0xC0 marks a baseline frame; progressive data uses another code, so only baseline data can
    // be patched here.
    const long frame = picture_test::FindMarker(jpeg, 0xC0);
    EXPECT_GT(frame, 0);
    // After the two marker bytes come two of length and one of precision, so height is at 5 and
    // width at 7, high byte first: 60000 is stored as 0xEA, 0x60. The data came by value, so the
    // caller's copy stays intact.
    jpeg[frame + 5] = static_cast<std::uint8_t>(height >> 8);
    jpeg[frame + 6] = static_cast<std::uint8_t>(height);
    jpeg[frame + 7] = static_cast<std::uint8_t>(width >> 8);
    jpeg[frame + 8] = static_cast<std::uint8_t>(width);
    return jpeg;
}

TEST_F(JpegTest, BrokenDataIsRefusedWithCode31AndTheDecodersNumber) {
    const Bytes good = EncodeJpeg(JpegRecipe{});
    // The cases break the data at successive stages: no bytes, a wrong start, nothing after the
    // start marker, a cut after the first 20 bytes (start marker and JFIF segment), and frames
    // with impossible sizes. At 24 bits, 60000 x 60000 pixels would need 180,000 x 60,000 =
    // 10,800,000,000 bytes.
    const struct {
        const char* what;
        Bytes data;
        const char* detail;  // the error number, or null for any
    } cases[] = {
        {"nothing at the offset", Bytes{}, nullptr},
        {"not JPEG data", Bytes(300, 0x42), nullptr},
        {"only the start marker", Bytes{0xFF, 0xD8}, nullptr},
        {"header without frame", Bytes(good.begin(), good.begin() + 20), nullptr},
        {"60000 x 60000 pixels", WithFrameSize(good, 60000, 60000), "41"},
        {"width 0", WithFrameSize(good, 0, 16), nullptr},
    };
    for (const auto& c : cases) {
        Dib d(screen_.get());
        // Offset 7 puts filler before each case, so the empty one is a file that ends exactly
        // where the picture should begin.
        Status status = Decode(d, c.data, kJpegFullColour, 0, nullptr, 7);
        EXPECT_EQ(status.Code(), kStatusJpegError) << c.what;
        const std::string text = Detail(status);
        if (c.detail != nullptr) {
            EXPECT_NE(text.find(c.detail), std::string::npos) << c.what;
        }
    }
    // Failures have to be reported through the Status alone, without a message box.
    EXPECT_EQ(boxes_.Count(), 0);
}

// Print software's pictures: CMYK or YCCK, inverted when Adobe's marker is
// there. Left half red, right half grey 128 in ink; both halves in flat blocks.
TEST_F(JpegTest, InkPicturesDecodeToTheirRgbColours) {
    const struct {
        const char* what;
        bool adobe;
        bool ycck;
        bool progressive;
    } cases[] = {
        {"Adobe CMYK", true, false, false},
        {"Adobe YCCK", true, true, false},
        {"Adobe CMYK, progressive", true, false, true},
        {"plain CMYK", false, false, false},
    };
    for (const auto& c : cases) {
        JpegRecipe recipe;
        recipe.components = 4;
        recipe.adobeMarker = c.adobe;
        recipe.ycck = c.ycck;
        recipe.progressive = c.progressive;
        // Red is no cyan, full magenta and yellow; grey is half black only.
        const std::uint8_t none = c.adobe ? 255 : 0;
        // Adobe's form stores ink inverted, so no ink is 255 and full ink is 0; the plain form is
        // the other way round.
        const std::uint8_t full = c.adobe ? 0 : 255;
        const std::uint8_t halfBlack = 127;
        // Black follows the same rule: 127 of ink is stored as 255 - 127 = 128 with the marker and
        // as 127 without. Both must decode alike.
        recipe.fourth = c.adobe ? 255 - halfBlack : halfBlack;
        recipe.pixel = [=](int x, int) {
            return x < 8 ? Rgb{none, full, full} : Rgb{none, none, none};
        };
        // Ink pictures stay at 24 bits even when reduced colours are requested, which the bit
        // count check below pins down.
        for (int colours : {kJpegFullColour, kJpegReduced}) {
            Dib d(screen_.get());
            Status status = Decode(d, EncodeJpeg(recipe), colours, kJpegFastTransform);
            ASSERT_TRUE(status.Ok()) << c.what << ": " << Detail(status);
            ASSERT_EQ(d.BitCount(), 24) << c.what;
            // Half black leaves 255 - 127 = 128 of the light. In the left half full magenta and
            // yellow then remove green and blue, leaving only red.
            const win::BYTE* row = PictureRow(d, 3);
            // Red under half black is dark red; plain half black is grey 128.
            EXPECT_TRUE(Near(row[2], 128) && Near(row[1], 0) && Near(row[0], 0))
                << c.what << " " << int(row[2]) << "," << int(row[1]) << "," << int(row[0]);
            // Column 12 lies in the right half, where black is the only ink and the three samples
            // must be equal.
            const win::BYTE* grey = row + 3 * 12;
            EXPECT_TRUE(Near(grey[0], 128) && Near(grey[1], 128) && Near(grey[2], 128)) << c.what;
        }
    }
}

TEST_F(JpegTest, TheHeaderGivesTheFullSize) {
    JpegRecipe recipe = Colourful(24);
    // Makes width and height differ, so that swapped results would show. The gradient still
    // divides by 23 and wraps on the right, which does not matter because only the size is read.
    recipe.width = 61;
    const Bytes jpeg = EncodeJpeg(recipe);
    FileStream stream(files_.Write("picture.jpg", jpeg, 9).c_str());
    int w = 0;
    int h = 0;
    ASSERT_TRUE(JpegPictureSize(stream, 9, w, h).Ok());
    EXPECT_EQ(w, 61);
    EXPECT_EQ(h, 24);
    FileStream broken(files_.Write("broken.jpg", Bytes(300, 0x42)).c_str());
    Status refused = JpegPictureSize(broken, 0, w, h);
    EXPECT_EQ(refused.Code(), kStatusJpegError);
    refused.Dismiss();
    // w still held 61 from the first call, so the 0 proves that a refusal clears it.
    EXPECT_EQ(w, 0);
    EXPECT_EQ(boxes_.Count(), 0);
}

TEST_F(JpegTest, ATargetChoosesTheSmallestDecodeThatCoversIt) {
    const Bytes jpeg = EncodeJpeg(Colourful(200));
    // The possible sides are 200, 100, 50 and 25. A 101 x 50 target needs the full size because
    // 100 is one column short, 60 x 20 needs 100 because 50 is too narrow, and 3 x 3 stops at 25,
    // the smallest step of one eighth.
    const struct {
        Rect target;
        int side;
    } cases[] = {
        {MakeRect(0, 0, 200, 200), 200}, {MakeRect(0, 0, 101, 50), 200},
        {MakeRect(0, 0, 100, 100), 100}, {MakeRect(0, 0, 60, 20), 100},
        {MakeRect(0, 0, 50, 50), 50},    {MakeRect(0, 0, 25, 25), 25},
        {MakeRect(0, 0, 3, 3), 25},
    };
    for (const auto& c : cases) {
        Dib d(screen_.get());
        ASSERT_TRUE(DecodeTo(d, jpeg, &c.target).Ok());
        EXPECT_EQ(d.Width(), c.side) << c.target.width;
        EXPECT_EQ(d.Rows(), c.side) << c.target.width;
    }
    // Odd sides round up, so the reduced picture still covers the target.
    EXPECT_EQ(JpegScaleFor(201, 99, MakeRect(0, 0, 26, 13)), 8);
    // At one eighth the height 99 becomes 13, which covers 13 but not 14, so one more row forces
    // the scale back to 4. The width of 201 becomes 26.
    EXPECT_EQ(JpegScaleFor(201, 99, MakeRect(0, 0, 26, 14)), 4);
    EXPECT_EQ(ScaledJpegSide(201, 8), 26);
}

TEST_F(JpegTest, AReducedDecodeLooksLikeTheFullOneScaledDown) {
    const Bytes jpeg = EncodeJpeg(Colourful(160));
    Dib full(screen_.get());
    ASSERT_TRUE(DecodeTo(full, jpeg, nullptr).Ok());
    // 40 is exactly a quarter of 160, so each reduced pixel stands for a full block of 4 x 4
    // pixels with nothing left over at the edges.
    const Rect quarter = MakeRect(0, 0, 40, 40);
    Dib reduced(screen_.get());
    ASSERT_TRUE(DecodeTo(reduced, jpeg, &quarter).Ok());
    ASSERT_EQ(reduced.Width(), 40);
    // Each reduced pixel is near the mean of its 4 x 4 block of the full picture.
    int worst = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            // Both pictures store blue, green, red in the same order, so c selects the same
            // channel in each.
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 4; ++dy) {
                    for (int dx = 0; dx < 4; ++dx)
                        sum += PictureRow(full, y * 4 + dy)[(x * 4 + dx) * 3 + c];
                }
                const int got = PictureRow(reduced, y)[x * 3 + c];
                // Keeps only the largest difference, so a failure reports one number instead of up
                // to 4800 separate ones.
                worst = std::max(worst, std::abs(got - sum / 16));
            }
        }
    }
    EXPECT_LE(worst, 8);
}

TEST_F(JpegTest, AFileThatCannotBeOpenedAnswersTheStreamsStatus) {
    FileStream missing(files_.PathOf("missing.jpg").c_str());
    Dib d(screen_.get());
    Status status = ReadJpeg(d, missing, 0, kJpegFullColour, 0);
    // The status must name the missing file and not a JPEG error, although it comes back from
    // ReadJpeg.
    EXPECT_EQ(status.Code(), kStatusFileNotFound);
    status.Dismiss();
    EXPECT_FALSE(missing.IsOpen());
}

TEST_F(JpegTest, ALowJpegMemLimitMakesLargeProgressivePicturesFail) {
    JpegRecipe recipe = Colourful(256);
    // A progressive picture needs its coefficients held for the whole image: 256 x 256 x 3 values
    // of two bytes are 393,216 bytes, far above the limit set below.
    recipe.progressive = true;
    const Bytes jpeg = EncodeJpeg(recipe);
    setenv("JPEGMEM", "10", 1);  // 10,000 bytes
    Dib limited(screen_.get());
    Status status = Decode(limited, jpeg, kJpegFullColour, 0);
    // Cleared before any check, because the variable belongs to the whole process: a failed
    // assertion would otherwise leave the limit in place for later tests.
    unsetenv("JPEGMEM");
    // Either code is accepted, as the shortage may surface as a decoder error or as a failed
    // allocation.
    EXPECT_TRUE(status.Code() == kStatusJpegError || status.Code() == kStatusNoMemory)
        << status.Code();
    status.Dismiss();
    Dib unlimited(screen_.get());
    EXPECT_TRUE(Decode(unlimited, jpeg, kJpegFullColour, 0).Ok());
}

TEST_F(JpegTest, DecodingAgainFreesTheOldPicture) {
    Dib d(screen_.get());
    // Reduced colours give the Dib a palette as well as pixels, so the failed decode has both to
    // clear.
    ASSERT_TRUE(Decode(d, EncodeJpeg(Colourful(40)), kJpegReduced, 0).Ok());
    Status failed = Decode(d, Bytes(10, 0), kJpegFullColour, 0);
    EXPECT_EQ(failed.Code(), kStatusJpegError);
    failed.Dismiss();
    // A failed decode leaves the Dib empty; the old picture must not survive as if it were the new
    // one.
    EXPECT_EQ(d.Header(), nullptr);
    EXPECT_EQ(d.Palette(), nullptr);
}

// ---- Palette displays ----

TEST_F(JpegTest, OnAPaletteDisplayTheSystemPaletteIsTheColourMap) {
    ASSERT_TRUE(win::SetDisplayDepth(8));
    const PalEntries system = PalEntries::SystemEntries(nullptr);
    // With no entries the loops below would check nothing and the test would pass for the wrong
    // reason.
    ASSERT_GT(system.Count(), 0);
    Dib d(screen_.get());
    ASSERT_TRUE(Decode(d, EncodeJpeg(RedOverBlue(16)), kJpegFullColour, kJpegSystemPalette).Ok());
    EXPECT_EQ(d.BitCount(), 8);
    ASSERT_EQ(static_cast<int>(d.Header()->biClrUsed), system.Count());
    for (int i = 0; i < system.Count(); ++i) {
        const win::PALETTEENTRY& e = system.Entries()[i];
        const win::RGBQUAD& q = d.ColourTable()[i];
        // Compared field by field, because PALETTEENTRY starts with red and RGBQUAD with blue, so
        // the raw bytes differ.
        ASSERT_TRUE(q.rgbRed == e.peRed && q.rgbGreen == e.peGreen && q.rgbBlue == e.peBlue) << i;
    }
    for (int index : IndicesUsed(d))
        EXPECT_LT(index, system.Count());
    // The system palette need not hold pure red, so the entry chosen for a red pixel only has to
    // be more red than blue.
    const win::PALETTEENTRY& red = system.Entries()[PictureRow(d, 3)[3]];
    EXPECT_GT(red.peRed, red.peBlue);
}

TEST_F(JpegTest, OnDirectColourDisplaysTheSystemPaletteFlagKeepsFullColour) {
    // These depths have no display palette to map to, so the flag must change nothing and the
    // picture stays at 24 bits.
    for (int depth : {32, 16}) {
        ASSERT_TRUE(win::SetDisplayDepth(depth));
        Dib d(screen_.get());
        ASSERT_TRUE(
            Decode(d, EncodeJpeg(RedOverBlue(16)), kJpegFullColour, kJpegSystemPalette).Ok());
        EXPECT_EQ(d.BitCount(), 24) << depth;
    }
}

TEST_F(JpegTest, OnTheSixteenColourDisplaySixteenColoursUseTheTable) {
    ASSERT_TRUE(win::SetDisplayDepth(4));
    Dib d(screen_.get());
    ASSERT_TRUE(Decode(d, EncodeJpeg(RedOverBlue(16)), kJpegSixteen, kJpegSystemPalette).Ok());
    EXPECT_EQ(d.Header()->biClrUsed, 20u);
    // Red is index 12 here too, as in the sixteen-colour test without a changed display depth.
    EXPECT_EQ(PictureRow(d, 3)[3], 12);
}

// ---- BMP conversion ----

class JpegToBmpTest : public JpegTest {
  protected:
    // The BMP written at offset of a new file, and the same picture as a Dib.
    Bytes Convert(const Bytes& jpeg, int colours, long offset, Dib& expected) {
        // The reference decode uses the same colours and flags as the conversion, so the two
        // results can be compared exactly.
        EXPECT_TRUE(Decode(expected, jpeg, colours, 0).Ok());
        FileStream in(files_.Write("in.jpg", jpeg).c_str());
        // Empty data with an offset makes a file of filler only, so the conversion has to start
        // writing right at its end.
        FileStream out(files_.Write("out.bmp", Bytes{}, offset).c_str());
        EXPECT_TRUE(JpegToBmp(in, 0, out, offset, colours, 0).Ok());
        // The conversion must close the output; the file is read back by name while the stream
        // object still exists.
        EXPECT_FALSE(out.IsOpen());
        const Bytes file = ScratchFiles::Read(files_.PathOf("out.bmp"));
        return Bytes(file.begin() + offset, file.end());
    }
};

TEST_F(JpegToBmpTest, WritesACompleteFileWithTheRowsBottomFirst) {
    for (int colours : {kJpegFullColour, kJpegReduced}) {
        Dib expected(screen_.get());
        // Width 21 gives rows of 63 bytes padded to 64 in full colour, so the padding is compared
        // too.
        const Bytes bmp = Convert(EncodeJpeg(Colourful(21)), colours, 50, expected);
        ASSERT_GE(bmp.size(), 54u);
        const BmpFileHeader file = UnpackBmpFileHeader(bmp.data());
        EXPECT_TRUE(file.isBitmap);
        // The size counts from the start of the BMP, without the 50 filler bytes in front of it.
        EXPECT_EQ(file.fileSize, bmp.size()) << colours;
        // Four bytes per entry. Full colour has none, so the pixels follow directly at 54 and the
        // table comparison covers zero bytes.
        const std::size_t table = 4 * expected.Header()->biClrUsed;
        EXPECT_EQ(file.bitsOffset, 54 + table) << colours;
        // The info header starts behind the 14-byte file header and has to equal the Dib's own 40
        // bytes.
        const win::BITMAPINFOHEADER info = UnpackBmpInfoHeader(bmp.data() + 14);
        EXPECT_EQ(std::memcmp(&info, expected.Header(), 40), 0) << colours;
        EXPECT_EQ(std::memcmp(bmp.data() + 54, expected.ColourTable(), table), 0) << colours;
        ASSERT_EQ(bmp.size() - file.bitsOffset, expected.BitsSize());
        EXPECT_EQ(std::memcmp(bmp.data() + file.bitsOffset, expected.Bits(), expected.BitsSize()),
                  0)
            << colours;
    }
}

TEST_F(JpegToBmpTest, TheSameStreamCanBeInputAndOutput) {
    const Bytes jpeg = EncodeJpeg(Colourful(17));
    Dib expected(screen_.get());
    ASSERT_TRUE(Decode(expected, jpeg, kJpegFullColour, 0).Ok());
    FileStream both(files_.Write("both.dat", jpeg).c_str());
    // The output starts 16 bytes past the end of the JPEG data, so writing rows cannot overwrite
    // input that is still to be read.
    const long at = static_cast<long>(jpeg.size()) + 16;
    ASSERT_TRUE(JpegToBmp(both, 0, both, at, kJpegFullColour, 0).Ok());
    const Bytes file = ScratchFiles::Read(files_.PathOf("both.dat"));
    ASSERT_EQ(file.size(), static_cast<std::size_t>(at) + 54 + expected.BitsSize());
    EXPECT_EQ(file[at], 'B');
    // The JPEG data at the front must be unchanged after the conversion.
    EXPECT_EQ(std::memcmp(file.data(), jpeg.data(), jpeg.size()), 0);
    Dib back(screen_.get());
    // Reads the BMP back through the same stream object, so the stream has to be usable again
    // after the conversion.
    Status read = ReadBmp(back, both, at);
    ASSERT_TRUE(read.Ok()) << read.Code() << " " << Detail(read);
    ASSERT_EQ(back.BitsSize(), expected.BitsSize());
    EXPECT_EQ(std::memcmp(back.Bits(), expected.Bits(), expected.BitsSize()), 0);
}

TEST_F(JpegToBmpTest, BrokenInputWritesNoRows) {
    FileStream in(files_.Write("in.jpg", Bytes(64, 0x11)).c_str());
    // Unlike in Convert, no output file is prepared, so any byte found afterwards would come from
    // the failed conversion, a header included.
    FileStream out(files_.PathOf("out.bmp").c_str());
    Status status = JpegToBmp(in, 0, out, 0, kJpegFullColour, 0);
    EXPECT_EQ(status.Code(), kStatusJpegError);
    status.Dismiss();
    EXPECT_EQ(ScratchFiles::Read(files_.PathOf("out.bmp")).size(), 0u);
}

// ---- Progress ----

class Recorder : public JpegProgress {
  public:
    void Progress(double percent) override { seen.push_back(percent); }
    std::vector<double> seen;
};

// A clock that moves on by step at every reading.
class SteppingClock : public win::ClockSource {
  public:
    explicit SteppingClock(win::DWORD step) : step_(step) {}
    // Advances before it answers: with a step of 200 the first reading is 5200, the second 5400.
    win::DWORD TickCount() override { return now_ += step_; }
    // Moves the time on without sleeping, so a test does not really wait.
    void Wait(win::DWORD milliseconds) override { now_ += milliseconds; }

  private:
    win::DWORD step_;
    win::DWORD now_ = 5000;
};

// Restores the previous clock at the end of the scope, even when an assertion leaves the test
// early. Declare it after the clock it installs: it is then destroyed first, and the installed
// pointer never outlives its clock.
class ClockInstalled {
  public:
    explicit ClockInstalled(win::ClockSource& clock) : previous_(win::SetClockSource(&clock)) {}
    ~ClockInstalled() { win::SetClockSource(previous_); }

  private:
    win::ClockSource* previous_;
};

TEST(JpegProgressThrottleTest, PassesOneNewPercentagePer150Milliseconds) {
    win::VirtualClock clock;
    ClockInstalled installed(clock);
    JpegProgressThrottle throttle;
    Recorder r;
    // The report of 30 comes at 0 + 100 + 50 = 150 ms. After 200 ms more, 30.9 is dropped as the
    // same whole percentage but does not restart the wait, so 3 of 6 passes at once as 50. Then
    // 149 ms is too soon and one more is enough.
    const struct {
        win::DWORD advance;
        double done, total;
        bool reported;
    } steps[] = {
        {0, 10, 100, false},    // the clock starts at the first request
        {100, 20, 100, false},  // too soon
        {50, 30, 100, true},   {0, 40, 100, false},   {200, 30.9, 100, false},  // same percent
        {0, 3, 6, true},       {149, 99, 100, false}, {1, 99, 100, true},
    };
    std::size_t expected = 0;
    for (const auto& s : steps) {
        clock.Advance(s.advance);
        throttle.Report(&r, s.done, s.total);
        if (s.reported) ++expected;
        // Checked after each step, so a report that comes too early or too late is pinned to its
        // own step.
        ASSERT_EQ(r.seen.size(), expected) << s.done;
    }
    EXPECT_EQ(r.seen, (std::vector<double>{30, 50, 99}));
    throttle.Report(nullptr, 1, 2);  // no receiver: nothing to call
}

TEST_F(JpegTest, ProgressNeverGoesBackAndABmpConversionEndsAt100) {
    // Each reading is 200 ms after the last, more than the throttle's 150, so time does not hold
    // reports back and only repeated percentages are dropped.
    SteppingClock clock(200);
    ClockInstalled installed(clock);
    const Bytes jpeg = EncodeJpeg(Colourful(40));
    for (bool toBmp : {false, true}) {
        // A new recorder for each pass, because the second run starts again from a low percentage.
        Recorder r;
        FileStream in(files_.Write("in.jpg", jpeg).c_str());
        if (toBmp) {
            FileStream out(files_.PathOf("out.bmp").c_str());
            ASSERT_TRUE(JpegToBmp(in, 0, out, 0, kJpegReduced, 0, nullptr, &r).Ok());
        } else {
            Dib d(screen_.get());
            ASSERT_TRUE(ReadJpeg(d, in, 0, kJpegFullColour, 0, nullptr, &r).Ok());
        }
        // Also guards back() below, which must not be called on an empty vector.
        ASSERT_FALSE(r.seen.empty());
        // Strictly greater: a repeated percentage is as wrong as a falling one.
        for (std::size_t i = 1; i < r.seen.size(); ++i)
            EXPECT_GT(r.seen[i], r.seen[i - 1]);
        // Both routes have to finish at 100, the plain decode as well as the conversion.
        EXPECT_EQ(r.seen.back(), 100) << toBmp;
    }
}

}  // namespace
