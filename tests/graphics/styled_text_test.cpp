// DrawText's measuring and DrawStyledText's layout, shadows, plates and
// stippled boxes, read back from small bitmaps in the default font.
#include <gtest/gtest.h>

#include "graphics/draw_text.h"
#include "graphics/styled_text.h"
#include "primitives_canvas.h"

using namespace pw::gfx;

using namespace primitives_test;

namespace {

// 60 by 30 leaves room around the box most tests use, (2, 2, 50, 20), which ends at column 52 and
// row 22, so moved texts, shadows and unpainted ground can all be seen.
constexpr int kW = 60;
constexpr int kH = 30;

// The text drawn plainly in white on red at (x, y): the reference the
// styled drawings are compared with.
struct Reference {
    // The background mode is transparent so that only glyph strokes turn white and the cells
    // around them stay red. With x = 2 the rectangle is kW - 2 = 58 wide and ends exactly at the
    // canvas edge.
    explicit Reference(const char* text, int x = 2, int y = 2) : canvas(kW, kH, kRed) {
        win::SetBkMode(canvas.dc().Handle(), win::TRANSPARENT);
        win::SetTextColor(canvas.dc().Handle(), kWhite);
        Rect r = MakeRect(x, y, kW - x, kH - y);
        DrawText(canvas.dc(), text, r, win::DT_SINGLELINE);
    }
    // The bounds are tested before the canvas is read, because CompareShadow passes moved
    // coordinates: pixel (0, 0) with a shift of 2 asks for (-2, -2), which counts as no ink.
    bool Ink(int x, int y) {
        return x >= 0 && y >= 0 && x < kW && y < kH && canvas.Is(x, y, kWhite);
    }
    // Serves as a guard for the comparisons: a reference without ink would let CompareShadow
    // succeed without testing a pixel.
    int InkCount() {
        int n = 0;
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x)
                n += Ink(x, y) ? 1 : 0;
        }
        return n;
    }
    Canvas canvas;
};

// Every text pixel of the reference, moved by (tx, ty), has the text colour
// on the canvas, and every pixel of the reference moved by (sx, sy) that is
// not text has the shadow colour. Answers the first difference.
std::string CompareShadow(Canvas& canvas, Reference& ref, int tx, int ty, win::COLORREF text,
                          int sx, int sy, win::COLORREF shadow) {
    // Text has precedence over shadow because it is painted last. With shifts (0, 0) and (1, 1),
    // ink at (5, 5) demands the text colour there and the shadow colour at (6, 6), unless (6, 6)
    // is ink as well. Pixels that are neither are not checked, so something else may be painted
    // there.
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const bool isText = ref.Ink(x - tx, y - ty);
            const bool isShadow = !isText && ref.Ink(x - sx, y - sy);
            if (isText && !canvas.Is(x, y, text))
                return "text missing at " + std::to_string(x) + "," + std::to_string(y);
            if (isShadow && !canvas.Is(x, y, shadow))
                return "shadow missing at " + std::to_string(x) + "," + std::to_string(y);
        }
    }
    // An empty answer means no difference, so callers compare with "" and a failure prints the
    // position instead.
    return "";
}

using StyledText = DepthTest;

TEST_P(StyledText, MeasuringAnEmptyTextInAZeroRectangle) {
    Canvas canvas(kW, kH);
    ASSERT_TRUE(canvas.Ok());
    // Calculating changes the size but must leave x and y alone. Even an empty text has to get a
    // height of at least 1.
    Rect r = MakeRect(4, 5, 0, 0);
    DrawText(canvas.dc(), "", r, win::DT_CALCRECT | win::DT_SINGLELINE);
    EXPECT_EQ(r.x, 4);
    EXPECT_EQ(r.y, 5);
    EXPECT_GE(r.height, 1);
    Rect word = MakeRect(0, 0, 0, 0);
    DrawText(canvas.dc(), "Wide", word, win::DT_CALCRECT | win::DT_SINGLELINE);
    EXPECT_GT(word.width, 10);
    EXPECT_GT(word.height, 5);
    EXPECT_TRUE(canvas.Is(1, 1, kWhite)) << "measuring draws nothing";
}

// A label keeps the text at the corner of its box and puts the shadow beside it, at the distance
// given by depth, which MakeTextStyle sets to 1.
TEST_P(StyledText, LabelShadowFallsOnePixelDownRight) {
    Reference ref("Ab");
    // Too little ink would make the comparison below meaningless.
    ASSERT_GT(ref.InkCount(), 10);
    Canvas canvas(kW, kH, kRed);
    TextStyle s = MakeTextStyle(MakeRect(2, 2, 50, 20), kTextLabel, kWhite, kBlack);
    EXPECT_EQ(s.depth, 1);
    EXPECT_TRUE(DrawStyledText(canvas.dc(), "Ab", s));
    EXPECT_EQ(CompareShadow(canvas, ref, 0, 0, kWhite, 1, 1, kBlack), "");
    // DrawStyledText reports back through the style it is given: the rectangle used goes into
    // drawn, and kTextDrawn is added to the style bits.
    EXPECT_EQ(s.drawn.x, 2);
    EXPECT_EQ(s.drawn.y, 2);
    EXPECT_NE(s.style & kTextDrawn, 0);
}

TEST_P(StyledText, WithoutDownRightTheTextMovesOffItsShadow) {
    Reference ref("Ab");
    Canvas canvas(kW, kH, kRed);
    TextStyle s = MakeTextStyle(MakeRect(2, 2, 50, 20), kTextSingleLine, kWhite, kBlue);
    // Without the label style the shadow takes the box corner and the text gives way by the depth:
    // 2 + 2 = 4 in both directions, while the shadow stays at 2.
    s.depth = 2;
    EXPECT_TRUE(DrawStyledText(canvas.dc(), "Ab", s));
    EXPECT_EQ(CompareShadow(canvas, ref, 2, 2, kWhite, 0, 0, kBlue), "");
    EXPECT_EQ(s.drawn.x, 4);
    EXPECT_EQ(s.drawn.y, 4);
}

TEST_P(StyledText, NoShadowDrawsTheTextAloneStillMovedOffTheShadowPlace) {
    Reference ref("Ab");
    Canvas canvas(kW, kH, kRed);
    TextStyle s = MakeTextStyle(MakeRect(2, 2, 50, 20), kTextLabel | kTextNoShadow, kWhite, kBlue);
    EXPECT_TRUE(DrawStyledText(canvas.dc(), "Ab", s));
    // The ground colour is passed as the shadow colour, which shows that the places where a shadow
    // would fall are still red.
    EXPECT_EQ(CompareShadow(canvas, ref, 0, 0, kWhite, 1, 1, kRed), "");
    TextStyle moved =
        MakeTextStyle(MakeRect(2, 2, 50, 20), kTextSingleLine | kTextNoShadow, kWhite, kBlue);
    EXPECT_TRUE(DrawStyledText(canvas.dc(), "Ab", moved));
    // The text moves by the default depth of 1 although no shadow is drawn, so x becomes 2 + 1 =
    // 3.
    EXPECT_EQ(moved.drawn.x, 3);
}

TEST_P(StyledText, SecondShadowColourMakesADoubleShadow) {
    Reference ref("Ab");
    Canvas canvas(kW, kH, kRed);
    // Passing a second shadow colour is enough to switch on the double shadow; the caller does not
    // set the bit.
    TextStyle s = MakeTextStyle(MakeRect(2, 2, 50, 20), kTextLabel, kWhite, kBlue, kGreen);
    EXPECT_NE(s.style & kTextDoubleShadow, 0);
    EXPECT_TRUE(DrawStyledText(canvas.dc(), "Ab", s));
    // Down-right: the first shadow moves by 2d, then the second shadow is
    // drawn where the text was, then the text moved by 1.
    EXPECT_EQ(s.drawn.x, 3);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // The three layers are tested from the top down: text at +1, second shadow at 0, first
            // shadow at +2. Each pixel belongs to the uppermost layer that has ink there; without
            // the exclusions an overlapped pixel would be expected in two colours at once.
            const bool text = ref.Ink(x - 1, y - 1);
            const bool second = !text && ref.Ink(x, y);
            const bool first = !text && !second && ref.Ink(x - 2, y - 2);
            if (text) {
                EXPECT_TRUE(canvas.Is(x, y, kWhite)) << x << "," << y;
            }
            if (second) {
                EXPECT_TRUE(canvas.Is(x, y, kGreen)) << x << "," << y;
            }
            if (first) {
                EXPECT_TRUE(canvas.Is(x, y, kBlue)) << x << "," << y;
            }
        }
    }
}

TEST_P(StyledText, PlateInTheBackgroundColourCoversTheShadowToo) {
    Canvas canvas(kW, kH, kRed);
    // The plate takes its colour from the device context, not from the style's colours, so it has
    // to be set here before drawing.
    win::SetBkColor(canvas.dc().Handle(), kGreen);
    TextStyle s = MakeTextStyle(MakeRect(2, 2, 50, 20), kTextLabel | kTextPlate, kWhite, kBlack);
    s.depth = 2;
    EXPECT_TRUE(DrawStyledText(canvas.dc(), "Ab", s));
    // The plate reaches beyond the text rectangle by the depth of 2, to the right and below only.
    // For a drawn x of 2 and a width of 10 it covers columns 2 to 13, and column 14 is red again.
    const Rect& r = s.drawn;
    EXPECT_TRUE(canvas.Is(r.x, r.y, kGreen));
    EXPECT_TRUE(canvas.Is(r.x + r.width + 1, r.y + r.height + 1, kGreen));
    EXPECT_TRUE(canvas.Is(r.x + r.width + 2, r.y + r.height + 2, kRed));
    EXPECT_TRUE(canvas.Is(r.x - 1, r.y, kRed));
}

TEST_P(StyledText, CentringPlacesTheMeasuredTextInTheBox) {
    Canvas canvas(kW, kH, kRed);
    Rect measured = MakeRect(0, 0, 0, 0);
    // Measured with the same text, context and single-line flag as the drawing, so the two sizes
    // can be compared exactly.
    DrawText(canvas.dc(), "Ab", measured, win::DT_CALCRECT | win::DT_SINGLELINE);
    const Rect box = MakeRect(4, 3, 50, 24);
    // Down-right keeps the text in place when there is no shadow.
    TextStyle s = MakeTextStyle(box,
                                kTextSingleLine | kTextCentreHorizontally | kTextCentreVertically |
                                    kTextLabel | kTextNoShadow,
                                kWhite, kBlack);
    EXPECT_TRUE(DrawStyledText(canvas.dc(), "Ab", s));
    EXPECT_EQ(s.drawn.width, measured.width);
    EXPECT_EQ(s.drawn.height, measured.height);
    // The halves are rounded down by integer division: a text 13 high in the box 24 high starts at
    // 3 + 11 / 2 = 8.
    EXPECT_EQ(s.drawn.x, box.x + (box.width - measured.width) / 2);
    EXPECT_EQ(s.drawn.y, box.y + (box.height - measured.height) / 2);
}

TEST_P(StyledText, UnmeasuredStylesKeepTheBox) {
    Canvas canvas(kW, kH, kRed);
    const Rect box = MakeRect(4, 3, 50, 24);
    // Neither style shrinks the rectangle to the text, so drawn must be the whole box and not the
    // extent of "Ab".
    for (std::uint16_t style : {kTextNoMeasuring, kTextRightAligned}) {
        TextStyle s = MakeTextStyle(box, style | kTextLabel | kTextNoShadow, kWhite, kBlack);
        EXPECT_TRUE(DrawStyledText(canvas.dc(), "Ab", s));
        EXPECT_EQ(s.drawn, box) << style;
    }
}

TEST_P(StyledText, InsideABoxTheTextSitsOnAStippledPlate) {
    Canvas canvas(kW, kH, kRed);
    const Rect box = MakeRect(0, 0, 40, 20);
    TextStyle s = MakeTextStyle(box, kTextBoxedInside | kTextSingleLine, kWhite, kBlue);
    // The empty text leaves the pattern uncovered, and drawing it still counts as success.
    EXPECT_TRUE(DrawStyledText(canvas.dc(), "", s));
    // Pattern row 0 is 0xAA: its 1 bits (even columns) keep the destination.
    EXPECT_TRUE(canvas.Is(0, 0, kRed));
    EXPECT_TRUE(canvas.Is(1, 0, kBlue));
    // Row 1 is the reverse of row 0, which gives a chequerboard: here the even column takes the
    // shadow colour and the odd one keeps the red.
    EXPECT_TRUE(canvas.Is(0, 1, kBlue));
    EXPECT_TRUE(canvas.Is(1, 1, kRed));
    EXPECT_TRUE(canvas.Is(41, 1, kRed)) << "outside the box";
    EXPECT_EQ(win::GetTextColor(canvas.dc().Handle()), kBlack) << "the context's colours come back";
}

// At 4 bits per pixel even the largest box fits the platform's limit for a
// bitmap, so this runs on the deeper displays only.
using StyledTextLargeBox = DepthTest;

TEST_P(StyledTextLargeBox, ABoxTooLargeForABitmapDrawsNothing) {
    Canvas canvas(kW, kH, kRed);
    TextStyle s = MakeTextStyle(MakeRect(0, 0, 32000, 32000), kTextBoxedOnTop | kTextSingleLine,
                                kWhite, kBlue);
    // Failure has to be complete: the answer is false, the drawn bit stays off, the rectangle
    // stays zero and no pixel changes. The assertion in the loop stops at the first wrong pixel
    // instead of reporting up to 1800.
    EXPECT_FALSE(DrawStyledText(canvas.dc(), "Ab", s));
    EXPECT_EQ(s.style & kTextDrawn, 0);
    EXPECT_EQ(s.drawn, MakeRect(0, 0, 0, 0));
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x)
            ASSERT_TRUE(canvas.Is(x, y, kRed)) << x << "," << y;
    }
}

TEST_P(StyledText, OnTopOfABoxTheTextIsDrawnWhole) {
    Reference ref("Ab");
    Canvas canvas(kW, kH, kRed);
    TextStyle s =
        MakeTextStyle(MakeRect(2, 2, 50, 20), kTextBoxedOnTop | kTextSingleLine, kWhite, kBlue);
    EXPECT_TRUE(DrawStyledText(canvas.dc(), "Ab", s));
    // With equal shifts for text and shadow no pixel can count as shadow, so this compares the
    // text alone and leaves the stipple around it unchecked.
    EXPECT_EQ(CompareShadow(canvas, ref, 0, 0, kWhite, 0, 0, kWhite), "");
}

TEST_P(StyledText, EmbossedGreysLieBelowTheText) {
    Reference ref("Ab");
    Canvas canvas(kW, kH, kRed);
    TextStyle s =
        MakeTextStyle(MakeRect(2, 2, 50, 20), kTextEmbossed | kTextSingleLine, kWhite, kBlue);
    EXPECT_TRUE(DrawStyledText(canvas.dc(), "Ab", s));
    // Only the grey one pixel down and right is compared. It is a fixed grey, not the blue handed
    // to MakeTextStyle.
    EXPECT_EQ(CompareShadow(canvas, ref, 0, 0, kWhite, 1, 1, win::RGB(144, 144, 144)), "");
}

// Both suite names stand for the same fixture; having two lets each run with its own list of
// depths.
INSTANTIATE_TEST_SUITE_P(AllDepths, StyledText, testing::ValuesIn(kDepths), DepthName);
INSTANTIATE_TEST_SUITE_P(DeepDepths, StyledTextLargeBox, testing::Values(32, 16, 8), DepthName);

}  // namespace
