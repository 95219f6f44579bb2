// Painting: Paint before EV_PAINT, then EV_PAINTDONE; a double-buffered
// window paints into the application's off-screen bitmap in window
// coordinates and the result reaches the screen in one copy.
#include <gtest/gtest.h>

#include <vector>

#include "framework_fixture.h"
#include "graphics/dc.h"
#include "graphics/fills.h"

using namespace pw::ui;

namespace {

using ui_test::FrameworkFixture;

constexpr win::COLORREF kRed = 0x0000FF;
constexpr win::COLORREF kBlue = 0xFF0000;

// Fills its client area blue with a red square at (10, 10)-(20, 20).
class Painter : public Window {
  public:
    explicit Painter(std::uint16_t flags) : Window(nullptr, flags) {}
    std::vector<std::string> steps;
    BmpMem* bitmap = reinterpret_cast<BmpMem*>(1);

  protected:
    void Paint(DC&) override { steps.push_back("Paint"); }
    void OnPaint(PaintEvent& e) override {
        steps.push_back("EV_PAINT");
        bitmap = e.bitmap;
        FillColour(*e.dc, kBlue, nullptr);
        const Rect square{10, 10, 10, 10};
        FillColour(*e.dc, kRed, &square);
        e.SetHandled();
    }
    void OnPaintDone(PaintEvent& e) override {
        steps.push_back("EV_PAINTDONE");
        e.SetHandled();
    }
};

class WindowPaintTest : public FrameworkFixture {
  protected:
    Painter* Make(std::uint16_t flags) {
        auto* painter = new Painter(flags);
        const Rect r{100, 50, 60, 40};
        painter->Create(kBackgroundNone, win::WS_POPUP | win::WS_VISIBLE, 0, &r);
        win::UpdateWindow(painter->SystemWindow());
        return painter;
    }
    win::COLORREF Screen(int x, int y) const { return screen_->ScreenPixel(x, y) & 0xFFFFFF; }
};

TEST_F(WindowPaintTest, ADirectPaintRunsTheStepsInOrderWithoutABitmap) {
    Painter* painter = Make(0);
    EXPECT_EQ(painter->steps, (std::vector<std::string>{"Paint", "EV_PAINT", "EV_PAINTDONE"}));
    EXPECT_EQ(painter->bitmap, nullptr);
    EXPECT_EQ(Screen(115, 65), kRed);
    EXPECT_EQ(Screen(105, 55), kBlue);
}

TEST_F(WindowPaintTest, ADoubleBufferedPaintGoesThroughTheOffScreenBitmap) {
    Painter* painter = Make(Window::kDoubleBuffered);
    EXPECT_EQ(painter->bitmap, &app_->PaintBitmap());
    EXPECT_EQ(Screen(115, 65), kRed);
    EXPECT_EQ(Screen(105, 55), kBlue);
    EXPECT_EQ(Screen(125, 65), kBlue);
    // A partial repaint lands at its place: window coordinates map onto the bitmap.
    painter->steps.clear();
    const Rect part{12, 12, 30, 20};
    painter->Redraw(&part);
    EXPECT_EQ(painter->steps.size(), 3u);
    EXPECT_EQ(Screen(115, 65), kRed);
    EXPECT_EQ(Screen(135, 75), kBlue);
    EXPECT_GE(app_->PaintBitmap().Width(), 60);
}

TEST_F(WindowPaintTest, ThePaintWindowIsKnownWhilePainting) {
    const DrawableWindow* during = nullptr;
    // Recorded from the paint step through the registry the graphics layer sees.
    struct Probe : Painter {
        using Painter::Painter;
        const DrawableWindow** out = nullptr;
        void Paint(DC& dc) override {
            *out = WindowRegistry::Current()->PaintingWindow();
            Painter::Paint(dc);
        }
    };
    auto* probe = new Probe(Window::kDoubleBuffered);
    probe->out = &during;
    const Rect r{0, 0, 30, 30};
    probe->Create(kBackgroundNone, win::WS_POPUP | win::WS_VISIBLE, 0, &r);
    win::UpdateWindow(probe->SystemWindow());
    EXPECT_EQ(during, static_cast<DrawableWindow*>(probe));
    EXPECT_EQ(app_->PaintingWindow(), nullptr);
}

}  // namespace
