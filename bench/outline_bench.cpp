// Tracing the tabs, drawing the masks and drawing the bevels of a cut of a 1600 x 1200
// picture (1000 pieces, and 60 and 10000 for the growth), every piece in its atlas slot
// at its rotation.
#include <benchmark/benchmark.h>

#include <memory>

#include "graphics/bmp_buf.h"
#include "graphics/dc_screen.h"
#include "graphics/graphics_init.h"
#include "graphics/pack_colour.h"
#include "graphics/standard_objects.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"
#include "puzzle/bevel_mode.h"
#include "puzzle/choose_grid.h"
#include "puzzle/cut_random.h"
#include "puzzle/make_piezas.h"
#include "puzzle/outline_mask.h"
#include "puzzle/piece_bevel.h"
#include "puzzle/puzzle.h"
#include "puzzle/tab_tracer.h"

using namespace pw::puzzle;

namespace {

// Times three stages of the puzzle cut apart from each other: tracing tab outlines, drawing masks
// and drawing bevels. MakeCut does the shared setup outside the timed loops: it computes the
// geometry, then moves each cell to its atlas slot and turns it there. The drawing benchmarks
// first construct a Display, then surfaces sized from the atlas that MakeCut reports. Tracing
// needs only the geometry, so it runs without a Display.
constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

// Relative to the cell, the new left edge is the old gap below the rectangle, and the new top is
// the old left. In a 100 x 80 cell at the origin, a 30 x 40 rectangle at (10, 20) becomes a 40 x
// 30 one at (20, 10), since 80 - 20 - 40 = 20.
Rect TurnedInCell(const Rect& r, const Rect& cell) {
    const int x = r.x - cell.x;
    const int y = r.y - cell.y;
    return MakeRect(cell.x + cell.height - y - r.height, cell.y + x, r.height, r.width);
}

// The cell, body and tabs turned clockwise to the piece's rotation within the cell.
void TurnToRotation(SPuz& piece) {
    for (int i = 0; i < piece.rotation; ++i) {
        // Body and tabs are placed relative to the cell as it was before this quarter turn, so its
        // width and height are swapped only after they have moved.
        const Rect cell = piece.cell;
        piece.body = TurnedInCell(piece.body, cell);
        for (PieceSide& side : piece.sides) {
            if (side.shape != kNoShape) side.tab = TurnedInCell(side.tab, cell);
        }
        piece.cell = MakeRect(cell.x, cell.y, cell.height, cell.width);
    }
}

// Keeps the atlas size next to the puzzle, because the layout itself is local to MakeCut.
struct Cut {
    Puzzle puzzle;
    int atlasWidth = 0;
    int atlasHeight = 0;
};

Cut MakeCut(int pieces) {
    Cut cut;
    Puzzle& puzzle = cut.puzzle;
    puzzle.pictureWidth = kWidth;
    puzzle.pictureHeight = kHeight;
    const GridSize grid = ChooseGrid(kWidth, kHeight, pieces);
    // CutGeometry receives nothing but the puzzle, so the grid and the chosen option must be
    // stored first.
    puzzle.gridRows[kCustomGridOption] = grid.rows;
    puzzle.gridColumns[kCustomGridOption] = grid.columns;
    puzzle.chosenOption = kCustomGridOption;
    // A fixed seed keeps the random sequence equal between runs, so their timings can be compared.
    SeedRandom(20261218);
    Status status = CutGeometry(puzzle);
    status.Dismiss();
    const AtlasLayout layout = LayoutAtlas(puzzle);
    for (SPuz& piece : puzzle.pieces) {
        // Pieces are numbered row by row from 0: with 40 columns, piece 85 belongs in column 5 of
        // row 2.
        piece.MoveCellTo(layout.columnStart[piece.index % grid.columns],
                         layout.rowStart[piece.index / grid.columns]);
        // Turning keeps the cell's top-left corner, so the piece still starts at its slot.
        TurnToRotation(piece);
    }
    cut.atlasWidth = layout.width;
    cut.atlasHeight = layout.height;
    return cut;
}

// The display and the graphics library for the drawing benchmarks.
class Display {
  public:
    Display() {
        win::StartHeadless(1024, 768, 32);
        GraphicsInit();
    }
    ~Display() {
        StandardObjects::Release();
        // Clears the surface mode that BM_DrawAllBevels may have set, so that it does not reach
        // the next benchmark.
        gPixelFormat = PixelFormat{};
        win::PlatformShutdown();
    }
};

std::unique_ptr<BmpBuf> Surface(int w, int h) {
    DCScreen screen;
    return NewBmpBuf(screen, w, h);
}

void BM_TraceAllTabs(benchmark::State& state) {
    const Cut cut = MakeCut(1000);
    TracerPair tracers(/*maskMode=*/state.range(0) != 0);
    long long steps = 0;
    for (auto _ : state) {
        for (const SPuz& piece : cut.puzzle.pieces) {
            for (int direction = 0; direction < kSideCount; ++direction) {
                // The loop runs over directions as they face after rotation; SideFacing finds the
                // piece's own side for each.
                const PieceSide& side = piece.sides[piece.SideFacing(direction)];
                if (side.shape == kNoShape) continue;
                TabTracer& tracer = tracers.For(piece.rotation);
                tracer.Begin(side.tab, direction, side.tabDirection, side.anchor);
                TraceTab(tracer, [&](const TracerStep& step) {
                    benchmark::DoNotOptimize(step.lowerEnd);
                    ++steps;
                });
            }
        }
    }
    // The count runs over the whole loop, so dividing by the iterations gives the steps of one
    // cut.
    state.counters["steps/cut"] =
        static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TraceAllTabs)->ArgName("mask")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_DrawAllMasks(benchmark::State& state) {
    Display display;
    const Cut cut = MakeCut(static_cast<int>(state.range(0)));
    std::unique_ptr<BmpBuf> mask = Surface(cut.atlasWidth, cut.atlasHeight);
    // Cleared once only: later iterations draw over the masks of earlier ones, which keeps the
    // clearing out of the timing.
    mask->Clear(BmpBuf::kWhite);
    for (auto _ : state) {
        for (const SPuz& piece : cut.puzzle.pieces)
            DrawOutlineMask(piece, *mask, true);
    }
    state.counters["pieces"] = static_cast<double>(cut.puzzle.PieceCount());
}
BENCHMARK(BM_DrawAllMasks)
    ->ArgName("count")
    ->Arg(60)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// The bevel of every piece in the direct mode (range 1) or the device mode (range 0).
void BM_DrawAllBevels(benchmark::State& state) {
    // Declared before the surfaces so that it is destroyed after them, when no bitmap still needs
    // the platform.
    Display display;
    // Must precede the surfaces and ChooseBevelMode, so that they all see the same mode.
    if (state.range(0) == 0) gPixelFormat.surfaceMode = kSurfaceDeviceDependent;
    Cut cut = MakeCut(1000);
    std::unique_ptr<BmpBuf> image = Surface(cut.atlasWidth, cut.atlasHeight);
    std::unique_ptr<BmpBuf> picture = Surface(kWidth, kHeight);
    picture->Clear(128);
    PieceCanvas canvas;
    // The canvas gets plain pointers; the unique_ptrs above keep ownership and must outlive its
    // use.
    canvas.imageAtlas = image.get();
    canvas.picture = picture.get();
    ChooseBevelMode(false, false, picture.get());
    for (auto _ : state) {
        for (SPuz& piece : cut.puzzle.pieces)
            DrawBevel(piece, canvas);
    }
    state.counters["pieces"] = static_cast<double>(cut.puzzle.PieceCount());
}
BENCHMARK(BM_DrawAllBevels)->ArgName("direct")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
