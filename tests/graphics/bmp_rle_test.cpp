// Run-length encoded BMP pictures: the decoder's escapes, clipping and
// refusals on a table of small streams, and RLE8 / RLE4 files read pixel for
// pixel like the same pictures stored plain.
#include "graphics/bmp_rle.h"

#include <gtest/gtest.h>

#include <string>

#include "bmp_file_fixture.h"
#include "foundation/status_codes.h"
#include "graphics/bmp_file.h"
#include "graphics/bmp_mem.h"
#include "graphics/dc_mem.h"
#include "graphics/dib.h"
#include "graphics/dib_draw.h"
#include "picture_file_fixture.h"

using namespace pw::gfx;

namespace {

using picture_test::BmpFile;
using picture_test::BmpRecipe;
using picture_test::Bytes;
using picture_test::IndexRows;
using picture_test::PackedRows;

// Decodes small run-length streams straight into rows of 4 bytes, then reads whole BMP files and
// compares them with the same pictures stored plain. The table calls the decoder directly; the
// file tests build a BMP in memory, write it to disk and read it into a Dib. The table lists rows
// in the order they are decoded, while the pictures are written top row first, so the index lookup
// flips y. A refused file must leave the Dib empty and name the file in the status text.
struct DecodeCase {
    const char* what;
    int width, rows, bits;
    Bytes data;
    bool accepted;
    Bytes expected;  // the stored rows, 4 bytes each (all cases are at most 8 pixels wide)
};

const DecodeCase kDecodeCases[] = {
    {"runs and the end of a line",
     4,
     2,
     8,
     {2, 5, 1, 6, 0, 0, 3, 7, 0, 1},
     true,
     {5, 5, 6, 0, 7, 7, 7, 0}},
    {"a literal run keeps its padding byte out of the pixels",
     4,
     2,
     8,
     {0, 3, 1, 2, 3, 0xEE, 1, 4, 0, 0, 1, 9},
     true,
     {1, 2, 3, 4, 9, 0, 0, 0}},
    {"a move skips right and down",
     4,
     3,
     8,
     {1, 1, 0, 2, 2, 1, 1, 2, 0, 1},
     true,
     {1, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}},
    {"a move may end on the right edge",
     4,
     2,
     8,
     {0, 2, 4, 0, 0, 0, 1, 3},
     true,
     {0, 0, 0, 0, 3, 0, 0, 0}},
    {"a run past the right edge is cut there",
     4,
     2,
     8,
     {6, 5, 0, 0, 2, 7, 0, 1},
     true,
     {5, 5, 5, 5, 7, 7, 0, 0}},
    {"a literal run past the right edge is cut there",
     4,
     2,
     8,
     {0, 5, 1, 2, 3, 4, 5, 0, 0, 0, 1, 9},
     true,
     {1, 2, 3, 4, 9, 0, 0, 0}},
    {"what follows the last line is ignored",
     4,
     1,
     8,
     {1, 3, 0, 0, 4, 4, 0, 2, 9, 9},
     true,
     {3, 0, 0, 0}},
    {"data that ends early keeps what it reached", 4, 1, 8, {3, 6, 0, 3, 1, 2}, true, {6, 6, 6, 1}},
    {"a move cut short ends the data", 4, 1, 8, {1, 6, 0, 2, 1}, true, {6, 0, 0, 0}},
    {"no end of picture is needed", 4, 1, 8, {4, 8}, true, {8, 8, 8, 8}},
    {"RLE4 runs alternate the nibbles", 5, 1, 4, {5, 0x12, 0, 1}, true, {0x12, 0x12, 0x10, 0}},
    {"an RLE4 run past an odd width is cut", 3, 1, 4, {4, 0x12}, true, {0x12, 0x10, 0, 0}},
    {"an RLE4 literal run of odd length is padded to a word",
     8,
     1,
     4,
     {0, 3, 0x12, 0x3F, 2, 0x45, 0, 3, 0x67, 0x8F},
     true,
     {0x12, 0x34, 0x56, 0x78}},
    {"an RLE4 literal run starting at an odd column",
     4,
     1,
     4,
     {1, 0x90, 0, 3, 0xAB, 0xC0},
     true,
     {0x9A, 0xBC, 0, 0}},
    {"a move past the right edge is refused", 4, 2, 8, {0, 2, 5, 0}, false, {}},
    {"a move below the last line is refused", 4, 2, 8, {0, 2, 0, 2}, false, {}},
    {"a move on from a cut line is refused", 4, 2, 8, {6, 5, 0, 2, 1, 0}, false, {}},
};

TEST(BmpRleTest, DecodesEscapesRunsAndEdgesAsTheTableSays) {
    for (const DecodeCase& c : kDecodeCases) {
        // The rows start as zeros, so pixels that a move or an early line end skips are expected
        // to read 0.
        Bytes rows(4 * c.rows, 0);
        const BmpRleRows to{rows.data(), 4, c.width, c.rows, c.bits};
        const bool accepted = DecodeBmpRle(c.data.data(), c.data.size(), to);
        EXPECT_EQ(accepted, c.accepted) << c.what;
        // After a refusal just the return value counts; the rows may already hold pixels decoded
        // before the bad move.
        if (c.accepted) {
            EXPECT_EQ(rows, c.expected) << c.what;
        }
    }
}

// ---- Files ----

std::vector<win::RGBQUAD> Colours(int count) {
    // Blue rises by 17 per entry, which keeps the colours distinct. With up to 16 entries the
    // values stay within a byte: the last has blue 255 and green 15.
    std::vector<win::RGBQUAD> colours;
    for (int i = 0; i < count; ++i) {
        colours.push_back(win::RGBQUAD{static_cast<win::BYTE>(17 * i),
                                       static_cast<win::BYTE>(255 - 16 * i),
                                       static_cast<win::BYTE>(i % 2 ? 200 : 40), 0});
    }
    return colours;
}

// 6 x 4, top row first. The encoding below has the first three kinds of
// escape, runs, and a literal run of odd length.
const IndexRows kEightBitPicture = {
    {1, 1, 1, 2, 3, 0},
    {0, 0, 0, 0, 0, 0},
    {3, 3, 0, 0, 2, 1},
    {2, 1, 2, 3, 1, 1},
};
// Moves write nothing, so the pixels they skip have to be index 0 in the picture above: columns 2
// and 3 of the third row and the whole second row.
const Bytes kEightBitRle = {
    0, 4, 2, 1, 2, 3, 2, 1, 0, 0,        // bottom line: literal, run, end of line
    2, 3, 0, 2, 2, 0, 1, 2, 1, 1, 0, 0,  // run, move right 2, runs, end of line
    0, 2, 0, 1,                          // move down over the blank line
    3, 1, 0, 3, 2, 3, 0, 0,              // run, literal of 3 with its padding
    0, 1,                                // end of picture
};

// 5 x 3 (an odd width), top row first.
const IndexRows kFourBitPicture = {
    {1, 2, 1, 2, 1},
    {0, 0, 7, 8, 9},
    {15, 15, 15, 4, 5},
};
// The final run of five with 0x12 takes the high nibble first and gives 1 2 1 2 1. Literal runs
// hold two pixels per byte, so five pixels need three bytes and one of padding.
const Bytes kFourBitRle = {
    0, 5, 0xFF, 0xF4, 0x50, 0, 0,    0,     // bottom line: literal of 5 (3 bytes, padded)
    0, 2, 2,    0,    0,    3, 0x78, 0x90,  // move right 2, literal of 3
    0, 0, 5,    0x12, 0,    1,              // end of line, alternating run, end of picture
};

class BmpRleFileTest : public graphics_test::PictureFileFixture {
  protected:
    Status Read(Dib& d, const Bytes& data, const char* name = "picture.bmp") {
        FileStream stream(files_.Write(name, data, 7).c_str());
        return ReadBmp(d, stream, 7);
    }

    // Takes y from the top and assumes bottom-up storage, so it does not suit a top-down picture.
    // In 4-bit rows the even column is the high nibble: (3, 0) of the 5 x 3 picture is the low
    // nibble of byte 1 in the last stored row.
    int IndexAt(const Dib& d, int x, int y) {
        const win::BYTE* row = d.Bits() + (d.Rows() - 1 - y) * d.RowBytes();
        if (d.BitCount() == 8) return row[x];
        return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
    }

    // Reads the encoded and the plain file of a picture and compares them.
    void ExpectSameAsPlain(const IndexRows& picture, int bits, win::DWORD compression,
                           const Bytes& encoded) {
        const int w = static_cast<int>(picture[0].size());
        const int h = static_cast<int>(picture.size());
        // Four colours are enough for the 8-bit picture, whose highest index is 3; the 4-bit one
        // goes up to 15.
        const auto colours = Colours(bits == 8 ? 4 : 16);
        Dib rle(screen_.get());
        ASSERT_TRUE(Read(rle, BmpFile({w, h, bits, compression, {}, colours, encoded})).Ok());
        Dib plain(screen_.get());
        ASSERT_TRUE(
            Read(plain, BmpFile({w, h, bits, win::BI_RGB, {}, colours, PackedRows(picture, bits)}))
                .Ok());

        EXPECT_EQ(rle.Header()->biCompression, win::BI_RGB) << "kept decoded";
        // The header must give the decoded size, as the plain file does, and no longer the length
        // of the encoded data.
        EXPECT_EQ(rle.Header()->biSizeImage, plain.Header()->biSizeImage);
        ASSERT_EQ(rle.BitsSize(), plain.BitsSize());
        EXPECT_EQ(rle.ColourCount(), plain.ColourCount());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Comparing with the source picture as well catches an error that both files would
                // share.
                EXPECT_EQ(IndexAt(rle, x, y), picture[y][x]) << x << "," << y;
                EXPECT_EQ(IndexAt(rle, x, y), IndexAt(plain, x, y)) << x << "," << y;
            }
        }
        // A row of 6 pixels at 8 bits has 2 bytes of padding that the pixel loop above never looks
        // at.
        EXPECT_EQ(Bytes(rle.Bits(), rle.Bits() + rle.BitsSize()),
                  Bytes(plain.Bits(), plain.Bits() + plain.BitsSize()))
            << "row padding too";
    }
};

TEST_F(BmpRleFileTest, AnRle8PictureReadsLikeThePlainOne) {
    ExpectSameAsPlain(kEightBitPicture, 8, win::BI_RLE8, kEightBitRle);
}

TEST_F(BmpRleFileTest, AnRle4PictureReadsLikeThePlainOne) {
    ExpectSameAsPlain(kFourBitPicture, 4, win::BI_RLE4, kFourBitRle);
}

TEST_F(BmpRleFileTest, ADecodedPictureDrawsItsColoursAndWritesBackPlain) {
    const auto colours = Colours(4);
    Dib d(screen_.get());
    ASSERT_TRUE(Read(d, BmpFile({6, 4, 8, win::BI_RLE8, {}, colours, kEightBitRle})).Ok());
    BmpMem target(*screen_, 6, 4);
    DrawDib(d, *target.Context(), 0, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            // The table lists the top row first, as the device context counts its lines, so y
            // needs no flip here.
            const win::RGBQUAD& c = colours[kEightBitPicture[y][x]];
            EXPECT_EQ(graphics_test::PixelAt(target.Context()->Handle(), x, y),
                      win::RGB(c.rgbRed, c.rgbGreen, c.rgbBlue))
                << x << "," << y;
        }
    }

    // An empty file is created first for the stream to open; the picture is then written to it and
    // read back through the same stream.
    FileStream out(files_.Write("back.bmp", Bytes{}).c_str());
    ASSERT_TRUE(WriteBmp(d, out, 0).Ok());
    Dib back(screen_.get());
    ASSERT_TRUE(ReadBmp(back, out, 0).Ok());
    EXPECT_EQ(back.Header()->biCompression, win::BI_RGB);
    EXPECT_EQ(Bytes(back.Bits(), back.Bits() + back.BitsSize()),
              Bytes(d.Bits(), d.Bits() + d.BitsSize()));
}

TEST_F(BmpRleFileTest, ATopDownRle8PictureKeepsItsRowOrder) {
    Dib d(screen_.get());
    ASSERT_TRUE(
        Read(d, BmpFile({4, -2, 8, win::BI_RLE8, {}, Colours(4), {4, 1, 0, 0, 4, 2}})).Ok());
    EXPECT_EQ(d.Header()->biHeight, -2);
    // Each row is 4 bytes, so the second one starts at byte 4. The bytes are read directly because
    // the index lookup would flip the rows.
    EXPECT_EQ(d.Bits()[0], 1) << "the first line decoded is the first stored row";
    EXPECT_EQ(d.Bits()[4], 2);
}

TEST_F(BmpRleFileTest, OtherCompressionsAndCorruptDataAreRefusedWithCode20) {
    const auto colours16 = Colours(16);
    const auto colours4 = Colours(4);
    // The cases cover unsupported compressions, encodings that do not match the bit depth, missing
    // data, and moves that leave the 4 x 2 picture, such as three lines down from the first.
    const struct {
        const char* what;
        BmpRecipe recipe;
    } cases[] = {
        {"JPEG inside a BMP", {4, 2, 24, 4, {}, {}, Bytes(8, 0)}},
        {"PNG inside a BMP", {4, 2, 24, 5, {}, {}, Bytes(8, 0)}},
        {"an unknown compression", {4, 2, 8, 0x7FFFFFFF, {}, colours4, Bytes(8, 0)}},
        {"RLE8 with 4 bits", {4, 2, 4, win::BI_RLE8, {}, colours16, {4, 1, 0, 1}}},
        {"RLE4 with 8 bits", {4, 2, 8, win::BI_RLE4, {}, colours4, {4, 1, 0, 1}}},
        {"RLE8 with 24 bits", {4, 2, 24, win::BI_RLE8, {}, {}, {4, 1, 0, 1}}},
        {"bit fields with 8 bits", {4, 2, 8, win::BI_BITFIELDS, {}, colours4, Bytes(8, 0)}},
        {"bit fields with 24 bits",
         {4, 2, 24, win::BI_BITFIELDS, {0xFF0000, 0xFF00, 0xFF}, {}, Bytes(24, 0)}},
        {"RLE8 without data", {4, 2, 8, win::BI_RLE8, {}, colours4, {}}},
        {"an RLE8 move past the right edge", {4, 2, 8, win::BI_RLE8, {}, colours4, {0, 2, 5, 0}}},
        {"an RLE4 move below the picture", {4, 2, 4, win::BI_RLE4, {}, colours16, {0, 2, 0, 3}}},
    };
    for (const auto& c : cases) {
        Dib d(screen_.get());
        Status status = Read(d, BmpFile(c.recipe), "refused.bmp");
        EXPECT_EQ(status.Code(), unsigned{kStatusBadFileKind}) << c.what;
        const char* text = status.Text();
        // The text may be null, so it is replaced by an empty string, which then fails the search
        // instead of crashing.
        EXPECT_NE(std::string(text ? text : "").find("refused.bmp"), std::string::npos) << c.what;
        // A refusal must not leave a half-read picture: neither header nor pixels may remain in
        // the Dib.
        EXPECT_EQ(d.Header(), nullptr) << c.what;
        EXPECT_EQ(d.Bits(), nullptr) << c.what;
    }
    // Refusals are reported through the status alone, so no message box may have appeared in any
    // of the cases.
    EXPECT_EQ(boxes_.Count(), 0);
}

}  // namespace
