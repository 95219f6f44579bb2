// Playing on the table: hints until the puzzle is solved and the messages that
// follow on the virtual clock, the pause while the program is in the background,
// the board at full and half strength, and a piece painted where it lies.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game_fixture.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/graphics_init.h"
#include "graphics/pack_colour.h"
#include "platform/gdi/gdi.h"
#include "play/table_background.h"

namespace {

using namespace play_test;

class PuzPlayTest : public GameFixture {
  protected:
    WPuz& OpenSmall(const std::string& gift = "") {
        PuzzleRecipe recipe = Recipe(SmoothJpeg(300, 200), 2, 3);
        recipe.gift = gift;
        return OpenGame(WritePuzzle(recipe));
    }

    void SolveWithHints() {
        for (int i = 0; i < 4 * ThePuzzle().PieceCount() && !ThePuzzle().IsSolved(); ++i)
            ASSERT_TRUE(Controller().HintMove());
        ASSERT_TRUE(ThePuzzle().IsSolved());
    }

    win::COLORREF ScreenAt(int x, int y) const { return screen_->ScreenPixel(x, y) & 0xFFFFFF; }
};

int Channel(win::COLORREF colour, int shift) {
    return static_cast<int>((colour >> shift) & 0xFF);
}

bool Near(win::COLORREF a, win::COLORREF b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
    }
    return true;
}

TEST_F(PuzPlayTest, HintsSolveThePuzzleThenTheCompletionAndTheGiftMessagesFollow) {
    OpenSmall("1A present for you");
    EXPECT_TRUE(Boxes().empty());
    SolveWithHints();
    EXPECT_EQ(Controller().Score().State(), ClockState::kStopped);
    Wait(400);
    EXPECT_TRUE(Boxes().empty());
    Wait(200);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Congratulations!");
    EXPECT_EQ(Boxes()[0].text.rfind("You have solved the puzzle in 0 min ", 0), 0u)
        << Boxes()[0].text;
    // The completion came 500 ms after the last join, the gift comes 1000 ms after it.
    Wait(800);
    EXPECT_TRUE(PuzzleMessages().empty());
    Wait(200);
    ASSERT_EQ(PuzzleMessages().size(), 1u);
    EXPECT_EQ(PuzzleMessages()[0], "A present for you");
    Wait(3000);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(PuzzleMessages().size(), 1u);
}

TEST_F(PuzPlayTest, AGiftForTheOpeningIsShownAsThePuzzleOpens) {
    OpenSmall("0Welcome");
    EXPECT_TRUE(Boxes().empty());
    ASSERT_EQ(PuzzleMessages().size(), 1u);
    EXPECT_EQ(PuzzleMessages()[0], "Welcome");
    // The clock did not run while it was shown, and the table is not left paused.
    EXPECT_FALSE(table_->Paused());
    EXPECT_TRUE(Controller().Score().IsTicking());
}

TEST_F(PuzPlayTest, TheBackgroundPausesTheClockAndTheForegroundResumesIt) {
    WPuz& table = OpenSmall();
    Wait(2000);
    const std::int32_t played = Controller().Score().Elapsed();
    EXPECT_GE(played, 1900);
    screen_->SetScreenFocus(false);
    Pump();
    EXPECT_TRUE(table.PausedByDeactivation());
    EXPECT_TRUE(table.Paused());
    EXPECT_TRUE(Controller().Score().IsPaused());
    Wait(5000);
    EXPECT_LT(Controller().Score().Elapsed() - played, 100);
    screen_->SetScreenFocus(true);
    Pump();
    EXPECT_FALSE(table.PausedByDeactivation());
    EXPECT_FALSE(table.Paused());
    EXPECT_TRUE(Controller().Score().IsTicking());
    Wait(1000);
    EXPECT_GE(Controller().Score().Elapsed() - played, 900);
}

// The board's inner pixels: the half picture itself, or a blend of it with the
// table colour (direct pixels) or every other pixel of it (otherwise).
class PuzBoardTest : public PuzPlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PuzBoardTest, TheBoardIsAtFullStrengthUntilAPieceLiesOverIt) {
    WPuz& table = OpenSmall();
    if (!GetParam()) {
        gPixelFormat.surfaceMode = kSurfaceDeviceDependent;
        ASSERT_FALSE(DirectMode());
    }
    const Rect board = table.BoardRect();
    ASSERT_EQ(table.PiecesOverBoard(), 0);
    BmpBuf& half = *Controller().HalfPicture();
    const win::HDC halfDc = half.Context()->Handle();
    table.RepaintAll();
    for (int i = 0; i < 20; ++i) {
        const int x = 1 + (i * 37) % half.Width();
        const int y = 1 + (i * 23) % half.Height();
        EXPECT_EQ(ScreenAt(board.x + x, board.y + y),
                  win::GetPixel(halfDc, x - 1, y - 1) & 0xFFFFFF)
            << x << "," << y;
    }
    // A piece moved to the far corner of the board: half strength.
    SPuz& piece = Piece(0);
    Controller().Moves().MovePiece(piece, board.x + board.width - 10, board.y + board.height - 10,
                                   kMoveUpdateNow);
    table.RecountBoard(piece);
    EXPECT_EQ(table.PiecesOverBoard(), 1);
    table.RepaintAll();
    const win::COLORREF tableColour = table.Background()->Colour1() & 0xFFFFFF;
    int stippled = 0;
    for (int i = 0; i < 20; ++i) {
        const int x = 1 + (i * 37) % (half.Width() / 2);
        const int y = 1 + (i * 23) % (half.Height() / 2);
        const win::COLORREF picture = win::GetPixel(halfDc, x - 1, y - 1) & 0xFFFFFF;
        const win::COLORREF shown = ScreenAt(board.x + x, board.y + y);
        if (GetParam()) {
            const win::COLORREF mean =
                win::RGB((Channel(picture, 0) + Channel(tableColour, 0)) / 2,
                         (Channel(picture, 8) + Channel(tableColour, 8)) / 2,
                         (Channel(picture, 16) + Channel(tableColour, 16)) / 2);
            EXPECT_TRUE(Near(shown, mean, 1)) << std::hex << shown << " " << mean;
        } else {
            // Every other pixel shows the table instead of the picture.
            EXPECT_TRUE(shown == picture || shown == tableColour) << std::hex << shown;
            if (shown != picture) ++stippled;
        }
    }
    if (!GetParam()) {
        EXPECT_GT(stippled, 0);
    }
    // Moved off again: full strength.
    Controller().Moves().MovePiece(piece, 600, 600, kMoveUpdateNow);
    table.RecountBoard(piece);
    EXPECT_EQ(table.PiecesOverBoard(), 0);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, PuzBoardTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& c) {
                             return std::string(c.param ? "Direct" : "DeviceDependent");
                         });

TEST_F(PuzPlayTest, APieceIsPaintedWithItsPictureWhereItLies) {
    WPuz& table = OpenSmall();
    SPuz& piece = Piece(4);
    Controller().Moves().MovePiece(piece, 500, 400, kMoveUpdateNow);
    Controller().Moves().SetGroupDepth(piece, 0);
    table.RepaintAll();
    BmpBuf& picture = *Controller().Picture();
    const win::HDC pictureDc = picture.Context()->Handle();
    // Inside the piece, away from its bevel, the screen shows the picture's pixels
    // as the piece lies turned.
    const auto wellInside = [&](int x, int y) {
        for (int oy : {-8, 0, 8}) {
            for (int ox : {-8, 0, 8})
                if (table.Interaction().PieceAt(x + ox, y + oy) != &piece) return false;
        }
        return true;
    };
    int compared = 0;
    for (int dy = 0; dy < piece.body.height; dy += 5) {
        for (int dx = 0; dx < piece.body.width; dx += 5) {
            if (!wellInside(500 + dx, 400 + dy)) continue;
            const Point offset = piece.PictureOffsetAt(dx, dy);
            const win::COLORREF expected =
                win::GetPixel(pictureDc, piece.pictureOrigin.x + offset.x,
                              piece.pictureOrigin.y + offset.y) &
                0xFFFFFF;
            EXPECT_EQ(ScreenAt(500 + dx, 400 + dy), expected) << dx << "," << dy;
            ++compared;
        }
    }
    EXPECT_GT(compared, 20);
}

}  // namespace
