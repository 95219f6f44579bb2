// Building a puzzle: the picture decoded straight at a reduced size gives the same
// game as the full decode scaled down (the assembled size, the cut, the frame
// colour, the board), the board sits in the corner of a small screen, and the
// frame colour a puzzle file names is kept.
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/random_int.h"
#include "game_fixture.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "platform/gdi/gdi.h"

namespace {

using namespace play_test;

class PuzBuildTest : public GameFixture {};

struct Built {
    int width = 0;
    int height = 0;
    int decodedWidth = 0;
    win::COLORREF frame = 0;
    Rect board{};
    std::vector<SPuz> pieces;
    std::vector<win::COLORREF> picture;  // every 7th pixel of every 7th row
    std::vector<win::COLORREF> half;
};

std::vector<win::COLORREF> Sample(BmpBuf& buf) {
    std::vector<win::COLORREF> pixels;
    for (int y = 0; y < buf.Height(); y += 7) {
        for (int x = 0; x < buf.Width(); x += 7)
            pixels.push_back(win::GetPixel(buf.Context()->Handle(), x, y) & 0xFFFFFF);
    }
    return pixels;
}

// The largest difference of a channel between the two samples' means of a pixel.
int MeanDifference(const std::vector<win::COLORREF>& a, const std::vector<win::COLORREF>& b) {
    long total = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift : {0, 8, 16})
            total += std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                              static_cast<int>((b[i] >> shift) & 0xFF));
    }
    return static_cast<int>(total / static_cast<long>(3 * a.size()));
}

TEST_F(PuzBuildTest, AReducedDecodeGivesTheGameOfTheFullDecode) {
    const std::string path = WritePuzzle(Recipe(SmoothJpeg(1600, 1200), 4, 5));
    WPuz& table = OpenGame("");
    auto build = [&](bool reduced) {
        Controller().SetReducedDecode(reduced);
        SeedGeneral(99);
        Status opened = Controller().Open(path.c_str());
        EXPECT_TRUE(opened.Ok());
        Built b;
        b.width = ThePuzzle().pictureWidth;
        b.height = ThePuzzle().pictureHeight;
        b.decodedWidth = Controller().DecodedPictureWidth();
        b.frame = Controller().FrameColour();
        b.board = table.BoardRect();
        b.pieces = ThePuzzle().pieces;
        b.picture = Sample(*Controller().Picture());
        b.half = Sample(*Controller().HalfPicture());
        return b;
    };
    const Built reduced = build(true);
    const Built full = build(false);
    // Half of 1024 x 768 at 4:3 is 724 x 543, covered by half the picture.
    EXPECT_EQ(reduced.width, 724);
    EXPECT_EQ(reduced.height, 543);
    EXPECT_EQ(reduced.decodedWidth, 800);
    EXPECT_EQ(full.decodedWidth, 1600);
    EXPECT_EQ(full.width, reduced.width);
    EXPECT_EQ(full.height, reduced.height);
    EXPECT_EQ(full.frame, reduced.frame);
    EXPECT_EQ(full.board, reduced.board);
    ASSERT_EQ(full.pieces.size(), reduced.pieces.size());
    for (std::size_t i = 0; i < full.pieces.size(); ++i) {
        EXPECT_EQ(full.pieces[i].cell, reduced.pieces[i].cell) << i;
        EXPECT_EQ(full.pieces[i].body, reduced.pieces[i].body) << i;
        EXPECT_EQ(full.pieces[i].rotation, reduced.pieces[i].rotation) << i;
        EXPECT_EQ(full.pieces[i].bodyTablePosition, reduced.pieces[i].bodyTablePosition) << i;
    }
    ASSERT_EQ(full.picture.size(), reduced.picture.size());
    EXPECT_LE(MeanDifference(full.picture, reduced.picture), 3);
    EXPECT_LE(MeanDifference(full.half, reduced.half), 3);
    EXPECT_EQ(Boxes().size(), 1u);  // only the empty start's
}

TEST_F(PuzBuildTest, OnASmallScreenTheBoardSitsInTheLowerRightCorner) {
    StartScreen(640, 480);
    WPuz& table = OpenGame(WritePuzzle(Recipe(SmoothJpeg(800, 600), 3, 4)));
    ASSERT_TRUE(Controller().HasPieces());
    // Half of 640 x 480 at 4:3 is 452 x 339; the board shows half of that.
    EXPECT_EQ(ThePuzzle().pictureWidth, 452);
    EXPECT_EQ(ThePuzzle().pictureHeight, 339);
    const BmpBuf& half = *Controller().HalfPicture();
    EXPECT_EQ(half.Width(), 226);
    EXPECT_EQ(half.Height(), 169);
    EXPECT_EQ(table.BoardOrigin(), (Point{640 - 226, 480 - 169}));
}

TEST_F(PuzBuildTest, TheFrameColourOfTheFileIsKeptOtherwiseOneOfFiveIsPicked) {
    PuzzleRecipe framed = Recipe(SmoothJpeg(300, 200), 2, 3);
    framed.frame = "4210752,8421504[255";
    OpenGame(WritePuzzle(framed));
    EXPECT_EQ(Controller().FrameColour(), 255u);
    OpenGame(WritePuzzle(Recipe(SmoothJpeg(300, 200), 2, 3), "other.puz"));
    const win::COLORREF picked = Controller().FrameColour();
    bool known = false;
    for (win::COLORREF colour : Puz::kFrameColours)
        known = known || colour == picked;
    EXPECT_TRUE(known) << picked;
}

}  // namespace
