/*
 * Checks the sprites made for a dragged piece or group by reading back real screen pixels. The
 * fixture cuts a puzzle, turns its pieces upright and lays them at their places in the assembled
 * picture, so the expected colour of an opaque pixel follows from its table position alone. A
 * small table window paints the background without the pieces flagged as dragged, and the sprite
 * is then drawn over it on the screen. Expected pixels come from the pieces' own opacity; pixels
 * the shadow may touch are left out of the comparison. The parameterised tests run in both modes
 * of the fixture.
 */
#include "play/piece_sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/drawable_window.h"
#include "platform/user/painting.h"
#include "play/shadow_for.h"
#include "render_fixture.h"

using namespace pw::play;

namespace {

using play_test::CutRecipe;
using play_test::ModeName;
using play_test::PictureColour;
using play_test::RenderFixture;

constexpr int kWindowX = 10;
constexpr int kWindowY = 20;
constexpr int kWindowW = 280;
constexpr int kWindowH = 210;
constexpr win::COLORREF kTable = win::RGB(0, 0, 255);
// Where the assembled picture lies on the table.
constexpr int kPictureX = 40;
constexpr int kPictureY = 30;

// The table: a plain colour and every piece that is not being dragged.
class TableWindow : public DrawableWindow {
  public:
    TableWindow(win::HWND hwnd, Puzzle& puzzle, PieceRenderer& renderer)
        : hwnd_(hwnd), puzzle_(puzzle), renderer_(renderer) {}
    win::HWND SystemWindow() const override { return hwnd_; }
    void MarkHasPalette() override {}
    bool HasPalette() const override { return false; }
    // Fills only the area in need of paint, then draws the pieces without the dragged-group flag.
    // That flag is what keeps a piece out of its own sprite's background, so it must be set before
    // the background is painted.
    void PaintInto(DC& dc, BmpBuf* surface) override {
        win::HBRUSH brush = win::CreateSolidBrush(kTable);
        win::FillRect(dc.Handle(), &dc.PaintRecord().rcPaint, brush);
        win::DeleteObject(brush);
        for (const SPuz& piece : puzzle_.pieces) {
            if ((piece.flags & kPieceInDraggedGroup) == 0) renderer_.DrawPiece(piece, dc, surface);
        }
    }
    bool PaletteRealize() override { return false; }
    void PaletteGone(Pal&) override {}

  private:
    win::HWND hwnd_;
    Puzzle& puzzle_;
    PieceRenderer& renderer_;
};

class PieceSpriteTest : public RenderFixture {
  protected:
    // The order matters: the renderer works on the cut canvas, the window refers to the renderer,
    // and the shadow is worked out from the cut puzzle and its atlas.
    void SetUp() override {
        RenderFixture::SetUp();
        Cut(CutRecipe{96, 72, 3, 4, 5});
        renderer_ = std::make_unique<PieceRenderer>(canvas_, nullptr);
        // Every piece upright at its place in the assembled picture.
        for (SPuz& piece : puzzle_.pieces) {
            // Adds the quarter turns missing to a full round: a piece at rotation 1 gets 3 more,
            // one at rotation 0 gets (4 - 0) % 4 = 0.
            ASSERT_TRUE(renderer_->RotatePiece(piece, (4 - piece.rotation) % 4).Ok());
            piece.SetBodyTablePosition(kPictureX + piece.pictureOrigin.x,
                                       kPictureY + piece.pictureOrigin.y);
        }
        hwnd_ = MakeWindow(kWindowX, kWindowY, kWindowW, kWindowH);
        window_ = std::make_unique<TableWindow>(hwnd_, puzzle_, *renderer_);
        source_ = SpriteSource{window_.get(), canvas_.imageAtlas, canvas_.maskAtlas,
                               ShadowFor(puzzle_, canvas_.imageAtlas)};
    }
    // The window holds a reference to the renderer, so it goes first, and both go before the base
    // fixture is torn down.
    void TearDown() override {
        window_.reset();
        renderer_.reset();
        RenderFixture::TearDown();
    }

    // Takes table coordinates and reads the whole screen's DC, so the window's origin is added:
    // table point (0, 0) is screen point (10, 20).
    win::COLORREF ScreenAt(int x, int y) {
        win::HDC screen = win::GetDC(nullptr);
        const win::COLORREF colour = graphics_test::PixelAt(screen, kWindowX + x, kWindowY + y);
        win::ReleaseDC(nullptr, screen);
        return colour;
    }

    bool OpaqueOnTable(const std::vector<int>& members, int x, int y) {
        for (int index : members) {
            const SPuz& piece = puzzle_.pieces[index];
            // The opacity test wants coordinates within the piece's cell, hence the subtraction;
            // the bounds check comes first so that it is asked only for points inside the cell.
            const Rect& t = piece.cellTableRect;
            if (t.Contains(x, y) && Opaque(piece, x - t.x, y - t.y)) return true;
        }
        return false;
    }

    // Within the shadow's reach of an opaque pixel (it lies right of and below).
    bool InShadow(const std::vector<int>& members, int x, int y) {
        // Both ends of the range count, so an offset of 5 probes 6 x 6 positions up and to the
        // left. The square may take in more pixels than the shadow darkens, which only means that
        // fewer are compared.
        const int reach = source_.shadow.offset;
        for (int dy = 0; dy <= reach; ++dy) {
            for (int dx = 0; dx <= reach; ++dx) {
                if (OpaqueOnTable(members, x - dx, y - dy)) return true;
            }
        }
        return false;
    }

    // The screen over the area (the window itself is never painted) shows the members' pictures
    // where they are opaque and the bare table wherever no shadow can fall.
    void ExpectScreenShowsExactly(const std::vector<int>& members, const Rect& area) {
        int wrong = 0;
        for (int y = area.y; y <= area.Bottom(); ++y) {
            for (int x = area.x; x <= area.Right(); ++x) {
                win::COLORREF want = kTable;
                if (OpaqueOnTable(members, x, y)) {
                    // Subtracting the picture's place turns a table point into a picture point:
                    // (45, 32) becomes (5, 2). This holds only while the members lie at their
                    // assembled places.
                    want = PictureColour(x - kPictureX, y - kPictureY);
                } else if (InShadow(members, x, y)) {
                    // A shadowed pixel has no simple expected colour, so it is neither right nor
                    // wrong here.
                    continue;
                }
                // Every mismatch is counted, but only the first three are printed, so a badly
                // wrong sprite doesn't flood the log.
                if (ScreenAt(x, y) != want && ++wrong <= 3)
                    ADD_FAILURE() << "at " << x << "," << y << " got " << std::hex << ScreenAt(x, y)
                                  << " want " << want;
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    // Only the named pieces carry the dragged-group flag.
    void ExpectDragged(const std::vector<int>& members) {
        // Checks both directions: a member without the flag fails, and so does any other piece
        // that carries it.
        for (const SPuz& piece : puzzle_.pieces) {
            const bool member =
                std::find(members.begin(), members.end(), piece.index) != members.end();
            EXPECT_EQ((piece.flags & kPieceInDraggedGroup) != 0, member) << "piece " << piece.index;
        }
    }

    // Nothing on the table but the other pieces: none of these is drawn there.
    void HideOthers(const std::vector<int>& members) {
        for (SPuz& piece : puzzle_.pieces) {
            // Far outside the 280 x 210 window. Left in place, the neighbours would show up where
            // the pixel check expects the bare table.
            if (std::find(members.begin(), members.end(), piece.index) == members.end())
                piece.SetBodyTablePosition(-500, -500);
        }
    }

    // Only the far edges move, because the shadow falls right and below; the top left corner stays
    // that of the piece. The sums are done in int and cast back to the rectangle's 16-bit fields.
    Rect Grown(Rect r, int by) {
        r.width = static_cast<std::int16_t>(r.width + by);
        r.height = static_cast<std::int16_t>(r.height + by);
        return r;
    }

    std::unique_ptr<PieceRenderer> renderer_;
    win::HWND hwnd_ = nullptr;
    std::unique_ptr<TableWindow> window_;
    SpriteSource source_;
};

TEST_P(PieceSpriteTest, PieceSpriteCoversExactlyItsPiece) {
    const std::vector<int> members{5};
    HideOthers(members);
    SPuz& piece = puzzle_.pieces[5];
    // Set beforehand so that the check further down can see that making the sprite clears it.
    piece.flags |= kPieceMovedInDrag;
    std::unique_ptr<DragSprite> sprite;
    ASSERT_TRUE(MakePieceSprite(source_, piece, sprite).Ok());
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->IsHidden());
    EXPECT_EQ(sprite->SpriteRect(), Grown(piece.cellTableRect, source_.shadow.offset));
    EXPECT_EQ(piece.flags & kPieceMovedInDrag, 0u);
    ExpectDragged(members);
    // The background was painted without the piece.
    const int cx = piece.body.x - piece.cell.x + piece.body.width / 2;
    const int cy = piece.body.y - piece.cell.y + piece.body.height / 2;
    // The middle of the body, in cell coordinates, would show the piece's picture had the
    // background included it.
    EXPECT_EQ(ColourAt(*sprite->Background(), cx, cy), kTable);
    ExpectScreenShowsExactly(members, sprite->SpriteRect());
}

TEST_P(PieceSpriteTest, GroupSpriteCoversExactlyItsMembers) {
    const std::vector<int> members{0, 1, 4, 5};
    HideOthers(members);
    // Starts from a member's real rectangle rather than an empty one, so the union holds nothing
    // but the members' cells.
    Rect bounding = puzzle_.pieces[0].cellTableRect;
    for (int index : members)
        bounding.Union(puzzle_.pieces[index].cellTableRect);
    std::unique_ptr<DragSprite> sprite = MakeGroupSprite(source_, puzzle_, members, bounding);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->IsHidden());
    EXPECT_EQ(sprite->SpriteRect(), Grown(bounding, source_.shadow.offset));
    ExpectDragged(members);
    ExpectScreenShowsExactly(members, sprite->SpriteRect());
}

TEST_P(PieceSpriteTest, MovedGroupSpriteLeavesTheBareTableBehind) {
    const std::vector<int> members{0, 1};
    HideOthers(members);
    Rect bounding = puzzle_.pieces[0].cellTableRect;
    bounding.Union(puzzle_.pieces[1].cellTableRect);
    std::unique_ptr<DragSprite> sprite = MakeGroupSprite(source_, puzzle_, members, bounding);
    ASSERT_NE(sprite, nullptr);
    const Rect before = sprite->SpriteRect();
    // The shift has to clear the old rectangle completely, since each of its pixels, shadow area
    // included, is then compared with the bare table.
    ASSERT_TRUE(sprite->MoveSprite(before.x + 120, before.y + 90).Ok());
    for (int y = before.y; y <= before.Bottom(); ++y) {
        for (int x = before.x; x <= before.Right(); ++x)
            ASSERT_EQ(ScreenAt(x, y), kTable);
    }
}

TEST_P(PieceSpriteTest, GroupOfUnusableBoundsGetsTheSmallestSprite) {
    std::unique_ptr<DragSprite> sprite =
        MakeGroupSprite(source_, puzzle_, {2}, MakeRect(30, 30, -4, 10));
    ASSERT_NE(sprite, nullptr);
    // A width of -4 is no usable area, so the given position is dropped too: the sprite is 1 x 1
    // at the origin plus the shadow. An offset of 5 makes that 6 x 6.
    EXPECT_EQ(sprite->SpriteRect(), Grown(MakeRect(0, 0, 1, 1), source_.shadow.offset));
}

TEST_P(PieceSpriteTest, ShadowFollowsPixelAccessAndPieceSize) {
    // The cases sit on either side of the limit of 30. The smaller dimension decides: 29 x 60 gets
    // the lesser shadow despite its height, while 80 x 45 gets the greater one.
    const struct {
        int width;
        int height;
        ShadowSpec direct;
        ShadowSpec plain;
    } kCases[] = {
        {30, 30, {5, 242, -32, 0}, {4, 0, 0, 0}},
        {80, 45, {5, 242, -32, 0}, {4, 0, 0, 0}},
        {29, 60, {3, 158, -26, 0}, {2, 0, 0, 0}},
        {12, 12, {3, 158, -26, 0}, {2, 0, 0, 0}},
    };
    for (const auto& c : kCases) {
        // The nominal size is overwritten without a new cut, as the choice of shadow depends on
        // these fields and the atlas, not on the pieces' shapes.
        puzzle_.nominalPieceWidth = c.width;
        puzzle_.nominalPieceHeight = c.height;
        const ShadowSpec got = ShadowFor(puzzle_, canvas_.imageAtlas);
        const ShadowSpec& want = Direct() ? c.direct : c.plain;
        EXPECT_EQ(got.offset, want.offset) << c.width << "x" << c.height;
        EXPECT_EQ(got.startStrength, want.startStrength) << c.width << "x" << c.height;
        EXPECT_EQ(got.step, want.step) << c.width << "x" << c.height;
        EXPECT_EQ(got.plain, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, PieceSpriteTest, ::testing::Bool(), ModeName);

}  // namespace
