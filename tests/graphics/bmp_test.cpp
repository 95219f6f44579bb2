// BMP files and drawing DIBs: round trips at an offset, the layout written,
// a table of implausible files, short files, and DrawDib / StretchDib into
// memory and window contexts on every display depth.
#include "graphics/bmp_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../param_names.h"
#include "bmp_file_fixture.h"
#include "foundation/error_capture.h"
#include "foundation/status_codes.h"
#include "graphics/bmp_file_header.h"
#include "graphics/bmp_mem.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/dib.h"
#include "graphics/dib_draw.h"
#include "graphics/drawable_window.h"
#include "graphics/pal.h"
#include "headless_fixture.h"
#include "jpeg_fixture.h"
#include "picture_file_fixture.h"

using namespace pw::gfx;

namespace {

// The colour a pixel of this colour reads back as on the context's device.
win::COLORREF Shown(win::HDC dc, win::COLORREF colour) {
    // The mask drops the high byte, so two colours are compared by their red, green and blue bytes
    // alone.
    return win::GetNearestColor(dc, colour) & 0x00FFFFFF;
}

win::COLORREF PixelAt(win::HDC dc, int x, int y) {
    return graphics_test::PixelAt(dc, x, y);
}
using picture_test::Bytes;
using picture_test::ScratchFiles;

// A picture of w x h with the given bit count and colour table size; every
// byte of the pixel rows is set to its index (mod 251).
void MakePicture(Dib& d, int w, int h, int bits, int coloursUsed) {
    // The colour table lies directly behind the 40-byte header in the same block: 235 entries take
    // 40 + 940 = 980 bytes. The header fields are filled in before RowBytes is asked, because the
    // row length follows from width and bit count.
    win::BITMAPINFOHEADER* header = d.AllocateHeader(40 + 4 * std::size_t(coloursUsed));
    header->biSize = 40;
    header->biWidth = w;
    header->biHeight = h;
    header->biPlanes = 1;
    header->biBitCount = static_cast<win::WORD>(bits);
    header->biClrUsed = static_cast<win::DWORD>(coloursUsed);
    for (int i = 0; i < coloursUsed; ++i) {
        // RGBQUAD runs blue, green, red, so entry 10 is blue 10, green 20, red 245. Green wraps
        // above entry 127: entry 200 gets 400 - 256 = 144.
        d.ColourTable()[i] = win::RGBQUAD{static_cast<win::BYTE>(i), static_cast<win::BYTE>(2 * i),
                                          static_cast<win::BYTE>(255 - i), 0};
    }
    // Rows are padded to a multiple of four bytes and RowBytes includes that padding, so the block
    // covers the padding too. h must be positive here; a top-down picture gets its negative height
    // afterwards.
    win::BYTE* pixels = d.AllocateBits(d.RowBytes() * h);
    for (std::size_t i = 0; i < d.BitsSize(); ++i)
        pixels[i] = static_cast<win::BYTE>(i % 251);
}

// The top byte is widened to unsigned before the shift. As a plain int, a byte of 0x80 or more
// shifted by 24 would run into the sign bit.
std::uint32_t Le32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

class BmpTest : public graphics_test::PictureFileFixture {
  protected:
    // Writes d at offset of a file that holds offset filler bytes; answers the file.
    Bytes WriteAt(Dib& d, long offset, const char* name = "picture.bmp") {
        // The file already holds the filler when WriteBmp starts, so a writer that ignored the
        // offset would overwrite the front and spoil the size and position checks.
        FileStream stream(files_.Write(name, Bytes{}, offset).c_str());
        EXPECT_TRUE(WriteBmp(d, stream, offset).Ok());
        // WriteBmp is expected to close the stream itself. The file is then read back by path
        // while the stream object still exists, which needs the data to be out of any buffer.
        EXPECT_FALSE(stream.IsOpen());
        return ScratchFiles::Read(files_.PathOf(name));
    }

    // Puts data behind offset filler bytes and reads it from there. The file name is fixed, and
    // the refusal tests look for "read.bmp" in the status text.
    Status ReadAt(Dib& d, const Bytes& data, long offset) {
        FileStream stream(files_.Write("read.bmp", data, offset).c_str());
        return ReadBmp(d, stream, offset);
    }
};

TEST_F(BmpTest, ATrueColourPictureRoundTripsAtAnOffset) {
    Dib d(screen_.get());
    MakePicture(d, 3, 2, 24, 0);
    const Bytes file = WriteAt(d, 100);
    // Three 24-bit pixels take 9 bytes, padded to 12, so two rows make 24. With the 14-byte file
    // header and the 40-byte information header that is 78.
    ASSERT_EQ(file.size(), 100u + 78);
    EXPECT_EQ(file[100], 'B');
    EXPECT_EQ(file[101], 'M');
    EXPECT_EQ(Le32(file, 102), 78u) << "file size";
    EXPECT_EQ(Le32(file, 106), 0u) << "reserved";
    // The offset counts from the 'B' of the picture, not from the start of the containing file: 14
    // + 40 = 54, although the rows really begin at byte 154.
    EXPECT_EQ(Le32(file, 110), 54u) << "pixel-data offset";
    EXPECT_EQ(Le32(file, 114 + 20), 24u) << "image size";
    // MakePicture does not set biSizeImage. WriteBmp puts it into the caller's header as well as
    // into the file, and the 40-byte comparison below relies on that.
    EXPECT_EQ(d.Header()->biSizeImage, 24u) << "stored in the header";

    Dib back(screen_.get());
    // The filler is cut off first, because ReadAt puts its own 100 bytes in front.
    ASSERT_TRUE(ReadAt(back, Bytes(file.begin() + 100, file.end()), 100).Ok());
    EXPECT_EQ(std::memcmp(back.Header(), d.Header(), 40), 0);
    ASSERT_EQ(back.BitsSize(), 24u);
    EXPECT_EQ(std::memcmp(back.Bits(), d.Bits(), 24), 0);
    EXPECT_EQ(back.Palette(), nullptr);
}

TEST_F(BmpTest, AnEightBitPictureKeepsItsColourTableAndGetsAPalette) {
    Dib d(screen_.get());
    MakePicture(d, 5, 3, 8, 235);
    const Bytes file = WriteAt(d, 0);
    // 235 entries of 4 bytes are 940, and 54 + 940 = 994. Five 8-bit pixels are padded to rows of
    // 8 bytes.
    EXPECT_EQ(Le32(file, 10), 994u) << "pixel-data offset after a 940-byte table";
    EXPECT_EQ(file.size(), 994u + 8 * 3);
    EXPECT_EQ(Le32(file, 2), file.size());

    Dib back(screen_.get());
    ASSERT_TRUE(ReadAt(back, file, 0).Ok());
    EXPECT_EQ(back.ColourCount(), 235);
    EXPECT_EQ(std::memcmp(back.ColourTable(), d.ColourTable(), 940), 0);
    EXPECT_EQ(std::memcmp(back.Bits(), d.Bits(), d.BitsSize()), 0);
    ASSERT_NE(back.Palette(), nullptr);
    EXPECT_EQ(back.Palette()->Count(), 235);
}

TEST_F(BmpTest, ATableOfAFullColourFileIsSkipped) {
    // 24 bits with two colour entries between the header and the rows.
    Dib d(screen_.get());
    MakePicture(d, 2, 2, 24, 2);
    const Bytes file = WriteAt(d, 0);
    // 54 + 2 * 4 = 62. The table of a 24-bit picture is not needed for its colours but still moves
    // the rows, so a reader that assumed 54 would take 8 table bytes for pixels.
    EXPECT_EQ(Le32(file, 10), 62u);
    Dib back(screen_.get());
    ASSERT_TRUE(ReadAt(back, file, 0).Ok());
    EXPECT_EQ(std::memcmp(back.Bits(), d.Bits(), d.BitsSize()), 0);
}

TEST_F(BmpTest, AnIndexedPictureWithoutColourCountIsWrittenWithItsFullTable) {
    Dib d(screen_.get());
    MakePicture(d, 9, 2, 4, 16);
    // A count of zero stands for the full table, 2^4 = 16 entries at 4 bits. It is cleared only
    // after MakePicture has allocated and filled those 16 entries.
    d.Header()->biClrUsed = 0;
    const Bytes file = WriteAt(d, 0);
    EXPECT_EQ(Le32(file, 10), 54u + 16 * 4);
    Dib back(screen_.get());
    ASSERT_TRUE(ReadAt(back, file, 0).Ok());
    EXPECT_EQ(std::memcmp(back.ColourTable(), d.ColourTable(), 16 * 4), 0);
    EXPECT_EQ(std::memcmp(back.Bits(), d.Bits(), d.BitsSize()), 0);
}

// The second value, 0x90909090, is negative when read as a signed 32-bit number. Both values must
// lead to the size that the file header implies.
TEST_F(BmpTest, AnImageSizeOfZeroOrLessIsTakenFromTheFileSize) {
    Dib d(screen_.get());
    MakePicture(d, 7, 3, 24, 0);
    Bytes file = WriteAt(d, 0);
    for (std::uint32_t declared : {0u, 0x90909090u}) {
        // Byte 34 is the 14-byte file header plus offset 20 in the information header.
        Put32(file, 34, declared);  // the header's image size
        Dib back(screen_.get());
        ASSERT_TRUE(ReadAt(back, file, 0).Ok()) << declared;
        ASSERT_EQ(back.BitsSize(), d.BitsSize());
        EXPECT_EQ(std::memcmp(back.Bits(), d.Bits(), d.BitsSize()), 0);
        // What WriteBmp would write again is the size of the rows read.
        EXPECT_EQ(back.Header()->biSizeImage, declared == 0 ? 0u : 72u);
    }
}

TEST_F(BmpTest, AFileThatEndsEarlyLeavesTheMissingPixelsZero) {
    Dib d(screen_.get());
    MakePicture(d, 4, 4, 24, 0);
    Bytes file = WriteAt(d, 0);
    // The full file has 54 + 4 * 12 = 102 bytes. Cutting 20 leaves 82, of which 82 - 54 = 28 are
    // pixel bytes. The headers still declare the full sizes, so all 48 bytes are allocated and the
    // last 20 must be cleared.
    file.resize(file.size() - 20);
    Dib back(screen_.get());
    ASSERT_TRUE(ReadAt(back, file, 0).Ok());
    ASSERT_EQ(back.BitsSize(), 48u);
    EXPECT_EQ(std::memcmp(back.Bits(), d.Bits(), 28), 0);
    for (int i = 28; i < 48; ++i)
        EXPECT_EQ(back.Bits()[i], 0) << i;
}

TEST_F(BmpTest, WritingAPictureWithoutHeaderFails) {
    Dib empty(screen_.get());
    FileStream stream(files_.PathOf("empty.bmp").c_str());
    Status status = WriteBmp(empty, stream, 0);
    EXPECT_EQ(status.Code(), kStatusBadArgument);
    status.Dismiss();
}

// A valid 8-bit 4 x 2 file with a 2-entry table, patched by each case.
Bytes SmallEightBitFile() {
    // File header, information header, two colour entries and two rows of four bytes: 70 bytes in
    // all, with the rows at 62. Image size and compression stay zero, and both are valid for a
    // plain picture.
    Bytes file(14 + 40 + 8 + 8, 0);
    win::BITMAPINFOHEADER info{};
    info.biSize = 40;
    info.biWidth = 4;
    info.biHeight = 2;
    info.biPlanes = 1;
    info.biBitCount = 8;
    info.biClrUsed = 2;
    PackBmpFileHeader(static_cast<std::uint32_t>(file.size()), 62, file.data());
    PackBmpInfoHeader(info, file.data() + 14);
    return file;
}

// Answers the valid file with one little-endian field replaced. The bit count needs the 2-byte
// form, since a 4-byte write at 28 would also overwrite the start of the compression field at 30.
Bytes Patched(std::size_t at, std::uint32_t value, int bytes = 4) {
    Bytes file = SmallEightBitFile();
    if (bytes == 2) {
        file[at] = static_cast<std::uint8_t>(value);
        file[at + 1] = static_cast<std::uint8_t>(value >> 8);
    } else {
        Put32(file, at, value);
    }
    return file;
}

// These offsets count from the start of the file, so information header fields are their own
// offset plus 14: biWidth at 4 becomes 18, biClrUsed at 32 becomes 46.
constexpr std::size_t kWidth = 18, kHeight = 22, kBitCount = 28, kImageSize = 34, kColoursUsed = 46,
                      kHeaderSize = 14, kFileSize = 2;

TEST_F(BmpTest, ImplausibleFilesAreRefusedWithCode20AndLeaveThePictureEmpty) {
    const Bytes base = SmallEightBitFile();
    Bytes notBm = base;
    notBm[0] = 'P';
    // Each patched case differs from the valid file in what its label names. The 124-byte header
    // is refused for lack of data, since 14 + 124 exceeds the 70 bytes present. The lowest height
    // has no positive counterpart in 32 bits. An image size of 7 is one byte short of two 4-byte
    // rows. 100000 x 100000 pixels would need 10^10 bytes, more than 32 bits can count.
    const struct {
        const char* what;
        Bytes data;
    } cases[] = {
        {"no data", Bytes{}},
        {"short file header", Bytes{'B', 'M', 1, 2, 3}},
        {"not BM", notBm},
        {"file header only", Bytes(base.begin(), base.begin() + 14)},
        {"short information header", Bytes(base.begin(), base.begin() + 40)},
        {"12-byte header", Patched(kHeaderSize, 12)},
        {"124-byte header", Patched(kHeaderSize, 124)},
        {"width 0", Patched(kWidth, 0)},
        {"negative width", Patched(kWidth, static_cast<std::uint32_t>(-4))},
        {"height 0", Patched(kHeight, 0)},
        {"lowest height", Patched(kHeight, 0x80000000u)},
        {"bit count 0", Patched(kBitCount, 0, 2)},
        {"bit count 7", Patched(kBitCount, 7, 2)},
        {"bit count 64", Patched(kBitCount, 64, 2)},
        {"more colours than 8 bits hold", Patched(kColoursUsed, 257)},
        {"absurd colour count", Patched(kColoursUsed, 0xFFFFFFFFu)},
        {"image size below the rows", Patched(kImageSize, 7)},
        {"image size of 2 GB", Patched(kImageSize, 0x7FFFFFFFu)},
        {"file size below the rows", Patched(kFileSize, 60)},
        {"100000 x 100000 pixels",
         [] {
             Bytes b = Patched(kWidth, 100000);
             Put32(b, kHeight, 100000);
             return b;
         }()},
    };
    for (const auto& c : cases) {
        Dib d(screen_.get());
        MakePicture(d, 2, 2, 8, 4);  // something to free
        // The odd offset also makes the cases cover reads that do not start at the beginning or on
        // an aligned position.
        Status status = ReadAt(d, c.data, 5);
        EXPECT_EQ(status.Code(), kStatusBadFileKind) << c.what;
        // A std::string must not be built from a null pointer, so a status without text becomes an
        // empty string and fails the check instead of crashing.
        const char* text = status.Text();
        EXPECT_NE(std::string(text ? text : "").find("read.bmp"), std::string::npos) << c.what;
        // The picture made above must be gone too: a refused read leaves no old header, rows or
        // palette that a caller could draw by mistake.
        EXPECT_EQ(d.Header(), nullptr) << c.what;
        EXPECT_EQ(d.Bits(), nullptr) << c.what;
        EXPECT_EQ(d.Palette(), nullptr) << c.what;
    }
    EXPECT_EQ(boxes_.Count(), 0);
}

// Control for the table above: if the unpatched file were refused, its cases would pass for the
// wrong reason.
TEST_F(BmpTest, ThePatchedBaseFileIsItselfReadable) {
    Dib d(screen_.get());
    ASSERT_TRUE(ReadAt(d, SmallEightBitFile(), 5).Ok());
    EXPECT_EQ(d.ColourCount(), 2);
}

TEST_F(BmpTest, AFileThatCannotBeOpenedAnswersTheStreamsStatus) {
    FileStream missing(files_.PathOf("missing.bmp").c_str());
    Dib d(screen_.get());
    Status status = ReadBmp(d, missing, 0);
    // The open failure comes through with its own code, so callers can tell a missing file from a
    // file of the wrong kind.
    EXPECT_EQ(status.Code(), kStatusFileNotFound);
    status.Dismiss();
}

// ---- Bit-field pictures ----

// Four 5-6-5 pixels, bottom row first: red, green / blue, white.
const picture_test::Bytes kRgb565Rows = {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF};

TEST_F(BmpTest, ABitFieldPictureKeepsItsMasksAndReadsTheRowsAfterThem) {
    // One optional colour entry lies between the masks and the rows.
    const picture_test::BmpRecipe recipe{
        2, 2, 16, win::BI_BITFIELDS, {0xF800, 0x07E0, 0x001F}, {{9, 9, 9, 0}}, kRgb565Rows};
    Dib d(screen_.get());
    ASSERT_TRUE(ReadAt(d, picture_test::BmpFile(recipe), 3).Ok());
    // With a 40-byte header the three masks sit directly behind it, where a table would otherwise
    // begin, so ColourTable points at the masks and the optional colour entry follows them.
    const auto* masks = reinterpret_cast<const win::DWORD*>(d.ColourTable());
    EXPECT_EQ(masks[0], 0xF800u);
    EXPECT_EQ(masks[1], 0x07E0u);
    EXPECT_EQ(masks[2], 0x001Fu);
    ASSERT_EQ(d.BitsSize(), kRgb565Rows.size());
    EXPECT_EQ(Bytes(d.Bits(), d.Bits() + d.BitsSize()), kRgb565Rows);

    BmpMem target(*screen_, 2, 2);
    const win::HDC dc = target.Context()->Handle();
    DrawDib(d, *target.Context(), 0, 0);
    // The channels are shifted up without filling the low bits: five bits give 31 * 8 = 248 and
    // six bits give 63 * 4 = 252. The first row in memory is the bottom one, so red appears at y =
    // 1.
    EXPECT_EQ(PixelAt(dc, 0, 1), win::RGB(248, 0, 0));
    EXPECT_EQ(PixelAt(dc, 1, 1), win::RGB(0, 252, 0));
    EXPECT_EQ(PixelAt(dc, 0, 0), win::RGB(0, 0, 248));
    EXPECT_EQ(PixelAt(dc, 1, 0), win::RGB(248, 252, 248));

    const Bytes file = WriteAt(d, 0, "again.bmp");
    EXPECT_EQ(Le32(file, 10), 14u + 40 + 12 + 4) << "masks and the table before the rows";
    Dib back(screen_.get());
    ASSERT_TRUE(ReadAt(back, file, 0).Ok());
    EXPECT_EQ(std::memcmp(back.ColourTable(), d.ColourTable(), 12), 0);
    EXPECT_EQ(Bytes(back.Bits(), back.Bits() + back.BitsSize()), kRgb565Rows);
}

// Today's editors write the 108- and 124-byte headers: their masks are read,
// their colour-space fields ignored, and a profile before the rows skipped.
TEST_F(BmpTest, LongHeadersGiveTheirMasksAndPixels) {
    // Red, green / blue, white from the top, in 32-bit pixels with alpha.
    const Bytes argbRows = {0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                            0x00, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0x00, 0xFF};
    // The masks are in the order red, green, blue, alpha. The long headers have room for all four,
    // unlike the three that follow a 40-byte header.
    const win::DWORD argb[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    const win::DWORD rgb565[] = {0xF800, 0x07E0, 0x001F, 0};
    struct Corners {
        win::COLORREF topLeft, topRight, bottomLeft, bottomRight;
    };
    const Corners primaries{win::RGB(255, 0, 0), win::RGB(0, 255, 0), win::RGB(0, 0, 255),
                            win::RGB(255, 255, 255)};
    // Blue and white are on top here because the shared rows store red and green first, which is
    // the bottom row.
    const Corners rgb565Corners{win::RGB(0, 0, 248), win::RGB(248, 252, 248), win::RGB(248, 0, 0),
                                win::RGB(0, 252, 0)};
    // Entries are blue, green, red: index 0 is red, 1 green, 2 blue, 3 white. The index rows hold
    // 2, 3 for the bottom and 0, 1 for the top, each padded with two zero bytes.
    const std::vector<win::RGBQUAD> table = {
        {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {255, 255, 255, 0}};
    const Bytes indexRows = {2, 3, 0, 0, 0, 1, 0, 0};
    // Each row has two pixels of three bytes in blue, green, red order, then two padding bytes, 8
    // bytes in all.
    const Bytes rgbRows = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0};
    const struct {
        const char* what;
        int headerSize;
        int bits;
        win::DWORD compression;
        const win::DWORD* masks;
        std::vector<win::RGBQUAD> colours;
        Bytes pixels;
        std::size_t gap;
        Corners shown;
    } cases[] = {
        {"V4 32-bit masks", 108, 32, win::BI_BITFIELDS, argb, {}, argbRows, 0, primaries},
        {"V5 16-bit masks, profile",
         124,
         16,
         win::BI_BITFIELDS,
         rgb565,
         {},
         kRgb565Rows,
         64,
         rgb565Corners},
        {"V5 indexed", 124, 8, win::BI_RGB, nullptr, table, indexRows, 0, primaries},
        {"V4 plain 24-bit, gap", 108, 24, win::BI_RGB, nullptr, {}, rgbRows, 16, primaries},
    };
    // A gap moves the rows away from the end of the headers, so those cases pass only if the
    // reader follows the pixel-data offset in the file header.
    for (const auto& c : cases) {
        picture_test::BmpRecipe recipe;
        recipe.width = 2;
        recipe.height = 2;
        recipe.bits = c.bits;
        recipe.compression = c.compression;
        if (c.masks != nullptr) recipe.masks.assign(c.masks, c.masks + 4);
        recipe.colours = c.colours;
        recipe.pixels = c.pixels;
        recipe.headerSize = c.headerSize;
        recipe.gap = c.gap;
        Dib d(screen_.get());
        Status status = ReadAt(d, picture_test::BmpFile(recipe), 5);
        ASSERT_TRUE(status.Ok()) << c.what << ": " << status.Text();
        // Whatever header the file has, the picture keeps the 40-byte form. The masks therefore
        // have to be moved behind it, where the next check finds them.
        EXPECT_EQ(d.Header()->biSize, 40u) << c.what;
        ASSERT_EQ(d.BitsSize(), c.pixels.size()) << c.what;
        EXPECT_EQ(Bytes(d.Bits(), d.Bits() + d.BitsSize()), c.pixels) << c.what;
        if (c.masks != nullptr) {
            // Twelve bytes cover the red, green and blue masks; the alpha mask is left out of the
            // comparison.
            EXPECT_EQ(std::memcmp(d.ColourTable(), c.masks, 12), 0) << c.what;
        }
        BmpMem target(*screen_, 2, 2);
        const win::HDC dc = target.Context()->Handle();
        DrawDib(d, *target.Context(), 0, 0);
        EXPECT_EQ(PixelAt(dc, 0, 0), c.shown.topLeft) << c.what;
        EXPECT_EQ(PixelAt(dc, 1, 0), c.shown.topRight) << c.what;
        EXPECT_EQ(PixelAt(dc, 0, 1), c.shown.bottomLeft) << c.what;
        EXPECT_EQ(PixelAt(dc, 1, 1), c.shown.bottomRight) << c.what;
    }
}

TEST_F(BmpTest, ALongHeaderCutShortIsRefusedWithTheFilesName) {
    picture_test::BmpRecipe recipe;
    recipe.headerSize = 124;
    recipe.bits = 24;
    recipe.pixels = Bytes(4, 0);
    Bytes file = picture_test::BmpFile(recipe);
    // 60 of the 124 header bytes remain. That is enough for the first 40, but the declared length
    // counts and the file is refused.
    file.resize(14 + 60);
    Dib d(screen_.get());
    Status status = ReadAt(d, file, 0);
    EXPECT_EQ(status.Code(), kStatusBadFileKind);
    EXPECT_NE(std::string(status.Text()).find("read.bmp"), std::string::npos);
    EXPECT_EQ(d.Header(), nullptr);
}

TEST_F(BmpTest, BitFieldMasksThatAreNotSeparateRunsInsideThePixelAreRefused) {
    // A usable mask is one unbroken run of bits within the pixel that shares no bit with another.
    // 0x10000 is bit 16, just above a 16-bit pixel. 0x1FE0 covers bits 5 to 12 and meets red
    // 0xF800 at bits 11 and 12. 0xFF00FF has a hole between bits 7 and 16.
    const struct {
        const char* what;
        int bits;
        std::vector<win::DWORD> masks;
    } cases[] = {
        {"red of all 32 bits in a 16-bit pixel", 16, {0xFFFFFFFF, 0x07E0, 0x001F}},
        {"blue above a 16-bit pixel", 16, {0xF800, 0x07E0, 0x10000}},
        {"green over red", 16, {0xF800, 0x1FE0, 0x001F}},
        {"red in two runs", 32, {0xFF00FF, 0xFF00, 0}},
        {"no channel at all", 32, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Two pixels per row take 4 bytes at 16 bits and 8 at 32, so the rows have the right size
        // and only the masks can cause the refusal.
        const int rowBytes = c.bits == 16 ? 4 : 8;
        const picture_test::BmpRecipe recipe{
            2, 2, c.bits, win::BI_BITFIELDS, c.masks, {}, Bytes(2 * rowBytes, 0)};
        Dib d(screen_.get());
        Status status = ReadAt(d, picture_test::BmpFile(recipe), 0);
        EXPECT_EQ(status.Code(), unsigned{kStatusBadFileKind}) << c.what;
        EXPECT_EQ(d.Header(), nullptr) << c.what;
        status.Dismiss();
    }
}

// Found by the fuzzer: a 16-bit bit-field file whose red mask has all 32 bits
// set; drawing it shifted a channel value by 32.
TEST_F(BmpTest, TheFuzzedRedMaskOfAll32BitsIsRefusedWithTheFilesName) {
    // The file is opened where it lies in the source tree, so that tree must be present when the
    // test runs, and the status must carry this file's name.
    const std::string path = std::string(PW_SOURCE_DIR) +
                             "/fuzz/regression/read_bmp/bitfields16-red-mask-all-32-bits.bmp";
    FileStream stream(path.c_str());
    Dib d(screen_.get());
    Status status = ReadBmp(d, stream, 0);
    EXPECT_EQ(status.Code(), unsigned{kStatusBadFileKind});
    const char* text = status.Text();
    EXPECT_NE(std::string(text ? text : "").find("bitfields16-red-mask-all-32-bits.bmp"),
              std::string::npos);
    EXPECT_EQ(d.Bits(), nullptr);
}

TEST(DibTest, ColourCountAndPaletteFollowTheHeader) {
    // A picture without a header has no colours, and making its palette counts as success.
    Dib none;
    EXPECT_EQ(none.ColourCount(), 0);
    EXPECT_TRUE(none.MakePalette());
    const struct {
        int bits, used;
        long count;
    } cases[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 20, 20}, {24, 0, 1L << 24}, {24, 3, 3}};
    // A non-zero biClrUsed wins at any of these depths; otherwise the count is 2 to the power of
    // the bit count. The cases with 0 have no table behind the header, so the count alone does not
    // show that entries can be read.
    for (const auto& c : cases) {
        Dib d;
        MakePicture(d, 1, 1, c.bits, c.used);
        EXPECT_EQ(d.ColourCount(), c.count) << c.bits << "/" << c.used;
        // Without owner and reference no palette is made, and that is no failure.
        EXPECT_TRUE(d.MakePalette());
        EXPECT_EQ(d.Palette(), nullptr);
    }
}

// A program window as far as a picture's palette is concerned.
class OwnerWindow : public DrawableWindow {
  public:
    win::HWND SystemWindow() const override { return nullptr; }
    // Recorded in a flag so that the test can see that making a palette tells the owner.
    void MarkHasPalette() override { marked = true; }
    bool HasPalette() const override { return marked; }
    void PaintInto(DC&, BmpBuf*) override {}
    bool PaletteRealize() override { return false; }
    void PaletteGone(Pal&) override {}
    bool marked = false;
};

TEST(DibTest, APaletteJoinsTheOwnerWindow) {
    OwnerWindow owner;
    // The owner alone is enough for a palette here, with a null reference context. The picture is
    // declared after the owner and so destroyed before it, while its palette still refers to that
    // window.
    Dib d(&owner, nullptr);
    MakePicture(d, 2, 2, 8, 5);
    ASSERT_TRUE(d.MakePalette());
    ASSERT_NE(d.Palette(), nullptr);
    EXPECT_EQ(d.Palette()->Owner(), &owner);
    EXPECT_EQ(d.Palette()->Count(), 5);
    EXPECT_TRUE(owner.marked);
    d.Destroy();
    EXPECT_EQ(d.Palette(), nullptr);
}

// ---- Drawing ----

class DrawDibTest : public BmpTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        BmpTest::SetUp();
        // The depth is set before the new screen context is made, so that bitmaps created from
        // screen_ belong to the depth under test.
        ASSERT_TRUE(win::SetDisplayDepth(GetParam()));
        screen_ = std::make_unique<DCScreen>();
    }

    // 2 x 3 pixels, rows from the top: red, green / blue, white / black, red.
    void MakeColours(Dib& d) {
        MakePicture(d, 2, 3, 24, 0);
        const win::COLORREF rows[3][2] = {{kRed, kGreen}, {kBlue, kWhite}, {kBlack, kRed}};
        for (int y = 0; y < 3; ++y) {
            // Rows are stored bottom first: y = 0 goes to memory row 2. RowBytes is 8 here, 6
            // bytes of pixels and 2 of padding.
            win::BYTE* row = d.Bits() + (2 - y) * d.RowBytes();
            for (int x = 0; x < 2; ++x) {
                // Memory order is blue, green, red, the reverse of the byte order in a COLORREF.
                row[3 * x] = win::GetBValue(rows[y][x]);
                row[3 * x + 1] = win::GetGValue(rows[y][x]);
                row[3 * x + 2] = win::GetRValue(rows[y][x]);
            }
        }
    }

    // A COLORREF holds red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
    static constexpr win::COLORREF kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000,
                                   kWhite = 0xFFFFFF, kBlack = 0;
};

TEST_P(DrawDibTest, IntoAMemoryContextWithASourceRectangle) {
    Dib d(screen_.get());
    MakeColours(d);
    BmpMem target(*screen_, 8, 8);
    ASSERT_NE(target.Context(), nullptr);
    // The black ground gives the check outside the source rectangle a known colour.
    win::PatBlt(target.Context()->Handle(), 0, 0, 8, 8, win::BLACKNESS);
    // A Rect is x, y, width, height: column 1, starting at row 1 from the top, two rows high. It
    // lands at 3,4 with white and at 3,5 with red.
    const Rect source{1, 1, 1, 2};  // white over red
    DrawDib(d, *target.Context(), 3, 4, &source);
    const win::HDC dc = target.Context()->Handle();
    EXPECT_EQ(PixelAt(dc, 3, 4), Shown(dc, kWhite));
    EXPECT_EQ(PixelAt(dc, 3, 5), Shown(dc, kRed));
    EXPECT_EQ(PixelAt(dc, 4, 4), Shown(dc, kBlack)) << "nothing outside the source size";
    DrawDib(d, *target.Context(), 0, 0);
    EXPECT_EQ(PixelAt(dc, 0, 0), Shown(dc, kRed));
    EXPECT_EQ(PixelAt(dc, 1, 0), Shown(dc, kGreen));
    EXPECT_EQ(PixelAt(dc, 0, 1), Shown(dc, kBlue));
    EXPECT_EQ(PixelAt(dc, 0, 2), Shown(dc, kBlack));
}

TEST_P(DrawDibTest, ATopDownPictureCountsSourceRowsFromTheTop) {
    Dib d(screen_.get());
    MakeColours(d);
    // The same picture with its rows in top-down order.
    Dib topDown(screen_.get());
    MakePicture(topDown, 2, 3, 24, 0);
    // The sign is changed only after the rows are allocated, since MakePicture multiplies the row
    // length by the height.
    topDown.Header()->biHeight = -3;
    for (int y = 0; y < 3; ++y) {
        // Reverses the row order: row y from the top is memory row 2 - y in the bottom-up picture.
        // Both pictures then look the same, and the same source rectangle must pick the same
        // pixels.
        std::memcpy(topDown.Bits() + y * d.RowBytes(), d.Bits() + (2 - y) * d.RowBytes(),
                    d.RowBytes());
    }
    BmpMem target(*screen_, 4, 4);
    const win::HDC dc = target.Context()->Handle();
    const Rect source{1, 1, 1, 2};  // white over red
    DrawDib(topDown, *target.Context(), 0, 0, &source);
    EXPECT_EQ(PixelAt(dc, 0, 0), Shown(dc, kWhite));
    EXPECT_EQ(PixelAt(dc, 0, 1), Shown(dc, kRed));
}

TEST_P(DrawDibTest, IntoAMemoryContextWithARasterOperation) {
    Dib d(screen_.get());
    MakeColours(d);
    BmpMem target(*screen_, 4, 4);
    const win::HDC dc = target.Context()->Handle();
    win::PatBlt(dc, 0, 0, 4, 4, win::WHITENESS);
    DrawDib(d, *target.Context(), 0, 0, nullptr, win::SRCINVERT);
    if (GetParam() > 8) {
        // XOR works on the pixels as the device stores them, so both colours are first turned into
        // their shown form. In full colour white 0xFFFFFF with red 0x0000FF gives 0xFFFF00; white
        // with white at 1,1 gives black.
        EXPECT_EQ(PixelAt(dc, 0, 0), Shown(dc, Shown(dc, kWhite) ^ Shown(dc, kRed)));
        EXPECT_EQ(PixelAt(dc, 1, 1), Shown(dc, kBlack));
        return;
    }
    // On a palette display XOR combines palette indices: the same as XOR-ing
    // in a plain copy of the picture.
    BmpMem plain(*screen_, 4, 4);
    DrawDib(d, *plain.Context(), 0, 0);
    BmpMem expected(*screen_, 4, 4);
    win::PatBlt(expected.Context()->Handle(), 0, 0, 4, 4, win::WHITENESS);
    // Only the 2 x 3 picture area is combined. The rest of the 4 x 4 bitmap stays white, as it
    // must after DrawDib.
    win::BitBlt(expected.Context()->Handle(), 0, 0, 2, 3, plain.Context()->Handle(), 0, 0,
                win::SRCINVERT);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(PixelAt(dc, x, y), PixelAt(expected.Context()->Handle(), x, y))
                << x << "," << y;
    }
    // The comparison above would also hold if neither path had drawn anything, so this checks that
    // the picture had an effect.
    EXPECT_NE(PixelAt(dc, 0, 0), Shown(dc, kWhite)) << "the red pixel changed the white";
    EXPECT_EQ(PixelAt(dc, 2, 0), Shown(dc, kWhite)) << "outside the picture";
}

TEST_P(DrawDibTest, IntoAWindowContext) {
    Dib d(screen_.get());
    MakeColours(d);
    win::HWND window = MakeWindow(10, 10, 40, 30);
    DC client(nullptr, window);
    ASSERT_NE(client.Handle(), nullptr);
    // The two lower rows at full width. Drawn at 5,6, source row 1 lands on y = 6 and row 2 on y =
    // 7.
    const Rect source{0, 1, 2, 2};  // blue, white / black, red
    DrawDib(d, client, 5, 6, &source);
    EXPECT_EQ(PixelAt(client.Handle(), 5, 6), Shown(client.Handle(), kBlue));
    EXPECT_EQ(PixelAt(client.Handle(), 6, 6), Shown(client.Handle(), kWhite));
    EXPECT_EQ(PixelAt(client.Handle(), 6, 7), Shown(client.Handle(), kRed));
}

TEST_P(DrawDibTest, StretchedToTwiceItsSize) {
    Dib d(screen_.get());
    MakeColours(d);
    BmpMem target(*screen_, 8, 8);
    const win::HDC dc = target.Context()->Handle();
    // Each source pixel becomes a 2 x 2 block, so target 3,3 comes from source 1,1 (white) and 3,5
    // from source 1,2 (red).
    StretchDibTo(d, *target.Context(), 0, 0, 4, 6);
    EXPECT_EQ(PixelAt(dc, 1, 1), Shown(dc, kRed));
    EXPECT_EQ(PixelAt(dc, 3, 3), Shown(dc, kWhite));
    EXPECT_EQ(PixelAt(dc, 3, 5), Shown(dc, kRed));
    const Rect to{0, 0, 2, 2};
    // Source rows count from the top here as well: row 2 of column 0 is the black pixel. It covers
    // the block at 0,0, which was red until now.
    const Rect from{0, 2, 1, 1};  // black
    StretchDib(d, *target.Context(), to, &from, win::SRCCOPY);
    EXPECT_EQ(PixelAt(dc, 1, 1), Shown(dc, kBlack));
    // In this mode stretching does not blend neighbouring pixels, which the exact colours checked
    // above depend on.
    EXPECT_EQ(win::GetStretchBltMode(dc), win::COLORONCOLOR);
}

TEST_P(DrawDibTest, AnEightBitPictureDrawsItsTableColours) {
    Dib d(screen_.get());
    MakePicture(d, 4, 1, 8, 3);
    const win::RGBQUAD colours[3] = {{0, 0, 255, 0}, {255, 255, 255, 0}, {0, 255, 0, 0}};
    // Table and indices are replaced before MakePalette, so that the palette is built from these
    // colours and not from MakePicture's ramp.
    std::memcpy(d.ColourTable(), colours, sizeof colours);
    const win::BYTE indices[4] = {0, 1, 2, 1};
    std::memcpy(d.Bits(), indices, 4);
    ASSERT_TRUE(d.MakePalette());
    BmpMem target(*screen_, 4, 1);
    const win::HDC dc = target.Context()->Handle();
    DrawDib(d, *target.Context(), 0, 0);
    EXPECT_EQ(PixelAt(dc, 0, 0), Shown(dc, kRed));
    EXPECT_EQ(PixelAt(dc, 1, 0), Shown(dc, kWhite));
    EXPECT_EQ(PixelAt(dc, 2, 0), Shown(dc, kGreen));
    // Drawing leaves the picture's own palette as the current one, and this is expected at every
    // depth in the list, not only at 8 and 4 bits.
    EXPECT_EQ(Pal::Current(), d.Palette());
}

// The depths of 8 and 4 take the palette-index branch of the raster operation test; 32 and 16 take
// the direct colour branch.
INSTANTIATE_TEST_SUITE_P(Depths, DrawDibTest, ::testing::Values(32, 16, 8, 4),
                         test_names::DepthName);

}  // namespace
