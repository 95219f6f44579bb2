// Describing controls: the default glyphs of framework buttons by id and
// size, check-box and radio glyphs, the colours taken from the window's
// colour record, the range taken from a format, and a record without window.
#include "ui/info_ctl.h"

#include <gtest/gtest.h>

#include "control_fixture.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/system_info.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/framework_resources.h"

using namespace pw::ui;

namespace {

using ui_test::ControlFixture;

// A control id and requested size with the glyph they must give. The index counts cells within the
// strip, and drawn tells whether the glyph is also flagged for drawing, which a control with a
// strip need not have.
struct GlyphCase {
    int id;
    bool small;
    int strip;  // 0: no glyph
    int index;
    bool drawn;
};

class DefaultGlyphTest : public ControlFixture, public ::testing::WithParamInterface<GlyphCase> {
  protected:
    // Maps a strip's resource id to the application's bitmap slot. Strip 0 gives null, which is
    // what a description without a glyph must hold.
    BmpMem* Strip(int strip) {
        switch (strip) {
            case kSmallGlyphStrip:
                return &app_->Bitmap(0);
            case kLargeGlyphStrip:
                return &app_->Bitmap(1);
            case kCheckGlyphStrip:
                return &app_->Bitmap(2);
            default:
                return nullptr;
        }
    }
    // The full cell width, including the blank last column. Ids other than the small and large
    // strip fall through to the check strip's width, so callers must deal with strip 0 first.
    int Cell(int strip) {
        return strip == kSmallGlyphStrip   ? kSmallGlyphWidth
               : strip == kLargeGlyphStrip ? kLargeGlyphWidth
                                           : kCheckGlyphWidth;
    }
};

TEST_P(DefaultGlyphTest, ComesFromTheTableOfIds) {
    const GlyphCase& c = GetParam();
    InfoCtl info(panel_, c.id);
    // Must be set before Describe, which uses it to choose between the small and the large strip.
    info.smallGlyph = c.small;
    info.Describe();
    EXPECT_EQ(info.glyphStrip, Strip(c.strip));
    // Without a strip there is nothing more to compare, and Strip(0)->Height() below would go
    // through a null pointer.
    if (c.strip == 0) return;
    EXPECT_EQ(info.glyphOffset, c.index * Cell(c.strip));
    // The glyph is one pixel narrower than its cell because the last column stays blank, and half
    // as high as the bitmap because the lower half holds the masks.
    EXPECT_EQ(info.glyphWidth, Cell(c.strip) - 1);
    EXPECT_EQ(info.glyphHeight, Strip(c.strip)->Height() / 2);
    EXPECT_EQ((info.flags & InfoCtl::kDrawGlyph) != 0, c.drawn);
}

// The requested size does not always decide: ids 3, 4 and 113 give the small strip although a
// large glyph is asked for, and 115 gives the large strip although a small one is. Id 171 has a
// glyph in the small size alone, and 500 has none. Ids 2, 113 and 115 have a glyph that is not
// flagged for drawing.
INSTANTIATE_TEST_SUITE_P(Ids, DefaultGlyphTest,
                         ::testing::Values(GlyphCase{1, true, kSmallGlyphStrip, 0, true},
                                           GlyphCase{1, false, kLargeGlyphStrip, 0, true},
                                           GlyphCase{2, false, kLargeGlyphStrip, 1, false},
                                           GlyphCase{3, false, kSmallGlyphStrip, 0, true},
                                           GlyphCase{4, false, kSmallGlyphStrip, 20, true},
                                           GlyphCase{102, true, kSmallGlyphStrip, 13, true},
                                           GlyphCase{102, false, kLargeGlyphStrip, 4, true},
                                           GlyphCase{111, false, kLargeGlyphStrip, 8, true},
                                           GlyphCase{113, false, kSmallGlyphStrip, 3, false},
                                           GlyphCase{115, true, kLargeGlyphStrip, 2, false},
                                           GlyphCase{119, true, kSmallGlyphStrip, 8, true},
                                           GlyphCase{171, true, kSmallGlyphStrip, 15, true},
                                           GlyphCase{171, false, 0, 0, false},
                                           GlyphCase{500, true, 0, 0, false}));

using InfoCtlTest = DefaultGlyphTest;

// The fixture is reused for its helpers. These tests run without a parameter, so they must not
// call GetParam.
TEST_F(InfoCtlTest, TheSizeOfTheButtonChoosesTheStripAndItsValueTheExitGlyph) {
    const win::HWND small = Button(111, Rect{10, 10, 30, 30}, "");
    const win::HWND large = Button(111, Rect{10, 50, 120, 50}, "Exit");
    InfoCtl smallInfo(panel_, small);
    smallInfo.Describe();
    EXPECT_EQ(smallInfo.glyphStrip, Strip(kSmallGlyphStrip));
    EXPECT_EQ(smallInfo.glyphOffset, 5 * kSmallGlyphWidth);
    // The value moves the glyph by one cell: the table above expects cell 8 of the large strip for
    // id 111, and with value 1 it is cell 9.
    Control(large, panel_).SetValue(1, false);
    InfoCtl largeInfo(panel_, large);
    largeInfo.Describe();
    EXPECT_EQ(largeInfo.glyphStrip, Strip(kLargeGlyphStrip));
    EXPECT_EQ(largeInfo.glyphOffset, 9 * kLargeGlyphWidth);
}

TEST_F(InfoCtlTest, FlatCheckBoxesAndAllRadioButtonsTakeTheCheckStrip) {
    const win::HWND box = Button(500, Rect{10, 10, 120, 24}, "Sound", win::BS_AUTOCHECKBOX);
    const win::HWND radio = Button(501, Rect{10, 40, 120, 24}, "Big", win::BS_AUTORADIOBUTTON);
    InfoCtl plainBox(panel_, box);
    plainBox.Describe();
    EXPECT_FALSE(plainBox.HasGlyph());  // a toggle button in the three-dimensional look

    panel_->colours = [](ColourRecord& r) { r.flags |= ColourRecord::kFlat; };
    // A fresh record is needed after each change of colours or value, because a record is
    // described once and then keeps its answers.
    InfoCtl flatBox(panel_, box);
    flatBox.Describe();
    EXPECT_TRUE(flatBox.HasCheckGlyph());
    EXPECT_EQ(flatBox.glyphOffset, 1 * kCheckGlyphWidth);  // not checked
    Control(box, panel_).SetValue(1, false);
    InfoCtl checkedBox(panel_, box);
    checkedBox.Describe();
    // The check strip starts with the checked box in cell 0, followed by the unchecked one in cell
    // 1.
    EXPECT_EQ(checkedBox.glyphOffset, 0);

    InfoCtl radioInfo(panel_, radio);
    radioInfo.Describe();
    EXPECT_TRUE(radioInfo.HasCheckGlyph());
    // The unchecked radio button takes cell 3, the last of the strip's four. The panel is still
    // flat here.
    EXPECT_EQ(radioInfo.glyphOffset, 3 * kCheckGlyphWidth);
}

TEST_F(InfoCtlTest, TheColourRecordGivesTheFaceAndCanTurnGlyphsOff) {
    panel_->colours = [](ColourRecord& r) {
        r.panelBackground = 0x336699;
        r.flags |= ColourRecord::kPanelFace;
    };
    InfoCtl face(panel_, 1);
    face.Describe();
    EXPECT_EQ(face.faceColour, 0x336699u);
    EXPECT_NE(face.flags & InfoCtl::kOwnFace, 0);
    // The record changes the face alone, so the text keeps the system's button colour.
    EXPECT_EQ(face.textColour, win::GetSysColor(win::COLOR_BTNTEXT));
    EXPECT_TRUE(face.HasGlyph());

    // Replaces the earlier callback, so the face colour set above plays no part in this
    // description.
    panel_->colours = [](ColourRecord& r) { r.flags |= ColourRecord::kNoColouring; };
    InfoCtl bare(panel_, 1);
    bare.Describe();
    EXPECT_FALSE(bare.HasGlyph());
}

TEST_F(InfoCtlTest, AFormatsRangeIsTakenUnlessTheDescriberGaveOne) {
    panel_->describe = [](InfoCtl& info) {
        info.SetFormat("#4 Min:2 Max:9");
        // Both controls get the same format, but id 2 also sets its own range. It must end with 0
        // to 100 rather than the format's 2 to 9, even though its minimum is zero.
        if (info.id == 2) {
            info.minimum = 0;
            info.maximum = 100;
        }
    };
    InfoCtl fromFormat(panel_, 1);
    fromFormat.Describe();
    EXPECT_EQ(fromFormat.minimum, 2);
    EXPECT_EQ(fromFormat.maximum, 9);
    InfoCtl own(panel_, 2);
    own.Describe();
    EXPECT_EQ(own.minimum, 0);
    EXPECT_EQ(own.maximum, 100);
}

TEST_F(InfoCtlTest, ADescriptionIsMadeOnceAndNeedsAWindow) {
    int asked = 0;
    panel_->describe = [&](InfoCtl&) { ++asked; };
    InfoCtl info(panel_, 1);
    info.Describe();
    info.Describe();
    // The second Describe must not ask the panel again.
    EXPECT_EQ(asked, 1);

    InfoCtl orphan(nullptr, 1);
    orphan.Describe();
    // Notifying without a window gives the plain answer instead of failing. The calls on this
    // record leave two error boxes in all.
    EXPECT_EQ(orphan.Notify(InfoCtl::kChanged), InfoCtl::kPlain);
    // Asserted rather than expected, because the next line reads the first box.
    ASSERT_EQ(errors_->Count(), 2);
    EXPECT_EQ(errors_->Boxes()[0].text, "InfoCtl win=NULL");
}

}  // namespace
