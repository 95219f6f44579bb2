// The framework's compiled-in resources: the cursors load with their hot
// spots and shapes, the glyph strips have their cell sizes, every glyph has
// a mask that covers exactly its drawn pixels, and the marker is present.
#include "ui/framework_resources.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/icon.h"
#include "platform/kernel/module.h"
#include "platform/startup/headless_start.h"
#include "platform/user/user.h"

using namespace pw::ui;

namespace {

// The three bytes are equal, so the value is the same in either byte order. Every glyph pixel that
// the mask leaves out must have this colour.
constexpr win::COLORREF kButtonFace = 0xC0C0C0;
// The mask value of a pixel that is not drawn; 0 marks a drawn one, and no third value is
// accepted.
constexpr win::COLORREF kMaskClear = 0xFFFFFF;

class FrameworkResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(win::StartHeadless(320, 240), nullptr);
        // Clearing before registering leaves just the framework's own resources to be found. If
        // the screen cannot start, the assertion above leaves SetUp and the test body is skipped,
        // but TearDown still runs.
        win::ClearResources();
        RegisterFrameworkResources();
        module_ = win::GetModuleHandleA(nullptr);
    }
    void TearDown() override {
        win::ClearResources();
        win::PlatformShutdown();
    }

    win::HINSTANCE module_ = nullptr;
};

// A cursor's resource id and the hot spot it must report, in pixels from the top left corner of
// the image.
struct CursorCase {
    int id;
    int hotX;
    int hotY;
};

TEST_F(FrameworkResourcesTest, CursorsLoadWithTheirHotSpots) {
    const CursorCase cases[] = {{kCursorPointingHand, 5, 0},
                                {kCursorClosedHand, 8, 8},
                                {kCursorLeftRight, 12, 16},
                                {kCursorUpDown, 16, 12}};
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.id);
        const win::HCURSOR cursor = win::LoadCursorA(module_, win::MAKEINTRESOURCEA(c.id));
        ASSERT_NE(cursor, nullptr);
        std::vector<win::DWORD> pixels;
        win::SIZE size{};
        win::POINT hot{};
        ASSERT_TRUE(win::GetIconArgb(win::IconFromCursor(cursor), &pixels, &size, &hot));
        EXPECT_EQ(size.cx, 32);
        EXPECT_EQ(size.cy, 32);
        EXPECT_EQ(hot.x, c.hotX);
        EXPECT_EQ(hot.y, c.hotY);
        int black = 0, white = 0, clear = 0;
        for (win::DWORD p : pixels) {
            // The top byte is alpha and is tested first, since a transparent pixel may carry any
            // colour: 0x00FFFFFF counts as clear, 0xFFFFFFFF as white and 0xFF000000 as black.
            if ((p >> 24) == 0) {
                ++clear;
            } else if ((p & 0xFFFFFF) == 0) {
                ++black;
            } else if ((p & 0xFFFFFF) == 0xFFFFFF) {
                ++white;
            }
        }
        EXPECT_GT(black, 20);   // an outline...
        EXPECT_GT(white, 20);   // ...around a white inside...
        EXPECT_GT(clear, 600);  // ...on a transparent ground
        // The counts must add up to all 1024 pixels, so a drawn pixel in any colour besides black
        // and white fails here.
        EXPECT_EQ(black + white + clear, 32 * 32);
        // The hot spot lies on the drawn shape.
        EXPECT_NE(pixels[hot.y * 32 + hot.x] >> 24, 0u);
    }
}

// One strip bitmap: its cells stand side by side, with the glyphs in the upper half and their
// masks in the lower half.
struct StripCase {
    int id;
    int cellWidth;
    int cellHeight;
    int cells;
};

// Found by GoogleTest through overload lookup, so a failure names the strip instead of dumping the
// bytes of the struct.
void PrintTo(const StripCase& c, std::ostream* os) {
    *os << "strip " << c.id;
}

class GlyphStripTest : public FrameworkResourcesTest,
                       public ::testing::WithParamInterface<StripCase> {};

TEST_P(GlyphStripTest, CellsHaveGlyphsAndMatchingMasks) {
    const StripCase& c = GetParam();
    const win::HBITMAP strip = win::LoadBitmapA(module_, win::MAKEINTRESOURCEA(c.id));
    ASSERT_NE(strip, nullptr);
    win::BITMAP info{};
    ASSERT_NE(win::GetObjectA(strip, sizeof info, &info), 0);
    EXPECT_EQ(info.bmWidth, c.cellWidth * c.cells);
    EXPECT_EQ(info.bmHeight, 2 * c.cellHeight);

    const win::HDC dc = win::CreateCompatibleDC(nullptr);
    // The previous object is kept and selected back at the end, because a bitmap should not be
    // deleted while a device context still holds it.
    const win::HGDIOBJ old = win::SelectObject(dc, strip);
    for (int cell = 0; cell < c.cells; ++cell) {
        SCOPED_TRACE(cell);
        int drawn = 0;
        for (int y = 0; y < c.cellHeight; ++y) {
            for (int x = 0; x < c.cellWidth; ++x) {
                // Cells follow each other without a gap, so pixel 3 of cell 2 lies in column 2 *
                // cellWidth + 3, and its mask lies cellHeight rows further down.
                const int left = cell * c.cellWidth;
                const win::COLORREF glyph = win::GetPixel(dc, left + x, y) & 0xFFFFFF;
                const win::COLORREF mask = win::GetPixel(dc, left + x, c.cellHeight + y) & 0xFFFFFF;
                ASSERT_TRUE(mask == 0 || mask == kMaskClear) << x << "," << y;
                if (mask == kMaskClear) {
                    ASSERT_EQ(glyph, kButtonFace) << x << "," << y;
                } else {
                    ++drawn;
                }
                // The last column of a cell is never drawn.
                if (x == c.cellWidth - 1) {
                    ASSERT_EQ(mask, kMaskClear);
                }
            }
        }
        // Requires more than one drawn pixel per row on average, so an empty or nearly empty cell
        // fails.
        EXPECT_GT(drawn, c.cellHeight);
    }
    win::SelectObject(dc, old);
    win::DeleteDC(dc);
    win::DeleteObject(strip);
}

INSTANTIATE_TEST_SUITE_P(
    Strips, GlyphStripTest,
    ::testing::Values(StripCase{kSmallGlyphStrip, kSmallGlyphWidth, kSmallGlyphHeight, 21},
                      StripCase{kLargeGlyphStrip, kLargeGlyphWidth, kLargeGlyphHeight, 12},
                      StripCase{kCheckGlyphStrip, kCheckGlyphWidth, kCheckGlyphHeight, 4}),
    [](const ::testing::TestParamInfo<StripCase>& param) {
        // Test names must be unique and free of punctuation, so the resource id serves as the
        // suffix.
        return "Strip" + std::to_string(param.param.id);
    });

TEST_F(FrameworkResourcesTest, MarkerTellsTheProgramHoldsTheResources) {
    // Just the presence of the marker is tested; its contents are not loaded.
    EXPECT_NE(win::FindResourceA(module_, win::MAKEINTRESOURCEA(kMarkerResourceId),
                                 win::MAKEINTRESOURCEA(kMarkerResourceType)),
              nullptr);
}

TEST_F(FrameworkResourcesTest, RegisteringAgainAfterClearingRestoresThem) {
    win::ClearResources();
    // Proves that clearing really removed the strip. Without this check, the load below could
    // succeed on what SetUp had registered.
    EXPECT_EQ(win::LoadBitmapA(module_, win::MAKEINTRESOURCEA(kSmallGlyphStrip)), nullptr);
    RegisterFrameworkResources();
    const win::HBITMAP strip = win::LoadBitmapA(module_, win::MAKEINTRESOURCEA(kSmallGlyphStrip));
    EXPECT_NE(strip, nullptr);
    win::DeleteObject(strip);
}

}  // namespace
