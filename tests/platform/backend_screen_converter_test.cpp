// The conversion of the screen surface to 32-bit pixels for the display.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/screen_converter.h"
#include "platform/gdi/display.h"
#include "platform/gdi/gdi.h"

namespace win {
namespace {

DWORD Argb8(COLORREF c) {
    return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

TEST(ScreenConverter, EveryDepthShowsTheSameColours) {
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255),
                                RGB(0, 0, 0)};
    for (int depth : {32, 16, 8, 4}) {
        ASSERT_TRUE(SetDisplayDepth(depth));
        auto screen = CreateDisplaySurface(8, 3);
        ASSERT_TRUE(screen);
        for (int x = 0; x < 5; ++x)
            screen->SetPixelValue(x, 1, screen->ValueOf(colours[x]));
        std::vector<DWORD> out(8 * 3, 0x12345678);
        ScreenConverter converter;
        converter.Prepare(*screen);
        converter.Convert(*screen, RECT{0, 1, 5, 2}, out.data(), 8);
        for (int x = 0; x < 5; ++x) {
            // What the drawing layer says the pixel shows (16 bits keep 5 or 6 bits a channel).
            const COLORREF c = screen->ColourOf(screen->PixelValue(x, 1));
            const DWORD want =
                0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
            EXPECT_EQ(out[8 + x], want) << depth << " " << x;
            EXPECT_EQ(out[8 + x] & 0x808080u, Argb8(colours[x]) & 0x808080u) << depth << " " << x;
        }
        EXPECT_EQ(out[0], 0x12345678u);      // rows outside the rectangle are untouched
        EXPECT_EQ(out[8 + 5], 0x12345678u);  // and so are columns
    }
    SetDisplayDepth(32);
}

TEST(ScreenConverter, RectanglesAreCutToTheScreen) {
    ASSERT_TRUE(SetDisplayDepth(32));
    auto screen = CreateDisplaySurface(4, 4);
    std::vector<DWORD> out(16, 0);
    ScreenConverter converter;
    converter.Prepare(*screen);
    converter.Convert(*screen, RECT{-10, -10, 100, 100}, out.data(), 4);
    for (DWORD v : out)
        EXPECT_EQ(v, 0xFF000000u);
}

}  // namespace
}  // namespace win
