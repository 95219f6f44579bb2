/*
 * Checks Rect geometry with small hand-computed numbers: hit tests, placement against another
 * rectangle, growing, clamping, scaling, set operations and conversion to the platform RECT. Most
 * tests build a rectangle with MakeRect, change it in place through one method and compare all
 * four fields. The parsing tests also run a token scan around ParseRect, because both depend on
 * the same process-wide scanner.
 */
#include "foundation/rect.h"

#include <gtest/gtest.h>

#include <ostream>

#include "foundation/token_scanner.h"

using namespace pw::foundation;

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

namespace {

// The right and bottom edges are exclusive. With x 10 and width 5 the last column inside is 14,
// and with y 20 and height 3 the last row is 22.
TEST(Rect, ContainsRunsFromTheCornerToRightAndBottom) {
    Rect r = MakeRect(10, 20, 5, 3);
    EXPECT_TRUE(r.Contains(10, 20));
    EXPECT_TRUE(r.Contains(14, 22));
    EXPECT_FALSE(r.Contains(15, 22));
    EXPECT_FALSE(r.Contains(14, 23));
    EXPECT_FALSE(r.Contains(9, 20));
    // With width 0 no column can be inside, even though row 5 lies within the height.
    Rect flat = MakeRect(0, 0, 0, 10);
    for (int px = -2; px <= 2; ++px)
        EXPECT_FALSE(flat.Contains(px, 5));
}

struct PlaceCase {
    int mode;
    int dx;
    int dy;
    Rect expected;
};

TEST(Rect, PlaceAgainstAnother) {
    const Rect other = MakeRect(100, 200, 50, 40);
    // The low hex digit selects the horizontal rule and the next digit the vertical one. For 0x05
    // the result is centred and then shifted: 100 + (50 - 10) / 2 + 2 = 122. Digit 6 takes the
    // offset itself as the position, and mode 0 moves the rectangle from where it stands, 5 + 2 =
    // 7. With 0x102 the left edge stays at 5 and the width stretches to 141.
    const PlaceCase cases[] = {
        {0x01 | 0x10, 2, 3, MakeRect(102, 203, 10, 6)},
        {0x02 | 0x20, 2, 3, MakeRect(100 + 50 - 10 - 2 - 1, 200 + 40 - 6 - 3 - 1, 10, 6)},
        {0x03 | 0x30, 2, 3, MakeRect(152, 243, 10, 6)},
        {0x04 | 0x40, 2, 3, MakeRect(88, 191, 10, 6)},
        {0x05 | 0x50, 2, 3, MakeRect(122, 220, 10, 6)},
        {0x06 | 0x60, 2, 3, MakeRect(2, 3, 10, 6)},
        {0x00, 2, 3, MakeRect(7, 11, 10, 6)},
        {0x102 | 0x10, 4, 0, MakeRect(5, 200, 100 + 50 - 1 - 4 - 5 + 1, 6)},
    };
    for (const PlaceCase& c : cases) {
        Rect r = MakeRect(5, 8, 10, 6);
        r.Place(other, c.mode, c.dx, c.dy);
        EXPECT_EQ(r, c.expected) << "mode " << std::hex << c.mode;
    }
}

struct GrowCase {
    int mode;
    Rect expected;
};

TEST(Rect, GrowMovesByModeThenWidens) {
    // The size becomes 16 by 14 in every case and only the corner differs. Growing by 6 about the
    // centre moves it back by 3, from 10 to 7, and growing towards the top left moves it by the
    // full 6, to 4.
    const GrowCase cases[] = {
        {kGrowAboutCentre, MakeRect(7, 17, 16, 14)},
        {kGrowTowardsTopLeft, MakeRect(4, 14, 16, 14)},
        {kGrowVerticallyCentred, MakeRect(10, 17, 16, 14)},
        {0, MakeRect(10, 20, 16, 14)},
    };
    for (const GrowCase& c : cases) {
        Rect r = MakeRect(10, 20, 10, 8);
        r.Grow(6, 6, c.mode);
        EXPECT_EQ(r, c.expected) << "mode " << c.mode;
    }
}

TEST(Rect, CentreNormaliseAndScale) {
    Rect r = MakeRect(0, 0, 10, 4);
    // The spare width is 31 - 10 = 21, and half of it is cut to 10, so x becomes 110. Vertically
    // (10 - 4) / 2 gives 103.
    r.CentreOn(MakeRect(100, 100, 31, 10));
    EXPECT_EQ(r, MakeRect(110, 103, 10, 4));

    // A negative width means the corner is on the right. It moves to 50 - 20 = 30 and the width
    // turns positive, and the result tells which sides were flipped.
    Rect drag = MakeRect(50, 60, -20, 5);
    EXPECT_EQ(drag.Normalise(), kNormalisedWidth);
    EXPECT_EQ(drag, MakeRect(30, 60, 20, 5));
    Rect both = MakeRect(0, 0, -1, -2);
    EXPECT_EQ(both.Normalise(), kNormalisedWidth | kNormalisedHeight);
    EXPECT_EQ(both.Normalise(), 0);

    Rect scaled = MakeRect(1, 2, 15, 7);
    // Only the size is scaled. The products 7.5 and 3.5 become 8 and 4, and the corner stays.
    scaled.Scale(0.5);
    EXPECT_EQ(scaled, MakeRect(1, 2, 8, 4));
}

TEST(Rect, UnionAndIntersectIgnoreEmptyRectangles) {
    Rect r = MakeRect(0, 0, 10, 10);
    EXPECT_TRUE(r.Union(MakeRect(20, 5, 5, 10)));
    EXPECT_EQ(r, MakeRect(0, 0, 25, 15));
    // An empty rectangle must not count as a point, or the corner would be pulled out to -50.
    EXPECT_TRUE(r.Union(MakeRect(-50, -50, 0, 0)));
    EXPECT_EQ(r, MakeRect(0, 0, 25, 15));
    Rect empty = MakeRect(3, 3, 0, 0);
    EXPECT_TRUE(empty.Union(MakeRect(1, 1, 2, 2)));
    EXPECT_EQ(empty, MakeRect(1, 1, 2, 2));

    Rect common;
    EXPECT_TRUE(common.Intersect(MakeRect(0, 0, 10, 10), MakeRect(5, 8, 10, 10)));
    EXPECT_EQ(common, MakeRect(5, 8, 5, 2));
    // The first rectangle ends before column 10, where the second begins, so they touch without
    // overlapping. The result is then cleared rather than left at its previous value.
    EXPECT_FALSE(common.Intersect(MakeRect(0, 0, 10, 10), MakeRect(10, 0, 5, 5)));
    EXPECT_EQ(common, MakeRect(0, 0, 0, 0));
}

TEST(Rect, ClampIntoBounds) {
    const Rect bounds = MakeRect(0, 0, 100, 50);
    Rect out = MakeRect(90, -5, 20, 10);
    // The right edge would be 90 + 20 = 110, so x drops to 80, while y rises from -5 to 0.
    out.ClampInto(bounds, false);
    EXPECT_EQ(out, MakeRect(80, 0, 20, 10));

    Rect large = MakeRect(-10, 10, 150, 80);
    large.ClampInto(bounds, false);
    EXPECT_EQ(large, MakeRect(0, 0, 100, 50));

    Rect kept = MakeRect(-10, 10, 150, 80);
    // The flag keeps a size that exceeds the bounds. The rectangle then starts at the corner of
    // the bounds and runs past their far edges.
    kept.ClampInto(bounds, true);
    EXPECT_EQ(kept, MakeRect(0, 0, 150, 80));
}

TEST(Rect, ConvertsToAndFromThePlatformRectangle) {
    const win::RECT platform = ToWinRect(MakeRect(-5, 10, 20, 30));
    EXPECT_EQ(platform.left, -5);
    EXPECT_EQ(platform.top, 10);
    EXPECT_EQ(platform.right, 15);
    EXPECT_EQ(platform.bottom, 40);
    EXPECT_EQ(FromWinRect(platform), MakeRect(-5, 10, 20, 30));
}

TEST(Rect, ParseRectKeepsAnOuterScanRunning) {
    // Leaves a scan open in the shared scanner. ParseRect must restore it, or the later call would
    // not find "b".
    NextToken("a;b", ";");
    Rect r = MakeRect(1, 2, 3, 4);
    // Only three numbers are given, so the height keeps its old value 4, and 30.7 loses its
    // fraction.
    r.ParseRect("10, -20,30.7");
    EXPECT_EQ(r, MakeRect(10, -20, 30, 4));
    EXPECT_STREQ(NextToken(nullptr, ";"), "b");
    r.ParseRect("0x10,5,6,7");
    EXPECT_EQ(r, MakeRect(16, 5, 6, 7));
}

TEST(Rect, ParseRectTakesOutOfRangeNumbersWithoutOverflow) {
    Rect r = MakeRect(1, 2, 3, 4);
    r.ParseRect("1e30,-1e30,nan,5");  // would be an undefined conversion unclamped
    // The value is first limited to 32 bits and then narrowed to 16, so the huge number ends as -1
    // and the negative one as 0.
    EXPECT_EQ(r.x, static_cast<std::int16_t>(INT32_MAX));
    EXPECT_EQ(r.y, static_cast<std::int16_t>(INT32_MIN));
    EXPECT_EQ(r.width, 0);
    EXPECT_EQ(r.height, 5);
}

}  // namespace
