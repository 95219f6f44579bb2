// Display formats and palettes: device capabilities of each display, the
// system palette of the palette display, realisation, palette-relative and
// palette-index colours, nearest colours.
#include <gtest/gtest.h>

#include <vector>

#include "../param_names.h"
#include "gdi_test_support.h"

namespace {

using namespace win;

// The answers expected from one display depth. Only the 8-bit display has a palette, so the other
// rows expect 0 for its size and reserved count; colours is -1 for the depths above 8 bits.
struct CapsCase {
    int depth;
    int bits;
    bool palette;
    int size_palette;
    int reserved;
    int colours;
};

class DisplayCapsTest : public ::testing::TestWithParam<CapsCase> {
  protected:
    // The depth outlives a single test, so it goes back to 32 even when an assertion ends the test
    // early. DisplayDepth below expects to find 32.
    void TearDown() override { SetDisplayDepth(32); }
};

TEST_P(DisplayCapsTest, TellTheTruthForEachDisplay) {
    const CapsCase& c = GetParam();
    ASSERT_TRUE(SetDisplayDepth(c.depth));
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // A memory DC made from the screen must report the same capabilities as the screen itself.
    for (HDC dc : {screen, memory}) {
        EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), c.bits);
        EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
        EXPECT_EQ((GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0, c.palette);
        EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), c.size_palette);
        EXPECT_EQ(GetDeviceCaps(dc, NUMRESERVED), c.reserved);
        EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), c.colours);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    }
    // The bitmap is made from the screen DC. A new memory DC starts with a monochrome bitmap, so
    // asking that DC would not give the display's depth.
    HBITMAP compatible = CreateCompatibleBitmap(screen, 4, 4);
    BITMAP info{};
    GetObjectA(compatible, sizeof(info), &info);
    EXPECT_EQ(info.bmBitsPixel, c.bits);
    DeleteObject(compatible);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

INSTANTIATE_TEST_SUITE_P(Depths, DisplayCapsTest,
                         ::testing::Values(CapsCase{32, 32, false, 0, 0, -1},
                                           CapsCase{16, 16, false, 0, 0, -1},
                                           CapsCase{8, 8, true, 256, 20, 20},
                                           CapsCase{4, 4, false, 0, 0, 16}),
                         [](const ::testing::TestParamInfo<CapsCase>& param) {
                             return "Depth" + std::to_string(param.param.depth);
                         });

// A refused depth must leave the current one in force, which is why 32 is still reported after
// both calls.
TEST(DisplayDepth, OnlyTheSupportedDepths) {
    EXPECT_FALSE(SetDisplayDepth(24));
    EXPECT_FALSE(SetDisplayDepth(1));
    EXPECT_EQ(GetDisplayDepth(), 32);
}

// Runs each test on the 8-bit display with a screen DC, and owns the palettes that MakePalette
// creates.
class PaletteDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(SetDisplayDepth(8));
        screen_ = GetDC(nullptr);
    }
    void TearDown() override {
        // The tests leave their palettes selected, so the DC is released before the palettes are
        // deleted, and the depth is restored last.
        ReleaseDC(nullptr, screen_);
        for (HPALETTE p : palettes_)
            DeleteObject(p);
        SetDisplayDepth(32);
    }
    HPALETTE MakePalette(const std::vector<PALETTEENTRY>& entries) {
        // LOGPALETTE ends in an array declared with one entry, so the real entries run past the
        // struct and need a larger block. The size includes one spare entry, which also keeps an
        // empty list valid.
        std::vector<BYTE> block(sizeof(LOGPALETTE) + entries.size() * sizeof(PALETTEENTRY));
        auto* log = reinterpret_cast<LOGPALETTE*>(block.data());
        log->palVersion = 0x300;
        log->palNumEntries = static_cast<WORD>(entries.size());
        std::copy(entries.begin(), entries.end(), log->palPalEntry);
        HPALETTE palette = CreatePalette(log);
        palettes_.push_back(palette);
        return palette;
    }
    PALETTEENTRY System(int index) {
        // Zeroed first, so a call that writes nothing yields black and not stack garbage.
        PALETTEENTRY e{};
        GetSystemPaletteEntries(screen_, index, 1, &e);
        return e;
    }

    HDC screen_ = nullptr;
    std::vector<HPALETTE> palettes_;
};

TEST_F(PaletteDisplayTest, SystemPaletteHoldsTheStaticColoursAtBothEnds) {
    // With a count of 0 and no buffer the call reports the palette's size. The 20 static colours
    // sit ten at each end, which leaves 10 to 245 free for realized palettes.
    EXPECT_EQ(GetSystemPaletteEntries(screen_, 0, 0, nullptr), 256u);
    EXPECT_EQ(System(0).peRed, 0);
    EXPECT_EQ(System(7).peRed, 192);
    EXPECT_EQ(System(249).peRed, 255);
    EXPECT_EQ(System(249).peGreen, 0);
    EXPECT_EQ(System(255).peBlue, 255);
}

TEST_F(PaletteDisplayTest, RealizingFillsFreeEntriesAndCollapsesStaticColours) {
    HPALETTE palette = MakePalette({{10, 20, 30, 0}, {255, 0, 0, 0}, {200, 100, 50, 0}});
    EXPECT_NE(SelectPalette(screen_, palette, FALSE), nullptr);
    // Three entries need only two free slots because (255, 0, 0) maps onto an existing static
    // entry. The other two go to slots 10 and 11 in palette order.
    EXPECT_EQ(RealizePalette(screen_), 2u) << "pure red is a static colour";
    EXPECT_EQ(System(10).peRed, 10);
    EXPECT_EQ(System(11).peRed, 200);

    // PALETTEINDEX picks a logical entry by number, PALETTERGB finds the nearest logical entry,
    // and plain RGB sees static colours only. So RGB(10, 20, 30) turns black although the palette
    // holds that very colour. For (224, 224, 224) the squared distance to (255, 251, 240) is 961 +
    // 729 + 256 = 1946, against 3072 to (192, 192, 192).
    struct Case {
        COLORREF asked;
        COLORREF shown;
    } cases[] = {
        {PALETTEINDEX(0), RGB(10, 20, 30)},
        {PALETTEINDEX(2), RGB(200, 100, 50)},
        {PALETTERGB(12, 22, 28), RGB(10, 20, 30)},  // nearest palette entry
        {PALETTERGB(250, 10, 0), RGB(255, 0, 0)},
        {RGB(10, 20, 30), RGB(0, 0, 0)},  // plain colours: static only
        {RGB(224, 224, 224), RGB(255, 251, 240)},
    };
    // The colour GetNearestColor promises must be the one that drawing really leaves in the pixel.
    for (const Case& c : cases) {
        EXPECT_EQ(GetNearestColor(screen_, c.asked), c.shown) << std::hex << c.asked;
        SetPixel(screen_, 0, 0, c.asked);
        EXPECT_EQ(GetPixel(screen_, 0, 0), c.shown) << std::hex << c.asked;
    }
}

TEST_F(PaletteDisplayTest, PicturesDrawnAfterRealizingKeepTheirColours) {
    HPALETTE palette = MakePalette({{10, 20, 30, 0}, {200, 100, 50, 0}});
    SelectPalette(screen_, palette, FALSE);
    RealizePalette(screen_);
    gdi_test::MemoryDC picture{gdi_test::DibRecipe{}};
    // 32-bit DIB pixels are 0x00RRGGBB, the reverse byte order of a COLORREF. Unlike a plain RGB
    // passed to SetPixel, blitted pixels may match the realized entries, so both colours survive
    // exactly.
    picture.pixels32()[0] = 0x00C86432;  // (200, 100, 50)
    picture.pixels32()[1] = 0x000A141E;  // (10, 20, 30)
    ASSERT_TRUE(BitBlt(screen_, 0, 0, 2, 1, picture.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(screen_, 0, 0), RGB(200, 100, 50));
    EXPECT_EQ(GetPixel(screen_, 1, 0), RGB(10, 20, 30));
}

TEST_F(PaletteDisplayTest, TheStandard236ColourPaletteRealizesExactly) {
    std::vector<PALETTEENTRY> entries;
    // The 6 x 6 x 6 cube gives 216 colours and the greys below add 20, which makes 236: exactly
    // the slots left beside the 20 static ones.
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                entries.push_back(PALETTEENTRY{static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51),
                                               static_cast<BYTE>(b * 51), 0});
            }
        }
    }
    for (int k = 2; k <= 21; ++k) {
        // The levels run from 21 (472 / 22) to 225 (4956 / 22). None is a multiple of 51, so no
        // grey repeats a cube colour.
        const BYTE level = static_cast<BYTE>(236 * k / 22);
        entries.push_back(PALETTEENTRY{level, level, level, 0});
    }
    ASSERT_EQ(entries.size(), 236u);
    HPALETTE palette = MakePalette(entries);
    SelectPalette(screen_, palette, FALSE);
    const UINT taken = RealizePalette(screen_);
    // Black, white, pure red and others are static already and take no slot, so the count may fall
    // below 236. The loop then proves that every logical entry still shows its exact colour.
    EXPECT_GT(taken, 200u);
    EXPECT_LE(taken, 236u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const COLORREF colour = RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue);
        ASSERT_EQ(GetNearestColor(screen_, PALETTEINDEX(static_cast<WORD>(i))), colour) << i;
    }
}

TEST_F(PaletteDisplayTest, AnimatingAReservedEntryRecoloursThePixels) {
    // PC_RESERVED marks an entry that AnimatePalette may change. The pixel stores an index and not
    // a colour, so changing the entry recolours it without drawing again.
    HPALETTE palette = MakePalette({{10, 10, 10, PC_RESERVED}});
    SelectPalette(screen_, palette, FALSE);
    RealizePalette(screen_);
    SetPixel(screen_, 3, 3, PALETTEINDEX(0));
    const PALETTEENTRY next{90, 80, 70, 0};
    EXPECT_TRUE(AnimatePalette(palette, 0, 1, &next));
    EXPECT_EQ(GetPixel(screen_, 3, 3), RGB(90, 80, 70));
}

TEST_F(PaletteDisplayTest, EntriesAndNearestIndex) {
    HPALETTE palette = MakePalette({{0, 0, 0, 0}, {255, 255, 255, 0}, {255, 0, 0, 0}});
    EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 3u);
    PALETTEENTRY two[2];
    // Five entries are requested from index 1 but only two exist. The count is cut to 2, which is
    // why a two-element array is enough.
    EXPECT_EQ(GetPaletteEntries(palette, 1, 5, two), 2u);
    EXPECT_EQ(two[1].peRed, 255);
    EXPECT_EQ(two[1].peGreen, 0);
    // Two cases are close calls in squared distance. (128, 0, 0) is 16129 from red and 16384 from
    // black. (127, 127, 127) is 48387 from black, 48642 from red and 49152 from white.
    struct Case {
        COLORREF colour;
        UINT index;
    } cases[] = {{RGB(10, 10, 10), 0},
                 {RGB(250, 240, 240), 1},
                 {RGB(200, 30, 40), 2},
                 {RGB(128, 0, 0), 2},
                 {RGB(127, 127, 127), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GetNearestPaletteIndex(palette, c.colour), c.index);
    // Grey replaces black at index 0, so (10, 10, 10) still gets index 0, now because grey is
    // nearer than white or red.
    const PALETTEENTRY grey{128, 128, 128, 0};
    EXPECT_EQ(SetPaletteEntries(palette, 0, 1, &grey), 1u);
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(127, 127, 127)), 0u);
    EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(10, 10, 10)), 0u);
    EXPECT_EQ(SetPaletteEntries(palette, 3, 1, &grey), 0u) << "past the end";
}

// The depth is reset by hand here, as there is no fixture. The only fatal assertion is the depth
// change itself, so nothing can skip the reset after it succeeds.
TEST(SixteenColourDisplay, ColoursAreTheFixedSixteen) {
    ASSERT_TRUE(SetDisplayDepth(4));
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetNearestColor(screen, RGB(200, 10, 10)), RGB(255, 0, 0));
    EXPECT_EQ(GetNearestColor(screen, RGB(200, 200, 200)), RGB(192, 192, 192));
    HBRUSH grey = CreateSolidBrush(RGB(120, 120, 120));
    HGDIOBJ old = SelectObject(screen, grey);
    PatBlt(screen, 0, 0, 4, 4, PATCOPY);
    EXPECT_EQ(GetPixel(screen, 2, 2), RGB(128, 128, 128));
    EXPECT_EQ(GetSystemPaletteEntries(screen, 0, 0, nullptr), 0u) << "not a palette device";
    // The brush must leave the DC before it is deleted, since a selected object is still in use.
    SelectObject(screen, old);
    DeleteObject(grey);
    ReleaseDC(nullptr, screen);
    SetDisplayDepth(32);
}

TEST(SixteenBitDisplay, NearestColourDropsTheLowBits) {
    ASSERT_TRUE(SetDisplayDepth(16));
    HDC screen = GetDC(nullptr);
    // Red and blue keep their top five bits and green its top six, so 255 becomes 248, 252, 248.
    // 224 has its low five bits clear and passes unchanged.
    EXPECT_EQ(GetNearestColor(screen, RGB(255, 255, 255)), RGB(248, 252, 248));
    EXPECT_EQ(GetNearestColor(screen, RGB(224, 224, 224)), RGB(224, 224, 224));
    // Without a palette device a palette-relative colour is the plain one.
    EXPECT_EQ(GetNearestColor(screen, PALETTERGB(224, 224, 224)), RGB(224, 224, 224));
    ReleaseDC(nullptr, screen);
    SetDisplayDepth(32);
}

}  // namespace
