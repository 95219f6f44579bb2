// The framework button painter, read back from the screen: frame widths and
// outlines of the three-dimensional look, the down state, glyph cells drawn
// through their masks and greyed when disabled, and the flat look of the
// colour record's option kFlat (no outline, a fading shadow, the down toggle)
// with its effect on the frames around other controls.
#include "ui/button_painter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "control_fixture.h"
#include "graphics/bmp_mem.h"
#include "platform/gdi/gdi.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/system_info.h"
#include "platform/user/user.h"
#include "ui/control.h"
#include "ui/framework_resources.h"

using namespace pw::ui;

namespace {

using ui_test::ControlFixture;

constexpr win::COLORREF kWhite = 0xFFFFFF;
constexpr win::COLORREF kDarkGrey = 0x606060;
constexpr win::COLORREF kGrey = 0x808080;
constexpr win::COLORREF kBlack = 0x000000;

class ButtonPainterTest : public ControlFixture {
  protected:
    win::HWND Make(int id, Rect r, const char* text, win::DWORD style = 0) {
        const win::HWND button = Button(id, r, text, style);
        Repaint();
        return button;
    }
    void Repaint() {
        win::RedrawWindow(
            panel_->SystemWindow(), nullptr, nullptr,
            win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN | win::RDW_UPDATENOW);
        Drain();
    }
    // A pixel of a window's client area on the screen.
    win::COLORREF Pixel(win::HWND hwnd, int x, int y) const {
        const win::POINT p = At(hwnd, x, y);
        return screen_->ScreenPixel(p.x, p.y) & 0xFFFFFF;
    }
    win::COLORREF Face() const { return win::GetSysColor(win::COLOR_BTNFACE); }

    // The pixels of the large strip's glyph index and its mask.
    struct Glyph {
        std::vector<win::COLORREF> image;
        std::vector<bool> drawn;
    };
    Glyph LargeGlyph(int index) {
        BmpMem& strip = app_->Bitmap(1);
        const win::HDC dc = win::CreateCompatibleDC(nullptr);
        const win::HGDIOBJ old = win::SelectObject(dc, strip.Handle());
        Glyph g;
        const int h = strip.Height() / 2;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < kLargeGlyphWidth - 1; ++x) {
                const int sx = index * kLargeGlyphWidth + x;
                g.image.push_back(win::GetPixel(dc, sx, y) & 0xFFFFFF);
                g.drawn.push_back((win::GetPixel(dc, sx, y + h) & 0xFFFFFF) == 0);
            }
        }
        win::SelectObject(dc, old);
        win::DeleteDC(dc);
        return g;
    }
};

struct FrameCase {
    int height;
    bool thin;
    int frame;
};

class FrameWidths : public ButtonPainterTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameWidths, FollowTheHeightAndTheThinFlag) {
    const FrameCase& c = GetParam();
    panel_->describe = [&](InfoCtl& info) {
        if (c.thin) info.flags |= InfoCtl::kThinFrame;
    };
    const win::HWND button = Make(500, Rect{10, 10, 90, static_cast<std::int16_t>(c.height)}, "");
    const int w = 90;
    const int middle = c.height / 2;
    EXPECT_EQ(Pixel(button, 0, middle), kBlack);  // the outline
    EXPECT_EQ(Pixel(button, 1, middle), kWhite);  // raised: light top and left
    // The dark bottom-right rings run from just inside the outline inwards.
    for (int k = 0; k < c.frame; ++k) {
        EXPECT_EQ(Pixel(button, w - 2 - k, middle), kDarkGrey) << "ring " << k;
    }
    EXPECT_EQ(Pixel(button, w - 2 - c.frame, middle), Face());
}

INSTANTIATE_TEST_SUITE_P(Buttons, FrameWidths,
                         ::testing::Values(FrameCase{40, false, kButtonFrame},
                                           FrameCase{28, false, kLowButtonFrame},
                                           FrameCase{40, true, kThinButtonFrame}));

TEST_F(ButtonPainterTest, TheDefaultButtonHasANavyOutlineAndADownButtonIsSunken) {
    const win::HWND yes = Make(3, Rect{10, 10, 90, 40}, "Yes", win::BS_DEFPUSHBUTTON);
    const win::HWND toggle = Make(500, Rect{10, 60, 90, 40}, "");

    EXPECT_EQ(Pixel(yes, 0, 20), kDefaultButtonOutline);
    EXPECT_EQ(Pixel(toggle, 0, 20), kBlack);
    Control(toggle, panel_).SetValue(1, false);  // a set toggle is drawn down
    Repaint();
    EXPECT_EQ(Pixel(toggle, 1, 20), kDarkGrey);  // sunken: dark top and left
    EXPECT_EQ(Pixel(toggle, 88, 20), kWhite);
}

TEST_F(ButtonPainterTest, TheGlyphCellIsDrawnThroughItsMask) {
    const win::HWND ok = Make(kCommandOk, Rect{10, 10, 140, 50}, "OK");
    const Glyph glyph = LargeGlyph(0);
    // Inside outline and frame (4 pixels), the glyph starts 2 pixels in and
    // is centred vertically.
    const int left = 4 + 2;
    const int top = 4 + (50 - 8 - kLargeGlyphHeight) / 2;
    int drawn = 0;
    for (int y = 0; y < kLargeGlyphHeight; ++y) {
        for (int x = 0; x < kLargeGlyphWidth - 1; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * (kLargeGlyphWidth - 1) + x);
            const win::COLORREF expected = glyph.drawn[i] ? glyph.image[i] : Face();
            ASSERT_EQ(Pixel(ok, left + x, top + y), expected) << x << "," << y;
            drawn += glyph.drawn[i] ? 1 : 0;
        }
    }
    EXPECT_GT(drawn, 100);
}

TEST_F(ButtonPainterTest, ADisabledButtonGreysItsGlyphAndEmbossesItsCaption) {
    const win::HWND ok = Make(kCommandOk, Rect{10, 10, 140, 50}, "OK");
    std::vector<win::COLORREF> enabled;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 140; ++x)
            enabled.push_back(Pixel(ok, x, y));
    }
    win::EnableWindow(ok, win::FALSE);
    Repaint();
    int greyed = 0;
    int white = 0;
    for (int y = 0; y < kLargeGlyphHeight; ++y) {
        for (int x = 0; x < kLargeGlyphWidth - 1; ++x) {
            const int px = 6 + x;
            const int py = 9 + y;
            const win::COLORREF before = enabled[static_cast<std::size_t>(py * 140 + px)];
            const win::COLORREF after = Pixel(ok, px, py);
            // Every pixel keeps its colour or is combined with silver.
            ASSERT_TRUE(after == before || after == (before | 0xC0C0C0)) << px << "," << py;
            greyed += after != before ? 1 : 0;
        }
    }
    EXPECT_GT(greyed, 50);
    for (int y = 0; y < 50; ++y) {
        for (int x = 6 + kLargeGlyphWidth; x < 136; ++x)
            white += Pixel(ok, x, y) == kWhite ? 1 : 0;
    }
    EXPECT_GT(white, 10);  // the embossed caption's light copy
}

TEST_F(ButtonPainterTest, TheCornerLabelIsMagenta) {
    panel_->describe = [](InfoCtl& info) { info.shortcut = "F5"; };
    const win::HWND hint = Make(500, Rect{10, 10, 120, 50}, "Hint");
    int magenta = 0;
    for (int y = 25; y < 45; ++y) {
        for (int x = 80; x < 115; ++x)
            magenta += Pixel(hint, x, y) == kCornerLabelColour ? 1 : 0;
    }
    EXPECT_GT(magenta, 5);
}

TEST_F(ButtonPainterTest, AButtonTheWindowDrawsGetsOnlyItsDrawItem) {
    panel_->describe = [](InfoCtl& info) { info.flags |= InfoCtl::kParentDraws; };
    panel_->drawFill = 0x123456;
    const win::HWND close = Make(500, Rect{10, 10, 60, 30}, "x");
    ASSERT_FALSE(panel_->drawStates.empty());
    EXPECT_EQ(panel_->drawStates.back(), 0);
    EXPECT_EQ(Pixel(close, 0, 15), 0x123456u);  // the window's drawing, no outline of ours
    Control(close, panel_).SetValue(1, false);
    Repaint();
    EXPECT_EQ(panel_->drawStates.back(), DrawItemEvent::kSelected);
}

TEST_F(ButtonPainterTest, AnOrdinaryButtonLetsTheWindowAddDecorations) {
    Make(500, Rect{10, 10, 90, 40}, "Go");
    ASSERT_FALSE(panel_->drawStates.empty());
    EXPECT_EQ(panel_->drawStates.back(), 0);
}

TEST_F(ButtonPainterTest, TheButtonShowsThePointingHand) {
    const win::HWND button = Make(500, Rect{10, 10, 90, 40}, "Go");
    const win::POINT p = At(button, 30, 20);
    screen_->MoveMouse(p.x, p.y);
    Drain();
    EXPECT_EQ(screen_->CursorShape(), app_->Cursor(0));
    EXPECT_NE(app_->Cursor(0), nullptr);
}

TEST_F(ButtonPainterTest, ANumberFieldWithoutTheFocusShowsItsTextRightAligned) {
    const win::HWND field = Edit(20, Rect{20, 20, 140, 24}, "12");
    const win::HWND other = Edit(21, Rect{20, 60, 140, 24});
    panel_->describe = [](InfoCtl& info) {
        if (info.id == 20) info.SetFormat("#6");
    };
    // The column of the leftmost and rightmost text pixels.
    auto inked = [&](int& first, int& last) {
        first = 1000;
        last = -1;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 140; ++x) {
                if (Pixel(field, x, y) != 0x000000) continue;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    };
    int first = 0;
    int last = 0;
    win::SetFocus(other);
    Repaint();
    inked(first, last);
    EXPECT_GT(first, 70);
    EXPECT_LE(last, 140 - 6);
    win::SetFocus(field);
    Repaint();
    inked(first, last);
    EXPECT_LT(first, 20);  // while typing the system's field shows it
}

class FlatLookTest : public ButtonPainterTest {
  protected:
    void SetUp() override {
        ButtonPainterTest::SetUp();
        panel_->colours = [](ColourRecord& r) {
            r.panelBackground = 0xC0C0C0;
            r.flags |= ColourRecord::kFlat;
        };
    }
};

TEST_F(FlatLookTest, AnUpButtonHasARaisedFaceAndAFadingShadowButNoOutline) {
    const win::HWND button = Make(500, Rect{10, 10, 100, 40}, "");
    EXPECT_EQ(Pixel(button, 0, 20), kWhite);  // no black outline: the raised edge
    // The shadow beyond the face (100 - 4 wide) darkens from a quarter of
    // the surroundings (192) outwards.
    EXPECT_EQ(Pixel(button, 96, 20), 0x303030u);
    EXPECT_EQ(Pixel(button, 99, 20), 0x949494u);
    EXPECT_EQ(Pixel(button, 50, 36), 0x303030u);
}

TEST_F(FlatLookTest, ADownToggleHasAGreyInnerFrameAndAGoldCaption) {
    // Flat check boxes show the check glyph; without it the button toggles.
    panel_->describe = [](InfoCtl& info) { info.ClearGlyph(); };
    const win::HWND toggle = Make(500, Rect{10, 10, 100, 40}, "Sound", win::BS_AUTOCHECKBOX);
    Control(toggle, panel_).SetValue(1, false);
    Repaint();
    EXPECT_EQ(Pixel(toggle, 0, 20), kDarkGrey);  // the thin sunken frame
    EXPECT_EQ(Pixel(toggle, 1, 20), kGrey);      // the toggle's inner frame
    int gold = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 100; ++x)
            gold += Pixel(toggle, x, y) == kDownToggleCaption ? 1 : 0;
    }
    EXPECT_GT(gold, 10);
}

TEST_F(FlatLookTest, OtherControlsLoseTheirFramesExceptLists) {
    const win::HWND edit = Edit(20, Rect{20, 20, 100, 22});
    const win::HWND list = Standard("ListBox", 21, 0, Rect{20, 80, 100, 60});
    Repaint();
    EXPECT_EQ(Pixel(edit, -2, 5), 0xC0C0C0u);  // the panel, no frame
    EXPECT_EQ(Pixel(list, -2, 5), kDarkGrey);  // the sunken frame's dark edge

    panel_->colours = nullptr;  // the three-dimensional look frames both
    Repaint();
    EXPECT_EQ(Pixel(edit, -2, 5), kDarkGrey);
}

}  // namespace
