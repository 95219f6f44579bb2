// Table background: painting a full 1024 x 768 table from a 256 x 256 tinted
// texture tile and from the gradient strip, each timed in the same run
// (bench_support.h: TimeAgainst) against one BitBlt of a whole table-sized
// bitmap, the floor for a paint ("x_blit", the ratio of the means); and
// preparing the tinted tile.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "../tests/play/stub_table.h"
#include "bench_support.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/graphics_init.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"
#include "platform/user/user.h"
#include "play/table_background.h"

using namespace pw::play;

namespace {

constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;
constexpr int kTextureSide = 256;

using BenchTable = play_test::StubTable;

// A diagonal ramp at libjpeg's default quality.
void WriteTexture(const std::string& path) {
    bench::WriteJpeg(path, kTextureSide, kTextureSide, 75, [](int y, std::vector<JSAMPLE>& row) {
        for (int x = 0; x < kTextureSide * 3; ++x)
            row[x] = static_cast<JSAMPLE>((x * 5 + y * 3) & 0xFF);
    });
}

// The screen, a full-screen table window and its background.
struct Scene {
    explicit Scene(bool texture) {
        win::StartHeadless(kScreenW, kScreenH, 32);
        GraphicsInit();
        win::WNDCLASSA wc{};
        wc.lpfnWndProc = win::DefWindowProcA;
        wc.lpszClassName = "BenchBackground";
        win::RegisterClassA(&wc);
        table.window =
            win::CreateWindowExA(0, "BenchBackground", "", win::WS_POPUP | win::WS_VISIBLE, 0, 0,
                                 kScreenW, kScreenH, nullptr, nullptr, nullptr, nullptr);
        folder = std::filesystem::temp_directory_path();
        WriteTexture((folder / "tex_bench.jpg").string());
        background = std::make_unique<TableBackground>();
        background->SetTextureFolder(folder.c_str());
        background->SetWindow(&table);
        background->SetBackground(0x2040C0, 0x10F0F0);
        if (texture) SetTexture(*background, "tex_bench.jpg", false);
        DCScreen screen;
        canvas = NewBmpBuf(screen, kScreenW, kScreenH);
    }
    ~Scene() {
        background.reset();
        canvas.reset();
        std::filesystem::remove(folder / "tex_bench.jpg");
        win::PlatformShutdown();
    }

    BenchTable table;
    std::filesystem::path folder;
    std::unique_ptr<TableBackground> background;
    std::unique_ptr<BmpBuf> canvas;
};

// A table-sized source 4 KiB wider than the table, and the column from which
// its rows start 17 cache lines (mod 4 KiB) after the canvas's, so that the
// copy's source and destination never alias in the cache.
struct BlitSource {
    explicit BlitSource(const Scene& scene) {
        DCScreen screen;
        bitmap = NewBmpBuf(screen, kScreenW + static_cast<int>(bench::kPage), kScreenH);
        x = bench::SeparatingPixels(DirectSurface(bitmap.get())->RowAt(0),
                                    DirectSurface(scene.canvas.get())->RowAt(0), 4);
    }
    void BlitInto(const Scene& scene) const {
        win::BitBlt(scene.canvas->Context()->Handle(), 0, 0, kScreenW, kScreenH,
                    bitmap->Context()->Handle(), x, 0, win::SRCCOPY);
        benchmark::ClobberMemory();
    }
    std::unique_ptr<BmpBuf> bitmap;
    int x = 0;
};

void PaintFullTable(benchmark::State& state, bool texture) {
    Scene scene(texture);
    const BlitSource source(scene);
    const Rect all{0, 0, kScreenW, kScreenH};
    bench::TimeAgainst(state,
                       [&] {
                           scene.background->PaintTableBackground(*scene.canvas->Context(),
                                                                  scene.table, &all);
                           benchmark::ClobberMemory();
                       },
                       {{"x_blit", [&] { source.BlitInto(scene); }}});
    state.SetBytesProcessed(state.iterations() * kScreenW * kScreenH * 4);
}

void BM_PaintTexturedTable(benchmark::State& state) {
    PaintFullTable(state, true);
}
void BM_PaintGradientTable(benchmark::State& state) {
    PaintFullTable(state, false);
}

void BM_BlitWholeTableBitmap(benchmark::State& state) {
    Scene scene(false);
    const BlitSource source(scene);
    for (auto _ : state)
        source.BlitInto(scene);
    state.SetBytesProcessed(state.iterations() * kScreenW * kScreenH * 4);
}

void BM_PrepareTintedTexture(benchmark::State& state) {
    Scene scene(true);
    for (auto _ : state)
        scene.background->PrepareTexture(0);
}

BENCHMARK(BM_PaintTexturedTable)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintGradientTable)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlitWholeTableBitmap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrepareTintedTexture)->Unit(benchmark::kMicrosecond);

}  // namespace
