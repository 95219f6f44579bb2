#include "graphics/drag_sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "../param_names.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/drawable_window.h"
#include "graphics/graphics_init.h"
#include "platform/kernel/process.h"
#include "platform/user/painting.h"
#include "surface_fixture.h"

using namespace pw::gfx;

namespace {

using graphics_test::SurfaceFixture;

constexpr int kWindowX = 10;
constexpr int kWindowY = 20;
constexpr int kWindowW = 260;
constexpr int kWindowH = 200;

// Colours every display shows as they are.
constexpr win::COLORREF kTableColours[] = {win::RGB(255, 0, 0), win::RGB(0, 0, 255),
                                           win::RGB(255, 255, 0), win::RGB(255, 255, 255),
                                           win::RGB(0, 255, 255)};
constexpr win::COLORREF kPieceColour = win::RGB(0, 255, 0);
constexpr win::COLORREF kPieceLine = win::RGB(255, 0, 255);

// The table under the sprite: a pattern that changes from pixel to pixel
// (also asked for left of and above the window, where nothing shows).
win::COLORREF TableAt(int x, int y) {
    return kTableColours[(((x / 3) + (y / 2) + x * y) % 5 + 5) % 5];
}

// A window that paints the table pattern, as the table paints itself
// without the dragged pieces.
class PatternWindow : public DrawableWindow {
  public:
    explicit PatternWindow(win::HWND hwnd) : hwnd_(hwnd) {}
    win::HWND SystemWindow() const override { return hwnd_; }
    void MarkHasPalette() override {}
    bool HasPalette() const override { return false; }
    void PaintInto(DC& dc, BmpBuf*) override {
        ++paints;
        const win::RECT r = dc.PaintRecord().rcPaint;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x)
                win::SetPixelV(dc.Handle(), x, y, TableAt(x, y));
        }
    }
    bool PaletteRealize() override { return false; }
    void PaletteGone(Pal&) override {}

    int paints = 0;

  private:
    win::HWND hwnd_;
};

class DragSpriteTest : public SurfaceFixture, public ::testing::WithParamInterface<int> {
  protected:
    static constexpr int kW = 50;
    static constexpr int kH = 40;

    void SetUp() override {
        StartDepth(GetParam());
        CheckerArea::Clear();
        hwnd_ = MakeWindow(kWindowX, kWindowY, kWindowW, kWindowH);
        window_ = std::make_unique<PatternWindow>(hwnd_);
        PaintTable();
        MakePiece(kW, kH);
    }
    void TearDown() override {
        window_.reset();
        picture_.reset();
        mask_.reset();
        DragSprite::ReleaseScratch();
        CheckerArea::Clear();
        SurfaceFixture::TearDown();
    }

    void PaintTable() {
        const win::HDC dc = win::GetDC(hwnd_);
        for (int y = 0; y < kWindowH; ++y) {
            for (int x = 0; x < kWindowW; ++x)
                win::SetPixelV(dc, x, y, TableAt(x, y));
        }
        win::ReleaseDC(hwnd_, dc);
        table_ = ScreenPixels();
    }

    // The piece: a rectangle with a notch, its picture black outside it and
    // its mask black inside it.
    bool InShape(int x, int y) const {
        const bool body = x >= 2 && x < kW - 2 && y >= 3 && y < kH - 3;
        const bool notch = x >= 20 && x < 30 && y < 15;
        return body && !notch;
    }
    void MakePiece(int w, int h) {
        picture_ = Surface(w, h);
        mask_ = Surface(w, h);
        picture_->Clear(BmpBuf::kBlack);
        mask_->Clear(BmpBuf::kWhite);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (!InShape(x, y)) continue;
                SetColour(*picture_, x, y, (x + y) % 7 == 0 ? kPieceLine : kPieceColour);
                SetColour(*mask_, x, y, 0);
            }
        }
    }

    // A complete, visible sprite at client (x, y) with a shadow of offset 0.
    std::unique_ptr<DragSprite> Sprite(int x, int y, ShadowSpec shadow = {}, int w = kW) {
        auto sprite = std::make_unique<DragSprite>(window_.get(), MakeRect(x, y, w, kH),
                                                   picture_.get(), MakeRect(0, 0, w, kH));
        EXPECT_TRUE(sprite->IsComplete());
        sprite->SetShadow(*mask_, MakeRect(0, 0, w, kH), shadow);
        sprite->SaveBackground(true);
        return sprite;
    }

    // The table as it was, with the sprite's picture over its shape inside
    // the window's client area.
    std::vector<win::COLORREF> Expected(const DragSprite& sprite) const {
        std::vector<win::COLORREF> out = table_;
        const Rect r = sprite.SpriteRect();
        const win::HDC image = sprite.Image()->Context()->Handle();
        for (int y = 0; y < r.height; ++y) {
            for (int x = 0; x < r.width; ++x) {
                const int cx = r.x + x;
                const int cy = r.y + y;
                if (!InShape(x, y) || cx < 0 || cy < 0 || cx >= kWindowW || cy >= kWindowH)
                    continue;
                out[(cy + kWindowY) * kScreenWidth + cx + kWindowX] =
                    win::GetPixel(image, x, y) & 0xFFFFFF;
            }
        }
        return out;
    }

    // Where the screen differs from what it should show.
    static std::string Diff(const std::vector<win::COLORREF>& got,
                            const std::vector<win::COLORREF>& want) {
        int count = 0;
        std::string first;
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (got[i] == want[i]) continue;
            if (count++ == 0) {
                first = " first at screen " + std::to_string(i % kScreenWidth) + "," +
                        std::to_string(i / kScreenWidth);
            }
        }
        return count == 0 ? "" : std::to_string(count) + " pixels differ," + first;
    }

    win::HWND hwnd_ = nullptr;
    std::unique_ptr<PatternWindow> window_;
    std::unique_ptr<BmpBuf> picture_;
    std::unique_ptr<BmpBuf> mask_;
    std::vector<win::COLORREF> table_;
};

TEST_P(DragSpriteTest, OverlappingMoveCopiesTheStripsAndTheUnionOnce) {
    auto sprite = Sprite(100, 100);
    EXPECT_EQ(window_->paints, 1);
    EXPECT_FALSE(sprite->IsHidden());
    EXPECT_EQ(Diff(ScreenPixels(), Expected(*sprite)), "");

    ASSERT_TRUE(sprite->MoveSprite(103, 98).Ok());
    EXPECT_FALSE(sprite->WasFarMove());
    EXPECT_EQ(sprite->UnionRect(), MakeRect(100, 98, 53, 42));
    EXPECT_EQ(sprite->NewRect(), MakeRect(3, 0, 50, 40));
    EXPECT_EQ(sprite->SpriteRect(), MakeRect(103, 98, 50, 40));
    EXPECT_EQ(Diff(ScreenPixels(), Expected(*sprite)), "");
    // The background now holds the table at the new place.
    EXPECT_EQ(graphics_test::PixelAt(sprite->Background()->Context()->Handle(), 0, 0) & 0xFFFFFF,
              table_[(98 + kWindowY) * kScreenWidth + 103 + kWindowX]);
}

TEST_P(DragSpriteTest, EveryMoveLeavesExactlyTableAndSprite) {
    struct Step {
        int x;
        int y;
        bool far;
    } steps[] = {
        {104, 100, false}, {104, 107, false}, {99, 107, false},  {99, 101, false},
        {92, 95, false},   {110, 112, false}, {160, 112, true},  // only touches: far
        {160, 152, true},  {159, 151, false}, {20, 30, true},    {-20, -15, true},
        {-14, -10, false}, {230, 170, true},  {236, 175, false}, {100, 100, true},
    };
    auto sprite = Sprite(100, 100);
    for (const Step& s : steps) {
        ASSERT_TRUE(sprite->MoveSprite(s.x, s.y).Ok());
        EXPECT_EQ(sprite->WasFarMove(), s.far) << "to " << s.x << "," << s.y;
        EXPECT_EQ(Diff(ScreenPixels(), Expected(*sprite)), "") << "to " << s.x << "," << s.y;
    }
    sprite->HideSprite();
    EXPECT_EQ(Diff(ScreenPixels(), table_), "");
}

// Long drags in every direction with a shadow (its blends lie across the
// seams of the saved background's ring), past the window's edges and under
// a window in front of the table (moves that cannot be drawn straight in
// the window's pixels): every few moves the screen must be what a sprite
// made afresh at the same place shows, and hiding must leave the screen as
// it was.
TEST_P(DragSpriteTest, LongDragsShowWhatAFreshSpriteShows) {
    MakeWindow(kWindowX + 150, kWindowY + 70, 40, 40);
    const std::vector<win::COLORREF> before = ScreenPixels();
    const ShadowSpec shadow{4, 100, 30, 0};
    auto sprite = Sprite(100, 100, shadow);
    unsigned seed = 12345;
    const auto step = [&seed](int reach) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % (2 * reach + 1)) - reach;
    };
    // Checks every few moves let the ring turn many times in between; the
    // last ones check every move, each from the plain layout.
    constexpr int kReaches[] = {9, 25, 9, 45};
    int x = 100;
    int y = 100;
    for (int move = 1; move <= 120; ++move) {
        const int reach = kReaches[move % 4];
        x = std::clamp(x + step(reach), -25, kWindowW - 20);
        y = std::clamp(y + step(reach), -20, kWindowH - 15);
        ASSERT_TRUE(sprite->MoveSprite(x, y).Ok());
        if (move % 6 != 0 && move <= 80) continue;
        const std::vector<win::COLORREF> dragged = ScreenPixels();
        sprite->HideSprite();
        ASSERT_EQ(Diff(ScreenPixels(), before), "") << "hidden after move " << move;
        auto fresh = Sprite(x, y, shadow);
        ASSERT_EQ(Diff(dragged, ScreenPixels()), "") << "move " << move << " to " << x << "," << y;
        fresh->HideSprite();
        sprite->ShowSprite();
    }
}

// Single moves from the plain layout that put the ring's seams at chosen
// places: through the shadow below the shape with long pieces on both
// sides, near either end of it, and through the shadow beside it.
TEST_P(DragSpriteTest, MovesThatCutTheShadowAtTheSeamShowWhatAFreshSpriteShows) {
    const ShadowSpec shadow{4, 100, 30, 0};
    struct Move {
        int dx;
        int dy;
    } moves[] = {{20, 0}, {-20, 0}, {30, -10}, {-33, 12}, {8, 3},   {-9, -7},
                 {44, 1}, {-44, 2}, {3, 38},   {0, -37},  {25, 25}, {-25, -25}};
    // A narrow sprite's shadow runs are too short for the vector loops and
    // are blended pixel by pixel, on both sides of the seam.
    for (int w : {kW, 12}) {
        for (const Move& m : moves) {
            if (std::abs(m.dx) >= w) continue;
            auto sprite = Sprite(100, 80, shadow, w);
            ASSERT_TRUE(sprite->MoveSprite(100 + m.dx, 80 + m.dy).Ok());
            ASSERT_FALSE(sprite->WasFarMove());
            const std::vector<win::COLORREF> moved = ScreenPixels();
            sprite->HideSprite();
            auto fresh = Sprite(100 + m.dx, 80 + m.dy, shadow, w);
            EXPECT_EQ(Diff(moved, ScreenPixels()), "") << w << " wide, by " << m.dx << "," << m.dy;
            fresh->HideSprite();
            EXPECT_EQ(Diff(ScreenPixels(), table_), "");
        }
    }
}

TEST_P(DragSpriteTest, TheFirstShowingUsesThePaintedBackground) {
    // The dragged piece still shows on the screen; the window paints the
    // table without it.
    const win::HDC dc = win::GetDC(hwnd_);
    win::PatBlt(dc, 100, 100, kW, kH, win::BLACKNESS);
    win::ReleaseDC(hwnd_, dc);
    auto sprite = Sprite(100, 100);
    ASSERT_TRUE(sprite->MoveSprite(200, 20).Ok());
    EXPECT_TRUE(sprite->WasFarMove());
    EXPECT_EQ(Diff(ScreenPixels(), Expected(*sprite)), "");
}

TEST_P(DragSpriteTest, HiddenSpritesOnlyRecordTheirPlace) {
    auto sprite = Sprite(100, 100);
    sprite->HideSprite();
    EXPECT_TRUE(sprite->IsHidden());
    EXPECT_EQ(Diff(ScreenPixels(), table_), "");
    ASSERT_TRUE(sprite->MoveSprite(30, 40).Ok());
    EXPECT_NE(sprite->Flags() & DragSprite::kMovedWhileHidden, 0u);
    EXPECT_EQ(Diff(ScreenPixels(), table_), "");
    sprite->ShowSprite();
    EXPECT_EQ(sprite->SpriteRect(), MakeRect(30, 40, kW, kH));
    EXPECT_EQ(sprite->Flags() & (DragSprite::kMovedWhileHidden | DragSprite::kHidden), 0u);
    EXPECT_EQ(Diff(ScreenPixels(), Expected(*sprite)), "");
    EXPECT_EQ(window_->paints, 1);
}

TEST_P(DragSpriteTest, DestroyingAVisibleSpriteAsksTheWindowToRepaint) {
    win::PumpMessages();
    win::RECT update{};
    {
        auto sprite = Sprite(60, 50);
        EXPECT_TRUE(sprite->MoveSprite(64, 52).Ok());
        EXPECT_EQ(win::GetPriorityClass(win::GetCurrentProcess()), win::REALTIME_PRIORITY_CLASS);
    }
    EXPECT_EQ(win::GetPriorityClass(win::GetCurrentProcess()), win::NORMAL_PRIORITY_CLASS);
    ASSERT_TRUE(win::GetUpdateRect(hwnd_, &update, win::FALSE));
    EXPECT_EQ(FromWinRect(update), MakeRect(64, 52, kW, kH));
    // The saved background was not put back: the window repaints.
    EXPECT_NE(Diff(ScreenPixels(), table_), "");
}

TEST_P(DragSpriteTest, DestroyingAHiddenSpriteTouchesNothing) {
    win::PumpMessages();
    {
        auto sprite = Sprite(60, 50);
        sprite->HideSprite();
    }
    win::RECT update{};
    EXPECT_FALSE(win::GetUpdateRect(hwnd_, &update, win::FALSE));
    EXPECT_EQ(Diff(ScreenPixels(), table_), "");
}

TEST_P(DragSpriteTest, SpriteMouseMovesWithTheGrabAndEndsOnRelease) {
    auto sprite = Sprite(100, 100);
    sprite->SetGrab(7, 5);
    struct Case {
        int action;
        int x;
        int y;
        int answer;
        Rect after;
    } cases[] = {
        {kMouseMove, 120, 110, 0, MakeRect(113, 105, kW, kH)},
        {kMouseDragLeft, 125, 111, 0, MakeRect(118, 106, kW, kH)},
        {kMouseReleaseLeft, 10, 10, 1, MakeRect(118, 106, kW, kH)},
        {kMousePressLeft, 10, 10, 0, MakeRect(118, 106, kW, kH)},
        {kMouseDragRight, 10, 10, 0, MakeRect(118, 106, kW, kH)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sprite->SpriteMouse(c.action, c.x, c.y), c.answer) << "action " << c.action;
        EXPECT_EQ(sprite->SpriteRect(), c.after) << "action " << c.action;
    }
    EXPECT_EQ(Diff(ScreenPixels(), Expected(*sprite)), "");
}

TEST_P(DragSpriteTest, ShadowDarkensOnlyBelowAndRightOfTheShape) {
    const ShadowSpec shadow{4, 100, 30, 0};
    auto sprite = Sprite(100, 100, shadow);
    ASSERT_TRUE(sprite->MoveSprite(102, 101).Ok());
    const std::vector<win::COLORREF> want = Expected(*sprite);
    const std::vector<win::COLORREF> got = ScreenPixels();
    const Rect r = sprite->SpriteRect();
    int darkened = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * kScreenWidth + x;
            const int lx = x - kWindowX - r.x;
            const int ly = y - kWindowY - r.y;
            const bool inSprite = lx >= 0 && ly >= 0 && lx < kW && ly < kH;
            if (!inSprite || InShape(lx, ly)) {
                ASSERT_EQ(got[i], want[i]) << "screen " << x << "," << y;
                continue;
            }
            if (got[i] == want[i]) continue;
            // Only the shape shifted by the shadow's offset may darken.
            EXPECT_TRUE(InShape(lx - 4, ly - 4) || InShape(lx - 1, ly - 1)) << lx << "," << ly;
            EXPECT_LE(win::GetRValue(got[i]), win::GetRValue(want[i]));
            EXPECT_LE(win::GetGValue(got[i]), win::GetGValue(want[i]));
            EXPECT_LE(win::GetBValue(got[i]), win::GetBValue(want[i]));
            ++darkened;
        }
    }
    EXPECT_GT(darkened, 0);
    sprite->HideSprite();
    EXPECT_EQ(Diff(ScreenPixels(), table_), "");
}

// The black stipple pixels of the checker shadow, by the parity of their
// window position.
struct Stipple {
    int even = 0;
    int odd = 0;
};

TEST_P(DragSpriteTest, CheckerShadowKeepsInStepWithTheBoard) {
    const ShadowSpec shadow{4, 100, 30, 0};
    auto stippleAt = [&](int x) {
        auto sprite = Sprite(x, 10, shadow);
        EXPECT_NE(sprite->Flags() & DragSprite::kChecker, 0u);
        const std::vector<win::COLORREF> got = ScreenPixels();
        Stipple s;
        for (int ly = 0; ly < kH; ++ly) {
            for (int lx = 0; lx < kW; ++lx) {
                if (InShape(lx, ly) || !InShape(lx - 4, ly - 4)) continue;
                const int cx = x + lx;
                const int cy = 10 + ly;
                const std::size_t i =
                    static_cast<std::size_t>(cy + kWindowY) * kScreenWidth + cx + kWindowX;
                if (got[i] != 0) continue;
                ((cx + cy) % 2 == 0 ? s.even : s.odd)++;
            }
        }
        sprite->HideSprite();
        return s;
    };
    CheckerArea::Set(MakeRect(0, 0, kWindowW, kWindowH));
    for (int x : {10, 11}) {
        const Stipple s = stippleAt(x);
        EXPECT_GT(s.even, 0) << "at " << x;
        EXPECT_EQ(s.odd, 0) << "at " << x;
    }
    // Away from the board both positions use the inverse checker brush.
    CheckerArea::Set(MakeRect(200, 150, 10, 10));
    const Stipple at10 = stippleAt(10);
    const Stipple at11 = stippleAt(11);
    EXPECT_EQ(at10.odd, 0);
    EXPECT_EQ(at11.even, 0);
    EXPECT_GT(at11.odd, 0);
    // A plain shadow never uses the checker mode.
    auto plain = Sprite(10, 10, ShadowSpec{4, 100, 30, 1});
    EXPECT_EQ(plain->Flags() & DragSprite::kChecker, 0u);
}

TEST_P(DragSpriteTest, TheScratchSurfaceGrowsAndGoesWithGraphicsStartUp) {
    auto sprite = Sprite(100, 100);
    ASSERT_NE(DragSprite::ScratchSurface(), nullptr);
    EXPECT_GE(DragSprite::ScratchSurface()->Width(), kW + 5);
    ASSERT_TRUE(sprite->MoveSprite(120, 125).Ok());
    EXPECT_GE(DragSprite::ScratchSurface()->Width(), kW + 5);
    EXPECT_GE(DragSprite::ScratchSurface()->Height(), kH + 25);
    GraphicsInit();
    EXPECT_EQ(DragSprite::ScratchSurface(), nullptr);
    ASSERT_TRUE(sprite->MoveSprite(121, 125).Ok());
    EXPECT_NE(DragSprite::ScratchSurface(), nullptr);
    EXPECT_EQ(Diff(ScreenPixels(), Expected(*sprite)), "");
}

INSTANTIATE_TEST_SUITE_P(Depths, DragSpriteTest, ::testing::Values(32, 16, 8, 4),
                         test_names::DepthName);

}  // namespace
