// A fixture for the piece rules: a puzzle cut without atlases, its pieces' geometry
// turned as the preparation of the cells would turn it, and a table that records what
// the rules ask of it and turns pieces by their geometry alone.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/status_codes.h"
#include "play/cell_geometry.h"
#include "play/piece_renderer.h"
#include "puzzle/bevel_mode.h"
#include "puzzle/cut_random.h"
#include "puzzle/group_list.h"
#include "puzzle/join_geometry.h"
#include "puzzle/make_piezas.h"
#include "puzzle/piece_moves.h"
#include "puzzle/play_table.h"
#include "puzzle/puzzle.h"
#include "puzzle/score_keeper.h"

using namespace pw::play;

namespace rules_test {

// Narrows both values to the 16-bit coordinates of Point, so a coordinate must lie within -32768
// to 32767 to arrive unchanged.
inline Point P(int x, int y) {
    return Point{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

// Draws nothing: a call is answered from a public field, recorded in a list or counter, or
// ignored. A test sets the fields before it calls the rules and reads the records afterwards. The
// records pile up for the life of the fixture, since Cut resets turnsDrawn alone, so a test that
// cuts twice has to clear or allow for the others.
class FakeTable : public PlayTable {
  public:
    int ClientWidth() const override { return width; }
    int ClientHeight() const override { return height; }
    Point BoardOrigin() const override { return board; }
    // A set bit leaves an area out: flags 0 adds both, 1 adds the board alone, 2 the preview alone
    // and 3 neither. The areas are appended, so what the caller already has in the list stays.
    void ExcludedAreas(std::vector<Rect>& areas, int flags) const override {
        if ((flags & 1) == 0) areas.push_back(previewArea);
        if ((flags & 2) == 0) areas.push_back(boardArea);
    }

    void InvalidatePiece(const SPuz& piece) override { invalidatedPieces.push_back(piece.index); }
    void InvalidateArea(const Rect& area) override { invalidatedAreas.push_back(area); }
    // Stays false even after RepaintAll has been counted, so the rules go on reporting single
    // pieces and areas here.
    bool FullRepaintPending() const override { return false; }
    void UpdateNow() override { ++updates; }
    void RepaintAll() override { ++fullRepaints; }
    void RecountBoard(SPuz&) override {}

    bool HasDragSprite() const override { return sprite; }
    void MoveDragSprite(const SPuz&) override { ++spriteMoves; }
    void BeginGlide(SPuz& piece, Point to) override {
        glides.push_back(piece.index);
        glideTargets.push_back(to);
    }
    void EndGlide(SPuz&) override {}

    // The failure is checked first, so a refused turn leaves both the geometry and turnsDrawn as
    // they were. Otherwise the scratch side is worked out from the cell as it lies before the
    // turn, and no pixels are touched.
    Status TurnPiece(SPuz& piece, int turns, const Point* pivot) override {
        if (failTurns) return Status(kStatusNoMemory);
        const int side = PieceRenderer::ScratchSide(piece.cell.width, piece.cell.height, false);
        TurnPieceGeometry(piece, turns, side, pivot);
        ++turnsDrawn;
        return StatusOk;
    }
    void AnimateTurn(const Rect&, Point, int) override { ++turnFrames; }
    void RedrawJoinedBevel(SPuz& piece, int side) override {
        // Packs piece and side into one number: side 2 of piece 5 is stored as 22, and 22 / 4 and
        // 22 % 4 give them back. This needs sides from 0 to 3.
        bevelsRedrawn.push_back(piece.index * 4 + side);
    }

    void BeginScatterDrawing() override { ++scatterDrawings; }
    void DrawPieceNow(const SPuz& piece) override { drawnNow.push_back(piece.index); }
    void EndScatterDrawing() override {}

    // Succeeds at once whatever the waiting time, and nested calls add up. A lockDepth of 0 after
    // an operation shows that its calls to Take and Release balance.
    bool Take(win::DWORD) override {
        ++lockDepth;
        return true;
    }
    void Release() override { --lockDepth; }
    void ArmBusyCursor(int) override {}
    void RefreshCursor() override { ++cursorRefreshes; }

    int width = 1024;
    int height = 768;
    Point board{600, 400};
    // Ends flush with the right edge of the default table, 824 + 200 = 1024. A test that changes
    // width has to move this area itself.
    Rect previewArea = MakeRect(824, 0, 200, 150);
    // Shares its corner with board, but the two are separate fields, so a test that moves the
    // board changes both.
    Rect boardArea = MakeRect(600, 400, 202, 152);
    bool sprite = false;
    bool failTurns = false;

    std::vector<int> invalidatedPieces;
    std::vector<Rect> invalidatedAreas;
    std::vector<int> glides;
    std::vector<Point> glideTargets;
    std::vector<int> bevelsRedrawn;
    std::vector<int> drawnNow;
    int updates = 0;
    int fullRepaints = 0;
    int spriteMoves = 0;
    int turnsDrawn = 0;
    int turnFrames = 0;
    int scatterDrawings = 0;
    int lockDepth = 0;
    int cursorRefreshes = 0;
};

// Counts the notifications and drops their argument, so a test sees how often the puzzle was
// reported solved but not with which flag.
struct CountingSolved : SolvedListener {
    void PuzzleSolved(bool) override { ++calls; }
    int calls = 0;
};

// A clock the test moves by hand.
struct FakeClock {
    std::uint32_t now = 5000;
    // The returned function captures this object's address, so it sees later changes to now, and
    // the clock must stay in place for as long as the function is used.
    TickClock Function() {
        return [this] { return now; };
    }
};

// Rows and columns have to be given, the rest have defaults. The picture size follows from them: 6
// rows and 8 columns of 40 pixels make a picture 320 wide and 240 high.
struct RulesRecipe {
    int rows;
    int columns;
    int pieceSide = 40;
    std::uint32_t options = kOptionPreviewFrame;
    std::uint32_t seed = 77;
};

// A test first calls Cut or CutUnturned, then lays the pieces out with Place, Spread or Assemble,
// and then plays through moves_. Cutting again refills the same puzzle_ object, so moves_ stays
// usable from one cut to the next.
class RulesFixture : public ::testing::Test {
  protected:
    void SetUp() override { SetBevelMode(BevelMode::kDirect); }

    // Cuts the puzzle and turns every piece's geometry to its rotation.
    void Cut(const RulesRecipe& recipe) {
        // Assigning a fresh puzzle drops the pieces, joins and stacking order of an earlier cut.
        puzzle_ = Puzzle{};
        puzzle_.pictureWidth = recipe.pieceSide * recipe.columns;
        puzzle_.pictureHeight = recipe.pieceSide * recipe.rows;
        puzzle_.gridRows[0] = recipe.rows;
        puzzle_.gridColumns[0] = recipe.columns;
        puzzle_.options = recipe.options;
        puzzle_.seed = recipe.seed;
        SeedRandom(recipe.seed);
        Status status = CutGeometry(puzzle_);
        ASSERT_TRUE(status.Ok());
        for (SPuz& piece : puzzle_.pieces) {
            // The cut stores the wanted rotation while the geometry still lies unturned. Rotation
            // goes back to 0 first because the turns are counted on from it: a piece with 3 is set
            // to 0, turned 3 times and ends at 3, where 3 + 3 would end at 2.
            const int turns = piece.rotation;
            piece.rotation = 0;
            ASSERT_TRUE(table_.TurnPiece(piece, turns, nullptr).Ok());
        }
        // The turns made while cutting are not the test's own, so the count starts over.
        table_.turnsDrawn = 0;
        StartScore();
    }

    // Cuts with every piece unturned.
    void CutUnturned(int rows, int columns) {
        // The option is needed during the cut alone, to keep the pieces unturned. It is cleared
        // again so that the test can turn them, and the score is restarted because Cut started it
        // with the option still set.
        Cut(RulesRecipe{rows, columns, 40, kOptionPreviewFrame | kOptionNoRotable});
        puzzle_.options &= ~kOptionNoRotable;
        StartScore();
    }

    void StartScore() {
        score_.Reset();
        score_.Start(puzzle_);
    }

    SPuz& Piece(int index) { return puzzle_.pieces[index]; }

    void Place(int index, int x, int y) { Piece(index).SetBodyTablePosition(x, y); }

    // Lays every piece (all unturned) where it lies in the assembled picture.
    void Assemble(int x, int y) {
        // With Assemble(300, 200) a piece whose picture origin is (40, 0) gets its body at (340,
        // 200).
        for (SPuz& piece : puzzle_.pieces)
            piece.SetBodyTablePosition(x + piece.pictureOrigin.x, y + piece.pictureOrigin.y);
    }

    // Spreads the pieces apart on a coarse grid so that none is near another.
    void Spread() {
        const int columns = puzzle_.gridColumns[0];
        for (SPuz& piece : puzzle_.pieces) {
            // With 3 columns, piece 4 goes to column 1 and row 1, that is (110, 110). The step of
            // 100 leaves 60 pixels between bodies of 40, so larger pieces need a larger step.
            piece.SetBodyTablePosition(10 + (piece.index % columns) * 100,
                                       10 + (piece.index / columns) * 100);
        }
    }

    // Sets the joins on the puzzle itself, past moves_. Lay the pieces out first if
    // JoinedSidesAbut is to hold afterwards.
    void JoinAll(std::initializer_list<std::pair<int, int>> pieceSides) {
        for (const auto& [index, side] : pieceSides)
            puzzle_.SetJoined(Piece(index), side);
    }

    // Every joined side's bodies abut exactly.
    ::testing::AssertionResult JoinedSidesAbut() const {
        for (const SPuz& piece : puzzle_.pieces) {
            for (int side = 0; side < kSideCount; ++side) {
                // A side on the rim of the picture has no neighbour, so unjoined sides are left
                // before the pointer below is followed.
                if (!piece.IsJoined(side)) continue;
                const SPuz& other = *puzzle_.Neighbour(piece, side);
                // The side belongs to the piece as it was cut, while the gap is measured on the
                // table, so the side is first translated into the direction it faces after the
                // turns.
                const Point gap = JoinGap(piece, other, piece.DirectionOfSide(side));
                if (gap.x != 0 || gap.y != 0 || other.rotation != piece.rotation) {
                    return ::testing::AssertionFailure()
                           << "piece " << piece.index << " side " << side << " gap " << gap.x << ","
                           << gap.y;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The stacking order holds every piece once and agrees with the pieces.
    ::testing::AssertionResult StackingConsistent() const {
        std::vector<int> seen(puzzle_.pieces.size(), 0);
        if (puzzle_.stackingOrder.size() != puzzle_.pieces.size()) {
            return ::testing::AssertionFailure() << "order has " << puzzle_.stackingOrder.size();
        }
        for (std::size_t position = 0; position < puzzle_.stackingOrder.size(); ++position) {
            const int index = puzzle_.stackingOrder[position];
            // The range test comes first because it guards the access to seen. The increment marks
            // the piece and finds a repeat in one step, and with equal sizes and no repeats no
            // piece can be missing.
            if (index < 0 || index >= puzzle_.PieceCount() || seen[index]++ != 0) {
                return ::testing::AssertionFailure() << "bad entry " << index;
            }
            // The order and the pieces must mirror each other: if stackingOrder[5] is 2, piece 2
            // must carry stackingPosition 5.
            if (puzzle_.pieces[index].stackingPosition != static_cast<int>(position)) {
                return ::testing::AssertionFailure() << "piece " << index << " disagrees";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Returns copies in index order, so a result taken before a move can be compared with one
    // taken after it.
    std::vector<Point> Positions() const {
        std::vector<Point> positions;
        for (const SPuz& piece : puzzle_.pieces)
            positions.push_back(piece.bodyTablePosition);
        return positions;
    }

    // Members are built in this order: score_ needs clock_, and moves_ needs the puzzle, the table
    // and the score. Keep them in this sequence.
    FakeClock clock_;
    Puzzle puzzle_;
    FakeTable table_;
    ScoreKeeper score_{clock_.Function()};
    PieceMoves moves_{puzzle_, table_, &score_, nullptr};
};

}  // namespace rules_test
