/*
 * Checks how pens are created and what they tell the drawing code. Pens made by CreatePen are read
 * back as a LOGPEN, while StrokeForPen turns a handle into width, colour and dash lengths, or into
 * a null stroke that draws nothing. Bad arguments must give a null handle.
 */
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/gdi/pen.h"
#include "platform/kernel/last_error.h"

namespace win {
namespace {

TEST(Pen, CreatePenKeepsStyleWidthAndColour) {
    // The table pairs the request with what is stored: a dotted style survives only at width 1,
    // and a negative width becomes 0.
    struct Case {
        int style, width;
        UINT want_style;
        LONG want_width;
    } cases[] = {
        {static_cast<int>(PS_SOLID), 1, PS_SOLID, 1},
        {static_cast<int>(PS_SOLID), 7, PS_SOLID, 7},
        {static_cast<int>(PS_DOT), 1, PS_DOT, 1},
        {static_cast<int>(PS_DOT), 3, PS_SOLID, 3},  // wide pens are solid
        {static_cast<int>(PS_NULL), 0, PS_NULL, 0},
        {static_cast<int>(PS_SOLID), -2, PS_SOLID, 0},
    };
    for (const Case& c : cases) {
        HPEN pen = CreatePen(c.style, c.width, RGB(1, 2, 3));
        ASSERT_NE(pen, nullptr);
        EXPECT_EQ(GetObjectType(pen), OBJ_PEN);
        LOGPEN lp{};
        ASSERT_EQ(GetObjectA(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
        EXPECT_EQ(lp.lopnStyle, c.want_style);
        EXPECT_EQ(lp.lopnWidth.x, c.want_width);
        EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
        EXPECT_TRUE(DeleteObject(pen));
    }
}

TEST(Pen, StrokeDescribesHowThePenDraws) {
    HPEN dot = CreatePen(static_cast<int>(PS_DOT), 1, RGB(9, 9, 9));
    PenStroke s = StrokeForPen(dot);
    EXPECT_FALSE(s.null);
    EXPECT_EQ(s.width, 1);
    EXPECT_EQ(s.colour, RGB(9, 9, 9));
    // Dashes are lengths in pixels, here three on and three off. An empty list means an unbroken
    // line.
    EXPECT_EQ(s.dashes, (std::vector<LONG>{3, 3}));
    DeleteObject(dot);
    EXPECT_TRUE(StrokeForPen(static_cast<HPEN>(GetStockObject(NULL_PEN))).null);
    PenStroke black = StrokeForPen(static_cast<HPEN>(GetStockObject(BLACK_PEN)));
    EXPECT_FALSE(black.null);
    EXPECT_TRUE(black.dashes.empty());
    // No pen at all is treated like the null pen, so callers get a stroke that draws nothing.
    EXPECT_TRUE(StrokeForPen(nullptr).null);
}

TEST(Pen, ExtCreatePenBasics) {
    LOGBRUSH solid{BS_SOLID, RGB(200, 0, 0), 0};
    HPEN cosmetic = ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &solid, 0, nullptr);
    ASSERT_NE(cosmetic, nullptr);
    // PS_ALTERNATE sets every other pixel, hence lengths of one.
    EXPECT_EQ(StrokeForPen(cosmetic).dashes, (std::vector<LONG>{1, 1}));
    EXPECT_EQ(StrokeForPen(cosmetic).colour, RGB(200, 0, 0));
    HPEN geometric = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 5, &solid, 0, nullptr);
    ASSERT_NE(geometric, nullptr);
    EXPECT_EQ(StrokeForPen(geometric).width, 5);
    // A hollow brush has no colour to draw with, so the pen becomes a null pen despite its solid
    // style and width of 2.
    LOGBRUSH hollow{BS_NULL, 0, 0};
    HPEN null_pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 2, &hollow, 0, nullptr);
    EXPECT_TRUE(StrokeForPen(null_pen).null);
    DeleteObject(cosmetic);
    DeleteObject(geometric);
    DeleteObject(null_pen);
}

TEST(Pen, RejectsBadArguments) {
    LOGBRUSH solid{BS_SOLID, 0, 0};
    DWORD user[2] = {1, 2};
    // Cleared first, so the 87 (invalid parameter) below must come from the failed call.
    SetLastError(0);
    EXPECT_EQ(CreatePen(99, 1, 0), nullptr);
    EXPECT_EQ(GetLastError(), 87u);
    // CreatePen has no parameter for a dash array, so a user style cannot be described to it. The
    // calls after it fail for a cosmetic pen wider than 1, a geometric pen with user dashes, a
    // missing brush and a missing LOGPEN.
    EXPECT_EQ(CreatePen(static_cast<int>(PS_USERSTYLE), 1, 0), nullptr);
    EXPECT_EQ(ExtCreatePen(PS_COSMETIC | PS_SOLID, 3, &solid, 0, nullptr), nullptr);
    EXPECT_EQ(ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE, 1, &solid, 2, user), nullptr);
    EXPECT_EQ(ExtCreatePen(PS_COSMETIC | PS_SOLID, 1, nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(CreatePenIndirect(nullptr), nullptr);
}

}  // namespace
}  // namespace win
