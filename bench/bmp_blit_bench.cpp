// The direct-mode pixel loops of BmpBlit over 512 x 512 surfaces on 32- and
// 16-bit displays, each measured against memcpy in the same run. The goal's
// baseline is a memcpy of as many bytes as the operation touches: the block
// of every surface it reads or writes (And and Tint: destination and source;
// Masked and CutOut: those and the mask; Alpha: destination, source, second
// and mask). It is timed as one memcpy of the destination's size per surface
// touched: a single memcpy of the total would spill out of the cache that
// the surfaces share and flatter the loops. "x_memcpy" is the ratio to that;
// "x_memcpy_dest" the ratio to one memcpy of the destination's bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench_support.h"
#include "graphics/bmp_blit.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc_screen.h"
#include "graphics/graphics_init.h"
#include "graphics/pack_colour.h"
#include "platform/startup/headless_start.h"

using namespace pw::gfx;

namespace {

using bench::MemcpySeconds;

void UseDepth(int depth) {
    static int current = 0;
    if (current == 0) win::StartHeadless(640, 480, depth);
    if (current != depth) {
        win::SetDisplayDepth(depth);
        GraphicsInit();
        current = depth;
    }
}

// How the mask of Alpha looks: every level (most pixels blended, the
// slowest case), or a drag sprite's shadow mask (0 inside a shape, a grey
// ramp in its shadow, full elsewhere).
enum class MaskKind { kLevels, kShadow };

int ShadowLevel(int x, int y, int size) {
    const int inside = size - 24;
    if (x < inside && y < inside) return 0;
    const int away = std::max(x - inside, y - inside);
    return away < 5 ? 114 + 32 * away : 255;
}

// Surfaces with varied content.
struct Surfaces {
    Surfaces(int size, MaskKind kind) {
        DCScreen screen;
        dest = NewBmpBuf(screen, size, size);
        src = NewBmpBuf(screen, size, size);
        second = NewBmpBuf(screen, size, size);
        mask = NewBmpBuf(screen, size, size);
        Scribble(*src, 1);
        Scribble(*second, 2);
        Scribble(*dest, 3);
        BmpBufDIB& m = *DirectSurface(mask.get());
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int level =
                    kind == MaskKind::kLevels ? (x + 3 * y) & 0xFF : ShadowLevel(x, y, size);
                StorePixel(m.PixelAt(x, y), PackColour(level, level, level), m.BytesPerPixel());
            }
        }
    }
    static void Scribble(BmpBuf& buf, std::uint32_t seed) {
        BmpBufDIB& d = *DirectSurface(&buf);
        std::uint32_t state = seed;
        for (int i = 0; i < d.Stride() * d.Rows(); ++i) {
            state = state * 1664525u + 1013904223u;
            d.Pixels()[i] = static_cast<std::uint8_t>(state >> 24);
        }
    }
    BmpBlit Record(int size) const {
        BmpBlit blit;
        blit.dest = dest.get();
        blit.src = src.get();
        blit.second = second.get();
        blit.mask = mask.get();
        blit.width = size;
        blit.height = size;
        return blit;
    }
    std::unique_ptr<BmpBuf> dest, src, second, mask;
};

template <typename Op>
void RunLoop(benchmark::State& state, int surfacesTouched, Op op,
             MaskKind kind = MaskKind::kLevels) {
    const int size = static_cast<int>(state.range(0));
    UseDepth(static_cast<int>(state.range(1)));
    if (!DirectMode()) {
        state.SkipWithError("no direct mode");
        return;
    }
    Surfaces s(size, kind);
    const std::size_t bytes = static_cast<std::size_t>(size) * size * gPixelFormat.bytesPerPixel;
    const double destBaseline = MemcpySeconds(bytes);
    const double touchedBaseline = destBaseline * surfacesTouched;
    double best = 1e9;
    for (auto _ : state) {
        BmpBlit blit = s.Record(size);
        const auto start = bench::Clock::now();
        op(blit);
        benchmark::DoNotOptimize(DirectSurface(s.dest.get())->Pixels());
        benchmark::ClobberMemory();
        best = std::min(best, bench::SecondsSince(start));
    }
    state.counters["x_memcpy"] = best / touchedBaseline;
    state.counters["x_memcpy_dest"] = best / destBaseline;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_And(benchmark::State& state) {
    RunLoop(state, 2, [](BmpBlit& b) { b.And(); });
}
void BM_Masked(benchmark::State& state) {
    RunLoop(state, 3, [](BmpBlit& b) { b.Masked(); });
}
void BM_Alpha(benchmark::State& state) {
    RunLoop(state, 4, [](BmpBlit& b) { b.Alpha(); });
}
void BM_AlphaShadowMask(benchmark::State& state) {
    RunLoop(
        state, 4, [](BmpBlit& b) { b.Alpha(); }, MaskKind::kShadow);
}
void BM_CutOut(benchmark::State& state) {
    RunLoop(state, 3, [](BmpBlit& b) { b.CutOut(); });
}
void BM_Tint(benchmark::State& state) {
    RunLoop(state, 2, [](BmpBlit& b) { b.Tint(win::RGB(224, 200, 160)); });
}

#define PW_SURFACES Args({512, 32})->Args({512, 16})
BENCHMARK(BM_And)->PW_SURFACES;
BENCHMARK(BM_Masked)->PW_SURFACES;
BENCHMARK(BM_Alpha)->PW_SURFACES;
BENCHMARK(BM_AlphaShadowMask)->PW_SURFACES;
BENCHMARK(BM_CutOut)->PW_SURFACES;
BENCHMARK(BM_Tint)->PW_SURFACES;

}  // namespace
