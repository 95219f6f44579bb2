// Drag-sprite moves of a 100 x 100 piece and a 700 x 550 group over a
// window of the headless screen, each timed in the same run (bench_support.h:
// TimeAgainst) against a memcpy of the union rectangle's bytes ("x_memcpy",
// the ratio of the mean move to the mean memcpy) and against copying the
// union rectangle row by row between two blocks with the screen's stride
// ("x_rect_copy").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench_support.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/drag_sprite.h"
#include "graphics/drawable_window.h"
#include "graphics/graphics_init.h"
#include "graphics/pack_colour.h"
#include "platform/gdi/shape.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"
#include "platform/user/user.h"

using namespace pw::gfx;

namespace {

constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;

// A window that paints itself in one colour.
class TableWindow : public DrawableWindow {
  public:
    explicit TableWindow(win::HWND hwnd) : hwnd_(hwnd) {}
    win::HWND SystemWindow() const override { return hwnd_; }
    void MarkHasPalette() override {}
    bool HasPalette() const override { return false; }
    void PaintInto(DC& dc, BmpBuf*) override {
        win::HBRUSH brush = win::CreateSolidBrush(win::RGB(224, 224, 224));
        win::FillRect(dc.Handle(), &dc.PaintRecord().rcPaint, brush);
        win::DeleteObject(brush);
    }
    bool PaletteRealize() override { return false; }
    void PaletteGone(Pal&) override {}

  private:
    win::HWND hwnd_;
};

// The screen at a depth, with a full-screen window on it.
struct Table {
    explicit Table(int depth) {
        win::StartHeadless(kScreenW, kScreenH, depth);
        GraphicsInit();
        win::WNDCLASSA wc{};
        wc.lpfnWndProc = win::DefWindowProcA;
        wc.lpszClassName = "BenchTable";
        win::RegisterClassA(&wc);
        hwnd = win::CreateWindowExA(0, "BenchTable", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                                    kScreenW, kScreenH, nullptr, nullptr, nullptr, nullptr);
        win::PumpMessages();
        window = std::make_unique<TableWindow>(hwnd);
    }
    ~Table() {
        window.reset();
        DragSprite::ReleaseScratch();
        win::PlatformShutdown();
    }
    win::HWND hwnd = nullptr;
    std::unique_ptr<TableWindow> window;
};

// A piece picture and its shape mask: an ellipse filling the area.
void MakePiece(BmpBuf& picture, BmpBuf& mask, int w, int h) {
    picture.Clear(BmpBuf::kBlack);
    mask.Clear(BmpBuf::kWhite);
    win::HBRUSH colour = win::CreateSolidBrush(win::RGB(40, 160, 90));
    win::HGDIOBJ old = win::SelectObject(picture.Context()->Handle(), colour);
    win::Ellipse(picture.Context()->Handle(), 0, 0, w, h);
    win::SelectObject(picture.Context()->Handle(), old);
    win::DeleteObject(colour);
    old = win::SelectObject(mask.Context()->Handle(), win::GetStockObject(win::BLACK_BRUSH));
    win::Ellipse(mask.Context()->Handle(), 0, 0, w, h);
    win::SelectObject(mask.Context()->Handle(), old);
}

void BM_SpriteMove(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    const int depth = static_cast<int>(state.range(2));
    constexpr int kOffset = 6;
    constexpr int kDx = 3;
    constexpr int kDy = 2;
    Table table(depth);
    DCScreen screen;
    std::unique_ptr<BmpBuf> picture = NewBmpBuf(screen, w, h);
    std::unique_ptr<BmpBuf> mask = NewBmpBuf(screen, w, h);
    MakePiece(*picture, *mask, w - kOffset, h - kOffset);
    DragSprite sprite(table.window.get(), MakeRect(100, 100, w, h), picture.get(),
                      MakeRect(0, 0, w, h));
    if (!sprite.IsComplete()) {
        state.SkipWithError("sprite surfaces missing");
        return;
    }
    sprite.SetShadow(*mask, MakeRect(0, 0, w - kOffset, h - kOffset),
                     ShadowSpec{kOffset, 120, 20, 0});
    sprite.SaveBackground(true);

    const int bytesPerPixel = std::max(1, gPixelFormat.bytesPerPixel);
    const std::size_t rowBytes = static_cast<std::size_t>(w + kDx) * bytesPerPixel;
    const std::size_t unionBytes = rowBytes * (h + kDy);
    const std::size_t stride = static_cast<std::size_t>(kScreenW) * bytesPerPixel;
    bench::CopyBlocks unionCopy(unionBytes);
    bench::CopyBlocks rectCopy(stride * (h + kDy));
    int step = 0;
    bench::TimeAgainst(state,
                       [&] {
                           const int sign = (step++ & 1) != 0 ? -1 : 1;
                           const Rect at = sprite.SpriteRect();
                           Status moved = sprite.MoveSprite(at.x + sign * kDx, at.y + sign * kDy);
                           if (moved.Failed()) state.SkipWithError("the move failed");
                       },
                       {{"x_memcpy", [&] { unionCopy.Memcpy(); }},
                        {"x_rect_copy", [&] { rectCopy.CopyRows(rowBytes, h + kDy, stride); }}});
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * unionBytes));
}

// piece 100 x 100 and group 700 x 550, on 32- and 16-bit displays
BENCHMARK(BM_SpriteMove)
    ->Args({100, 100, 32})
    ->Args({700, 550, 32})
    ->Args({100, 100, 16})
    ->Args({700, 550, 16})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
