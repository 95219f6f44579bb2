// Picking pieces up with the mouse on the table: a drop near a neighbour joins it
// and one a pixel further does not, a quick click carries the piece until the next
// one, a right press in mid-air turns the piece and keeps it, the table's edge
// stops the piece with one bump, and leaving the program drops it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_fixture.h"
#include "platform/user/user.h"

namespace {

using namespace play_test;

class PieceDragTest : public GameFixture {
  protected:
    // A 2 x 3 puzzle whose pieces lie unturned; piece 1 is piece 0's right neighbour.
    void OpenUnturned() {
        PuzzleRecipe recipe = Recipe(SmoothJpeg(300, 200), 2, 3);
        recipe.flags = "NoRotable";
        OpenGame(WritePuzzle(recipe));
        ASSERT_EQ(Piece(0).sides[kSideRight].neighbour, 1);
    }
    void OpenTurning() { OpenGame(WritePuzzle(Recipe(SmoothJpeg(300, 200), 2, 3))); }

    // Presses on the piece, drags it by (dx, dy) in a few moves and lets it go.
    void DragBy(SPuz& piece, int dx, int dy) {
        const Point grab = GrabPointOf(piece);
        ASSERT_GE(grab.x, 0);
        MoveTo(grab.x, grab.y);
        Press();
        for (int step = 1; step <= 4; ++step)
            MoveTo(grab.x + dx * step / 4, grab.y + dy * step / 4);
        Release();
    }

    bool Played(const std::string& name) const {
        const std::vector<std::string> names = SoundNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

struct DropCase {
    const char* name;
    int offX;
    int offY;
    bool joins;
};

class PieceDropTest : public PieceDragTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PieceDropTest, ADropNearItsRightNeighbourJoinsWithinFivePixels) {
    OpenUnturned();
    SPuz& left = Piece(0);
    SPuz& right = Piece(1);
    Lay(right, 600, 450);
    Lay(left, 150, 500);
    const Point joined = P(right.bodyTablePosition.x - left.body.width, right.bodyTablePosition.y);
    DragBy(left, joined.x + GetParam().offX - left.bodyTablePosition.x,
           joined.y + GetParam().offY - left.bodyTablePosition.y);
    EXPECT_FALSE(table_->Interaction().Dragging());
    EXPECT_EQ(left.IsJoined(kSideRight), GetParam().joins);
    EXPECT_EQ(right.IsJoined(kSideLeft), GetParam().joins);
    EXPECT_TRUE(Played("click1"));
    EXPECT_EQ(Played("toca"), GetParam().joins);
    EXPECT_EQ(Played("click2"), !GetParam().joins);
    if (GetParam().joins) {
        // The dropped piece settles exactly against the neighbour, which stays.
        EXPECT_EQ(left.bodyTablePosition, joined);
        EXPECT_EQ(right.bodyTablePosition, P(600, 450));
    } else {
        EXPECT_EQ(left.bodyTablePosition,
                  P(joined.x + GetParam().offX, joined.y + GetParam().offY));
    }
    EXPECT_EQ(table_->PauseCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, PieceDropTest,
    ::testing::Values(DropCase{"FiveBoth", 5, 5, true}, DropCase{"FiveBothNegative", -5, -5, true},
                      DropCase{"SixAcross", 6, 5, false}, DropCase{"SixDown", 5, 6, false}),
    [](const ::testing::TestParamInfo<DropCase>& c) { return std::string(c.param.name); });

TEST_F(PieceDragTest, AQuickClickCarriesThePieceUntilTheNextClick) {
    OpenUnturned();
    SPuz& piece = Piece(2);
    Lay(piece, 300, 450);
    const Point grab = GrabPointOf(piece);
    MoveTo(grab.x, grab.y);
    Press();
    Release();
    ASSERT_TRUE(table_->Interaction().Dragging());
    EXPECT_EQ(table_->Interaction().Dragged(), &piece);
    // No button is held: the piece follows the pointer.
    MoveTo(grab.x + 40, grab.y + 30);
    MoveTo(grab.x + 80, grab.y + 60);
    EXPECT_EQ(piece.bodyTablePosition, P(380, 510));
    Press();
    EXPECT_FALSE(table_->Interaction().Dragging());
    Release();
    EXPECT_EQ(piece.bodyTablePosition, P(380, 510));
    EXPECT_TRUE(Played("click2"));
    // The next press picks it up again rather than putting anything down.
    MoveTo(grab.x + 80, grab.y + 60);
    Press();
    EXPECT_TRUE(table_->Interaction().Dragging());
    MoveTo(grab.x + 120, grab.y + 60);
    Release();
    EXPECT_FALSE(table_->Interaction().Dragging());
    EXPECT_EQ(piece.bodyTablePosition, P(420, 510));
}

TEST_F(PieceDragTest, ARightPressInMidAirTurnsThePieceAboutThePointerAndKeepsIt) {
    OpenTurning();
    SPuz& piece = Piece(3);
    Lay(piece, 300, 400);
    const int before = piece.rotation;
    const Point grab = GrabPointOf(piece);
    MoveTo(grab.x, grab.y);
    Press();
    MoveTo(grab.x + 20, grab.y + 10);
    MoveTo(grab.x + 40, grab.y + 20);
    sounds_.clear();
    Press(1);
    Release(1);
    EXPECT_EQ(piece.rotation, (before + 1) % 4);
    ASSERT_TRUE(table_->Interaction().Dragging());
    EXPECT_TRUE(Played("gira"));
    EXPECT_FALSE(Played("click1"));
    MoveTo(grab.x + 60, grab.y + 20);
    Release();
    EXPECT_FALSE(table_->Interaction().Dragging());
    EXPECT_EQ(table_->PauseCount(), 0);
}

TEST_F(PieceDragTest, TheTablesEdgeStopsThePieceWithOneBumpPerContact) {
    OpenUnturned();
    SPuz& piece = Piece(0);
    Lay(piece, 400, 400);
    // Held by the middle, the piece reaches the edge before the pointer does.
    const Point grab = P(400 + piece.body.width / 2, 400 + piece.body.height / 2);
    ASSERT_EQ(table_->Interaction().PieceAt(grab.x, grab.y), &piece);
    MoveTo(grab.x, grab.y);
    Press();
    for (int x = grab.x - 100; x > grab.x - 700; x -= 100)
        MoveTo(std::max(x, 0), grab.y);
    // The body keeps its outer pixel on the table.
    EXPECT_EQ(piece.bodyTablePosition.x, -1);
    EXPECT_EQ(std::count(sounds_.begin(), sounds_.end(), "xoc"), 1);
    MoveTo(grab.x - 200, grab.y);  // away from the edge
    for (int x = grab.x - 500; x > grab.x - 700; x -= 100)
        MoveTo(std::max(x, 0), grab.y);
    EXPECT_EQ(std::count(sounds_.begin(), sounds_.end(), "xoc"), 2);
    Release();
}

TEST_F(PieceDragTest, LeavingTheProgramDropsTheDraggedPiece) {
    OpenUnturned();
    SPuz& piece = Piece(4);
    Lay(piece, 300, 400);
    const Point grab = GrabPointOf(piece);
    MoveTo(grab.x, grab.y);
    Press();
    MoveTo(grab.x + 50, grab.y + 20);
    ASSERT_TRUE(table_->Interaction().Dragging());
    screen_->SetScreenFocus(false);
    Pump();
    EXPECT_FALSE(table_->Interaction().Dragging());
    EXPECT_EQ(piece.bodyTablePosition, P(350, 420));
    EXPECT_TRUE(Played("click2"));
    // Paused while away, then everything is let go.
    EXPECT_EQ(table_->PauseCount(), 1);
    screen_->SetScreenFocus(true);
    Release();
    EXPECT_EQ(table_->PauseCount(), 0);
}

}  // namespace
