// The table window beyond the drag of pieces: the empty table's texts, the board's
// own drag, the cursor over the table, the piece's commands and its menu, the
// neighbour hint, and the celebration after the last drop.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game_fixture.h"
#include "platform/user/user.h"
#include "play/invalidate_piece.h"
#include "play/piece_commands.h"
#include "play/play_commands.h"
#include "play/wmini_score.h"
#include "play/wmuestra.h"
#include "puzzle/puzzle_file_fields.h"
#include "ui/application.h"
#include "ui/xpop_menu.h"

namespace {

using namespace play_test;

class TableWindowTest : public GameFixture {
  protected:
    // Opens a 300 x 200 picture cut 2 by 3, which gives pieces 0 to 5. The flags go into the
    // puzzle file as text, for example "NoRotable" for pieces that do not turn.
    void OpenSmall(const std::string& flags = "") {
        PuzzleRecipe recipe = Recipe(SmoothJpeg(300, 200), 2, 3);
        recipe.flags = flags;
        OpenGame(WritePuzzle(recipe));
    }
    // Counts pure white pixels in screen coordinates; the mask ignores the byte above the colour.
    int WhitePixelsIn(const Rect& r) const {
        int white = 0;
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x)
                if ((screen_->ScreenPixel(x, y) & 0xFFFFFF) == 0xFFFFFF) ++white;
        }
        return white;
    }
};

TEST_F(TableWindowTest, TheEmptyTableShowsTheProductAndItsVersionBottomLeft) {
    OpenGame("");
    // Invalidating only marks the window; the texts reach the screen when Pump handles the paint
    // message.
    win::InvalidateRect(table_->SystemWindow(), nullptr, win::FALSE);
    Pump();
    // White text on the black table in the bottom-left corner, nothing elsewhere.
    EXPECT_GT(WhitePixelsIn(MakeRect(0, kScreenHeight - 40, 200, 40)), 20);
    EXPECT_EQ(WhitePixelsIn(MakeRect(300, 200, 400, 300)), 0);
}

TEST_F(TableWindowTest, TheFrameShowsItsScoreWindowAndThePreviewOnCommand) {
    OpenSmall();
    WPuz& table = *table_;
    ASSERT_NE(table.ScoreWindow(), nullptr);
    EXPECT_TRUE(win::IsWindowVisible(table.ScoreWindow()->SystemWindow()));
    std::vector<Rect> avoided;
    table.ExcludedAreas(avoided, 0);
    EXPECT_EQ(avoided.size(), 3u);  // the preview area, the score window, the board
    // The preview area fits the picture (300 x 200) in the top-right corner.
    EXPECT_EQ(table.PreviewArea(), MakeRect(kScreenWidth - 304, 0, 304, 204));
    ASSERT_NE(table.Preview(), nullptr);
    EXPECT_FALSE(table.Preview()->IsShown());
    // The same command shows the preview and hides it again.
    SendCommand(&table, kCommandPreview);
    EXPECT_TRUE(table.Preview()->IsShown());
    SendCommand(&table, kCommandPreview);
    EXPECT_FALSE(table.Preview()->IsShown());
}

TEST_F(TableWindowTest, TheBoardIsDraggedBesideThePiecesAndSettlesWhereItIsLetGo) {
    OpenSmall();
    WPuz& table = *table_;
    const Rect board = table.BoardRect();
    // Clear the board's corner of pieces so that the press lands on the board.
    for (SPuz& piece : ThePuzzle().pieces)
        Lay(piece, 500 + piece.index * 10, 500);
    const Point grab = P(board.x + 20, board.y + 20);
    // A piece under the pointer would be picked up instead of the board, so this has to hold
    // before the press.
    ASSERT_EQ(table.Interaction().PieceAt(grab.x, grab.y), nullptr);
    MoveTo(grab.x, grab.y);
    Press();
    ASSERT_TRUE(table.Interaction().BoardDragging());
    MoveTo(grab.x + 100, grab.y + 150);
    MoveTo(grab.x + 200, grab.y + 300);
    Release();
    EXPECT_FALSE(table.Interaction().BoardDragging());
    // The board moves by the pointer's whole travel from the press, (200, 300), and keeps the grab
    // point under the pointer.
    EXPECT_EQ(table.BoardOrigin(), P(board.x + 200, board.y + 300));
    // The pieces lie beside the board in its new place too.
    EXPECT_EQ(table.PiecesOverBoard(), 0);
}

TEST_F(TableWindowTest, TheCursorShowsAGrabbedPieceAndAGroupThatCoversOthers) {
    OpenSmall();
    Application& app = *app_;
    SPuz& under = Piece(0);
    SPuz& over = Piece(5);
    Lay(under, 400, 300);
    // Both pieces lie at the same spot, so piece 5 covers piece 0; the assertion below makes sure
    // of it before the cursor is judged.
    Lay(over, 400, 300);
    Pump();
    ASSERT_TRUE(Controller().Moves().CoversOthers(over));
    const Point on = GrabPointOf(over);
    MoveTo(on.x, on.y);
    EXPECT_NE(screen_->CursorShape(), app.Cursor(Application::kArrowCursor));
    // Kept for comparison: the shape during a drag must differ both from this one and from the
    // arrow.
    const win::HCURSOR covering = screen_->CursorShape();
    MoveTo(900, 700);
    EXPECT_EQ(screen_->CursorShape(), app.Cursor(Application::kArrowCursor));
    MoveTo(on.x, on.y);
    Press();
    MoveTo(on.x + 300, on.y + 100);
    EXPECT_NE(screen_->CursorShape(), covering);
    EXPECT_NE(screen_->CursorShape(), app.Cursor(Application::kArrowCursor));
    Release();
}

TEST_F(TableWindowTest, APiecesMenuOffersWhatThePieceCanDo) {
    OpenSmall();
    SPuz& piece = Piece(0);
    Lay(piece, 300, 300);
    // Five pixels inside the right edge at half height, so the right side is the one nearest the
    // pointer.
    const Point towardsRight = P(300 + piece.body.width - 5, 300 + piece.body.height / 2);
    // The side towards the pointer: right for rotation 0, the one below for 1 ...
    PieceCommands commands(*table_, piece, towardsRight);
    std::vector<int> menu = commands.MenuCommands();
    ASSERT_GE(menu.size(), 2u);
    EXPECT_EQ(menu[0], kCommandTurnRight);
    EXPECT_EQ(menu[1], kCommandTurnLeft);
    SendCommand(&commands, kCommandPin);
    EXPECT_NE(piece.flags & kPiecePinned, 0u);
    menu = commands.MenuCommands();
    // A pinned piece is not offered a turn. The test for an empty menu comes first because menu[0]
    // is valid only when there are entries.
    EXPECT_TRUE(menu.empty() || menu[0] != kCommandTurnRight);
    SendCommand(&commands, kCommandUnpin);
    EXPECT_EQ(piece.flags & kPiecePinned, 0u);
}

TEST_F(TableWindowTest, APiecesMenuNamesItsShortcuts) {
    OpenSmall();
    SPuz& piece = Piece(0);
    Lay(piece, 300, 300);
    PieceCommands commands(*table_, piece, P(300, 300));
    auto* menu = new XPopMenu(&commands, table_);
    commands.FillMenu(*menu);
    ASSERT_GE(menu->Items().size(), 2u);
    EXPECT_EQ(menu->Items()[0]->command, kCommandTurnRight);
    EXPECT_EQ(menu->Items()[0]->target, &commands);
    EXPECT_EQ(menu->Items()[0]->shortcut, VString("Right-click"));
    EXPECT_EQ(menu->Items()[1]->shortcut, VString("Ctrl+Click"));
    // The menu was made with new and is ended through Destroy, not with delete.
    menu->Destroy(0);
}

TEST_F(TableWindowTest, TurnCommandsTurnThePieceAndAreRefusedOnPuzzlesThatDoNotTurn) {
    OpenSmall();
    SPuz& piece = Piece(2);
    Lay(piece, 300, 300);
    const int before = piece.rotation;
    PieceCommands commands(*table_, piece, P(0, 0));
    EXPECT_TRUE(SendCommand(&commands, kCommandTurnRight).Handled());
    // Rotation counts quarter turns from 0 to 3, so a right turn from 3 comes back to 0.
    EXPECT_EQ(piece.rotation, (before + 1) % 4);
    SendCommand(&commands, kCommandTurnLeft);
    EXPECT_EQ(piece.rotation, before);
    // One sound for each turn, the right one and the left one.
    EXPECT_EQ(std::count(sounds_.begin(), sounds_.end(), "gira"), 2);

    OpenSmall("NoRotable");
    // The second OpenSmall replaced the puzzle, so the piece is looked up again instead of using
    // the earlier reference.
    SPuz& fixed = Piece(2);
    PieceCommands refused(*table_, fixed, P(0, 0));
    EXPECT_TRUE(refused.MenuCommands().empty() || refused.MenuCommands()[0] != kCommandTurnRight);
    SendCommand(&refused, kCommandTurnRight);
    // The command is sent although the menu does not offer it: the refusal must hold in the
    // command itself.
    EXPECT_EQ(fixed.rotation, 0);
}

TEST_F(TableWindowTest, TheNeighbourHintBringsTheNeighbourUpAndCountsAHint) {
    OpenSmall("NoRotable");
    SPuz& piece = Piece(0);
    Lay(Piece(1), 600, 300);
    Lay(piece, 200, 300);
    // Piece 0 was laid last and lies on top at position 0, which leaves its neighbour at 1.
    ASSERT_EQ(Piece(1).stackingPosition, 1);
    const Point right = P(200 + piece.body.width - 3, 300 + piece.body.height / 2);
    const Point left = P(203, 300 + piece.body.height / 2);
    // With true as the last argument the call only asks whether there is a neighbour on that side.
    // Only the later call with false raises it and adds to the score, so the hint count ends at 1.
    EXPECT_TRUE(table_->Interaction().ShowNeighbour(piece, right.x, right.y, true));
    // Piece 0 lies in the corner: nothing on its left.
    EXPECT_FALSE(table_->Interaction().ShowNeighbour(piece, left.x, left.y, true));
    EXPECT_TRUE(table_->Interaction().ShowNeighbour(piece, right.x, right.y, false));
    EXPECT_EQ(Piece(1).stackingPosition, 0);
    EXPECT_EQ(Controller().Score().Hints(), 1);
}

TEST_F(TableWindowTest, TheDropThatCompletesThePuzzleStartsTheCelebration) {
    OpenSmall("NoRotable");
    // Every piece in place but piece 5, which lies apart.
    const Point corner = P(300, 250);
    SPuz& last = Piece(5);
    for (SPuz& piece : ThePuzzle().pieces) {
        // Adding each piece's place in the picture to one common corner puts the pieces in their
        // right positions relative to each other.
        if (&piece != &last)
            Controller().Moves().MovePiece(piece, corner.x + piece.pictureOrigin.x,
                                           corner.y + piece.pictureOrigin.y, 0);
    }
    Lay(last, 700, 600);
    // Joining is a second pass, after all the pieces are in place, so that each finds its
    // neighbours where they belong. Piece 5 was moved away first and stays unjoined.
    for (SPuz& piece : ThePuzzle().pieces)
        if (&piece != &last) Controller().Moves().TryJoin(piece);
    ASSERT_EQ(last.joinedSides, 0);
    const Point grab = GrabPointOf(last);
    MoveTo(grab.x, grab.y);
    Press();
    // The way from where the piece lies, (700, 600), to its place in the picture. For a picture
    // origin of (200, 100), dx = 300 + 200 - 700 = -200 and dy = 250 + 100 - 600 = -250. The
    // pointer travels the same distance from the grab point.
    const int dx = corner.x + last.pictureOrigin.x - 700;
    const int dy = corner.y + last.pictureOrigin.y - 600;
    MoveTo(grab.x + dx / 2, grab.y + dy / 2);
    MoveTo(grab.x + dx, grab.y + dy);
    Release();
    EXPECT_TRUE(ThePuzzle().IsSolved());
    EXPECT_TRUE(Controller().Celebrations().Running());
    // One burst at a time: each waits for the one before to let the lock go.
    Wait(100);
    EXPECT_LT(Controller().Celebrations().Remaining(), Celebration::kBursts);
    // The bursts run on their own thread in real time.
    for (int round = 0; round < 5000 && Controller().Celebrations().Running(); ++round) {
        Wait(50);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(Controller().Celebrations().Running());
}

TEST_F(TableWindowTest, TheSolvedPicturesLinkTakesThePointerBeforeThePieces) {
    PuzzleRecipe recipe = Recipe(SmoothJpeg(300, 200), 2, 3);
    // The text after the mark is x, y, width and height, counted from the corner of the assembled
    // picture.
    recipe.link = std::string("example.org") + kLinkRectMark + "10,10,60,40";
    OpenGame(WritePuzzle(recipe));
    EXPECT_FALSE(table_->Link().Active());
    // Solves the puzzle through hint moves; the limit of 20 stops the loop if they make no
    // progress, and the assertion after it reports that.
    for (int i = 0; i < 20 && !ThePuzzle().IsSolved(); ++i)
        Controller().HintMove();
    ASSERT_TRUE(ThePuzzle().IsSolved());
    SolvedLink& link = table_->Link();
    ASSERT_TRUE(link.Active());
    const Rect picture = AssembledPictureRect(ThePuzzle());
    EXPECT_EQ(link.Area(), MakeRect(picture.x + 10, picture.y + 10, 60, 40));
    const Point inside = P(link.Area().x + 30, link.Area().y + 20);
    MoveTo(inside.x, inside.y);
    EXPECT_NE(screen_->CursorShape(), app_->Cursor(Application::kArrowCursor));
    // The link lies over joined pieces, so without its precedence this press would start a drag.
    Press();
    EXPECT_FALSE(table_->Interaction().Dragging());
    MoveTo(inside.x + 100, inside.y);  // let go outside: nothing opens
    Release();
    EXPECT_FALSE(table_->Interaction().Dragging());
}

}  // namespace
