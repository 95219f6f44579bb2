/*
 * Checks a clickable link area on a solved picture: when it exists, how it answers the pointer and
 * what it paints. SetLink supplies the text and a rectangle relative to the picture, and Place
 * supplies the solved state and the picture's corner; both come before any pointer call. Hover,
 * Press, Drag and Release change the link's state and return a set of reaction bits for the caller
 * to act on. Paint draws that state and also feeds back into it, because a frame that was drawn
 * needs a repaint when the pointer leaves.
 */
#include "play/solved_link.h"

#include <gtest/gtest.h>

#include <string>

#include "../graphics/surface_fixture.h"
#include "../ui/fixed_metrics.h"

using namespace pw::play;

namespace {

// Moves the link rectangle to (110, 70) on the table, where its 40 x 16 pixels cover x 110 to 149
// and y 70 to 85.
constexpr Point kOrigin{100, 50};
// The link rectangle relative to the picture, and so on the table.
constexpr Rect kLinkRect{10, 20, 40, 16};
constexpr Point kInside{115, 75};
// At the same height as kInside but left of x 110, so the horizontal position alone puts it
// outside.
constexpr Point kOutside{90, 75};

using R = SolvedLink;

class SolvedLinkTest : public graphics_test::SurfaceFixture {
  protected:
    void SetUp() override {
        SurfaceFixture::SetUp();
        link_.SetLink("example.org/more", kLinkRect);
        link_.Place(true, kOrigin);
    }
    SolvedLink link_;
};

TEST_F(SolvedLinkTest, TheAreaFollowsThePictureAndTheTipSitsBesideIt) {
    ASSERT_TRUE(link_.Active());
    EXPECT_EQ(link_.Area(), (Rect{110, 70, 40, 16}));
    // The anchor is the area grown by 2 pixels on every side: 110 - 2 = 108, 70 - 2 = 68, 40 + 4 =
    // 44 and 16 + 4 = 20.
    EXPECT_EQ(link_.TipAnchor(), (Rect{108, 68, 44, 20}));
    // Placing again starts from the original rectangle and does not add to the earlier shift, so
    // at (0, 0) the area equals kLinkRect.
    link_.Place(true, Point{0, 0});
    EXPECT_EQ(link_.Area(), kLinkRect);

    ButtonDictionary dictionary;  // 1021 is "Open %s"
    EXPECT_EQ(std::string(link_.TipText()), "Open example.org/more");
}

TEST_F(SolvedLinkTest, TheAreaLivesOnlyOnASolvedPuzzleWithAValidLink) {
    struct Case {
        const char* text;
        Rect rect;
        bool solved;
    };
    // Each row spoils one condition and keeps the others valid: the solved state in the first, the
    // text in the middle ones, the width in the last.
    const Case cases[] = {
        {"example.org/more", kLinkRect, false},
        {"", kLinkRect, true},
        {"localhost", kLinkRect, true},
        {"file:///etc/passwd", kLinkRect, true},
        {"example.org", Rect{10, 20, 0, 16}, true},
    };
    for (const Case& c : cases) {
        SolvedLink link;
        link.SetLink(c.text, c.rect);
        link.Place(c.solved, kOrigin);
        EXPECT_FALSE(link.Active()) << c.text;
        // An inactive link reports nothing even for a point inside its rectangle, which leaves the
        // pointer to the pieces.
        EXPECT_EQ(link.Hover(kInside, true), R::kNothing) << c.text;
        EXPECT_EQ(link.Press(kInside), R::kNothing) << c.text;
        EXPECT_EQ(link.Release(kInside), R::kNothing) << c.text;
    }
}

TEST_F(SolvedLinkTest, UnsolvingAPressedLinkForgetsThePress) {
    EXPECT_EQ(link_.Press(kInside), R::kRepaint | R::kTaken);
    // Without this call the release below would open the link, since the press and the release are
    // both inside.
    link_.Place(false, kOrigin);
    EXPECT_EQ(link_.Release(kInside), R::kNothing);
}

TEST_F(SolvedLinkTest, PointerStory) {
    // kBlur is a Hover call without the focus. kPaint has no reaction of its own, so its step
    // expects kNothing.
    enum Kind { kHover, kBlur, kPress, kDrag, kRelease, kPaint };
    struct Step {
        Kind kind;
        Point point;
        unsigned reaction;
    };
    // The steps share one link, so each expected reaction depends on those before it. A drag back
    // inside before the release still opens the link. In the last three steps the pointer leaves
    // by a drag and is released inside with no drag back, and nothing opens: the last drag
    // decides, not the release point alone.
    const Step steps[] = {
        {kHover, kOutside, R::kNothing},
        {kBlur, kInside, R::kNothing},  // without the focus the link is not hovered
        {kHover, kInside, R::kRepaint | R::kShowTip},
        {kHover, kInside, R::kNothing},
        {kHover, kOutside, R::kHideTip},  // the frame was never drawn
        {kHover, kInside, R::kRepaint | R::kShowTip},
        {kPaint, kInside, R::kNothing},
        {kHover, kOutside, R::kRepaint | R::kHideTip},
        {kRelease, kInside, R::kNothing},  // no press to end
        {kDrag, kInside, R::kNothing},
        {kPress, kOutside, R::kNothing},  // the pieces get it
        {kPress, kInside, R::kRepaint | R::kTaken},
        {kDrag, kInside, R::kTaken},
        {kDrag, kOutside, R::kRepaint | R::kTaken},
        {kDrag, kOutside, R::kTaken},
        {kDrag, kInside, R::kRepaint | R::kTaken},
        {kRelease, kInside, R::kRepaint | R::kHideTip | R::kOpen | R::kTaken},
        {kDrag, kInside, R::kNothing},
        {kPress, kInside, R::kRepaint | R::kTaken},
        {kDrag, kOutside, R::kRepaint | R::kTaken},
        {kRelease, kOutside, R::kRepaint | R::kTaken},  // given up: nothing opens
        {kPress, kInside, R::kRepaint | R::kTaken},
        {kDrag, kOutside, R::kRepaint | R::kTaken},
        {kRelease, kInside, R::kRepaint | R::kTaken},  // the press had left the area
    };
    int index = 0;
    for (const Step& s : steps) {
        unsigned reaction = R::kNothing;
        switch (s.kind) {
            case kHover:
                reaction = link_.Hover(s.point, true);
                break;
            case kBlur:
                reaction = link_.Hover(s.point, false);
                break;
            case kPress:
                reaction = link_.Press(s.point);
                break;
            case kDrag:
                reaction = link_.Drag(s.point);
                break;
            case kRelease:
                reaction = link_.Release(s.point);
                break;
            case kPaint: {
                // Painting while hovered is what makes the next step, leaving the area, ask for a
                // repaint as well as hiding the tip.
                DCScreen screen;
                link_.Paint(screen);
                break;
            }
        }
        // Compares the whole set of bits, so an extra reaction fails just like a missing one.
        EXPECT_EQ(reaction, s.reaction) << "step " << index;
        ++index;
    }
}

// The painted columns reach at least 10 pixels beyond the link area on all sides, so drawing
// outside it would show. The red value equals x, which makes a sideways shift readable from a
// single pixel.
class SolvedLinkPaintTest : public graphics_test::SurfaceFixture {
  protected:
    void SetUp() override {
        SurfaceFixture::SetUp();
        link_.SetLink("example.org", kLinkRect);
        link_.Place(true, kOrigin);
        // A picture of columns: each column's colour tells where a copy came from.
        for (int x = 100; x < 160; ++x)
            for (int y = 60; y < 100; ++y)
                win::SetPixel(dc_.Handle(), x, y, win::RGB(x, 200, 60));
    }
    win::COLORREF At(int x, int y) { return win::GetPixel(dc_.Handle(), x, y); }

    SolvedLink link_;
    DCScreen dc_;
};

// The link is active here, yet painting must leave the picture alone until the pointer has reached
// it.
TEST_F(SolvedLinkPaintTest, NothingIsDrawnUntilTheLinkIsHoveredOrPressed) {
    link_.Paint(dc_);
    EXPECT_EQ(At(110, 70), win::RGB(110, 200, 60));
    EXPECT_EQ(At(130, 80), win::RGB(130, 200, 60));
}

TEST_F(SolvedLinkPaintTest, AHoveredLinkGetsAnEdgeInsideItsArea) {
    link_.Hover(kInside, true);
    link_.Paint(dc_);
    EXPECT_EQ(At(110, 70), win::RGB(0, 0, 0));  // the black frame
    // The last pixel of the area, 110 + 40 - 1 = 149 and 70 + 16 - 1 = 85, so the frame lies
    // within the area and not around it.
    EXPECT_EQ(At(149, 85), win::RGB(0, 0, 0));
    EXPECT_EQ(At(109, 69), win::RGB(109, 200, 60));  // nothing outside
    EXPECT_EQ(At(130, 78), win::RGB(130, 200, 60));  // nor in the middle
    // Once drawn, leaving the area asks for the repaint that removes it.
    EXPECT_EQ(link_.Hover(kOutside, true), R::kRepaint | R::kHideTip);
}

TEST_F(SolvedLinkPaintTest, APressedLinkShowsItsContentShiftedDownRight) {
    link_.Press(kInside);
    link_.Paint(dc_);
    // Red 128 at x 130 shows that the content moved 2 pixels to the right. The downward part shows
    // in the top rows keeping their old pixels, as the colours do not vary along a column.
    EXPECT_EQ(At(130, 80), win::RGB(128, 200, 60));
    EXPECT_EQ(At(149, 85), win::RGB(147, 200, 60));
    EXPECT_EQ(At(110, 70), win::RGB(110, 200, 60));  // the top-left rows stay
    // An unclipped shift would have copied column 149 to here.
    EXPECT_EQ(At(151, 80), win::RGB(151, 200, 60));  // nothing right of the area
}

}  // namespace
