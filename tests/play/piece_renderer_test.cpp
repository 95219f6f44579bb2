/*
 * Compares the pixels of piece cells and of pieces drawn on a table with the colours expected from
 * the picture at each rotation. The fixture cuts a puzzle and prepares the cells, the renderer
 * turns or draws pieces, and the helpers then read the surfaces back. Turning has two sources, the
 * picture or, when the canvas has none, the pixels already in the cell, and tests cover both. The
 * rendering tests run in two modes, while the two geometry tests check plain arithmetic once.
 * Turns accumulate on a piece, so expectations follow its current rotation.
 */
#include "play/piece_renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "play/cell_geometry.h"
#include "puzzle/shade_pixel.h"
#include "render_fixture.h"

using namespace pw::play;

namespace {

using play_test::CutRecipe;
using play_test::ModeName;
using play_test::RenderFixture;

constexpr win::COLORREF kTable = win::RGB(0, 0, 255);  // no picture colour is this
constexpr CutRecipe kSmallCut{96, 72, 3, 4, 5};

// Everything a turn changes: the geometry and the pixels of both cells.
struct CellState {
    // Table position and flags are not part of the state, so a comparison says nothing about them.
    Rect cell;
    Rect body;
    Rect tabs[kSideCount];
    Point anchors[kSideCount];
    std::uint8_t rotation;
    std::vector<win::COLORREF> image;
    std::vector<win::COLORREF> mask;

    // Compares every member, including the lengths and contents of both pixel lists, so one
    // differing pixel is enough to fail.
    bool operator==(const CellState&) const = default;
};

class PieceRendererTest : public RenderFixture {
  protected:
    CellState StateOf(const SPuz& piece) {
        // The values follow the order of the members; tabs, anchors and pixels start empty and are
        // filled below.
        CellState state{piece.cell, piece.body, {}, {}, piece.rotation, {}, {}};
        for (int s = 0; s < kSideCount; ++s) {
            state.tabs[s] = piece.sides[s].tab;
            state.anchors[s] = piece.sides[s].anchor;
        }
        for (int y = 0; y < piece.cell.height; ++y) {
            for (int x = 0; x < piece.cell.width; ++x) {
                // ImageAt takes coordinates inside the cell, while the mask is read from its atlas
                // and needs the cell's corner added. Both atlases use the same rectangle for a
                // piece.
                state.image.push_back(ImageAt(piece, x, y));
                state.mask.push_back(
                    ColourAt(*canvas_.maskAtlas, piece.cell.x + x, piece.cell.y + y));
            }
        }
        return state;
    }

    // Inside the shape the image cell shows the picture as the piece lies turned,
    // outside it is black; answers the number of opaque pixels.
    int ExpectCellShowsPicture(const SPuz& piece) {
        // Tabs on the left or top push the body inwards, so cell coordinates must be reduced by
        // this offset before the picture is asked for a colour.
        const int bodyX = piece.body.x - piece.cell.x;
        const int bodyY = piece.body.y - piece.cell.y;
        int opaque = 0;
        int wrong = 0;
        for (int y = 0; y < piece.cell.height; ++y) {
            for (int x = 0; x < piece.cell.width; ++x) {
                const win::COLORREF want =
                    Opaque(piece, x, y) ? ExpectedColour(piece, x - bodyX, y - bodyY) : 0;
                if (Opaque(piece, x, y)) ++opaque;
                // Every wrong pixel is counted, but only the first three are reported one by one,
                // so a shifted cell does not flood the log.
                if (ImageAt(piece, x, y) != want && ++wrong <= 3) {
                    ADD_FAILURE() << "piece " << piece.index << " rotation " << int(piece.rotation)
                                  << " at " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        // With an empty mask an entirely black cell would pass the loop above; the middle of the
        // body must therefore be opaque.
        EXPECT_TRUE(Opaque(piece, bodyX + piece.body.width / 2, bodyY + piece.body.height / 2));
        return opaque;
    }

    // Draws the piece on a fresh table and checks every pixel around it.
    void ExpectDrawnOnTable(const SPuz& piece, bool throughTarget) {
        std::unique_ptr<BmpBuf> table = Surface(200, 160);
        Fill(*table, kTable);
        // No bevel is given, so the picture's colours are expected unshaded.
        PieceRenderer renderer(canvas_, nullptr);
        // The target is optional: the same result is required whether the renderer gets only the
        // context or the surface as well.
        renderer.DrawPiece(piece, *table->Context(), throughTarget ? table.get() : nullptr);
        const Rect& t = piece.cellTableRect;
        int wrong = 0;
        // The two extra pixels on each side catch drawing that spills out of the cell. There, and
        // in the transparent parts of the cell, the table colour must survive.
        for (int y = t.y - 2; y < t.y + t.height + 2; ++y) {
            for (int x = t.x - 2; x < t.x + t.width + 2; ++x) {
                const int cx = x - t.x;
                const int cy = y - t.y;
                const bool inCell = cx >= 0 && cy >= 0 && cx < t.width && cy < t.height;
                const win::COLORREF want =
                    inCell && Opaque(piece, cx, cy)
                        ? ExpectedColour(piece, x - piece.bodyTablePosition.x,
                                         y - piece.bodyTablePosition.y)
                        : kTable;
                if (ColourAt(*table, x, y) != want && ++wrong <= 3) {
                    ADD_FAILURE() << "rotation " << int(piece.rotation) << " at " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
};

TEST_P(PieceRendererTest, PreparedCellsShowThePictureInsideTheShapeAndBlackOutside) {
    Cut(kSmallCut);
    bool turned = false;
    for (const SPuz& piece : puzzle_.pieces) {
        ExpectCellShowsPicture(piece);
        turned = turned || piece.rotation != 0;
    }
    // If no piece were turned, the loop would have checked upright cells only.
    EXPECT_TRUE(turned) << "the seed should turn some pieces";
}

TEST_P(PieceRendererTest, EveryQuarterTurnKeepsShapeAreaAndPicture) {
    Cut(kSmallCut);
    PieceRenderer renderer(canvas_, nullptr);
    for (SPuz& piece : puzzle_.pieces) {
        // The number of opaque pixels before turning; a turn may move them but must neither lose
        // nor add one.
        const int area = ExpectCellShowsPicture(piece);
        for (int turn = 0; turn < 4; ++turn) {
            // Remembered before the turn, because a quarter turn swaps the cell's width and
            // height.
            const int w = piece.cell.width;
            const int h = piece.cell.height;
            const int before = piece.rotation;
            ASSERT_TRUE(renderer.RotatePiece(piece, 1).Ok());
            // The rotation wraps, so a piece at 3 goes to 0.
            EXPECT_EQ(piece.rotation, (before + 1) % 4);
            EXPECT_EQ(piece.cell.width, h);
            EXPECT_EQ(piece.cell.height, w);
            EXPECT_EQ(ExpectCellShowsPicture(piece), area);
        }
    }
}

// Turns applied one after another to the same piece; each sequence in the table below adds up to
// four quarters.
struct TurnSequence {
    const char* name;
    std::vector<int> turns;
};

const TurnSequence kFullTurns[] = {
    {"four quarters", {1, 1, 1, 1}},
    {"two halves", {2, 2}},
    {"three and one", {3, 1}},
    {"one and three", {1, 3}},
};

TEST_P(PieceRendererTest, FullTurnsRestoreTheCellWithAndWithoutThePicture) {
    for (bool withPicture : {true, false}) {
        Cut(kSmallCut);
        // With no picture the renderer must turn the pixels already in the cell, so an error in
        // one turn would carry over into the next.
        if (!withPicture) canvas_.picture = nullptr;
        PieceRenderer renderer(canvas_, nullptr);
        for (const TurnSequence& sequence : kFullTurns) {
            for (SPuz& piece : puzzle_.pieces) {
                const CellState before = StateOf(piece);
                for (int turns : sequence.turns)
                    ASSERT_TRUE(renderer.RotatePiece(piece, turns).Ok());
                // Equality includes geometry and mask, so a cell that shows the right picture but
                // has drifted by a pixel still fails.
                EXPECT_TRUE(StateOf(piece) == before)
                    << sequence.name << (withPicture ? " from the picture" : " from the cell")
                    << ", piece " << piece.index;
            }
        }
    }
}

TEST_P(PieceRendererTest, TurningFromTheCellAloneKeepsThePicture) {
    Cut(kSmallCut);
    canvas_.picture = nullptr;
    PieceRenderer renderer(canvas_, nullptr);
    for (SPuz& piece : puzzle_.pieces) {
        // The turns add up: a piece that starts at rotation 0 is checked at 1, then 3, then 2, the
        // last after six quarters in all.
        for (int turns : {1, 2, 3}) {
            ASSERT_TRUE(renderer.RotatePiece(piece, turns).Ok());
            ExpectCellShowsPicture(piece);
        }
    }
}

TEST_P(PieceRendererTest, LongThinCellTurnsInASquareOfItsLongerSide) {
    // A single piece has no neighbours and so no tabs: all 120 * 24 pixels are opaque at every
    // rotation.
    Cut({120, 24, 1, 1, 3});
    SPuz& piece = puzzle_.pieces[0];
    for (bool withPicture : {true, false}) {
        canvas_.picture = withPicture ? picture_.get() : nullptr;
        PieceRenderer renderer(canvas_, nullptr);
        for (int turn = 0; turn < 4; ++turn) {
            // Read before the turn. At an odd rotation the cell stands 24 wide, so the coming
            // quarter turn makes it 120 wide, and the other way round.
            const bool across = piece.rotation % 2 != 0;
            ASSERT_TRUE(renderer.RotatePiece(piece, 1).Ok());
            EXPECT_EQ(piece.cell.width, across ? 120 : 24);
            EXPECT_EQ(ExpectCellShowsPicture(piece), 120 * 24);
        }
    }
}

TEST_P(PieceRendererTest, PieceDrawnAtEachRotationShowsItsTurnedCell) {
    Cut(kSmallCut);
    PieceRenderer renderer(canvas_, nullptr);
    for (SPuz& piece : puzzle_.pieces) {
        // Far enough from the table's edges to leave room for the cell and the margin that is
        // checked around it.
        piece.SetBodyTablePosition(60, 50);
        for (int turn = 0; turn < 4; ++turn) {
            ExpectDrawnOnTable(piece, false);
            // Drawing straight into the surface is tried in the direct mode only.
            if (Direct()) ExpectDrawnOnTable(piece, true);
            ASSERT_TRUE(renderer.RotatePiece(piece, 1).Ok());
        }
    }
}

TEST_P(PieceRendererTest, TurnAboutAPivotKeepsThePictureUnderIt) {
    Cut(kSmallCut);
    PieceRenderer renderer(canvas_, nullptr);
    for (SPuz& piece : puzzle_.pieces) {
        piece.SetBodyTablePosition(60, 50);
        // The pivot lies a third across and a quarter down, away from the middle, so a turn that
        // ignored it and used the middle would move the picture under it.
        const Point pivot{static_cast<std::int16_t>(60 + piece.body.width / 3),
                          static_cast<std::int16_t>(50 + piece.body.height / 4)};
        // The colour is taken before the first turn and must hold for all three, since the pivot
        // is a fixed point of the table.
        const win::COLORREF under = ExpectedColour(piece, pivot.x - piece.bodyTablePosition.x,
                                                   pivot.y - piece.bodyTablePosition.y);
        for (int turns : {1, 2, 3}) {
            ASSERT_TRUE(renderer.RotatePiece(piece, turns, &pivot).Ok());
            const Rect& t = piece.cellTableRect;
            ASSERT_TRUE(t.Contains(pivot.x, pivot.y));
            // The pivot is a table position, so the cell's corner on the table is subtracted to
            // find the pixel in the turned cell.
            EXPECT_EQ(ImageAt(piece, pivot.x - t.x, pivot.y - t.y), under)
                << "piece " << piece.index << " turned by " << turns;
            // Cell and body must move together: their distance on the table equals their distance
            // in the atlas.
            EXPECT_EQ(t.x - piece.bodyTablePosition.x, piece.cell.x - piece.body.x);
        }
    }
}

TEST_P(PieceRendererTest, OnlyTheMarkerPieceOfAPinnedGroupCarriesTheBar) {
    Cut(kSmallCut);
    PieceRenderer renderer(canvas_, nullptr);
    SPuz& piece = puzzle_.pieces[4];
    piece.SetBodyTablePosition(60, 50);
    const Rect bar = MarkerBarRect(piece);
    // The bar straddles the middle column and lies just above the middle row. A 30 x 20 body at
    // (60, 50) would have it over columns 73 to 76 and rows 58 to 59.
    EXPECT_EQ(bar, MakeRect(60 + piece.body.width / 2 - 2, 50 + piece.body.height / 2 - 2, 4, 2));
    const struct {
        std::uint32_t flags;
        bool bar;
    } kCases[] = {{0, false},
                  {kPiecePinned, false},
                  {kPieceMarker, false},
                  {kPiecePinned | kPieceMarker, true}};
    for (const auto& c : kCases) {
        // The flags are replaced and not added to, so nothing carries over from the previous case.
        // Neither flag draws the bar without the other.
        piece.flags = c.flags;
        std::unique_ptr<BmpBuf> table = Surface(200, 160);
        Fill(*table, kTable);
        renderer.DrawPiece(piece, *table->Context(), nullptr);
        // Right and Bottom are the last column and row inside the rectangle, hence the inclusive
        // limits.
        for (int y = bar.y; y <= bar.Bottom(); ++y) {
            for (int x = bar.x; x <= bar.Right(); ++x) {
                const win::COLORREF drawn = ColourAt(*table, x, y);
                if (c.bar) {
                    EXPECT_EQ(drawn, 0u) << "flags " << c.flags;
                } else {
                    EXPECT_NE(drawn, 0u) << "flags " << c.flags;
                }
            }
        }
        // The bar is exactly 4 x 2.
        EXPECT_NE(ColourAt(*table, bar.x - 1, bar.y), 0u);
        EXPECT_NE(ColourAt(*table, bar.x, bar.y + 2), 0u);
    }
}

// The bevel's light on the body's corners: 192 on the top left, 64 on the others.
TEST_P(PieceRendererTest, CellsCarryTheBevelAfterPreparationAndEveryTurn) {
    Cut(kSmallCut, true);
    // Without the picture the bevel can only be drawn in greys.
    bool greys = false;
    // greys is captured by reference, so setting it later changes what the same check expects.
    auto expectCorners = [this, &greys](const SPuz& piece, const char* when) {
        const int bx = piece.body.x - piece.cell.x;
        const int by = piece.body.y - piece.cell.y;
        const int w = piece.body.width;
        const int h = piece.body.height;
        // The corners are those of the body as it lies now. The light does not turn with the
        // piece, so a turned cell needs its bevel drawn anew and not merely carried along.
        const struct {
            int dx, dy, light;
        } kCorners[] = {{0, 0, 192}, {w - 1, 0, 64}, {0, h - 1, 64}, {w - 1, h - 1, 64}};
        for (const auto& c : kCorners) {
            // In greys a light of 192 gives the middle grey and 64 gives black, whatever the
            // picture shows there.
            const win::COLORREF grey = c.light >= 128 ? win::RGB(128, 128, 128) : 0;
            EXPECT_EQ(ImageAt(piece, bx + c.dx, by + c.dy),
                      greys ? grey : ShadePixel(ExpectedColour(piece, c.dx, c.dy), c.light))
                << when << ", piece " << piece.index << " corner " << c.dx << "," << c.dy;
        }
    };
    for (const SPuz& piece : puzzle_.pieces) {
        expectCorners(piece, "prepared");
        EXPECT_NE(piece.flags & kPieceBevelRedraw, 0u);
    }
    // Unlike the renderers in the other tests, this one gets the bevel and has to apply it after
    // turning.
    PieceRenderer fromPicture(canvas_, bevel_.get());
    for (SPuz& piece : puzzle_.pieces) {
        ASSERT_TRUE(fromPicture.RotatePiece(piece, 1).Ok());
        expectCorners(piece, "turned from the picture");
    }
    canvas_.picture = nullptr;
    greys = true;
    PieceRenderer fromCell(canvas_, bevel_.get());
    for (SPuz& piece : puzzle_.pieces) {
        // Three more quarters after the one above bring the piece back to its prepared rotation,
        // but now with grey corners.
        ASSERT_TRUE(fromCell.RotatePiece(piece, 3).Ok());
        expectCorners(piece, "turned from the cell");
    }
}

TEST(PieceRendererGeometry, ScratchSquareAndTurnedStart) {
    // The square takes the longer side, rounded up to a multiple of 4, or of 16 when the last
    // argument is true: 33 becomes 36 or 48, and 32 stays as it is.
    EXPECT_EQ(PieceRenderer::ScratchSide(30, 17, false), 32);
    EXPECT_EQ(PieceRenderer::ScratchSide(32, 17, false), 32);
    EXPECT_EQ(PieceRenderer::ScratchSide(5, 33, false), 36);
    EXPECT_EQ(PieceRenderer::ScratchSide(5, 33, true), 48);
    // A 30 x 20 cell in a square of side 40 lies against the top left corner, then top right,
    // bottom right and bottom left as the turns go from 0 to 3. The start is therefore 40 - 30 =
    // 10 across and 40 - 20 = 20 down where it touches the right or bottom edge.
    EXPECT_EQ(PieceRenderer::TurnedStart(0, 40, 30, 20), (Point{0, 0}));
    EXPECT_EQ(PieceRenderer::TurnedStart(1, 40, 30, 20), (Point{10, 0}));
    EXPECT_EQ(PieceRenderer::TurnedStart(2, 40, 30, 20), (Point{10, 20}));
    EXPECT_EQ(PieceRenderer::TurnedStart(3, 40, 30, 20), (Point{0, 20}));
}

TEST(PieceRendererGeometry, QuarterTurnMovesSidesToTheNextDirection) {
    // A 10 x 6 body with a knob on its left side, in a cell at (100, 200).
    SPuz piece;
    piece.cell = MakeRect(100, 200, 14, 6);
    piece.body = MakeRect(104, 200, 10, 6);
    piece.sides[kSideLeft].tab = MakeRect(100, 201, 6, 4);
    piece.sides[kSideLeft].anchor = Point{104, 203};
    // Relative to the cell, a rectangle at (x, y) of size w x h goes to (6 - y - h, x), 6 being
    // the old cell height. The tab at (0, 1), 6 x 4, so lands at (1, 0) as 4 x 6. The anchor turns
    // like a single pixel: (4, 3) goes to (6 - 3 - 1, 4) = (2, 4).
    TurnCellGeometry(piece, 1, 16);
    // Turned clockwise the knob points up; the cell keeps its corner.
    EXPECT_EQ(piece.cell, MakeRect(100, 200, 6, 14));
    EXPECT_EQ(piece.body, MakeRect(100, 204, 6, 10));
    // The entry is still kSideLeft: sides keep their index in the piece when turned, and only
    // their rectangles move.
    EXPECT_EQ(piece.sides[kSideLeft].tab, MakeRect(101, 200, 4, 6));
    EXPECT_EQ(piece.sides[kSideLeft].anchor, (Point{102, 204}));
}

// Bool() runs every TEST_P above once with false and once with true; the plain TEST cases are not
// affected.
INSTANTIATE_TEST_SUITE_P(Modes, PieceRendererTest, ::testing::Bool(), ModeName);

}  // namespace
