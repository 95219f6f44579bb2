#include "puzzle/piece_bevel.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "graphics/pal.h"
#include "graphics/pal_entries.h"
#include "piece_canvas_fixture.h"
#include "puzzle/bevel_mode.h"
#include "puzzle/outline_mask.h"
#include "puzzle/shade_pixel.h"

using namespace pw::puzzle;

namespace piece_test {
namespace {

constexpr win::COLORREF kMarker = win::RGB(0, 0, 255);
constexpr win::COLORREF kBlack = win::RGB(0, 0, 0);
constexpr win::COLORREF kGrey128 = win::RGB(128, 128, 128);
constexpr win::COLORREF kGrey64 = win::RGB(64, 64, 64);

// A picture whose every pixel differs from its neighbours, so that a bevel pixel shows
// which picture pixel it was shaded from.
win::COLORREF GradientColour(int x, int y) {
    return win::RGB(static_cast<win::BYTE>(x * 2 + 10), static_cast<win::BYTE>(y * 3 + 20),
                    static_cast<win::BYTE>((x * 7 + y * 5) % 256));
}

class BevelTest : public PieceCanvasFixture {
  protected:
    void Prepare(int atlasWidth, int atlasHeight, int pictureWidth, int pictureHeight) {
        image_ = Surface(atlasWidth, atlasHeight);
        picture_ = Surface(pictureWidth, pictureHeight);
        ASSERT_TRUE(image_->IsComplete());
        ASSERT_TRUE(picture_->IsComplete());
        Fill(*image_, kMarker);
        canvas_.imageAtlas = image_.get();
        canvas_.picture = picture_.get();
    }

    void PaintGradient() {
        for (int y = 0; y < picture_->Height(); ++y) {
            for (int x = 0; x < picture_->Width(); ++x)
                SetColour(*picture_, x, y, GradientColour(x, y));
        }
    }

    // The colour a pixel of the piece gets with this intensity.
    win::COLORREF Shaded(const SPuz& piece, int x, int y, int intensity) {
        const Point p = PicturePixelOf(piece, x, y);
        return ShadePixel(ColourAt(*picture_, p.x, p.y), intensity);
    }

    std::unique_ptr<BmpBuf> image_;
    std::unique_ptr<BmpBuf> picture_;
    PieceCanvas canvas_;
};

// Both surface modes: direct pixels on a 32-bit display, and ordinary bitmaps read and
// written through their drawing contexts.
class BevelModesTest : public BevelTest, public ::testing::WithParamInterface<Surfaces> {
  protected:
    void SetUp() override { StartDisplay(32, GetParam()); }
};

// A plain rectangular piece of 20 x 14 at (5, 5) in the atlas, showing the picture
// from (30, 20).
SPuz PlainPiece(int rotation) {
    SPuz piece;
    piece.rotation = static_cast<std::uint8_t>(rotation);
    piece.pictureOrigin = Point{30, 20};
    piece.body = rotation % 2 == 0 ? MakeRect(5, 5, 20, 14) : MakeRect(5, 5, 14, 20);
    piece.cell = piece.body;
    return piece;
}

// Without tabs every side is its full edge line: 192 on the left and the top, 64 on the
// right and the bottom; the top-left corner keeps 192 and the other corners 64, and
// every pixel is shaded from the picture pixel the turned piece shows there.
TEST_P(BevelModesTest, PlainPieceHasFullEdgeLinesAndItsCorners) {
    Prepare(40, 40, 80, 60);
    PaintGradient();
    ASSERT_EQ(ChooseBevelMode(false, false, picture_.get()),
              GetParam() == Surfaces::kDirect ? BevelMode::kDirect : BevelMode::kDevice);
    for (int rotation = 0; rotation < 4; ++rotation) {
        SCOPED_TRACE(testing::Message() << "rotation " << rotation);
        Fill(*image_, kMarker);
        SPuz piece = PlainPiece(rotation);
        DrawBevel(piece, canvas_);
        EXPECT_NE(piece.flags & kPieceBevelRedraw, 0u);
        const Rect& b = piece.body;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool onEdge =
                    b.Contains(x, y) && (x == b.x || x == b.Right() || y == b.y || y == b.Bottom());
                if (!onEdge) {
                    ASSERT_EQ(ColourAt(*image_, x, y), kMarker) << x << "," << y;
                    continue;
                }
                const bool lit = (x == b.x || y == b.y) && x != b.Right() && y != b.Bottom();
                ASSERT_EQ(ColourAt(*image_, x, y), Shaded(piece, x, y, lit ? 192 : 64))
                    << x << "," << y;
            }
        }
        EXPECT_EQ(ColourAt(*image_, b.x, b.y), Shaded(piece, b.x, b.y, 192));
        EXPECT_EQ(ColourAt(*image_, b.Right(), b.y), Shaded(piece, b.Right(), b.y, 64));
        EXPECT_EQ(ColourAt(*image_, b.x, b.Bottom()), Shaded(piece, b.x, b.Bottom(), 64));
    }
}

// A hole cut into the top side: the tab (30, 17, 9, 7) across the body's top row 20.
// Its walls lie one pixel outside the ellipse and carry the light turned round
// (|value - 256|); the straight edge stops at the hole's opening.
TEST_P(BevelModesTest, HoleInTheTopSide) {
    Prepare(80, 70, 80, 70);
    Fill(*picture_, win::RGB(200, 120, 60));
    ChooseBevelMode(false, false, picture_.get());
    SPuz piece;
    piece.body = MakeRect(20, 20, 40, 40);
    piece.cell = piece.body;
    piece.pictureOrigin = Point{20, 20};
    PieceSide& top = piece.sides[kSideTop];
    top.shape = 0;
    top.tabDirection = kTabIn;
    top.shapeKind = kShapeElliptical;
    top.tab = MakeRect(30, 17, 9, 7);
    DrawSideBevel(piece, canvas_, kSideTop);

    struct Expected {
        int x, y, intensity;
    };
    const Expected expected[] = {
        {28, 20, 192}, {29, 20, 64},  {29, 21, 64},  {30, 22, 93},  {31, 23, 121}, {32, 24, 157},
        {33, 24, 157}, {34, 24, 185}, {35, 24, 226}, {36, 24, 226}, {37, 23, 248}, {38, 22, 220},
        {39, 21, 192}, {39, 20, 192}, {40, 20, 192}, {20, 20, 192}, {59, 20, 192},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(ColourAt(*image_, e.x, e.y), Shaded(piece, e.x, e.y, e.intensity))
            << e.x << "," << e.y;
    }
    // The opening and the hole itself are left alone, and nothing reaches above the body.
    for (int x = 30; x <= 38; ++x)
        EXPECT_EQ(ColourAt(*image_, x, 20), kMarker) << x;
    for (int x = 0; x < 80; ++x)
        EXPECT_EQ(ColourAt(*image_, x, 19), kMarker) << x;
    EXPECT_EQ(ColourAt(*image_, 34, 22), kMarker);
}

// A knob on the left side: the tab (14, 30, 9, 7) across the body's left column 20.
// Its outline stays off the edge column, and the edge opens where the knob joins it.
TEST_P(BevelModesTest, KnobOnTheLeftSide) {
    Prepare(80, 70, 80, 70);
    Fill(*picture_, win::RGB(90, 160, 210));
    ChooseBevelMode(false, false, picture_.get());
    SPuz piece;
    piece.body = MakeRect(20, 20, 40, 40);
    piece.cell = MakeRect(14, 20, 46, 40);
    piece.pictureOrigin = Point{20, 20};
    PieceSide& left = piece.sides[kSideLeft];
    left.shape = 0;
    left.tabDirection = kTabOut;
    left.shapeKind = kShapeElliptical;
    left.tab = MakeRect(14, 30, 9, 7);
    DrawSideBevel(piece, canvas_, kSideLeft);

    struct Expected {
        int x, y, intensity;
    };
    const Expected expected[] = {
        {14, 32, 192}, {14, 33, 192}, {14, 34, 192}, {15, 31, 220}, {15, 35, 163}, {16, 30, 248},
        {16, 36, 135}, {17, 30, 226}, {17, 36, 99},  {18, 30, 198}, {18, 36, 71},  {19, 30, 157},
        {19, 36, 30},  {20, 29, 192}, {20, 37, 192}, {20, 20, 192}, {20, 59, 192},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(ColourAt(*image_, e.x, e.y), Shaded(piece, e.x, e.y, e.intensity))
            << e.x << "," << e.y;
    }
    for (int y = 30; y <= 36; ++y)
        EXPECT_EQ(ColourAt(*image_, 20, y), kMarker) << y;
    for (int y = 0; y < 70; ++y) {
        for (int x = 21; x < 80; ++x)
            ASSERT_EQ(ColourAt(*image_, x, y), kMarker) << x << "," << y;
    }
    EXPECT_EQ(ColourAt(*image_, 17, 33), kMarker);
}

// The same knob on a piece turned a quarter: own side 3 faces left, its tab (16, 30,
// 7, 9) is traced transposed, row by row, with the transposed light.
TEST_P(BevelModesTest, KnobOnTheLeftSideOfATurnedPiece) {
    Prepare(80, 70, 80, 70);
    Fill(*picture_, win::RGB(90, 160, 210));
    ChooseBevelMode(false, false, picture_.get());
    SPuz piece;
    piece.rotation = 1;
    piece.body = MakeRect(20, 20, 40, 40);
    piece.cell = MakeRect(16, 20, 44, 40);
    piece.pictureOrigin = Point{20, 20};
    PieceSide& bottom = piece.sides[kSideBottom];
    bottom.shape = 0;
    bottom.tabDirection = kTabOut;
    bottom.shapeKind = kShapeElliptical;
    bottom.tab = MakeRect(16, 30, 7, 9);
    DrawSideBevel(piece, canvas_, kSideLeft);

    struct Expected {
        int x, y, intensity;
    };
    const Expected expected[] = {
        {19, 30, 192}, {19, 38, 64},  {18, 30, 192}, {18, 38, 64},  {17, 31, 220},
        {17, 37, 92},  {16, 32, 248}, {16, 36, 120}, {16, 33, 226}, {16, 35, 156},
        {16, 34, 198}, {20, 29, 192}, {20, 39, 192}, {20, 20, 192}, {20, 59, 192},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(ColourAt(*image_, e.x, e.y), Shaded(piece, e.x, e.y, e.intensity))
            << e.x << "," << e.y;
    }
    for (int y = 30; y <= 38; ++y)
        EXPECT_EQ(ColourAt(*image_, 20, y), kMarker) << y;
    for (int y = 31; y <= 37; ++y)
        EXPECT_EQ(ColourAt(*image_, 19, y), kMarker) << y;
    for (int y = 0; y < 70; ++y) {
        for (int x = 21; x < 80; ++x)
            ASSERT_EQ(ColourAt(*image_, x, y), kMarker) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, BevelModesTest,
                         ::testing::Values(Surfaces::kDirect, Surfaces::kDevice),
                         [](const ::testing::TestParamInfo<Surfaces>& param) {
                             return param.param == Surfaces::kDirect ? "Direct" : "Device";
                         });

// The direct and the device mode write the same pixels, and every pixel a bevel
// writes lies on the piece's opaque part, for a whole cut with knobs, holes and turns.
TEST_F(BevelTest, DirectAndDeviceModesAgreeAndStayOnThePiece) {
    int atlasWidth = 0;
    int atlasHeight = 0;
    Puzzle puzzle =
        CutIntoSlots(240, 180, 4, 5, 21, kOptionPreviewFrame, &atlasWidth, &atlasHeight);
    std::unique_ptr<BmpBuf> directImage = Surface(atlasWidth, atlasHeight);
    std::unique_ptr<BmpBuf> directPicture = Surface(240, 180);
    std::unique_ptr<BmpBuf> mask = Surface(atlasWidth, atlasHeight);
    gPixelFormat.surfaceMode = kSurfaceDeviceDependent;
    Prepare(atlasWidth, atlasHeight, 240, 180);
    ASSERT_NE(DirectSurface(directImage.get()), nullptr);
    ASSERT_EQ(DirectSurface(image_.get()), nullptr);
    PaintGradient();
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 240; ++x)
            SetColour(*directPicture, x, y, GradientColour(x, y));
    }
    Fill(*directImage, kMarker);
    mask->Clear(BmpBuf::kWhite);

    std::vector<SPuz> devicePieces = puzzle.pieces;
    PieceCanvas direct;
    direct.imageAtlas = directImage.get();
    direct.picture = directPicture.get();
    ASSERT_EQ(ChooseBevelMode(false, false, directPicture.get()), BevelMode::kDirect);
    for (SPuz& piece : puzzle.pieces) {
        DrawOutlineMask(piece, *mask, false);
        DrawBevel(piece, direct);
    }
    ASSERT_EQ(ChooseBevelMode(false, false, picture_.get()), BevelMode::kDevice);
    for (SPuz& piece : devicePieces)
        DrawBevel(piece, canvas_);

    int written = 0;
    for (int y = 0; y < atlasHeight; ++y) {
        for (int x = 0; x < atlasWidth; ++x) {
            const win::COLORREF colour = ColourAt(*directImage, x, y);
            ASSERT_EQ(colour, ColourAt(*image_, x, y)) << x << "," << y;
            if (colour == kMarker) continue;
            ++written;
            ASSERT_EQ(ColourAt(*mask, x, y), kBlack) << "bevel off the piece at " << x << "," << y;
        }
    }
    EXPECT_GT(written, 0);
}

// In the simple mode an unjoined side is black. Its first join shades the joined side
// and the piece's border sides in the greys 128 and 64 and black (each as the display
// shows it); a later join draws only its own side.
void ExpectSimpleJoins(BevelTest& test, BmpBuf& image, const PieceCanvas& canvas) {
    std::unique_ptr<BmpBuf> probe = test.SurfaceOf(1, 1);
    test.SetColourOf(*probe, 0, 0, kGrey64);
    const win::COLORREF shownGrey64 = test.ColourOf(*probe, 0, 0);
    int atlasWidth = 0;
    int atlasHeight = 0;
    Puzzle puzzle = CutIntoSlots(240, 180, 3, 4, 5, kOptionPreviewFrame | kOptionNoRotable,
                                 &atlasWidth, &atlasHeight);
    SPuz piece = puzzle.pieces[0];  // neighbours on the right and below only
    ASSERT_TRUE(piece.sides[kSideRight].shape != kNoShape);
    const Rect b = piece.body;
    const Rect cell = piece.cell;
    auto coloursInCell = [&]() {
        std::set<win::COLORREF> colours;
        for (int y = cell.y; y <= cell.Bottom(); ++y) {
            for (int x = cell.x; x <= cell.Right(); ++x)
                colours.insert(test.ColourOf(image, x, y));
        }
        return colours;
    };

    DrawBevel(piece, canvas);
    EXPECT_EQ(piece.flags & kPieceBevelRedraw, 0u);
    EXPECT_EQ(coloursInCell(), (std::set<win::COLORREF>{kMarker, kBlack}));

    piece.joinedSides |= 1 << kSideRight;
    DrawBevel(piece, canvas, kSideRight);
    EXPECT_NE(piece.flags & kPieceBevelRedraw, 0u);
    EXPECT_EQ(coloursInCell(), (std::set<win::COLORREF>{kMarker, kBlack, shownGrey64, kGrey128}));
    // The border sides, left and top, are lit now; the unjoined bottom stays black.
    EXPECT_EQ(test.ColourOf(image, b.x, b.y + b.height / 2), kGrey128);
    EXPECT_EQ(test.ColourOf(image, b.x + 1, b.y), kGrey128);
    EXPECT_EQ(test.ColourOf(image, b.x + 1, b.Bottom()), kBlack);

    // A second join draws the bottom only: the left column's lowest pixel, written
    // last by the bottom row, turns from lit to dark; the top-left corner stays lit.
    piece.joinedSides |= 1 << kSideBottom;
    DrawBevel(piece, canvas, kSideBottom);
    EXPECT_EQ(test.ColourOf(image, b.x, b.Bottom()), kBlack);
    EXPECT_EQ(test.ColourOf(image, b.x, b.y), kGrey128);
}

TEST_F(BevelTest, SimpleModeShadesOnlyAfterAJoin) {
    int atlasWidth = 0;
    int atlasHeight = 0;
    CutIntoSlots(240, 180, 3, 4, 5, kOptionPreviewFrame | kOptionNoRotable, &atlasWidth,
                 &atlasHeight);
    Prepare(atlasWidth, atlasHeight, 240, 180);
    ASSERT_EQ(ChooseBevelMode(true, false, picture_.get()), BevelMode::kSimple);
    ExpectSimpleJoins(*this, *image_, canvas_);
}

// A join redraws the side where it faces on the table: own side 1 of a piece turned
// three quarters faces left; the unjoined top stays black.
TEST_F(BevelTest, JoinedSideIsDrawnWhereItFaces) {
    Prepare(40, 40, 80, 60);
    Fill(*picture_, win::RGB(200, 120, 60));
    SetBevelMode(BevelMode::kSimple);
    SPuz piece = PlainPiece(3);
    piece.sides[1].neighbour = 1;
    piece.sides[2].neighbour = 2;
    DrawBevel(piece, canvas_);
    const Rect b = piece.body;
    EXPECT_EQ(ColourAt(*image_, b.x, b.y + 3), kBlack);

    piece.joinedSides = 1 << 1;
    DrawBevel(piece, canvas_, 1);
    EXPECT_EQ(ColourAt(*image_, b.x, b.y + 3), kGrey128);
    EXPECT_EQ(ColourAt(*image_, b.x, b.y), kGrey128);
    EXPECT_EQ(ColourAt(*image_, b.x + 3, b.y), kBlack);
    // The border sides, own 0 and 3, face down and right: shaded dark, which is black.
    EXPECT_EQ(ColourAt(*image_, b.x, b.Bottom()), kBlack);
    EXPECT_EQ(ColourAt(*image_, b.Right(), b.y + 3), kBlack);
}

// The display has no grey 64: the nearest of its 16 colours stands for it.
TEST_F(BevelTest, SixteenColourDisplayDrawsGreysAfterAJoin) {
    win::PlatformShutdown();
    StartDisplay(4, Surfaces::kDevice);
    int atlasWidth = 0;
    int atlasHeight = 0;
    CutIntoSlots(240, 180, 3, 4, 5, kOptionPreviewFrame | kOptionNoRotable, &atlasWidth,
                 &atlasHeight);
    Prepare(atlasWidth, atlasHeight, 240, 180);
    ASSERT_EQ(ChooseBevelMode(false, true, picture_.get()), BevelMode::kSimple);
    ExpectSimpleJoins(*this, *image_, canvas_);
}

// On a palette display the device mode asks for the main window's palette entry
// nearest to each shaded colour, rather than the display's fixed colours.
TEST_F(BevelTest, DeviceModeTakesTheNearestEntryOfTheWindowPalette) {
    win::PlatformShutdown();
    StartDisplay(8, Surfaces::kDevice);
    Prepare(40, 40, 80, 60);
    Fill(*picture_, win::RGB(128, 0, 0));
    const win::COLORREF source = ColourAt(*picture_, 0, 0);
    const win::COLORREF lit = ShadePixel(source, 192);
    const win::COLORREF dark = ShadePixel(source, 64);
    PalEntries entries(4);
    entries.SetEntry(0, lit);
    entries.SetEntry(1, dark);
    entries.SetEntry(2, kBlack);
    entries.SetEntry(3, win::RGB(255, 255, 255));
    Pal palette(nullptr, entries);
    ASSERT_NE(palette.Handle(), nullptr);
    DCScreen screen;
    Pal::SelectAndRealize(&palette, screen);
    ASSERT_EQ(ChooseBevelMode(false, false, picture_.get()), BevelMode::kDevice);

    SPuz piece = PlainPiece(0);
    DrawBevel(piece, canvas_);
    const win::COLORREF fixedLit = ColourAt(*image_, 5, 10);
    canvas_.palette = &palette;
    DrawBevel(piece, canvas_);
    EXPECT_EQ(ColourAt(*image_, 5, 10), lit);
    EXPECT_EQ(ColourAt(*image_, 24, 10), dark);
    EXPECT_NE(fixedLit, lit);
}

struct ModeCase {
    Surfaces surfaces;
    bool lowMemory;
    bool sixteenColours;
    bool picture;
    BevelMode mode;
};

TEST_F(BevelTest, ChooseBevelMode) {
    const ModeCase cases[] = {
        {Surfaces::kDirect, false, false, true, BevelMode::kDirect},
        {Surfaces::kDevice, false, false, true, BevelMode::kDevice},
        {Surfaces::kDirect, true, false, true, BevelMode::kSimple},
        {Surfaces::kDirect, false, true, true, BevelMode::kSimple},
        {Surfaces::kDevice, false, false, false, BevelMode::kSimple},
    };
    for (const ModeCase& c : cases) {
        gPixelFormat.surfaceMode =
            c.surfaces == Surfaces::kDirect ? kSurfaceDirect : kSurfaceDeviceDependent;
        std::unique_ptr<BmpBuf> picture = Surface(8, 8);
        EXPECT_EQ(
            ChooseBevelMode(c.lowMemory, c.sixteenColours, c.picture ? picture.get() : nullptr),
            c.mode);
        EXPECT_EQ(CurrentBevelMode(), c.mode);
    }
}

}  // namespace
}  // namespace piece_test
