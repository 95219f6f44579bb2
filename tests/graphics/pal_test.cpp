// Palettes: colour-entry blocks, the standard palette, the current palette,
// the owner window's events and RealizeAll, on the simulated 8-bit display
// and on a direct-colour one.
#include "graphics/pal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/bmp_copy.h"
#include "graphics/brush.h"
#include "graphics/dc_screen.h"
#include "graphics/drawable_window.h"
#include "headless_fixture.h"

using namespace pw::gfx;

namespace {

using graphics_test::HeadlessFixture;

// Drops peFlags, so tests that care about the flags check them separately.
win::COLORREF ColourOf(const win::PALETTEENTRY& e) {
    return win::RGB(e.peRed, e.peGreen, e.peBlue);
}

// What a window was told.
enum Told { kToldRealize = 1, kToldGone = 2 };

// A program window as the framework would present it: what it is told is
// logged, and realising is answered as done when asked to.
class FakeWindow : public DrawableWindow {
  public:
    explicit FakeWindow(win::HWND hwnd = nullptr, bool handles = false)
        : hwnd_(hwnd), handles_(handles) {}
    win::HWND SystemWindow() const override { return hwnd_; }
    void MarkHasPalette() override { hasPalette_ = true; }
    bool HasPalette() const override { return hasPalette_; }
    void PaintInto(DC&, BmpBuf*) override {}
    bool PaletteRealize() override {
        // events and params grow together, so one index describes one call. Realising names no
        // palette, hence the null pointer here.
        events.push_back(kToldRealize);
        params.push_back(nullptr);
        // The hook runs after the call is logged but before the answer is given, so it can call
        // back into the palette code while RealizeAll is still at work.
        if (onEvent) onEvent();
        return handles_;
    }
    void PaletteGone(Pal& palette) override {
        events.push_back(kToldGone);
        params.push_back(&palette);
        if (onEvent) onEvent();
    }

    std::vector<int> events;
    std::vector<void*> params;
    // A plain function pointer takes only lambdas without captures, so a hook has to keep its
    // state outside the test body.
    void (*onEvent)() = nullptr;

  private:
    win::HWND hwnd_;
    bool handles_;
    bool hasPalette_ = false;
};

class FakeRegistry : public WindowRegistry {
  public:
    // Installs itself for its own lifetime and puts the previous registry back when destroyed.
    // Tests declare it before their windows, so it is still installed while those windows and
    // their palettes are destroyed.
    FakeRegistry() { previous_ = Install(this); }
    ~FakeRegistry() override { Install(previous_); }
    void ForEachWindow(const std::function<void(DrawableWindow&)>& visit) const override {
        for (DrawableWindow* w : windows)
            visit(*w);
    }
    bool IsRegistered(const DrawableWindow* window) const override {
        // Only compares addresses and never follows the pointer, so a window that may already be
        // gone can be asked about.
        return std::find(windows.begin(), windows.end(), window) != windows.end();
    }
    const DrawableWindow* PaintingWindow() const override { return painting; }

    // The registry does not own these windows. Tests fill the list by hand, and a window left out
    // counts as unregistered.
    std::vector<DrawableWindow*> windows;
    const DrawableWindow* painting = nullptr;

  private:
    WindowRegistry* previous_;
};

TEST(PalEntriesTest, BlocksHaveThePlatformLayout) {
    PalEntries entries(3);
    EXPECT_EQ(entries.Count(), 3);
    // 0x300 is the version number that the platform's LOGPALETTE block carries.
    EXPECT_EQ(entries.Block()->palVersion, 0x300);
    EXPECT_EQ(entries.Block()->palNumEntries, 3);
    EXPECT_EQ(ColourOf(entries.Entries()[2]), 0u);
    entries.SetEntry(2, win::RGB(1, 2, 3));
    entries.SetEntry(3, win::RGB(9, 9, 9));  // outside the block: ignored
    entries.SetEntry(-1, win::RGB(9, 9, 9));
    EXPECT_EQ(ColourOf(entries.Entries()[2]), win::RGB(1, 2, 3));
    EXPECT_EQ(entries.Entries()[2].peFlags, 0);
    // A negative count gives an empty block.
    EXPECT_EQ(PalEntries(-4).Count(), 0);
}

TEST(PalEntriesTest, QuadsTurnIntoRedGreenBlueEntries) {
    // The platform stores a quad as blue, green, red, reserved, so the first one is red 30, green
    // 20, blue 10. Its reserved 99 must not leak into the entry's flags, which come from the third
    // argument.
    const win::RGBQUAD quads[2] = {{10, 20, 30, 99}, {1, 2, 3, 0}};
    const PalEntries entries = PalEntries::FromQuads(2, quads, win::PC_NOCOLLAPSE);
    ASSERT_EQ(entries.Count(), 2);
    EXPECT_EQ(entries.Entries()[0].peRed, 30);
    EXPECT_EQ(entries.Entries()[0].peGreen, 20);
    EXPECT_EQ(entries.Entries()[0].peBlue, 10);
    EXPECT_EQ(entries.Entries()[0].peFlags, win::PC_NOCOLLAPSE);
    EXPECT_EQ(ColourOf(entries.Entries()[1]), win::RGB(3, 2, 1));
}

TEST(StandardPaletteTest, CubeThenTwentyGreys) {
    const PalEntries entries = Pal::StandardEntries(236);
    ASSERT_EQ(entries.Count(), 236);
    const win::PALETTEENTRY* e = entries.Entries();
    EXPECT_EQ(ColourOf(e[0]), win::RGB(0, 0, 0));
    EXPECT_EQ(ColourOf(e[215]), win::RGB(255, 255, 255));
    // A cube index is red * 36 + green * 6 + blue with steps 0 to 5, each worth 51. Steps 1, 2 and
    // 3 give index 51 and the colour (51, 102, 153).
    EXPECT_EQ(ColourOf(e[1 * 36 + 2 * 6 + 3]), win::RGB(51, 102, 153));
    // Grey k is 236 * (k + 2) / 22 rounded down: 472 / 22 gives 21 for the first and 4956 / 22
    // gives 225 for the last. Black and white are missing because the cube already holds them.
    const int greys[20] = {21,  32,  42,  53,  64,  75,  85,  96,  107, 118,
                           128, 139, 150, 160, 171, 182, 193, 203, 214, 225};
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(ColourOf(e[216 + k]), win::RGB(greys[k], greys[k], greys[k])) << k;
    }
    for (int i = 0; i < 236; ++i)
        EXPECT_EQ(e[i].peFlags, 0);
}

TEST(StandardPaletteTest, OtherSizesCutOrPadWithBlack) {
    // Zero and negative sizes both mean the default of 236 entries.
    EXPECT_EQ(Pal::StandardEntries(0).Count(), 236);
    EXPECT_EQ(Pal::StandardEntries(-20).Count(), 236);
    const PalEntries small = Pal::StandardEntries(100);
    EXPECT_EQ(small.Count(), 100);
    EXPECT_EQ(ColourOf(small.Entries()[99]), win::RGB(102, 204, 153));  // 2 * 36 + 4 * 6 + 3
    const PalEntries large = Pal::StandardEntries(240);
    ASSERT_EQ(large.Count(), 240);
    EXPECT_EQ(ColourOf(large.Entries()[216]), win::RGB(21, 21, 21));  // 240 * 2 / 22
    // The cube and greys fill entries 0 to 235, so the last four of 240 are padding.
    EXPECT_EQ(ColourOf(large.Entries()[239]), 0u);
}

class PalTest : public HeadlessFixture {
  protected:
    // Does not call the base SetUp: these tests need the 8-bit display, where realising a palette
    // changes what the screen can show.
    void SetUp() override { Start(8); }
};

TEST_F(PalTest, StandardPaletteFillsThePaletteDisplaysFreeEntries) {
    Pal pal;
    pal.Standard();
    // An 8-bit display has 256 entries and keeps 20 static ones, which leaves 236.
    EXPECT_EQ(pal.Count(), 236);
    ASSERT_NE(pal.Handle(), nullptr);
    const PalEntries back = PalEntries::FromPal(pal);
    ASSERT_EQ(back.Count(), 236);
    EXPECT_EQ(ColourOf(back.Entries()[216]), win::RGB(21, 21, 21));
    EXPECT_EQ(pal.ObjKind(), GdiObj::kPalette);
}

TEST_F(PalTest, RealizedPaletteGivesItsColoursToTheScreen) {
    const win::COLORREF wanted = win::RGB(51, 102, 153);
    DCScreen screen;
    ASSERT_TRUE(screen.IsPaletteDevice());
    // Before the palette is realised the screen cannot show this colour. Without this check the
    // later match would prove nothing.
    EXPECT_NE(win::GetNearestColor(screen.Handle(), wanted), wanted);
    Pal pal;
    pal.Standard();
    Pal::SelectAndRealize(&pal, screen);
    EXPECT_EQ(Pal::Current(), &pal);
    // The high byte 0x02 marks the value as a PALETTERGB, which is matched against the selected
    // palette. The mask removes any such marker from the answer before comparing.
    EXPECT_EQ(win::GetNearestColor(screen.Handle(), wanted | 0x02000000) & 0xFFFFFF, wanted);
    Brush brush(win::PALETTERGB(51, 102, 153));
    const Rect spot = MakeRect(10, 10, 2, 2);
    PatFill(screen, &brush, &spot);
    // Reads the displayed pixel itself, so the colour has passed through brush, palette and
    // display.
    EXPECT_EQ(screen_->ScreenPixel(10, 10), wanted);
}

TEST_F(PalTest, SetEntryChangesThePlatformPalette) {
    Pal pal(nullptr, PalEntries(4));
    pal.SetEntry(3, win::RGB(7, 8, 9));
    pal.SetEntry(-1, win::RGB(7, 8, 9));
    const PalEntries back = PalEntries::FromPal(pal);
    EXPECT_EQ(ColourOf(back.Entries()[3]), win::RGB(7, 8, 9));
}

TEST_F(PalTest, SystemEntriesAreTheStaticColours) {
    const PalEntries entries = PalEntries::SystemEntries(nullptr);
    ASSERT_EQ(entries.Count(), 20);
    EXPECT_EQ(ColourOf(entries.Entries()[0]), win::RGB(0, 0, 0));
}

TEST_F(PalTest, ZeroQuadsMakeNoPlatformPalette) {
    // With no entries there is nothing to create, so the object exists without a handle, yet it
    // can still become the current palette.
    Pal pal(nullptr, 0, nullptr);
    EXPECT_EQ(pal.Handle(), nullptr);
    EXPECT_EQ(pal.Count(), 0);
    DCScreen screen;
    Pal::SelectAndRealize(&pal, screen);  // selects nothing, still the current one
    EXPECT_EQ(Pal::Current(), &pal);
    // A null palette leaves the current one in place; it does not clear it.
    Pal::SelectAndRealize(nullptr, screen);
    EXPECT_EQ(Pal::Current(), &pal);
}

TEST_F(PalTest, DestroyingTheCurrentPaletteClearsIt) {
    DCScreen screen;
    auto other = std::make_unique<Pal>(nullptr, PalEntries(2));
    {
        Pal current(nullptr, PalEntries(2));
        current.Select(screen);
        // Destroying a palette that is not current must leave Current() alone. It lives on the
        // heap so that it can go first, while the other is still selected.
        other.reset();
        EXPECT_EQ(Pal::Current(), &current);
    }
    EXPECT_EQ(Pal::Current(), nullptr);
}

TEST_F(PalTest, OwnersAreMarkedAndToldWhileRegistered) {
    FakeRegistry registry;
    FakeWindow registered;
    FakeWindow gone;
    registry.windows = {&registered};
    const Pal* address = nullptr;
    {
        Pal empty(&registered);
        // The address is kept only for comparison, as the palette is gone by the time it is
        // checked.
        address = &empty;
        EXPECT_TRUE(registered.HasPalette());
        Pal assigned(nullptr, PalEntries(1));
        // Assign replaces both owner and entries: the count goes from 1 to 3 and the new owner is
        // marked at once.
        assigned.Assign(&gone, PalEntries(3));
        EXPECT_TRUE(gone.HasPalette());
        EXPECT_EQ(assigned.Owner(), &gone);
        EXPECT_EQ(assigned.Count(), 3);
    }
    // Both palettes die at the end of the block. The owner in the registry is told once, with its
    // palette's address; the other owner is not registered, so it must not be called even though
    // it still exists here.
    ASSERT_EQ(registered.events, std::vector<int>{kToldGone});
    EXPECT_EQ(registered.params[0], address);
    EXPECT_TRUE(gone.events.empty());
}

class RealizeAllTest : public HeadlessFixture {
  protected:
    bool IsInvalid(win::HWND hwnd) {
        win::RECT r{};
        // Any non-empty update region counts as invalid. The final 0 asks for no background erase,
        // so checking does not disturb the window.
        return win::GetUpdateRect(hwnd, &r, 0) != 0;
    }
    win::HWND Fresh(int x) {
        win::HWND hwnd = MakeWindow(x, 0, 20, 20);
        // Validating first makes sure that a later invalid state comes from RealizeAll and not
        // from the window's creation.
        win::ValidateRect(hwnd, nullptr);
        return hwnd;
    }
};

TEST_F(RealizeAllTest, WindowsWithPalettesAreToldOrRepainted) {
    FakeRegistry registry;
    // The windows are 20 wide and 30 apart, so repainting one cannot invalidate its neighbour.
    FakeWindow plain(Fresh(0));
    FakeWindow unhandled(Fresh(30));
    FakeWindow handled(Fresh(60), true);
    FakeWindow painting(Fresh(90));
    for (FakeWindow* w : {&unhandled, &handled, &painting})
        w->MarkHasPalette();
    registry.windows = {&plain, &unhandled, &handled, &painting};
    registry.painting = &painting;
    // Four outcomes follow: no palette means the window is skipped, an answer of false means it is
    // invalidated, true means it is left alone, and the window being painted is neither told nor
    // invalidated.
    RealizeAll();
    EXPECT_TRUE(plain.events.empty());
    EXPECT_EQ(unhandled.events, std::vector<int>{kToldRealize});
    EXPECT_EQ(handled.events, std::vector<int>{kToldRealize});
    EXPECT_TRUE(painting.events.empty());
    EXPECT_FALSE(IsInvalid(plain.SystemWindow()));
    EXPECT_TRUE(IsInvalid(unhandled.SystemWindow()));
    EXPECT_FALSE(IsInvalid(handled.SystemWindow()));
    EXPECT_FALSE(IsInvalid(painting.SystemWindow()));
}

// Global because the hook below cannot capture a local counter.
int gNestedCalls = 0;

TEST_F(RealizeAllTest, ACallDuringRealizeAllReturnsAtOnce) {
    FakeRegistry registry;
    FakeWindow window(nullptr, true);
    window.MarkHasPalette();
    window.onEvent = [] {
        ++gNestedCalls;
        // Without the guard against nested calls, this would call the hook again and recurse
        // without end.
        RealizeAll();
    };
    registry.windows = {&window};
    RealizeAll();
    EXPECT_EQ(gNestedCalls, 1);
    RealizeAll();  // and it runs again afterwards
    EXPECT_EQ(gNestedCalls, 2);
}

// Keeps the base SetUp, whose display is not a palette device.
class DirectColourPalTest : public HeadlessFixture {};

TEST_F(DirectColourPalTest, StandardPaletteStillHas236Entries) {
    Pal pal;
    pal.Standard();
    EXPECT_EQ(pal.Count(), 236);
    DCScreen screen;
    EXPECT_FALSE(screen.IsPaletteDevice());
    // Nothing needs realising on a direct-colour display, but the palette must still be recorded
    // as current.
    Pal::SelectAndRealize(&pal, screen);
    EXPECT_EQ(Pal::Current(), &pal);
}

}  // namespace
