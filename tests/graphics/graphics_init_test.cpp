// GraphicsInit on every simulated display: the surface mode, the pixel
// format, the palette answer, the table colour, the scratch releases and the
// screen left as it was by the direct-mode test.
#include "graphics/graphics_init.h"

#include <gtest/gtest.h>

#include "surface_fixture.h"

using namespace pw::gfx;

namespace graphics_test {
namespace {

// Starts a simulated display of a given depth and checks what GraphicsInit records about it. One
// table row per depth holds the expected surface mode, palette answer and pixel layout, and the
// parameterised tests compare these with gPixelFormat and the standard objects. Two further tests
// call GraphicsInit repeatedly to show what happens on each run: registered scratch releases are
// called, and a changed display depth is picked up.
struct DisplayCase {
    int depth;
    int mode;
    bool palette;
    int bytes;  // direct modes only
    std::uint32_t red, green, blue;
};

// On 16 bits the masks give red 5 bits, green 6 and blue 5. The zeros in the last two rows are
// filler, since the format test returns before reading them.
const DisplayCase kDisplays[] = {
    {32, kSurfaceDirect, false, 4, 0xFF0000, 0x00FF00, 0x0000FF},
    {16, kSurfaceDirect, false, 2, 0xF800, 0x07E0, 0x001F},
    {8, kSurfaceDeviceDependent, true, 0, 0, 0, 0},
    {4, kSurfaceDeviceDependent, false, 0, 0, 0, 0},
};

class GraphicsInitTest : public SurfaceFixture, public ::testing::WithParamInterface<DisplayCase> {
  protected:
    void SetUp() override { StartDepth(GetParam().depth); }
};

TEST_P(GraphicsInitTest, ChoosesTheSurfaceModeAndFormatOfTheDisplay) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(gPixelFormat.surfaceMode, c.mode);
    EXPECT_EQ(DirectMode(), c.mode == kSurfaceDirect);
    EXPECT_EQ(PaletteDisplay(), c.palette);
    EXPECT_EQ(IsPaletteDisplay(), c.palette);
    EXPECT_EQ(gPixelFormat.header.biBitCount, c.depth);
    if (c.mode != kSurfaceDirect) return;
    EXPECT_EQ(gPixelFormat.bytesPerPixel, c.bytes);
    EXPECT_EQ(gPixelFormat.redMask, c.red);
    EXPECT_EQ(gPixelFormat.greenMask, c.green);
    EXPECT_EQ(gPixelFormat.blueMask, c.blue);
}

TEST_P(GraphicsInitTest, MakesTheStandardObjectsWithTheTableColour) {
    ASSERT_NE(StandardObjects::WhiteBrush(), nullptr);
    ASSERT_NE(StandardObjects::TableBrush(), nullptr);
    DCScreen screen;
    const win::COLORREF grey = win::RGB(224, 224, 224);
    // Only the palette display rounds the grey to a colour it can show; the 4-bit display is
    // expected to report 224, 224, 224 unchanged.
    const win::COLORREF expected =
        GetParam().palette ? win::GetNearestColor(screen.Handle(), grey) : grey;
    EXPECT_EQ(StandardObjects::TableColour(), expected);
}

TEST_P(GraphicsInitTest, DirectModeTestLeavesTheScreenAsItWas) {
    DCScreen screen;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x)
            win::SetPixel(screen.Handle(), x, y, win::RGB(x * 25, y * 25, 255));
    }
    // Read back from the screen instead of computed, because a display of low depth may store
    // other colours than those set.
    std::vector<win::COLORREF> before;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x)
            before.push_back(PixelAt(screen.Handle(), x, y));
    }
    GraphicsInit();
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(PixelAt(screen.Handle(), x, y), before[y * 10 + x]) << x << "," << y;
    }
}

std::string DisplayName(const ::testing::TestParamInfo<DisplayCase>& display) {
    return std::to_string(display.param.depth) + "bit";
}

INSTANTIATE_TEST_SUITE_P(Displays, GraphicsInitTest, ::testing::ValuesIn(kDisplays), DisplayName);

// A release callback takes no arguments, so the count has to live outside the test, which resets
// it before use.
int gReleases = 0;
void CountRelease() {
    ++gReleases;
}

using GraphicsInitScratchTest = SurfaceFixture;

TEST_F(GraphicsInitScratchTest, EveryInitReleasesEachRegisteredScratchOnce) {
    gReleases = 0;
    AddScratchRelease(CountRelease);
    AddScratchRelease(CountRelease);
    AddScratchRelease(nullptr);
    GraphicsInit();
    // One call after three registrations: the repeated function is kept once and the null one is
    // skipped. The count of 2 after the next init shows that a registration outlasts its release.
    EXPECT_EQ(gReleases, 1);
    GraphicsInit();
    EXPECT_EQ(gReleases, 2);
}

TEST_F(GraphicsInitScratchTest, ANewDisplayDepthTakesEffectAtTheNextInit) {
    ASSERT_EQ(gPixelFormat.bytesPerPixel, 4);
    std::unique_ptr<BmpBuf> old = Surface(4, 4);
    ASSERT_TRUE(win::SetDisplayDepth(16));
    // Changing the display alone leaves the recorded format at 4 bytes; it becomes 2 only once
    // GraphicsInit has run again.
    EXPECT_EQ(gPixelFormat.bytesPerPixel, 4);
    GraphicsInit();
    EXPECT_EQ(gPixelFormat.bytesPerPixel, 2);
    EXPECT_TRUE(DirectMode());
    // Surfaces made before keep their format.
    EXPECT_EQ(Direct(*old).BytesPerPixel(), 4);
    EXPECT_EQ(Direct(*Surface(4, 4)).BytesPerPixel(), 2);
    ASSERT_TRUE(win::SetDisplayDepth(8));
    GraphicsInit();
    EXPECT_FALSE(DirectMode());
}

}  // namespace
}  // namespace graphics_test
