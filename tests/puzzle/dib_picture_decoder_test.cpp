// The game's picture decoder behind the puzzle file reader: every kind of
// stored picture decodes from the puzzle file on every kind of display, a
// 256-colour display keeps its colours in the file and uses them again, and a
// damaged picture is refused naming the puzzle file.
#include "puzzle/dib_picture_decoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../graphics/jpeg_fixture.h"
#include "foundation/status_codes.h"
#include "graphics/dc_screen.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"
#include "puzzle_file_fixture.h"

namespace {

// A colour that depends on the position, so a shifted or flipped picture can be told apart. The
// pictures here are at most 64 x 48, where red reaches 252 and green 235; a larger one would wrap
// around.
picture_test::Rgb Shaded(int x, int y) {
    return {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5), 160};
}

Bytes ShadedJpeg(int width, int height) {
    picture_test::JpegRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.pixel = Shaded;
    return picture_test::EncodeJpeg(recipe);
}

// Copies a colour table into a list that can be compared with ==, leaving out the reserved byte of
// the entries.
PicturePalette TableOf(const Dib& dib) {
    PicturePalette colours;
    for (long i = 0; i < dib.ColourCount(); ++i) {
        const win::RGBQUAD& q = dib.ColourTable()[i];
        colours.push_back({q.rgbRed, q.rgbGreen, q.rgbBlue});
    }
    return colours;
}

// StartDisplay has to come first in a test, since the screen and the pictures made from it need
// the running platform. The decoder is a member so that a test can still ask it for the stored
// palette after OpenPicture has returned.
class DibPictureDecoderTest : public PuzzleFileTest {
  protected:
    void TearDown() override {
        // The screen must go while the platform is still up; left to the member's destructor it
        // would be released only after the shutdown.
        screen_.reset();
        win::PlatformShutdown();
    }

    void StartDisplay(int depth) {
        ASSERT_NE(win::StartHeadless(320, 240, depth), nullptr);
        screen_ = std::make_unique<DCScreen>();
    }

    // Replaces only the picture and its kind; the rest of the sample puzzle stays valid, so a
    // refusal can only come from the picture.
    std::string WritePicture(const Bytes& picture, PictureKind kind) {
        PuzzleFileContent content = SampleContent();
        content.pictureKind = kind;
        content.picture = picture;
        return Write(content);
    }

    // Opens the puzzle as the game does; the picture lands in dib.
    Status OpenPicture(const std::string& path, DisplayColours display, Dib& dib) {
        EXPECT_EQ(Open(path, document, fields), 0u);
        // A new decoder for each opening, so StoredPalette tells about the latest one and nothing
        // carries over from the one before.
        decoder_ = std::make_unique<DibPictureDecoder>(dib);
        PuzzlePictureReader reader;
        return reader.Read(document, fields, display, *decoder_);
    }

    std::unique_ptr<DCScreen> screen_;
    std::unique_ptr<DibPictureDecoder> decoder_;
};

TEST_F(DibPictureDecoderTest, JpegInFullColourLeavesTheFileAlone) {
    StartDisplay(32);
    const std::string path = WritePicture(ShadedJpeg(64, 48), kPictureJpeg);
    // The whole file is compared afterwards, so even a palette stored without changing the picture
    // would be noticed.
    const Bytes before = ReadBytes(path);
    Dib dib(screen_.get());
    ASSERT_EQ(CodeOf(OpenPicture(path, DisplayColours::kFull, dib)), 0u);
    EXPECT_EQ(dib.Width(), 64);
    EXPECT_EQ(dib.Rows(), 48);
    EXPECT_EQ(dib.BitCount(), 24);
    EXPECT_EQ(decoder_->StoredPalette(), nullptr);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(DibPictureDecoderTest, APictureShownSmallerIsDecodedSmallerAndKnowsItsFullSize) {
    StartDisplay(32);
    const std::string path = WritePicture(ShadedJpeg(64, 48), kPictureJpeg);
    Dib dib(screen_.get());
    ASSERT_EQ(Open(path, document, fields), 0u);
    // Does not go through OpenPicture, because ShowAt has to be set on the decoder before the
    // reader runs it.
    DibPictureDecoder reducing(dib);
    int askedWidth = 0;
    // The callback receives the picture's full size and answers the rectangle it will be shown in,
    // here 64 / 3 = 21 by 48 / 3 = 16. From that the decoder chooses how far to reduce.
    reducing.ShowAt([&askedWidth](int w, int h) {
        askedWidth = w;
        return MakeRect(0, 0, w / 3, h / 3);
    });
    PuzzlePictureReader reader;
    ASSERT_EQ(CodeOf(reader.Read(document, fields, DisplayColours::kFull, reducing)), 0u);
    // A third (21 x 16) is covered by half the picture, not by a quarter (16 x 12).
    EXPECT_EQ(askedWidth, 64);
    EXPECT_EQ(dib.Width(), 32);
    EXPECT_EQ(dib.Rows(), 24);
    EXPECT_EQ(reducing.FullWidth(), 64);
    EXPECT_EQ(reducing.FullHeight(), 48);
}

TEST_F(DibPictureDecoderTest, SixteenColoursUseTheFixedTable) {
    StartDisplay(4);
    const std::string path = WritePicture(ShadedJpeg(32, 32), kPictureJpeg);
    Dib dib(screen_.get());
    ASSERT_EQ(CodeOf(OpenPicture(path, DisplayColours::kSixteen, dib)), 0u);
    // The picture is still held with 8 bits a pixel on the 4-bit display; only the table is
    // limited, to 20 entries.
    EXPECT_EQ(dib.BitCount(), 8);
    EXPECT_EQ(dib.ColourCount(), 20);
}

TEST_F(DibPictureDecoderTest, A256ColourDisplayStoresItsColoursAndDecodesWithThemNextTime) {
    StartDisplay(8);
    const std::string path = WritePicture(ShadedJpeg(64, 48), kPictureJpeg);
    Dib first(screen_.get());
    ASSERT_EQ(CodeOf(OpenPicture(path, DisplayColours::kPalette256, first)), 0u);
    EXPECT_EQ(first.BitCount(), 8);
    EXPECT_GT(first.ColourCount(), 0);
    EXPECT_LE(first.ColourCount(), kMaxPaletteEntries);
    // The first opening finds no palette in the file, decodes with colours of its own and stores
    // them, which the offset checked next reveals.
    EXPECT_EQ(decoder_->StoredPalette(), nullptr);
    EXPECT_NE(document.record.paletteOffset, 0u);

    // A fresh picture and a fresh opening, so equal colours can only have come through the file.
    Dib second(screen_.get());
    ASSERT_EQ(CodeOf(OpenPicture(path, DisplayColours::kPalette256, second)), 0u);
    ASSERT_NE(decoder_->StoredPalette(), nullptr);
    EXPECT_EQ(decoder_->StoredPalette()->Count(), first.ColourCount());
    EXPECT_EQ(TableOf(second), TableOf(first));
}

TEST_F(DibPictureDecoderTest, BmpPicturesAreReadAsStored) {
    StartDisplay(32);
    const std::string path = WritePicture(picture_test::EncodeBmp(40, 30, Shaded), kPictureBmp);
    Dib dib(screen_.get());
    ASSERT_EQ(CodeOf(OpenPicture(path, DisplayColours::kFull, dib)), 0u);
    ASSERT_EQ(dib.Width(), 40);
    ASSERT_EQ(dib.Rows(), 30);
    ASSERT_EQ(dib.BitCount(), 24);
    // The top row is stored last; pixel (3, 0) is blue, green, red.
    const win::BYTE* topRow = dib.Bits() + 29 * dib.RowBytes();
    // Shaded(3, 0) is red 12, green 0 and blue 160. With three bytes a pixel it starts at byte 9
    // of the row, and row 29 of the 30 stored is the top one.
    EXPECT_EQ(topRow[3 * 3], 160);
    EXPECT_EQ(topRow[3 * 3 + 1], 0);
    EXPECT_EQ(topRow[3 * 3 + 2], 12);
}

TEST_F(DibPictureDecoderTest, DamagedPicturesAreRefusedNamingThePuzzleFile) {
    StartDisplay(32);
    Bytes tall = picture_test::EncodeBmp(40, 30, Shaded);
    // The height in a BMP file starts at byte 22, low byte first: 0x30 and 0x75 make 0x7530, which
    // is 30000. The two upper bytes are already 0.
    tall[22] = 0x30;  // 30000 rows claimed, 30 stored
    tall[23] = 0x75;
    const struct {
        const char* name;
        Bytes picture;
        PictureKind kind;
        unsigned code;
    } kCases[] = {
        {"bmp.puz", tall, kPictureBmp, kStatusBadFileKind},
        {"jpeg.puz", FakeJpeg(), kPictureJpeg, kStatusJpegError},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        PuzzleFileContent content = SampleContent();
        content.pictureKind = c.kind;
        content.picture = c.picture;
        const std::string path = Write(content, c.name);
        Dib dib(screen_.get());
        Status status = OpenPicture(path, DisplayColours::kFull, dib);
        EXPECT_EQ(status.Code(), c.code);
        // Text may answer null, and building a std::string from null is undefined.
        const char* message = status.Text();
        const std::string text = message != nullptr ? message : "";
        // Only the refused BMP has to name the file in its text; for the JPEG error the code alone
        // is checked.
        if (c.code == kStatusBadFileKind) {
            EXPECT_NE(text.find(path), std::string::npos) << text;
        }
    }
    // The failures travel back in the Status alone, so no message box may have been opened for
    // either case.
    EXPECT_EQ(boxes.Count(), 0);
}

}  // namespace
