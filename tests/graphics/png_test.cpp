// PNG pictures: every colour type and bit depth, interlaced or not, decoded
// into 24-bit Dibs and compared pixel by pixel; transparency over white;
// damaged and oversized files refused with the file's name. Every PNG is
// made by the test with libpng's writer.
#include "graphics/png_reader.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <string>

#include "foundation/status_codes.h"
#include "graphics/dib.h"
#include "picture_file_fixture.h"
#include "png_fixture.h"

using namespace pw::gfx;

namespace {

using picture_test::Bytes;
using picture_test::EncodePng;
using picture_test::PngRecipe;
using picture_test::Rgba;

// Colours that every depth holds exactly (multiples of 85 for 2 and 4 bits).
constexpr Rgba kPalette[4] = {
    {255, 0, 0, 255}, {0, 170, 255, 255}, {85, 85, 0, 128}, {255, 255, 255, 0}};

// The levels survive the cut to the given depth: 85 becomes 5 of 15 at 4 bits and 1 of 3 at 2
// bits, which both stand for 85 again. Alpha drops by 50 per column and wraps in the cast, so
// column 6 gets 255 - 300 + 256 = 211.
Rgba GreyAt(int x, int y, int depth) {
    const std::uint8_t level = depth == 1 ? ((x + y) % 2) * 255 : ((x + y) % 4) * 85;
    return Rgba{level, level, level, static_cast<std::uint8_t>(255 - x * 50)};
}

// Values beyond a byte wrap: red in column 6 is 360 - 256 = 104. That does no harm, since the
// recipe and the expected colour both come from this function.
Rgba ColourAt(int x, int y) {
    return Rgba{static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y * 100),
                static_cast<std::uint8_t>(200 - x * 20), static_cast<std::uint8_t>(255 - x * 60)};
}

// Blends with white and rounds to the nearest value; the 127 is half of the divisor. Colour 85 at
// alpha 128 gives (10880 + 32385 + 127) / 255 = 170, and alpha 0 gives 255 whatever the colour.
std::uint8_t OverWhite(int colour, int alpha) {
    return static_cast<std::uint8_t>((colour * alpha + 255 * (255 - alpha) + 127) / 255);
}

struct PngCase {
    const char* what;
    int colourType;
    int bitDepth;
    bool interlaced = false;
};

PngRecipe RecipeOf(const PngCase& c) {
    PngRecipe recipe;
    recipe.width = 7;  // 21 bytes of pixels and 3 of padding per row
    recipe.height = 5;
    recipe.colourType = c.colourType;
    recipe.bitDepth = c.bitDepth;
    recipe.interlaced = c.interlaced;
    // Copied into locals so that the lambda holds values: the recipe may be used after the case it
    // was made from is gone.
    const int depth = c.bitDepth;
    const int type = c.colourType;
    recipe.pixel = [depth, type](int x, int y) {
        // A 1-bit index reaches two entries only, and the first two are opaque; deeper palettes
        // also use the half and the fully transparent one. Palette is tested first because its
        // type value contains the colour bit too.
        if (type == PNG_COLOR_TYPE_PALETTE) return kPalette[(x + y) % (depth == 1 ? 2 : 4)];
        if ((type & PNG_COLOR_MASK_COLOR) == 0) return GreyAt(x, y, depth);
        return ColourAt(x, y);
    };
    return recipe;
}

// The colour the reader should give for a pixel of the recipe.
Rgba Expected(const PngRecipe& recipe, int x, int y) {
    Rgba c = recipe.pixel(x, y);
    if ((recipe.colourType & PNG_COLOR_MASK_COLOR) == 0 &&
        recipe.colourType != PNG_COLOR_TYPE_PALETTE) {
        c.g = c.b = c.r;
    }
    // A palette type has no alpha bit, yet its entries can carry alpha through tRNS, so it is
    // blended as well. Opaque entries come out of the blend unchanged.
    const bool alpha = (recipe.colourType & PNG_COLOR_MASK_ALPHA) != 0 ||
                       recipe.colourType == PNG_COLOR_TYPE_PALETTE;
    if (!alpha) return Rgba{c.r, c.g, c.b, 255};
    return Rgba{OverWhite(c.r, c.a), OverWhite(c.g, c.a), OverWhite(c.b, c.a), 255};
}

class PngTest : public graphics_test::PictureFileFixture {
  protected:
    // The same offset goes to the file's writing and to the reader, so the two have to agree on
    // where the PNG begins.
    Status Decode(Dib& d, const Bytes& png, long offset = 0) {
        FileStream stream(files_.Write("picture.png", png, offset).c_str());
        return ReadPng(d, stream, offset);
    }
};

TEST_F(PngTest, EveryColourTypeAndDepthGivesItsColoursBottomUpInBlueGreenRed) {
    const PngCase cases[] = {
        {"palette 1 bit", PNG_COLOR_TYPE_PALETTE, 1},
        {"palette 2 bits", PNG_COLOR_TYPE_PALETTE, 2},
        {"palette 4 bits", PNG_COLOR_TYPE_PALETTE, 4},
        {"palette 8 bits", PNG_COLOR_TYPE_PALETTE, 8},
        {"palette 8 bits interlaced", PNG_COLOR_TYPE_PALETTE, 8, true},
        {"grey 1 bit", PNG_COLOR_TYPE_GRAY, 1},
        {"grey 2 bits", PNG_COLOR_TYPE_GRAY, 2},
        {"grey 4 bits", PNG_COLOR_TYPE_GRAY, 4},
        {"grey 8 bits", PNG_COLOR_TYPE_GRAY, 8},
        {"grey 16 bits interlaced", PNG_COLOR_TYPE_GRAY, 16, true},
        {"grey and alpha 8 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"grey and alpha 16 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
        {"RGB 8 bits", PNG_COLOR_TYPE_RGB, 8},
        {"RGB 8 bits interlaced", PNG_COLOR_TYPE_RGB, 8, true},
        {"RGB 16 bits", PNG_COLOR_TYPE_RGB, 16},
        {"RGBA 8 bits", PNG_COLOR_TYPE_RGBA, 8},
        {"RGBA 8 bits interlaced", PNG_COLOR_TYPE_RGBA, 8, true},
        {"RGBA 16 bits", PNG_COLOR_TYPE_RGBA, 16},
    };
    for (const PngCase& c : cases) {
        const PngRecipe recipe = RecipeOf(c);
        Dib d(screen_.get());
        Status status = Decode(d, EncodePng(recipe), 33);
        // Must be an ASSERT: it leaves the test before the header of a failed picture is
        // dereferenced below.
        ASSERT_TRUE(status.Ok()) << c.what << ": " << status.Text();
        const win::BITMAPINFOHEADER& h = *d.Header();
        EXPECT_EQ(h.biWidth, 7) << c.what;
        EXPECT_EQ(h.biHeight, 5) << c.what;
        EXPECT_EQ(h.biBitCount, 24) << c.what;
        ASSERT_EQ(d.RowBytes(), 24u) << c.what;
        ASSERT_GE(d.BitsSize(), 24u * 5) << c.what;
        for (int y = 0; y < 5; ++y) {
            // Rows are stored from the bottom up: the top row, y = 0, begins at byte 96 and the
            // last, y = 4, at byte 0.
            const win::BYTE* row = d.Bits() + (4 - y) * 24;
            for (int x = 0; x < 7; ++x) {
                const Rgba want = Expected(recipe, x, y);
                const win::BYTE* px = row + 3 * x;
                // One step of tolerance leaves room for a different rounding when blending or when
                // reducing 16 bits to 8.
                EXPECT_NEAR(px[2], want.r, 1) << c.what << " at " << x << "," << y;
                EXPECT_NEAR(px[1], want.g, 1) << c.what << " at " << x << "," << y;
                EXPECT_NEAR(px[0], want.b, 1) << c.what << " at " << x << "," << y;
            }
            EXPECT_EQ(row[21] | row[22] | row[23], 0) << c.what << " padding of row " << y;
        }
    }
}

// Overwrites four bytes in place, so they must already exist. 20000 is 0x4E20 and is stored as 00
// 00 4E 20.
void PutBigEndian(Bytes& data, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        data[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// The CRC-32 that PNG chunks use, one bit at a time. The subtraction turns the low bit into a mask
// of all ones or all zeros, so the polynomial is applied only when that bit is set.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The IHDR chunk follows the 8-byte signature: length, type, width, height,
// five bytes more, and its checksum over type and data.
Bytes WithSize(Bytes png, std::uint32_t width, std::uint32_t height) {
    PutBigEndian(png, 16, width);
    PutBigEndian(png, 20, height);
    // Renewing the checksum keeps the header chunk valid, so the file has to be refused for its
    // size and not for a damaged chunk. It covers 4 bytes of type and 13 of data.
    PutBigEndian(png, 29, Crc32(png.data() + 12, 17));
    return png;
}

TEST_F(PngTest, DamagedAndOversizedFilesAreRefusedWithTheFilesName) {
    const Bytes good = EncodePng(PngRecipe{});
    Bytes badData = good;
    badData[good.size() / 2 + 10] ^= 0x5A;
    // Cutting 20 bytes removes the 12-byte end chunk and 8 bytes of the chunk before it, which are
    // its checksum and its last 4 data bytes.
    const struct {
        const char* what;
        Bytes data;
    } cases[] = {
        {"nothing", Bytes{}},
        {"not PNG data", Bytes(300, 0x42)},
        {"only the signature", Bytes(good.begin(), good.begin() + 8)},
        {"ends inside the pixels", Bytes(good.begin(), good.end() - 20)},
        {"damaged pixel data", badData},
        {"20000 x 20000 pixels", WithSize(good, 20000, 20000)},
        {"2^24 + 1 pixels wide", WithSize(good, (1u << 24) + 1, 1)},
        {"width 0", WithSize(good, 0, 3)},
    };
    for (const auto& c : cases) {
        Dib d(screen_.get());
        Status status = Decode(d, c.data);
        EXPECT_EQ(status.Code(), kStatusBadFileKind) << c.what;
        // The text may be null, and building a std::string from null is undefined, hence the empty
        // text in its place.
        const char* text = status.Text();
        EXPECT_NE(std::string(text != nullptr ? text : "").find("picture.png"), std::string::npos)
            << c.what;
        EXPECT_EQ(d.Header(), nullptr) << c.what;
        EXPECT_EQ(d.Bits(), nullptr) << c.what;
    }
    // Refusals are reported through the status alone; no case may have raised an error box.
    EXPECT_EQ(boxes_.Count(), 0);
}

TEST_F(PngTest, AFileThatCannotBeOpenedAnswersTheStreamsStatus) {
    FileStream missing(files_.PathOf("missing.png").c_str());
    Dib d(screen_.get());
    // A file that cannot be opened keeps its own status, distinct from the one for files whose
    // content is refused.
    Status status = ReadPng(d, missing, 0);
    EXPECT_EQ(status.Code(), kStatusFileNotFound);
    status.Dismiss();
    EXPECT_FALSE(missing.IsOpen());
}

}  // namespace
