// Colours of controls: the window answers a control's request itself
// (EV_CTLCOLOUR), or its colour record colours edit fields and labels; with
// option kNoColouring, or nobody answering, the system's colours stay.
#include <gtest/gtest.h>

#include <memory>

#include "control_fixture.h"
#include "graphics/brush.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/system_info.h"
#include "platform/user/user.h"

using namespace pw::ui;

namespace {

using ui_test::ControlFixture;

class ControlColoursTest : public ControlFixture {
  protected:
    // Reads the colour from the screen rather than from the control, so the control must be
    // visible and uncovered at that point. The mask keeps the three colour bytes of the COLORREF.
    win::COLORREF Pixel(win::HWND hwnd, int x, int y) const {
        const win::POINT p = At(hwnd, x, y);
        return screen_->ScreenPixel(p.x, p.y) & 0xFFFFFF;
    }
    // InvalidateRect with TRUE has the background erased too, UpdateWindow paints at once instead
    // of waiting for the queue, and Drain handles what that left behind. A hook changed in a test
    // shows on the screen only after this.
    void Repaint(win::HWND hwnd) {
        win::InvalidateRect(hwnd, nullptr, win::TRUE);
        win::UpdateWindow(hwnd);
        Drain();
    }
    // Counts exact matches over the client area. Blended pixels at the edges of letters do not
    // count, so the tests ask for more than 5 rather than for a fixed number.
    int Count(win::HWND hwnd, win::COLORREF colour) const {
        win::RECT r{0, 0, 0, 0};
        win::GetClientRect(hwnd, &r);
        int n = 0;
        for (int y = 0; y < r.bottom; ++y) {
            for (int x = 0; x < r.right; ++x)
                n += Pixel(hwnd, x, y) == colour ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ControlColoursTest, TheWindowsOwnAnswerPaintsTheControl) {
    const win::HWND edit = Edit(20, Rect{10, 10, 120, 22}, "Piece");
    // A COLORREF has red in its lowest byte: 0x00FFFF is yellow, 0x0000C0 a dark red and 0xC00000
    // a dark blue.
    Brush yellow(0x00FFFF);
    panel_->controlColour = [&](CtlColourEvent& e) {
        // Requests of other controls or kinds return unhandled and so keep their usual colours.
        if (e.id != 20 || e.kind != CtlColourEvent::kEdit) return;
        e.textColour = 0x0000C0;
        e.brush = yellow.Handle();
        e.SetHandled();
    };
    Repaint(edit);
    // Near the right end of a field 120 wide, well past the five letters of the text, so this is
    // background.
    EXPECT_EQ(Pixel(edit, 115, 3), 0x00FFFFu);
    EXPECT_GT(Count(edit, 0x0000C0), 5);
}

TEST_F(ControlColoursTest, TheColourRecordGivesEditsTheirTextColour) {
    const win::HWND edit = Edit(20, Rect{10, 10, 120, 22}, "Piece");
    panel_->colours = [](ColourRecord& r) { r.editText = 0xC00000; };
    Repaint(edit);
    EXPECT_GT(Count(edit, 0xC00000), 5);
    EXPECT_EQ(Pixel(edit, 115, 3), 0xFFFFFFu);  // the white brush

    // The same text colour is given again, so that a count of 0 can only come from the flag. It is
    // added with |= to keep the other flags of the record.
    panel_->colours = [](ColourRecord& r) {
        r.editText = 0xC00000;
        r.flags |= ColourRecord::kNoColouring;
    };
    Repaint(edit);
    EXPECT_EQ(Count(edit, 0xC00000), 0);
}

TEST_F(ControlColoursTest, LabelsTakeThePanelTextOnSilver) {
    const win::HWND label = Standard("Static", 30, win::SS_LEFT, Rect{10, 10, 120, 20}, "Score");
    panel_->colours = [](ColourRecord& r) { r.panelText = 0x008000; };
    Repaint(label);
    EXPECT_GT(Count(label, 0x008000), 5);
    // The lower right corner of a label of 120 by 20, clear of the text.
    EXPECT_EQ(Pixel(label, 118, 18), 0xC0C0C0u);
}

}  // namespace
