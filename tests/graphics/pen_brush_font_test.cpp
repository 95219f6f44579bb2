// Pens, brushes, fonts and regions: selection bookkeeping, what destroying a
// selected or adopted object does, font descriptions, brush alignment,
// regions, and the standard objects.
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/error_capture.h"
#include "graphics/bmp_copy.h"
#include "graphics/bmp_mem.h"
#include "graphics/brush.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/font.h"
#include "graphics/pen.h"
#include "graphics/rgn.h"
#include "graphics/standard_objects.h"
#include "headless_fixture.h"
#include "platform/user/system_info.h"

using namespace pw::gfx;

namespace {

using graphics_test::HeadlessFixture;
using graphics_test::PixelAt;

// The platform answers 0 for a handle it no longer knows, which is how these tests see that an
// object was really deleted.
bool IsLiveObject(win::HGDIOBJ handle) {
    return win::GetObjectType(handle) != 0;
}

// Holds a bare platform context that tests wrap in a DC of their own. The wrapper does not delete
// it, so the platform's state can still be inspected after the DC has closed, and TearDown deletes
// it before the simulated platform ends.
class ObjectsTest : public HeadlessFixture {
  protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        raw_ = win::CreateCompatibleDC(nullptr);
    }
    void TearDown() override {
        win::DeleteDC(raw_);
        HeadlessFixture::TearDown();
    }
    // Asks the platform itself, so results can be compared with what the DC object believes is
    // selected.
    win::HGDIOBJ Current(win::UINT kind) { return win::GetCurrentObject(raw_, kind); }

    win::HDC raw_ = nullptr;
};

TEST_F(ObjectsTest, PenSelectionsEndWithTheInitialPen) {
    // Read before any selection, because the DC must come back to exactly this handle.
    const win::HGDIOBJ initial = Current(win::OBJ_PEN);
    Pen a(win::RGB(255, 0, 0));
    Pen b(win::RGB(0, 0, 255), 3);
    DC dc(raw_);
    SelectPen(dc, &a);
    EXPECT_EQ(a.Context(), &dc);
    SelectPen(dc, &b);
    // An object knows a single context, and replacing it there must clear that link at once.
    EXPECT_EQ(a.Context(), nullptr);
    EXPECT_EQ(b.Context(), &dc);
    EXPECT_EQ(Current(win::OBJ_PEN), b.Handle());
    // Selecting null puts the initial pen back and forgets it, so InitialPen() is null again until
    // the next selection.
    SelectPen(dc, nullptr);
    EXPECT_EQ(Current(win::OBJ_PEN), initial);
    EXPECT_EQ(a.Context(), nullptr);
    EXPECT_EQ(b.Context(), nullptr);
    EXPECT_EQ(dc.CurrentPen(), nullptr);
    EXPECT_EQ(dc.InitialPen(), nullptr);
    EXPECT_EQ(a.ObjKind(), GdiObj::kPen);
}

TEST_F(ObjectsTest, DestroyingASelectedObjectPutsTheInitialOneBackFirst) {
    const win::HGDIOBJ initialBrush = Current(win::OBJ_BRUSH);
    const win::HGDIOBJ initialPen = Current(win::OBJ_PEN);
    DC dc(raw_);
    // The handles are copied out because the objects that hold them are gone when the handles are
    // checked.
    win::HGDIOBJ brushHandle = nullptr;
    win::HGDIOBJ penHandle = nullptr;
    {
        Brush brush(win::RGB(1, 2, 3));
        Pen pen(win::RGB(1, 2, 3));
        brushHandle = brush.Handle();
        penHandle = pen.Handle();
        SelectBrush(dc, &brush);
        SelectPen(dc, &pen);
    }
    // The DC outlives both objects here, so their destructors must do the work: deselect first,
    // then delete. The platform refuses to delete a pen or brush that is still selected, and the
    // handle would leak.
    EXPECT_EQ(Current(win::OBJ_BRUSH), initialBrush);
    EXPECT_EQ(Current(win::OBJ_PEN), initialPen);
    EXPECT_EQ(dc.CurrentBrush(), nullptr);
    EXPECT_EQ(dc.CurrentPen(), nullptr);
    EXPECT_FALSE(IsLiveObject(brushHandle));
    EXPECT_FALSE(IsLiveObject(penHandle));
}

TEST_F(ObjectsTest, AdoptedBrushesAndFontsLeaveTheirHandlesAlone) {
    win::HBRUSH brushHandle = win::CreateSolidBrush(win::RGB(9, 9, 9));
    win::HFONT fontHandle = Font(nullptr, "Arial", 10, 0).Handle();  // deleted with the temporary
    EXPECT_FALSE(IsLiveObject(fontHandle));
    // This font stays alive past the inner block and keeps ownership of the handle that the second
    // font adopts.
    Font maker(nullptr, "Arial", 10, 0);
    fontHandle = maker.Handle();
    {
        Brush brush;
        brush.Adopt(brushHandle);
        EXPECT_FALSE(brush.Owned());
        Font font;
        font.Adopt(fontHandle);
        EXPECT_FALSE(font.Owned());
        // Declared last and so closed first, while the adopting objects still exist.
        DC dc(raw_);
        SelectBrush(dc, &brush);
        SelectFont(dc, &font);
    }
    EXPECT_TRUE(IsLiveObject(brushHandle));
    EXPECT_TRUE(IsLiveObject(fontHandle));
    // Nobody owns this brush, so the test deletes it; the font handle goes with its maker.
    win::DeleteObject(brushHandle);
}

TEST_F(ObjectsTest, AnObjectSelectedInASecondContextLeavesTheFirstOnesBookkeeping) {
    win::HDC raw2 = win::CreateCompatibleDC(nullptr);
    const win::HGDIOBJ initialFont = Current(win::OBJ_FONT);
    // Font and pen are declared outside the block, so they outlive both contexts and their links
    // can be checked afterwards.
    Font font(nullptr, "Arial", 12, Font::kBold);
    Pen pen(win::RGB(0, 0, 0));
    {
        DC first(raw_);
        DC second(raw2);
        EXPECT_EQ(SelectFont(first, &font), nullptr);
        SelectPen(first, &pen);
        // The answer is null because the second context had no font of ours yet. The font's link
        // moves here and the first context forgets it, although the platform still has it selected
        // in both.
        EXPECT_EQ(SelectFont(second, &font), nullptr);
        SelectPen(second, &pen);
        EXPECT_EQ(first.CurrentFont(), nullptr);
        EXPECT_EQ(first.CurrentPen(), nullptr);
        EXPECT_EQ(font.Context(), &second);
        EXPECT_EQ(pen.Context(), &second);
        EXPECT_EQ(SelectFont(second, &font), &font);       // already selected: nothing changes
        EXPECT_EQ(Current(win::OBJ_FONT), font.Handle());  // kept until first closes
    }
    // Closing the first context restores its initial font even though its own record of a current
    // font was already empty. Otherwise the font would be deleted while still selected there.
    EXPECT_EQ(Current(win::OBJ_FONT), initialFont);
    EXPECT_EQ(font.Context(), nullptr);
    win::DeleteDC(raw2);
}

TEST_F(ObjectsTest, SelectFontAnswersThePreviousFont) {
    Font a(nullptr, "Arial", 12, 0);
    Font b(nullptr, "Arial", 14, 0);
    DC dc(raw_);
    // Null stands for the platform's initial font, which has no Font object.
    EXPECT_EQ(SelectFont(dc, &a), nullptr);
    EXPECT_EQ(SelectFont(dc, &b), &a);
    EXPECT_EQ(a.Context(), nullptr);
    EXPECT_EQ(SelectFont(dc, nullptr), &b);
    EXPECT_EQ(b.Context(), nullptr);
}

TEST_F(ObjectsTest, FontDescriptionsFollowTheFlags) {
    DCScreen screen;
    const int dpi = win::GetDeviceCaps(screen.Handle(), win::LOGPIXELSY);
    // The expected heights hold only at 96 dots per inch. They are points * 96 / 72, rounded and
    // negated: 12 gives -16, 14 gives -19 from 18.67, and 7 gives -9 from 9.33. A negative height
    // asks for character height and not cell height.
    ASSERT_EQ(dpi, 96);
    struct Case {
        int points;
        unsigned flags;
        double angle;
        // The flags map to these fields one by one: 0x0002 sets weight 700, 0x0001 weight 100,
        // 0x0010 the family 0x20 and 0x4000 the quality 4. With neither weight flag the weight is
        // 400.
        int height, weight, family, quality, escapement;
    } cases[] = {
        {12, 0x4012, 0, -16, 700, 0x20, 4, 0},  // bold, sans-serif, anti-aliased
        {14, 0x4010, 0, -19, 400, 0x20, 4, 0}, {7, 0x0011, 0, -9, 100, 0x20, 0, 0},  // thin
        {8, 0x0003, 0, -11, 700, 0, 0, 0},  // bold wins over thin
        {8, 0x0000, 1.57, -11, 400, 0, 0, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const win::LOGFONTA f = Font::Describe(&screen, "Arial", c.points, c.flags, c.angle);
        EXPECT_EQ(f.lfHeight, c.height);
        EXPECT_EQ(f.lfWeight, c.weight);
        EXPECT_EQ(f.lfPitchAndFamily, c.family);
        EXPECT_EQ(f.lfQuality, c.quality);
        EXPECT_EQ(f.lfEscapement, c.escapement);
        // Text direction and character direction must agree, so both fields carry the same angle.
        EXPECT_EQ(f.lfOrientation, c.escapement);
        EXPECT_STREQ(f.lfFaceName, "Arial");
        EXPECT_EQ(f.lfItalic, 0);
    }
    EXPECT_EQ(Font::Describe(nullptr, nullptr, 12, 0, 0).lfHeight, -16);  // the desktop's
    EXPECT_EQ(Font::Describe(nullptr, nullptr, 12, 0, 0).lfFaceName[0], '\0');
    const char* longName = "A face name much longer than thirty-two characters";
    // The face name field has 32 characters including the terminator, so a longer name is cut to
    // 31.
    EXPECT_EQ(std::strlen(Font::Describe(nullptr, longName, 12, 0, 0).lfFaceName), 31u);
}

TEST_F(ObjectsTest, MadeFontsAreOwnedAndUsable) {
    Font font(nullptr, "MS Sans Serif", 8, Font::kSansSerif | Font::kBold);
    ASSERT_NE(font.Handle(), nullptr);
    EXPECT_TRUE(font.Owned());
    EXPECT_EQ(font.ObjKind(), GdiObj::kFont);
    win::LOGFONTA back{};
    // Reads the description back from the platform to see that the flags reached the font that was
    // made.
    ASSERT_NE(win::GetObjectA(font.Handle(), sizeof(back), &back), 0);
    EXPECT_EQ(back.lfWeight, 700);
}

TEST_F(ObjectsTest, BrushAlignKeepsTheSignOfTheRemainder) {
    Brush brush(win::RGB(0, 0, 0));
    DC dc(raw_);
    struct Case {
        int x, y, expectX, expectY;
    } cases[] = {{-3, 0, -3, 0}, {13, 2, 5, 2}, {8, -9, 0, -1}, {0, 23, 0, 7}};
    for (const Case& c : cases) {
        brush.Align(dc, c.x, c.y);
        win::POINT origin{};
        win::GetBrushOrgEx(raw_, &origin);
        EXPECT_EQ(origin.x, c.expectX);
        EXPECT_EQ(origin.y, c.expectY);
    }
    // Aligning a selected brush must leave it selected both in the platform and in the DC's own
    // record.
    SelectBrush(dc, &brush);
    brush.Align(dc, 3, 3);
    EXPECT_EQ(Current(win::OBJ_BRUSH), brush.Handle());  // selected again afterwards
    EXPECT_EQ(dc.CurrentBrush(), &brush);
}

TEST_F(ObjectsTest, StyledBrushes) {
    Brush brush;
    // A default brush has no handle until Set or Adopt gives it one.
    EXPECT_EQ(brush.Handle(), nullptr);
    brush.Set(win::RGB(1, 2, 3));
    win::LOGBRUSH back{};
    ASSERT_NE(win::GetObjectA(brush.Handle(), sizeof(back), &back), 0);
    EXPECT_EQ(back.lbStyle, win::BS_SOLID);
    EXPECT_EQ(back.lbColor, win::RGB(1, 2, 3));
    // Kept to show that the second Set deletes the handle it replaces and does not leak it.
    const win::HGDIOBJ solid = brush.Handle();
    brush.Set(win::RGB(4, 5, 6), win::BS_HATCHED, win::HS_CROSS);
    EXPECT_FALSE(IsLiveObject(solid));
    ASSERT_NE(win::GetObjectA(brush.Handle(), sizeof(back), &back), 0);
    EXPECT_EQ(back.lbStyle, win::BS_HATCHED);
    EXPECT_EQ(back.lbHatch, static_cast<win::ULONG_PTR>(win::HS_CROSS));
}

// Make needs the display that the base SetUp starts, and Release must run before the base ends it,
// hence the opposite orders in the two methods.
class StandardObjectsTest : public ObjectsTest {
  protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        StandardObjects::Make();
    }
    void TearDown() override {
        StandardObjects::Release();
        ObjectsTest::TearDown();
    }
    // A 10 x 10 bitmap filled with the brush, pattern origin (ox, 0).
    std::unique_ptr<BmpMem> Filled(Brush* brush, int ox = 0) {
        DCScreen screen;
        // The screen context is needed only while the bitmap is created; the bitmap has a context
        // of its own and outlives this function's screen.
        auto bitmap = std::make_unique<BmpMem>(screen, 10, 10);
        // The origin has to be set before the fill, because the pattern is laid out from the
        // origin in force at that moment.
        if (ox != 0) brush->Align(*bitmap->Context(), ox, 0);
        PatFill(*bitmap->Context(), brush);
        return bitmap;
    }
};

// Asks the platform for the pen's real colour, independent of what the Pen object remembers.
win::COLORREF PenColour(Pen* pen) {
    win::LOGPEN back{};
    win::GetObjectA(pen->Handle(), sizeof(back), &back);
    return back.lopnColor;
}

win::COLORREF BrushColour(Brush* brush) {
    win::LOGBRUSH back{};
    win::GetObjectA(brush->Handle(), sizeof(back), &back);
    return back.lbColor;
}

TEST_F(StandardObjectsTest, PensAndSolidBrushesHaveTheirColours) {
    EXPECT_EQ(PenColour(StandardObjects::BlackPen()), win::RGB(0, 0, 0));
    EXPECT_EQ(PenColour(StandardObjects::WhitePen()), win::RGB(255, 255, 255));
    EXPECT_EQ(PenColour(StandardObjects::GreyPen()), win::RGB(128, 128, 128));
    EXPECT_EQ(PenColour(StandardObjects::DarkGreyPen()), win::RGB(96, 96, 96));
    EXPECT_EQ(PenColour(StandardObjects::LightGreyPen()), win::RGB(192, 192, 192));
    EXPECT_EQ(BrushColour(StandardObjects::WhiteBrush()), win::RGB(255, 255, 255));
    EXPECT_EQ(BrushColour(StandardObjects::BlackBrush()), win::RGB(0, 0, 0));
    EXPECT_EQ(BrushColour(StandardObjects::LightGreyBrush()), win::RGB(192, 192, 192));
    EXPECT_EQ(BrushColour(StandardObjects::TableBrush()), win::RGB(224, 224, 224));
    EXPECT_EQ(BrushColour(StandardObjects::GreyBrush()), win::RGB(128, 128, 128));
    EXPECT_EQ(BrushColour(StandardObjects::DarkGreyBrush()), win::RGB(96, 96, 96));
    // This colour follows the system setting, so it is compared with the current value and not
    // with a constant.
    EXPECT_EQ(BrushColour(StandardObjects::ButtonFaceBrush()),
              win::GetSysColor(win::COLOR_BTNFACE));
    // The null brush wraps a stock object of the platform, so it must not be owned or deleted with
    // the others.
    EXPECT_EQ(StandardObjects::NullBrush()->Handle(), win::GetStockObject(win::NULL_BRUSH));
    EXPECT_FALSE(StandardObjects::NullBrush()->Owned());
}

TEST_F(StandardObjectsTest, CheckerBrushesAreComplementaryStipples) {
    auto checker = Filled(StandardObjects::CheckerBrush());
    auto inverse = Filled(StandardObjects::InverseCheckerBrush());
    // The pattern repeats every two pixels, so moving its origin by one must turn it into the
    // inverse.
    auto shifted = Filled(StandardObjects::CheckerBrush(), 1);
    const win::HDC c = checker->Context()->Handle();
    const win::HDC i = inverse->Context()->Handle();
    const win::HDC s = shifted->Context()->Handle();
    // Row 0 is 0xAA: its leftmost bit is set (background colour, white).
    EXPECT_EQ(PixelAt(c, 0, 0), win::RGB(255, 255, 255));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const win::COLORREF here = PixelAt(c, x, y);
            // An even sum of coordinates gives white. The bitmap is 10 wide and high, so rows and
            // columns 8 and 9 also check that the 8-pixel pattern repeats without a seam.
            EXPECT_EQ(here, (x + y) % 2 == 0 ? 0xFFFFFFu : 0u) << x << "," << y;
            EXPECT_NE(PixelAt(i, x, y), here);
            EXPECT_NE(PixelAt(s, x, y), here);
        }
    }
}

TEST_F(StandardObjectsTest, MakingAgainReplacesEveryObject) {
    // Taken before Make runs again, since afterwards the old handles can no longer be reached.
    const win::HGDIOBJ oldPen = StandardObjects::BlackPen()->Handle();
    const win::HGDIOBJ oldBrush = StandardObjects::TableBrush()->Handle();
    // Set before Make, which builds the table brush from this colour.
    StandardObjects::SetTableColour(win::RGB(200, 210, 220));
    StandardObjects::Make();
    EXPECT_FALSE(IsLiveObject(oldPen));
    EXPECT_FALSE(IsLiveObject(oldBrush));
    EXPECT_EQ(BrushColour(StandardObjects::TableBrush()), win::RGB(200, 210, 220));
    // The table colour outlasts a single test, so the value that the colour test expects is put
    // back.
    StandardObjects::SetTableColour(win::RGB(224, 224, 224));
    // TearDown releases once more, so releasing twice has to be harmless.
    StandardObjects::Release();
    EXPECT_EQ(StandardObjects::BlackPen(), nullptr);
    EXPECT_EQ(StandardObjects::CheckerBrush(), nullptr);
    // Release drops the wrapper of the stock brush but must leave the platform's own object alive.
    EXPECT_TRUE(IsLiveObject(win::GetStockObject(win::NULL_BRUSH)));
}

class RgnTest : public HeadlessFixture {};

TEST_F(RgnTest, RectangleAndEllipseRegions) {
    // Position, then size: the region covers x from 2 to 5 and y from 3 to 7. The edges at 2 + 4 =
    // 6 and 3 + 5 = 8 lie outside.
    Rgn rect(MakeRect(2, 3, 4, 5), Rgn::kRectangle);
    EXPECT_TRUE(win::PtInRegion(rect.Handle(), 2, 3));
    EXPECT_TRUE(win::PtInRegion(rect.Handle(), 5, 7));
    EXPECT_FALSE(win::PtInRegion(rect.Handle(), 6, 7));
    EXPECT_FALSE(win::PtInRegion(rect.Handle(), 5, 8));
    Rgn ellipse(MakeRect(0, 0, 10, 10), Rgn::kEllipse);
    EXPECT_TRUE(win::PtInRegion(ellipse.Handle(), 5, 5));
    EXPECT_FALSE(win::PtInRegion(ellipse.Handle(), 0, 0));
    const win::HGDIOBJ before = ellipse.Handle();
    // Making a region again deletes the old handle. The corner that the ellipse left out is now
    // inside.
    ellipse.Make(MakeRect(0, 0, 2, 2));
    EXPECT_FALSE(IsLiveObject(before));
    EXPECT_TRUE(win::PtInRegion(ellipse.Handle(), 0, 0));
}

TEST_F(RgnTest, ThreePointsMakeATriangle) {
    Rgn triangle;
    triangle.Polygon({{0, 0}, {10, 0}, {0, 10}});
    ASSERT_NE(triangle.Handle(), nullptr);
    EXPECT_TRUE(win::PtInRegion(triangle.Handle(), 1, 1));
    EXPECT_TRUE(win::PtInRegion(triangle.Handle(), 3, 5));
    EXPECT_FALSE(win::PtInRegion(triangle.Handle(), 8, 8));
    // The long side runs along x + y = 10. This point lies within the bounding box but has the sum
    // 12, so a region that was only the box would fail here, while (3, 5) with 8 is inside.
    EXPECT_FALSE(win::PtInRegion(triangle.Handle(), 6, 6));
}

TEST_F(RgnTest, PolygonsLongerThanNineteenPointsAreRefused) {
    Point points[20];
    for (int i = 0; i < 20; ++i) {
        // The points zigzag between y = 0 and y = 10, so the accepted 19 enclose an area and do
        // not fall on one line.
        points[i] = Point{static_cast<std::int16_t>(i), static_cast<std::int16_t>(i % 2 * 10)};
    }
    // Starts with a valid region, so the next check shows that a refused polygon also drops the
    // region held before.
    Rgn region(MakeRect(0, 0, 5, 5), Rgn::kRectangle);
    region.Polygon(points, 20);
    EXPECT_EQ(region.Handle(), nullptr);
    region.Polygon(points, 19);
    EXPECT_NE(region.Handle(), nullptr);
    // No points at all is treated like too many: the handle becomes null.
    region.Polygon(points, 0);
    EXPECT_EQ(region.Handle(), nullptr);
}

TEST_F(RgnTest, SubtractAndClip) {
    Rgn area(MakeRect(0, 0, 10, 10), Rgn::kRectangle);
    Rgn hole(MakeRect(0, 0, 5, 10), Rgn::kRectangle);
    // Changes area in place; columns 5 to 9 remain and hole keeps its own region.
    area.Subtract(hole);
    EXPECT_FALSE(win::PtInRegion(area.Handle(), 2, 2));
    EXPECT_TRUE(win::PtInRegion(area.Handle(), 7, 2));
    DCScreen screen;
    BmpMem bitmap(screen, 10, 10);
    DC& dc = *bitmap.Context();
    PatFill(dc, nullptr, nullptr, win::WHITENESS);
    // The black fill names no rectangle, so the clip alone limits it: column 4 stays white and
    // column 5 turns black.
    Rgn::Clip(dc, &area);
    PatFill(dc, nullptr, nullptr, win::BLACKNESS);
    EXPECT_EQ(PixelAt(dc.Handle(), 4, 4), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(dc.Handle(), 5, 4), 0u);
    // A null region lifts the clip, and the same fill now reaches column 4.
    Rgn::Clip(dc, nullptr);
    PatFill(dc, nullptr, nullptr, win::BLACKNESS);
    EXPECT_EQ(PixelAt(dc.Handle(), 4, 4), 0u);
}

TEST_F(RgnTest, ARefusedDeleteIsReported) {
    // Declared before the regions, so it is still catching messages when their destructors run.
    ErrorCapture boxes;
    {
        Rgn region(MakeRect(0, 0, 5, 5), Rgn::kRectangle);
        // Deletes the handle behind the object's back, so the destructor's own delete fails at the
        // end of the block and has to be reported.
        win::DeleteObject(region.Handle());  // the platform no longer knows the handle
    }
    EXPECT_EQ(boxes.OnlyText(), "DeleteRgn");
    { Rgn fine(MakeRect(0, 0, 5, 5), Rgn::kRectangle); }
    // The count is still 1: a region destroyed normally reports nothing.
    EXPECT_EQ(boxes.Count(), 1);
}

}  // namespace
