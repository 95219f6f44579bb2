// Cutting with every cell prepared (picture turned, mask, image and bevel) on a
// 1600 x 1200 picture, and drawing every piece of a cut onto a full table.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_support.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/graphics_init.h"
#include "platform/startup/headless_start.h"
#include "play/canvas_bevel.h"
#include "play/piece_renderer.h"
#include "play/prepare_cell.h"
#include "puzzle/choose_grid.h"
#include "puzzle/cut_random.h"
#include "puzzle/make_piezas.h"
#include "puzzle/piece_canvas.h"
#include "puzzle/puzzle.h"

using namespace pw::play;

namespace {

// Times the full cut with its atlas painting, and the drawing of finished pieces onto a table.
// Both benchmarks fill a CutPuzzle through Cut, which starts from an uncut puzzle, attaches a
// fresh bevel and painter to the canvas and runs MakePiezas. The first repeats Cut inside the
// timed loop, while the second cuts once and times only the renderer. Both call StartScreen before
// making any bitmap.
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

void StartScreen() {
    static bool started = false;
    // The benchmark library may call a benchmark function several times, so the screen is started
    // once and kept for the whole process.
    if (started) return;
    started = true;
    win::StartHeadless(1920, 1200, 32);
    GraphicsInit();
}

// A picture with colour in every pixel, so that no cell is uniform.
std::unique_ptr<BmpBuf> MakePicture(int w, int h) {
    DCScreen screen;
    std::unique_ptr<BmpBuf> picture = NewBmpBuf(screen, w, h);
    BmpBufDIB* direct = DirectSurface(picture.get());
    // Without direct pixel access the loop is not entered and the picture is returned unpainted.
    for (int y = 0; direct != nullptr && y < h; ++y) {
        for (int x = 0; x < w; ++x)
            PutPixel(*direct, x, y, x % 251, y % 241, (x + y) % 239);
    }
    return picture;
}

// Members are destroyed in reverse order, so the painter goes before the bevel and canvas it was
// built from, and the picture goes last.
struct CutPuzzle {
    Puzzle puzzle;
    std::unique_ptr<BmpBuf> picture;
    PieceCanvas canvas;
    std::unique_ptr<CanvasBevel> bevel;
    std::unique_ptr<AtlasPainter> painter;
};

bool Cut(CutPuzzle& cut, const Puzzle& blank) {
    // Copying the blank drops the previous cut, so every iteration does the whole work again; the
    // copy is part of the measured time.
    cut.puzzle = blank;
    cut.canvas = PieceCanvas{};
    cut.canvas.picture = cut.picture.get();
    cut.bevel = std::make_unique<CanvasBevel>(cut.canvas);
    cut.painter = std::make_unique<AtlasPainter>(cut.canvas, cut.bevel.get());
    // Reseeding on each call starts every iteration from the same random sequence.
    SeedRandom(20261218);
    Status status = MakePiezas(cut.puzzle, cut.painter.get());
    if (status.Ok()) return true;
    status.Dismiss();
    return false;
}

void BM_MakePiezasWithCells(benchmark::State& state) {
    StartScreen();
    CutPuzzle cut;
    cut.picture = MakePicture(kWidth, kHeight);
    const Puzzle blank = bench::PuzzleFor(static_cast<int>(state.range(0)), kWidth, kHeight);
    for (auto _ : state) {
        if (!Cut(cut, blank)) {
            state.SkipWithError("the cut failed");
            break;
        }
        benchmark::DoNotOptimize(cut.canvas.imageAtlas);
    }
    state.counters["pieces"] = cut.puzzle.PieceCount();
    state.counters["pictureMpx"] = kWidth * kHeight / 1e6;
}
// The CPU time covers all threads of the process, while wall-clock time decides the iteration
// count.
BENCHMARK(BM_MakePiezasWithCells)
    ->Arg(60)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Every piece of an 800 x 600 picture drawn at its place onto a 1024 x 768 table:
// through the compose bitmap (arg 0) or straight into the table's pixels (arg 1).
void BM_DrawPieceFullTable(benchmark::State& state) {
    StartScreen();
    CutPuzzle cut;
    cut.picture = MakePicture(800, 600);
    if (!Cut(cut, bench::PuzzleFor(static_cast<int>(state.range(0)), 800, 600))) {
        state.SkipWithError("the cut failed");
        return;
    }
    for (SPuz& piece : cut.puzzle.pieces) {
        // Centres the picture on the table: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84.
        piece.SetBodyTablePosition(112 + piece.pictureOrigin.x, 84 + piece.pictureOrigin.y);
    }
    DCScreen screen;
    std::unique_ptr<BmpBuf> table = NewBmpBuf(screen, 1024, 768);
    table->Clear(128);
    PieceRenderer renderer(cut.canvas, nullptr);
    // A null target selects the compose path; the table's context is passed in both cases.
    BmpBuf* target = state.range(1) != 0 ? table.get() : nullptr;
    for (auto _ : state) {
        for (const SPuz& piece : cut.puzzle.pieces)
            renderer.DrawPiece(piece, *table->Context(), target);
    }
    state.SetItemsProcessed(state.iterations() * cut.puzzle.PieceCount());
    state.counters["pieces"] = cut.puzzle.PieceCount();
}
BENCHMARK(BM_DrawPieceFullTable)
    ->Args({60, 0})
    ->Args({60, 1})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
