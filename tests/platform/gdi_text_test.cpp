/*
 * Draws text with the GDI calls into a DIB section and reads the pixels back, comparing them with
 * what the measuring calls report. The fixture gives each test a white canvas and owns the fonts
 * selected into it. Many tests switch to an opaque black background, which turns the whole text
 * cell into ink, so that the ink box gives the cell's exact position instead of the glyphs'
 * outline. Sizes are mostly taken from the selected font at run time, so UseFont has to come
 * before Extent and Metrics.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gdi_test_support.h"
#include "platform/gdi/font.h"
#include "platform/gdi/shape.h"
#include "platform/gdi/text.h"

namespace win {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// Text drawn into a white bitmap of the given depth.
class TextTest : public testing::Test {
  protected:
    void SetUp() override { MakeCanvas(200, 60, 32); }
    void TearDown() override { Release(); }

    // May be called again inside a test to change the depth. Release then drops the fonts as well,
    // so the caller has to choose a font again afterwards.
    void MakeCanvas(int w, int h, int bits) {
        Release();
        w_ = w;
        h_ = h;
        canvas_ = std::make_unique<gdi_test::MemoryDC>(gdi_test::SizedDib(w, h, bits));
        ASSERT_NE(canvas_->bitmap(), nullptr);
        dc_ = canvas_->dc();
        // Ink counts whatever is not white, so the canvas must be white before anything is drawn.
        PatBlt(dc_, 0, 0, w, h, WHITENESS);
        SetBkMode(dc_, TRANSPARENT);
    }

    // The order matters: a font should not be deleted while a DC has it selected, so the stock
    // font goes in first, then the DC goes, then the fonts. The null check covers the first call
    // from SetUp, when there is no canvas yet.
    void Release() {
        if (!dc_) return;
        SelectObject(dc_, GetStockObject(SYSTEM_FONT));
        canvas_.reset();
        for (HFONT f : fonts_)
            DeleteObject(f);
        fonts_.clear();
        dc_ = nullptr;
    }

    // A negative height asks for the character height, a positive one for the cell height. The
    // font stays in fonts_ until Release because the DC goes on using it after this returns.
    void UseFont(int height, int weight = FW_NORMAL, DWORD quality = ANTIALIASED_QUALITY,
                 const char* face = "Arial") {
        HFONT font = CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, ANSI_CHARSET, 0, 0, quality,
                                 FF_SWISS, face);
        fonts_.push_back(font);
        SelectObject(dc_, font);
    }

    void Clear() { PatBlt(dc_, 0, 0, w_, h_, WHITENESS); }

    // With nothing drawn the box has right and bottom 0, which the tests use to detect an
    // untouched canvas. White text would not be seen.
    RECT Ink() const { return gdi_test::InkBox(dc_, w_, h_); }

    // Scans the whole canvas, so white is in the set as long as some background is left.
    std::set<COLORREF> Colours() const {
        std::set<COLORREF> out;
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x)
                out.insert(GetPixel(dc_, x, y));
        }
        return out;
    }

    SIZE Extent(const char* text) {
        SIZE s{};
        GetTextExtentPoint32A(dc_, text, static_cast<int>(std::strlen(text)), &s);
        return s;
    }

    TEXTMETRICA Metrics() {
        TEXTMETRICA tm{};
        GetTextMetricsA(dc_, &tm);
        return tm;
    }

    std::unique_ptr<gdi_test::MemoryDC> canvas_;
    HDC dc_ = nullptr;
    std::vector<HFONT> fonts_;
    int w_ = 0, h_ = 0;
};

TEST_F(TextTest, ExtentGrowsWithLengthAndMatchesTheInk) {
    UseFont(-16);
    const char* texts[] = {"i", "Hi", "Hello", "Hello, world", "Hello, wonderful world"};
    // Starting from 0 also makes the first, shortest text prove a positive width.
    LONG previous = 0;
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        SIZE s = Extent(t);
        EXPECT_GT(s.cx, previous);
        // The height belongs to the font and not to the string, so it is the same for each text.
        // The cell is taller than the 16 asked for because it includes the internal leading.
        EXPECT_EQ(s.cy, 18);
        previous = s.cx;
        Clear();
        ASSERT_TRUE(TextOutA(dc_, 10, 5, t, static_cast<int>(std::strlen(t))));
        RECT ink = Ink();
        // The ink lies in the cell and fills most of its width.
        EXPECT_GE(ink.left, 10);
        // One pixel of overhang is allowed on the right, and the width check below leaves 4 pixels
        // for the blank margins beside the outer glyphs.
        EXPECT_LE(ink.right, 10 + s.cx + 1);
        EXPECT_GE(ink.right - ink.left, s.cx - 4);
        EXPECT_GE(ink.top, 5);
        EXPECT_LE(ink.bottom, 5 + s.cy);
    }
}

TEST_F(TextTest, PartialExtentsAndCharacterWidthsAddUp) {
    UseFont(-16);
    const char* text = "Caret";
    INT dx[5] = {};
    INT fit = -1;
    SIZE size{};
    // The limit is exactly the width of "Car", so a fit of 3 shows that the limit is inclusive.
    // The dx entries are running totals, and size covers all five characters whatever the limit.
    LONG half = Extent("Car").cx;
    ASSERT_TRUE(GetTextExtentExPointA(dc_, text, 5, half, &fit, dx, &size));
    EXPECT_EQ(fit, 3);
    EXPECT_EQ(dx[2], half);
    EXPECT_EQ(dx[4], size.cx);
    EXPECT_EQ(size.cx, Extent(text).cx);
    INT widths[3] = {};
    ASSERT_TRUE(GetCharWidth32A(dc_, 'a', 'c', widths));
    EXPECT_EQ(widths[0] + widths[1] + widths[2], Extent("abc").cx);
    // A range whose first character lies after its last is refused.
    EXPECT_FALSE(GetCharWidth32A(dc_, 'c', 'a', widths));
}

TEST_F(TextTest, AntiAliasingBlendsOnDirectColourAndThresholdsOnPalettes) {
    UseFont(-16, FW_NORMAL, ANTIALIASED_QUALITY);
    TextOutA(dc_, 4, 4, "Wave", 4);
    // More than three colours means at least two blended shades besides pure black and white.
    EXPECT_GT(Colours().size(), 3u);  // greys between black and white
    for (int bits : {24, 16}) {
        SCOPED_TRACE(bits);
        MakeCanvas(100, 30, bits);
        // MakeCanvas released the earlier font together with the old canvas.
        UseFont(-16, FW_NORMAL, ANTIALIASED_QUALITY);
        TextOutA(dc_, 4, 4, "Wave", 4);
        EXPECT_GT(Colours().size(), 3u);
    }
    for (int bits : {8, 4, 1}) {
        SCOPED_TRACE(bits);
        MakeCanvas(100, 30, bits);
        UseFont(-16, FW_NORMAL, ANTIALIASED_QUALITY);
        TextOutA(dc_, 4, 4, "Wave", 4);
        std::set<COLORREF> colours = Colours();
        // SizedDib gives the 8 and 4 bit canvases a ramp with greys in it, so blending would find
        // matching entries; exactly two colours shows that the edges are thresholded instead.
        EXPECT_EQ(colours, (std::set<COLORREF>{kBlack, kWhite}));
    }
}

TEST_F(TextTest, TextColourAndOpaqueBackground) {
    // Without anti-aliasing there are no mixed shades, so the colour sets below can be compared
    // exactly.
    UseFont(-16, FW_NORMAL, NONANTIALIASED_QUALITY);
    SetTextColor(dc_, kRed);
    SetBkColor(dc_, kBlack);
    SetBkMode(dc_, OPAQUE);
    TextOutA(dc_, 10, 10, "Ab", 2);
    SIZE s = Extent("Ab");
    RECT ink = Ink();
    // In OPAQUE mode the background fills the whole cell, so the ink box equals the measured
    // extent on all four sides.
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.top, 10);
    EXPECT_EQ(ink.right, 10 + s.cx);
    EXPECT_EQ(ink.bottom, 10 + s.cy);
    EXPECT_EQ(Colours(), (std::set<COLORREF>{kRed, kBlack, kWhite}));
    Clear();
    SetBkMode(dc_, TRANSPARENT);
    TextOutA(dc_, 10, 10, "Ab", 2);
    // The background colour is still black here, but TRANSPARENT mode does not paint it.
    EXPECT_EQ(Colours(), (std::set<COLORREF>{kRed, kWhite}));
}

TEST_F(TextTest, AlignmentMovesTheReferencePoint) {
    UseFont(-16, FW_NORMAL, NONANTIALIASED_QUALITY);
    SetBkMode(dc_, OPAQUE);
    SetBkColor(dc_, kBlack);
    SIZE s = Extent("Mid");
    TEXTMETRICA tm = Metrics();
    // Each expected corner is where the cell lands when its named edge or baseline is put on (100,
    // 30).
    struct Case {
        UINT align;
        LONG left, top;
    } cases[] = {
        {TA_LEFT | TA_TOP, 100, 30},
        {TA_RIGHT | TA_TOP, 100 - s.cx, 30},
        {TA_CENTER | TA_TOP, 100 - s.cx / 2, 30},
        {TA_LEFT | TA_BASELINE, 100, 30 - tm.tmAscent},
        {TA_LEFT | TA_BOTTOM, 100, 30 - tm.tmHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        Clear();
        SetTextAlign(dc_, c.align);
        TextOutA(dc_, 100, 30, "Mid", 3);
        RECT ink = Ink();
        EXPECT_EQ(ink.left, c.left);
        // Pixels above the canvas do not exist, so a cell that started at a negative row would
        // show its ink from row 0.
        EXPECT_EQ(ink.top, std::max<LONG>(0, c.top));
    }
    // With TA_UPDATECP the coordinates given to TextOut are ignored: the text starts at the
    // current position, 5, and moves it right by the text's width.
    SetTextAlign(dc_, TA_UPDATECP);
    MoveToEx(dc_, 5, 5, nullptr);
    TextOutA(dc_, 0, 0, "Mid", 3);
    POINT cp{};
    GetCurrentPositionEx(dc_, &cp);
    EXPECT_EQ(cp.x, 5 + s.cx);
    EXPECT_EQ(GetTextAlign(dc_), TA_UPDATECP);
}

TEST_F(TextTest, ExtTextOutFillsAndClipsToItsRectangle) {
    UseFont(-16, FW_NORMAL, NONANTIALIASED_QUALITY);
    // The background mode is still TRANSPARENT from MakeCanvas; ETO_OPAQUE fills the rectangle
    // regardless, even with no text at all.
    SetBkColor(dc_, kRed);
    RECT r{20, 10, 60, 40};
    ASSERT_TRUE(ExtTextOutA(dc_, 25, 15, ETO_OPAQUE, &r, nullptr, 0, nullptr));
    RECT ink = Ink();
    EXPECT_EQ(ink.left, 20);
    EXPECT_EQ(ink.bottom, 40);
    Clear();
    RECT clip{20, 10, 30, 40};
    // The text starts inside the rectangle at 22 and six wide letters run well past 30, so the
    // right edge tests the clipping. The last check makes sure that something was drawn.
    ExtTextOutA(dc_, 22, 15, ETO_CLIPPED, &clip, "WWWWWW", 6, nullptr);
    ink = Ink();
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 30);
    EXPECT_GT(ink.right, ink.left);
}

TEST_F(TextTest, DxArraySetsTheAdvances) {
    UseFont(-16, FW_NORMAL, NONANTIALIASED_QUALITY);
    SetBkMode(dc_, OPAQUE);
    SetBkColor(dc_, kBlack);
    INT dx[3] = {20, 20, 20};
    ExtTextOutA(dc_, 10, 10, 0, nullptr, "abc", 3, dx);
    // The array replaces the font's own widths: 10 + 3 * 20 = 70, with the opaque cell covering
    // the last advance too.
    EXPECT_EQ(Ink().right, 70);
}

TEST_F(TextTest, DrawTextWordBreakMeasuresLinesTimesLineHeight) {
    UseFont(-16);
    LONG line = Metrics().tmHeight;
    LONG word = Extent("word").cx, space = Extent(" ").cx;
    // The limit is inclusive: two words and a space fit in exactly their own width and break when
    // it is one pixel less. In the last case the empty line between the two line ends counts,
    // giving three lines.
    struct Case {
        const char* text;
        LONG width;
        int lines;
    } cases[] = {
        {"word", 200, 1},
        {"word word", 2 * word + space, 1},
        {"word word", 2 * word + space - 1, 2},
        {"word word word", word, 3},
        {"word\nword", 200, 2},
        {"word\r\n\r\nword", 200, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The rectangle starts with no height; DT_CALCRECT writes the bottom, so only the width is
        // an input.
        RECT r{10, 10, 10 + c.width, 10};
        int height = DrawTextA(dc_, c.text, -1, &r, DT_WORDBREAK | DT_CALCRECT);
        EXPECT_EQ(height, c.lines * line);
        EXPECT_EQ(r.bottom - r.top, c.lines * line);
        EXPECT_LE(r.right - r.left, std::max(c.width, word));
        EXPECT_EQ(Ink().right, 0);  // measuring draws nothing
    }
    // An empty rectangle does not restrict a single line, and the measured size is written into
    // it.
    RECT single{0, 0, 0, 0};
    DrawTextA(dc_, "word word", -1, &single, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(single.right, 2 * word + space);
    EXPECT_EQ(single.bottom, line);
}

TEST_F(TextTest, DrawTextPlacesLinesByAlignment) {
    UseFont(-16, FW_NORMAL, NONANTIALIASED_QUALITY);
    SetBkMode(dc_, OPAQUE);
    SetBkColor(dc_, kBlack);
    SIZE s = Extent("Go");
    LONG line = Metrics().tmHeight;
    RECT box{20, 4, 180, 56};
    // The box is 160 wide and 52 high, which is where the 160 and 52 in the expected positions
    // come from.
    struct Case {
        UINT format;
        LONG left, top;
    } cases[] = {
        {DT_SINGLELINE, 20, 4},
        {DT_SINGLELINE | DT_CENTER, 20 + (160 - s.cx) / 2, 4},
        {DT_SINGLELINE | DT_RIGHT, 180 - s.cx, 4},
        {DT_SINGLELINE | DT_VCENTER, 20, 4 + (52 - line) / 2},
        {DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, 180 - s.cx, 56 - line},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Clear();
        RECT r = box;
        int h = DrawTextA(dc_, "Go", 2, &r, c.format);
        RECT ink = Ink();
        EXPECT_EQ(ink.left, c.left);
        EXPECT_EQ(ink.top, c.top);
        // The result runs from the top of the box to the bottom of the text, not just over the
        // line: with DT_BOTTOM it is (56 - line) - 4 + line = 52.
        EXPECT_EQ(h, c.top - 4 + line);
    }
}

TEST_F(TextTest, DrawTextClipsUnlessNoClip) {
    UseFont(-16, FW_NORMAL, NONANTIALIASED_QUALITY);
    RECT r{10, 10, 25, 40};
    DrawTextA(dc_, "WWWWWWWW", -1, &r, DT_SINGLELINE);
    EXPECT_LE(Ink().right, 25);
    Clear();
    DrawTextA(dc_, "WWWWWWWW", -1, &r, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(Ink().right, 25);
}

TEST_F(TextTest, PrefixIsUnderlinedAndRemoved) {
    UseFont(-16, FW_NORMAL, NONANTIALIASED_QUALITY);
    RECT r{10, 10, 190, 50};
    // DT_CALCRECT overwrites its rectangle, so each measurement gets a fresh copy of r.
    RECT plain = r;
    DrawTextA(dc_, "File", -1, &plain, DT_SINGLELINE | DT_CALCRECT);
    RECT prefixed = r;
    DrawTextA(dc_, "&File", -1, &prefixed, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(prefixed.right, plain.right);
    RECT raw = r;
    DrawTextA(dc_, "&File", -1, &raw, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    EXPECT_GT(raw.right, plain.right);
    DrawTextA(dc_, "File", -1, &r, DT_SINGLELINE);
    // "File" has no descenders, so its ink ends at the baseline and an underline beneath it must
    // lower the bottom edge.
    LONG bottom_plain = Ink().bottom;
    Clear();
    DrawTextA(dc_, "&File", -1, &r, DT_SINGLELINE);
    EXPECT_GT(Ink().bottom, bottom_plain);  // the underline below the F
}

TEST_F(TextTest, TabsExpandOnlyWithExpandTabs) {
    UseFont(-16);
    // Default tab stops are eight average character widths apart. "a" is narrower than that, so
    // "b" starts at the first stop.
    LONG tab = 8 * Metrics().tmAveCharWidth;
    RECT r{0, 0, 0, 0};
    DrawTextA(dc_, "a\tb", -1, &r, DT_SINGLELINE | DT_CALCRECT | DT_EXPANDTABS);
    EXPECT_EQ(r.right, tab + Extent("b").cx);
}

TEST_F(TextTest, BadArgumentsFail) {
    EXPECT_FALSE(TextOutA(reinterpret_cast<HDC>(0x77), 0, 0, "a", 1));
    // The count claims three characters, so a null text cannot pass as an empty one.
    EXPECT_FALSE(TextOutA(dc_, 0, 0, nullptr, 3));
    EXPECT_EQ(DrawTextA(dc_, "a", -1, nullptr, 0), 0);
    EXPECT_FALSE(GetTextExtentPoint32A(dc_, "a", 1, nullptr));
    EXPECT_FALSE(GetTextMetricsA(dc_, nullptr));
}

}  // namespace
}  // namespace win
