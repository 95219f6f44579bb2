// The preview: shown and hidden by the same key, Escape, clicks and a loss of
// focus; other keys reach the table; it paints the whole picture inside a
// two-pixel border and keeps its place inside the frame.
#include "play/wmuestra.h"

#include <gtest/gtest.h>

#include <memory>

#include "graphics/bmp_mem.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "side_window_fixture.h"
#include "ui/key_translator.h"

using namespace pw::play;

namespace {

using play_test::SideWindowFixture;

constexpr int kPictureWidth = 120;
constexpr int kPictureHeight = 90;
// Has to equal the code the preview receives for a press of the space bar, since a test opens it
// with this value and closes it with VK_SPACE.
constexpr std::uint32_t kSpacePress = 0x1020;

// The colour depends on the position, so a shifted or scaled picture shows up as wrong pixels. At
// (59, 39) it is 413 % 256 = 157, 429 % 256 = 173 and 40 + 98 = 138.
win::COLORREF PictureColour(int x, int y) {
    return win::RGB((x * 7) % 256, (y * 11) % 256, 40 + (x + y) % 200);
}

// Builds a hidden preview over a known picture. The preview gets a callback instead of a bitmap,
// so a test can swap or drop picture_ later and the window sees the change when it next asks.
class WMuestraTest : public SideWindowFixture {
  protected:
    void SetUp() override {
        SideWindowFixture::SetUp();
        MakePicture(kPictureWidth, kPictureHeight);
        preview_ = new WMuestra(frame_, [this] { return picture_.get(); });
    }
    // Members live on until the fixture object is destroyed, so the bitmap and its device context
    // are released by hand ahead of the base teardown.
    void TearDown() override {
        picture_.reset();
        SideWindowFixture::TearDown();
    }

    void MakePicture(int width, int height) {
        DCScreen screen;
        picture_ = std::make_unique<BmpMem>(screen, width, height);
        ASSERT_TRUE(picture_->HasDC());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                win::SetPixel(picture_->Context()->Handle(), x, y, PictureColour(x, y));
        }
    }
    // Pumping lets the window finish its paint and focus messages before a test looks at it.
    void Open() {
        preview_->ShowPreview(kSpacePress);
        win::PumpMessages();
    }
    Rect OnScreen() const { return preview_->GetRect(Window::kWindowOnScreen); }

    std::unique_ptr<BmpMem> picture_;
    WMuestra* preview_ = nullptr;
};

TEST_F(WMuestraTest, AnswersItsClassAndTheWindowsOnes) {
    EXPECT_TRUE(preview_->IsA("WMuestra", true));
    EXPECT_TRUE(preview_->IsA("Window"));
    // The second argument asks for the exact class, so the base class name matches without it and
    // fails with it.
    EXPECT_FALSE(preview_->IsA("Window", true));
    EXPECT_FALSE(preview_->IsShown());
}

TEST_F(WMuestraTest, TheKeyThatOpenedItClosesItAndOtherKeysReachTheTable) {
    preview_->Place(kPictureWidth, kPictureHeight);
    Open();
    ASSERT_TRUE(preview_->IsShown());
    EXPECT_EQ(preview_->OpeningKey(), kSpacePress);
    screen_->PressKey(win::VK_RETURN);
    win::PumpMessages();
    EXPECT_TRUE(preview_->IsShown());
    ASSERT_FALSE(frame_->keys.empty());
    EXPECT_EQ(frame_->keys.front(), KeyCode(kKeyPress, 0, win::VK_RETURN));
    // Return is let go before space is pressed, so the second key arrives as a press of its own.
    screen_->ReleaseKey(win::VK_RETURN);
    screen_->PressKey(win::VK_SPACE);
    win::PumpMessages();
    EXPECT_FALSE(preview_->IsShown());
}

TEST_F(WMuestraTest, ItsCommandTogglesIt) {
    preview_->TogglePreview(7);
    win::PumpMessages();
    EXPECT_TRUE(preview_->IsShown());
    // The command's argument is remembered as the opening key, as if key 7 had shown the preview.
    EXPECT_EQ(preview_->OpeningKey(), 7u);
    preview_->TogglePreview(7);
    EXPECT_FALSE(preview_->IsShown());
}

TEST_F(WMuestraTest, EscapeClicksAndALossOfFocusCloseIt) {
    preview_->Place(kPictureWidth, kPictureHeight);
    // Taken once for all cases, as none of them moves the window. Points 20 pixels in fall on the
    // preview, which is 124 by 94, and (5, 400) falls well outside it.
    const Rect r = OnScreen();
    const struct {
        const char* how;
        std::function<void()> act;
    } cases[] = {
        {"Escape", [&] { screen_->PressKey(win::VK_ESCAPE); }},
        {"right click", [&] { screen_->Click(r.x + 20, r.y + 20, 1); }},
        {"double click",
         [&] {
             screen_->Click(r.x + 20, r.y + 20);
             screen_->Click(r.x + 20, r.y + 20);
         }},
        {"focus lost", [&] { win::SetFocus(frame_->SystemWindow()); }},
        {"click outside", [&] { screen_->Click(5, 400); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Open();
        ASSERT_TRUE(preview_->IsShown());
        c.act();
        win::PumpMessages();
        EXPECT_FALSE(preview_->IsShown());
        screen_->ReleaseKey(win::VK_ESCAPE);
        // Longer than the usual 500 ms double-click time, so clicks of one case do not pair with
        // those of the next.
        Run(600);
    }
}

TEST_F(WMuestraTest, DraggedElsewhereItStaysThereForTheNextOpening) {
    preview_->Place(kPictureWidth, kPictureHeight);
    Open();
    const Rect before = OnScreen();
    screen_->MoveMouse(before.x + 30, before.y + 30);
    screen_->PressButton();
    screen_->MoveMouse(before.x - 70, before.y + 60);
    // From the press at (+30, +30) to here the mouse has gone 200 left and 100 down, and the
    // window must follow by exactly that. The stop on the way checks that steps are not added
    // twice.
    screen_->MoveMouse(before.x - 170, before.y + 130);
    screen_->ReleaseButton();
    win::PumpMessages();
    const Rect after = OnScreen();
    EXPECT_EQ(after.x, before.x - 200);
    EXPECT_EQ(after.y, before.y + 100);
    preview_->HidePreview();
    // Placing again with the same size must respect the dragged position instead of going back to
    // the corner.
    preview_->Place(kPictureWidth, kPictureHeight);
    Open();
    EXPECT_EQ(OnScreen(), after);
}

TEST_F(WMuestraTest, PaintsTheWholePictureInsideATwoPixelBorder) {
    preview_->Place(kPictureWidth, kPictureHeight);
    Open();
    const Rect r = OnScreen();
    EXPECT_EQ(r.width, kPictureWidth + 4);
    EXPECT_EQ(r.height, kPictureHeight + 4);
    // Mismatches are summed, so a bad paint gives one failure and not up to 120 * 90 = 10800.
    int wrong = 0;
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x)
            wrong += Screen(r.x + 2 + x, r.y + 2 + y) != PictureColour(x, y) ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0);
    // Raised outer ring, sunken inner ring.
    EXPECT_EQ(Screen(r.x, r.y), 0xFFFFFFu);
    // The light comes from the top left: a raised ring is white at that corner and darker at the
    // opposite one, and a sunken ring is the reverse.
    EXPECT_NE(Screen(r.x + r.width - 1, r.y + r.height - 1), 0xFFFFFFu);
    EXPECT_NE(Screen(r.x + 1, r.y + 1), 0xFFFFFFu);
    EXPECT_EQ(Screen(r.x + r.width - 2, r.y + r.height - 2), 0xFFFFFFu);
}

TEST_F(WMuestraTest, APictureOfAnotherSizeResizesTheWindowAtItsPaint) {
    preview_->Place(kPictureWidth, kPictureHeight);
    // Replaced after Place, so the window is still sized for 120 by 90 when it opens. Its paint
    // must bring it to 60 + 4 by 40 + 4, and the last pixel shows that the whole picture fits.
    MakePicture(60, 40);
    Open();
    EXPECT_EQ(preview_->Width(), 64);
    EXPECT_EQ(preview_->Height(), 44);
    EXPECT_EQ(Screen(OnScreen().x + 2 + 59, OnScreen().y + 2 + 39), PictureColour(59, 39));
}

TEST_F(WMuestraTest, WithoutAPictureItReportsMissingMemoryOnce) {
    picture_.reset();
    preview_->Place(kPictureWidth, kPictureHeight);
    Open();
    // A second paint without a picture must not bring up a second message.
    preview_->Redraw();
    win::PumpMessages();
    EXPECT_EQ(errors_->Count(), 1);
}

TEST_F(WMuestraTest, ItTakesThePauseLockWhilePainting) {
    struct CountingLock : PauseLock {
        int takes = 0;
        int held = 0;
        bool Take(win::DWORD) override {
            ++takes;
            ++held;
            return true;
        }
        void Release() override { --held; }
    } lock;
    // Install hands back the lock it replaces. That one is put back before the local lock goes out
    // of scope.
    PauseLock* previous = PauseLock::Install(&lock);
    preview_->Place(kPictureWidth, kPictureHeight);
    Open();
    PauseLock::Install(previous);
    EXPECT_GE(lock.takes, 1);
    // Zero here means that each Take was matched by a Release.
    EXPECT_EQ(lock.held, 0);
}

// Placement on two screen sizes: the first placement fills the preview area in the
// top-right corner; a place the player dragged it to is kept, pulled back inside.
class WMuestraPlacementTest : public WMuestraTest, public ::testing::WithParamInterface<win::SIZE> {
  protected:
    // The screen size comes from the test parameter, so WMuestraTest::SetUp is not called and its
    // picture and preview steps are repeated here.
    void SetUp() override {
        Start(GetParam().cx, GetParam().cy);
        MakePicture(kPictureWidth, kPictureHeight);
        preview_ = new WMuestra(frame_, [this] { return picture_.get(); });
    }
};

TEST_P(WMuestraPlacementTest, FillsThePreviewAreaThenKeepsItsPlaceInsideTheFrame) {
    const int width = GetParam().cx;
    const int height = GetParam().cy;
    const Rect area = preview_->Place(kPictureWidth, kPictureHeight);
    // On the 640 by 480 screen this is x = 640 - 120 - 4 = 516, y = 0, with a size of 124 by 94.
    EXPECT_EQ(area, (Rect{static_cast<std::int16_t>(width - kPictureWidth - 4), 0,
                          kPictureWidth + 4, kPictureHeight + 4}));
    EXPECT_EQ(OnScreen(), area);
    // On 640 by 480 this puts the corner at (610, 460), mostly off the screen; Place pulls it back
    // to (516, 386).
    preview_->MovePos(width - 30, height - 20);  // where a drag left it
    preview_->Place(kPictureWidth, kPictureHeight);
    EXPECT_EQ(OnScreen(), (Rect{static_cast<std::int16_t>(width - kPictureWidth - 4),
                                static_cast<std::int16_t>(height - kPictureHeight - 4),
                                kPictureWidth + 4, kPictureHeight + 4}));
    // Here the whole window fits, so Place must leave it alone.
    preview_->MovePos(40, 30);
    preview_->Place(kPictureWidth, kPictureHeight);
    EXPECT_EQ(OnScreen().x, 40);
    EXPECT_EQ(OnScreen().y, 30);
}

// GoogleTest takes only letters, digits and underscores in these names, hence "Screen640x480".
std::string SizeName(const ::testing::TestParamInfo<win::SIZE>& info) {
    return "Screen" + std::to_string(info.param.cx) + "x" + std::to_string(info.param.cy);
}

INSTANTIATE_TEST_SUITE_P(Screens, WMuestraPlacementTest,
                         ::testing::Values(win::SIZE{640, 480}, win::SIZE{1024, 768}), SizeName);

}  // namespace
