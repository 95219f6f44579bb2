// Controls made by the framework: natural sizes of buttons (caption, glyph,
// wrapping after ten characters, the flat look), edit fields and labels,
// captions from the dictionary, and the framework procedure on each.
#include "ui/control_create.h"

#include <gtest/gtest.h>

#include "control_fixture.h"
#include "platform/gdi/text.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"
#include "ui/control.h"
#include "ui/control_procedures.h"
#include "ui/framework_resources.h"

using namespace pw::ui;

namespace {

using ui_test::ControlFixture;

class ControlCreateTest : public ControlFixture {
  protected:
    // The measured size of text in the application's bold font (one line,
    // or wrapped at width).
    win::SIZE Text(const char* text, int width = 0) {
        // A screen device context is enough for measuring. The old font is selected back before
        // the release, since the context must not be given up with the application's font still in
        // it.
        const win::HDC dc = win::GetDC(nullptr);
        const win::HGDIOBJ old = win::SelectObject(dc, app_->BoldFont().Handle());
        // With DT_CALCRECT nothing is drawn and the rectangle is adjusted instead. On a single
        // line its right side grows to fit, so a starting width of 1 will do; with DT_WORDBREAK
        // the given width decides where lines break and the height grows.
        win::RECT r{0, 0, width > 0 ? width : 1, 1};
        win::DrawTextA(dc, text, -1, &r,
                       (width > 0 ? win::DT_WORDBREAK : win::DT_SINGLELINE) | win::DT_CALCRECT);
        win::SelectObject(dc, old);
        win::ReleaseDC(nullptr, dc);
        return win::SIZE{r.right - r.left, r.bottom - r.top};
    }
    // The width of the first count characters on one line, used as the wrapping width for long
    // captions. The text must have at least count characters.
    int PrefixWidth(const char* text, int count) {
        const win::HDC dc = win::GetDC(nullptr);
        const win::HGDIOBJ old = win::SelectObject(dc, app_->BoldFont().Handle());
        win::SIZE size{0, 0};
        win::GetTextExtentPoint32A(dc, text, count, &size);
        win::SelectObject(dc, old);
        win::ReleaseDC(nullptr, dc);
        return size.cx;
    }
    win::SIZE SizeOf(win::HWND hwnd) {
        win::RECT r{0, 0, 0, 0};
        win::GetWindowRect(hwnd, &r);
        return win::SIZE{r.right - r.left, r.bottom - r.top};
    }
    // A rectangle of zero width and height asks CreateButton for the natural size; only the
    // position is taken from it.
    win::HWND Unsized(int id, const char* text, win::DWORD style = 0) {
        const Rect at{10, 10, 0, 0};
        return CreateButton(*panel_, id, style, &at, text, nullptr);
    }
};

TEST_F(ControlCreateTest, AnUnsizedButtonFitsItsCaptionWithMargins) {
    const win::HWND button = Unsized(500, "Scatter");
    const win::SIZE text = Text("Scatter");
    // The margins add 12 to the width and 8 to the height: a caption measuring 50 by 16 would give
    // a button of 62 by 24.
    EXPECT_EQ(SizeOf(button).cx, 8 + text.cx + 4);
    EXPECT_EQ(SizeOf(button).cy, text.cy + 8);
    EXPECT_NE(win::IsWindowVisible(button), 0);
    EXPECT_EQ(Control::KindOf(button), Control::kFrameworkButton);
}

// The first ten characters are "Twelve cha". Their width cannot hold the whole caption, so "chars"
// moves to a second line, and the button is sized from the wrapped text with the usual margins.
TEST_F(ControlCreateTest, ACaptionOfTwelveCharactersWrapsAfterTheWidthOfTheFirstTen) {
    const char* caption = "Twelve chars";
    const win::HWND button = Unsized(500, caption);
    const win::SIZE wrapped = Text(caption, PrefixWidth(caption, 10));
    EXPECT_GT(wrapped.cy, Text(caption).cy);  // two lines
    EXPECT_EQ(SizeOf(button).cx, 8 + wrapped.cx + 4);
    EXPECT_EQ(SizeOf(button).cy, wrapped.cy + 8);
}

TEST_F(ControlCreateTest, TheDefaultGlyphWidensTheButtonAndACaptionComesFromTheDictionary) {
    // A null caption makes the framework look one up for the id, which needs the dictionary loaded
    // by the fixture's SetUp. The same id also brings a glyph.
    const win::HWND ok = Unsized(kCommandOk, nullptr);
    char text[32] = {};
    win::GetWindowTextA(ok, text, sizeof text);
    EXPECT_STREQ(text, "OK");
    const win::SIZE caption = Text("OK");
    EXPECT_EQ(SizeOf(ok).cx, 8 + kLargeGlyphWidth + caption.cx + 4);  // glyph 43 wide, + 1
    // The height follows the glyph and not the caption, with the same extra pixel as in the width.
    EXPECT_EQ(SizeOf(ok).cy, kLargeGlyphHeight + 1);
}

TEST_F(ControlCreateTest, AFlatPlainPushButtonGetsFourPixelsMoreOnEachSide) {
    // The hook must be set before the button is made, because the flat look enters into the size
    // worked out at creation.
    panel_->colours = [](ColourRecord& r) { r.flags |= ColourRecord::kFlat; };
    const win::HWND button = Unsized(500, "Scatter");
    const win::SIZE text = Text("Scatter");
    // The last 8 is the flat look's four pixels on both sides; the rest is the sum for an ordinary
    // button.
    EXPECT_EQ(SizeOf(button).cx, 8 + text.cx + 4 + 8);
    EXPECT_EQ(SizeOf(button).cy, text.cy + 8 + 8);
}

TEST_F(ControlCreateTest, AGivenSizeIsKept) {
    const Rect at{10, 10, 86, 28};
    // With both sizes given nothing is measured, not even for a default button.
    const win::HWND button = CreateButton(*panel_, 3, win::BS_DEFPUSHBUTTON, &at, "Yes", nullptr);
    EXPECT_EQ(SizeOf(button).cx, 86);
    EXPECT_EQ(SizeOf(button).cy, 28);
}

// The width of 120 is given and kept, while the height of 0 is worked out from "Aj", which reaches
// both above and below the middle of the line. If "Aj" were 16 high, the plain field would be 16,
// the multi-line one 19 and the one with a client edge 22.
TEST_F(ControlCreateTest, EditFieldsMeasureAjWithTheMarginsOfTheirStyle) {
    const Rect at{10, 10, 120, 0};
    const win::SIZE aj = Text("Aj");
    const win::HWND single = CreateEdit(*panel_, 20, 0, &at, "", &app_->BoldFont());
    const win::HWND multi = CreateEdit(*panel_, 21, win::ES_MULTILINE, &at, "", &app_->BoldFont());
    const win::HWND framed =
        CreateEdit(*panel_, 22, 0, &at, "", &app_->BoldFont(), win::WS_EX_CLIENTEDGE);
    EXPECT_EQ(SizeOf(single).cx, 120);
    EXPECT_EQ(SizeOf(single).cy, aj.cy);
    EXPECT_EQ(SizeOf(multi).cy, aj.cy + 3);
    EXPECT_EQ(SizeOf(framed).cy, aj.cy + 6);
    // The window procedure is read back from the control to prove that the framework's own has
    // replaced that of the system class.
    EXPECT_EQ(reinterpret_cast<win::WNDPROC>(win::GetWindowLongPtrA(single, win::GWLP_WNDPROC)),
              &FrameworkEditProc);
    EXPECT_EQ(static_cast<win::DWORD>(win::GetWindowLongA(single, win::GWL_STYLE)) & win::WS_BORDER,
              0u);

    const win::HWND hidden = CreateEdit(*panel_, 23, win::WS_VISIBLE, nullptr, "", nullptr);
    EXPECT_EQ(win::IsWindowVisible(hidden), 0);  // visible only with a rectangle
}

// Both sizes left at 0 come from the text. A single blank takes the width of "Mj" instead of its
// own, and a given height of 40 is kept while SS_CENTERIMAGE puts the text in the vertical middle.
TEST_F(ControlCreateTest, LabelsTakeTheSizeOfTheirTextAndCentreItInAGivenHeight) {
    const Rect at{10, 10, 0, 0};
    const win::HWND label = CreateLabel(*panel_, 30, 0, &at, "Pieces", &app_->BoldFont());
    EXPECT_EQ(SizeOf(label).cx, Text("Pieces").cx);
    EXPECT_EQ(SizeOf(label).cy, Text("Pieces").cy);
    const win::HWND blank = CreateLabel(*panel_, 31, 0, &at, " ", &app_->BoldFont());
    EXPECT_EQ(SizeOf(blank).cx, Text("Mj").cx);
    const Rect tall{10, 40, 0, 40};
    const win::HWND centred = CreateLabel(*panel_, 32, 0, &tall, "Score", &app_->BoldFont());
    EXPECT_EQ(SizeOf(centred).cy, 40);
    EXPECT_NE(
        static_cast<win::DWORD>(win::GetWindowLongA(centred, win::GWL_STYLE)) & win::SS_CENTERIMAGE,
        0u);
    EXPECT_EQ(Control::KindOf(label), Control::kLabel);
}

}  // namespace
