/*
 * Checks how face names are matched to font files and how fonts selected into a device context are
 * measured and described. The fixture owns one memory context: Use creates a font, records it for
 * deletion and selects it, and Metrics and Width then measure whatever is selected at that moment.
 * The exact numbers and family names depend on the Liberation and DejaVu fonts being installed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/gdi/font.h"
#include "platform/gdi/font_match.h"
#include "platform/gdi/text.h"

namespace win {
namespace {

class FontTest : public testing::Test {
  protected:
    void SetUp() override { dc_ = CreateCompatibleDC(nullptr); }
    void TearDown() override {
        // A font should not be deleted while selected, so a stock font takes its place before the
        // loop.
        SelectObject(dc_, GetStockObject(SYSTEM_FONT));
        for (HFONT f : fonts_)
            DeleteObject(f);
        DeleteDC(dc_);
    }

    // The font stays selected after the call, and the fixture deletes it. A negative height asks
    // for a character height, a positive one for a cell height.
    HFONT Use(int height, int weight, const char* face, DWORD quality = DEFAULT_QUALITY,
              DWORD italic = 0) {
        HFONT font =
            CreateFontA(height, 0, 0, 0, weight, italic, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, quality, VARIABLE_PITCH | FF_SWISS, face);
        fonts_.push_back(font);
        SelectObject(dc_, font);
        return font;
    }

    TEXTMETRICA Metrics() {
        TEXTMETRICA tm{};
        EXPECT_TRUE(GetTextMetricsA(dc_, &tm));
        return tm;
    }

    LONG Width(const char* text) {
        SIZE size{};
        EXPECT_TRUE(GetTextExtentPoint32A(dc_, text, static_cast<int>(std::strlen(text)), &size));
        return size.cx;
    }

    HDC dc_ = nullptr;
    std::vector<HFONT> fonts_;
};

TEST(FontMatch, ClassicFacesMapToInstalledFamilies) {
    // Face names match without regard to case. An empty or unknown name falls back on the family
    // bits in pitch: FF_ROMAN gives the serif family, FF_SWISS the sans one.
    struct Case {
        const char* face;
        BYTE pitch;
        const char* family;
    } cases[] = {
        {"Arial", FF_SWISS, "Liberation Sans"},
        {"MS Sans Serif", FF_SWISS, "Liberation Sans"},
        {"ms sans serif", FF_SWISS, "Liberation Sans"},
        {"Small Fonts", FF_SWISS, "DejaVu Sans"},
        {"Times New Roman", FF_ROMAN, "Liberation Serif"},
        {"Courier New", FF_MODERN, "Liberation Mono"},
        {"", FF_ROMAN, "Liberation Serif"},
        {"", FF_SWISS, "Liberation Sans"},
        {"No Such Face At All", FF_SWISS, "Liberation Sans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        FontFile file;
        ASSERT_TRUE(MatchFontFile(c.face, FW_NORMAL, false, c.pitch, &file));
        EXPECT_EQ(file.family, c.family);
        EXPECT_FALSE(file.path.empty());
    }
}

TEST_F(FontTest, NegativeHeightIsTheCharacterHeight) {
    Use(-16, FW_NORMAL, "Arial");
    TEXTMETRICA tm = Metrics();
    // The metrics of Arial at 12 points on a 96 pixels-per-inch display.
    EXPECT_EQ(tm.tmHeight, 18);
    // Ascent and descent add up to the cell height, 15 + 3 = 18; taking off the internal leading
    // of 2 leaves the 16 asked for.
    EXPECT_EQ(tm.tmAscent, 15);
    EXPECT_EQ(tm.tmDescent, 3);
    EXPECT_EQ(tm.tmInternalLeading, 2);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 16);
    EXPECT_EQ(tm.tmAveCharWidth, 7);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
}

TEST_F(FontTest, PositiveHeightIsTheCellHeight) {
    for (int h : {10, 13, 18, 24, 40}) {
        Use(h, FW_NORMAL, "Arial");
        EXPECT_EQ(Metrics().tmHeight, h) << h;
    }
}

TEST_F(FontTest, BoldIsWiderAndReportsItsWeight) {
    Use(-16, FW_NORMAL, "Arial");
    LONG normal = Width("Bold text here");
    Use(-16, FW_BOLD, "Arial");
    EXPECT_GT(Width("Bold text here"), normal);
    EXPECT_EQ(Metrics().tmWeight, FW_BOLD);
}

TEST_F(FontTest, FaceNameIsTheOneAskedFor) {
    Use(-11, FW_NORMAL, "MS Sans Serif");
    char name[LF_FACESIZE] = {};
    // The count includes the terminator: 13 characters and one zero. With no buffer, the call
    // below reports the same needed size.
    EXPECT_EQ(GetTextFaceA(dc_, LF_FACESIZE, name), 14);
    EXPECT_STREQ(name, "MS Sans Serif");
    EXPECT_EQ(GetTextFaceA(dc_, 0, nullptr), 14);
    char small[4] = {};
    // A short buffer gets a cut name that is still terminated: three characters and the zero.
    EXPECT_EQ(GetTextFaceA(dc_, 4, small), 4);
    EXPECT_STREQ(small, "MS ");
}

TEST_F(FontTest, ItalicAndUnderlineAreReported) {
    // Use has no underline argument, so the font is made directly and must be added to fonts_ by
    // hand.
    HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 1, 1, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    fonts_.push_back(font);
    SelectObject(dc_, font);
    TEXTMETRICA tm = Metrics();
    EXPECT_EQ(tm.tmItalic, 1);
    EXPECT_EQ(tm.tmUnderlined, 1);
}

TEST_F(FontTest, StockFontsMeasure) {
    SelectObject(dc_, GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_GT(Metrics().tmHeight, 10);
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(Metrics().tmHeight, 16);
    EXPECT_GT(Width("abc"), 0);
}

TEST_F(FontTest, LogicalFontRoundTripsThroughGetObject) {
    LOGFONTA lf{};
    lf.lfHeight = -21;
    lf.lfWeight = FW_BOLD;
    lf.lfQuality = ANTIALIASED_QUALITY;
    std::strcpy(lf.lfFaceName, "Arial");
    HFONT font = CreateFontIndirectA(&lf);
    fonts_.push_back(font);
    LOGFONTA back{};
    ASSERT_EQ(GetObjectA(font, sizeof back, &back), static_cast<int>(sizeof back));
    EXPECT_EQ(back.lfHeight, -21);
    EXPECT_STREQ(back.lfFaceName, "Arial");
    EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
}

}  // namespace
}  // namespace win
