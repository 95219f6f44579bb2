// The geometry of a cut (grid, turns, tabs and atlas layout) on a 1600 x 1200
// picture, without drawing the cells.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "puzzle/choose_grid.h"
#include "puzzle/cut_random.h"
#include "puzzle/make_piezas.h"
#include "puzzle/puzzle.h"

using namespace pw::puzzle;

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

void BM_CutGeometry(benchmark::State& state) {
    const Puzzle blank = bench::PuzzleFor(static_cast<int>(state.range(0)), kWidth, kHeight);
    for (auto _ : state) {
        // MakePiezas writes its cut into the puzzle it is given, so each iteration starts from a
        // new copy of the uncut one. The copy is part of the measured time.
        Puzzle puzzle = blank;
        // Reseeding inside the loop restarts the random sequence, so iterations repeat one cut and
        // their times can be averaged.
        SeedRandom(20261218);
        Status status = MakePiezas(puzzle, nullptr);
        if (status.Failed()) {
            status.Dismiss();
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError("the cut failed");
            break;
        }
        benchmark::DoNotOptimize(puzzle.shapes.data());
    }
    // The grid's real size, since rows times columns may only come near the requested count.
    state.counters["pieces"] = static_cast<double>(blank.gridRows[blank.chosenOption] *
                                                   blank.gridColumns[blank.chosenOption]);
}
BENCHMARK(BM_CutGeometry)->Arg(60)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
