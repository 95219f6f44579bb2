// Every primitive, frame and shadow deletes the pens, brushes and bitmaps
// it makes for one call and leaves the context's pen and brush as it found
// them.
#include <gtest/gtest.h>

#include <functional>

#include "graphics/bevel.h"
#include "graphics/drop_shadow.h"
#include "graphics/fading_shadow.h"
#include "graphics/gradient.h"
#include "graphics/graphics_init.h"
#include "graphics/masked_bitmap.h"
#include "graphics/picture_frame.h"
#include "graphics/styled_text.h"
#include "platform/gdi/gdi_object.h"
#include "primitives_canvas.h"

using namespace pw::gfx;

using namespace primitives_test;

namespace {

// Runs a table of drawing calls one after another on a single canvas and compares the context
// before and after each call. Each row pairs a label for failure messages with a function that
// draws; the test loop reads the live object count and the selected pen, brush and font, runs the
// row, then reads them again. GraphicsInit runs in the fixture before the loop, and the suite
// repeats for each depth in kDepths.
struct Drawing {
    const char* name;
    std::function<void(Canvas&, Canvas& strip)> draw;
};

const Drawing kDrawings[] = {
    {"FillColour", [](Canvas& c, Canvas&) { FillAll(c.dc(), win::RGB(1, 2, 3)); }},
    {"Gradient",
     [](Canvas& c, Canvas&) {
         Gradient(c.dc(), MakeRect(0, 0, 30, 10), 0, win::RGB(255, 255, 255), 256);
     }},
    {"Bevel",
     [](Canvas& c, Canvas&) {
         Bevel(c.dc(), nullptr, 2, kBevelGreyField | kBevelBlackWhiteInner, 5);
     }},
    {"MaskedBelow",
     [](Canvas& c, Canvas& strip) {
         // The source rectangle is the upper 4 x 4 half of the 4 x 8 strip; this is the one row
         // that uses the second canvas.
         MaskedBelow(c.dc(), 1, 1, strip.bitmap(), MakeRect(0, 0, 4, 4));
     }},
    {"StyledTextBoxed",
     [](Canvas& c, Canvas&) {
         TextStyle s = MakeTextStyle(MakeRect(0, 0, 30, 16), kTextBoxedInside, 0, 0xFF);
         DrawStyledText(c.dc(), "Ab", s);
     }},
    {"StyledTextPlate",
     [](Canvas& c, Canvas&) {
         TextStyle s = MakeTextStyle(MakeRect(0, 0, 30, 16), kTextLabel | kTextPlate, 0, 0xFF, 5);
         DrawStyledText(c.dc(), "Ab", s);
     }},
    {"PictureFrame",
     [](Canvas& c, Canvas&) {
         PictureFrame(c.dc(), MakeRect(0, 0, 40, 30), 12, 0x336699, kFrameProfileFlatMiddle, true);
     }},
    {"FadingShadow",
     [](Canvas& c, Canvas&) { FadingShadow(c.dc(), MakeRect(2, 2, 20, 10), nullptr, 4); }},
    {"DropShadowSoft",
     [](Canvas& c, Canvas&) { DropShadow(c.dc(), MakeRect(2, 2, 20, 15), 5, kShadowSoft); }},
    {"DropShadowDarkGrey",
     [](Canvas& c, Canvas&) { DropShadow(c.dc(), MakeRect(2, 2, 20, 15), 5, kShadowDarkGrey); }},
};

class DrawingLeaks : public DepthTest {
  protected:
    void SetUp() override {
        DepthTest::SetUp();
        // Runs after the base set-up and before the first count, so objects that GraphicsInit
        // creates are already part of the baseline.
        GraphicsInit();
    }
};

TEST_P(DrawingLeaks, TemporaryObjectsAreDeletedAndTheContextRestored) {
    Canvas canvas(50, 40);
    Canvas strip(4, 8);
    ASSERT_TRUE(canvas.Ok() && strip.Ok());
    for (const Drawing& d : kDrawings) {
        const win::HDC dc = canvas.dc().Handle();
        const win::HGDIOBJ pen = win::GetCurrentObject(dc, win::OBJ_PEN);
        const win::HGDIOBJ brush = win::GetCurrentObject(dc, win::OBJ_BRUSH);
        const win::HGDIOBJ font = win::GetCurrentObject(dc, win::OBJ_FONT);
        // Taken anew for each row, so a leak is reported against the row that caused it and not
        // against those after it. An object that a call keeps for later use raises the count just
        // as a forgotten one does.
        const int before = win::LiveObjectCount();
        d.draw(canvas, strip);
        EXPECT_EQ(win::LiveObjectCount(), before) << d.name;
        // Handles are compared, so an equal-looking pen under another handle fails too.
        EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_PEN), pen) << d.name;
        EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_BRUSH), brush) << d.name;
        EXPECT_EQ(win::GetCurrentObject(dc, win::OBJ_FONT), font) << d.name;
    }
}

INSTANTIATE_TEST_SUITE_P(AllDepths, DrawingLeaks, testing::ValuesIn(kDepths), DepthName);

}  // namespace
