// The direct-mode pixel loops of BmpBlit over 512 x 512 blocks on 32- and
// 16-bit displays, each timed against memcpy in the same run (bench_support.h:
// TimeAgainst). The goal's baseline is a memcpy of as many bytes as the
// operation touches: the block of every surface it reads or writes (And and
// Tint: destination and source; Masked and CutOut: those and the mask; Alpha:
// destination, source, second and mask). It is timed as one memcpy of the
// destination's size per surface touched: a single memcpy of the total would
// spill out of the cache that the surfaces share and flatter the loops.
// "x_memcpy" is the ratio to that; "x_memcpy_dest" the ratio to one memcpy of
// the destination's bytes. Each surface's block starts at its own distance
// (mod 4 KiB) from the destination's, so that no two alias in the cache.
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

// Surfaces with varied content, 4 KiB wider than the blocks the operations
// use so that each block can start where it does not alias the others.
struct Surfaces {
    Surfaces(int size, MaskKind kind) : side(size) {
        DCScreen screen;
        const int wide = size + static_cast<int>(bench::kPage);
        dest = NewBmpBuf(screen, wide, size);
        src = NewBmpBuf(screen, wide, size);
        second = NewBmpBuf(screen, wide, size);
        mask = NewBmpBuf(screen, wide, size);
        Scribble(*src, 1);
        Scribble(*second, 2);
        Scribble(*dest, 3);
        srcX = Separated(*src, 1);
        secondX = Separated(*second, 2);
        maskX = Separated(*mask, 3);
        BmpBufDIB& m = *DirectSurface(mask.get());
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const int level =
                    kind == MaskKind::kLevels ? (x + 3 * y) & 0xFF : ShadowLevel(x, y, size);
                StorePixel(m.PixelAt(maskX + x, y), PackColour(level, level, level),
                           m.BytesPerPixel());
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
    // The column of buf whose rows start `order` x kApart bytes (mod 4 KiB)
    // after the destination's.
    int Separated(BmpBuf& buf, int order) const {
        const BmpBufDIB& d = *DirectSurface(dest.get());
        return bench::SeparatingPixels(DirectSurface(&buf)->RowAt(0), d.RowAt(0), d.BytesPerPixel(),
                                       order * bench::kApart);
    }
    BmpBlit Record() const {
        BmpBlit blit;
        blit.dest = dest.get();
        blit.src = src.get();
        blit.srcX = srcX;
        blit.second = second.get();
        blit.secondX = secondX;
        blit.mask = mask.get();
        blit.maskX = maskX;
        blit.width = side;
        blit.height = side;
        return blit;
    }
    int side;
    std::unique_ptr<BmpBuf> dest, src, second, mask;
    int srcX = 0, secondX = 0, maskX = 0;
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
    bench::CopyBlocks copy(bytes);
    bench::TimeAgainst(state,
                       [&] {
                           BmpBlit blit = s.Record();
                           op(blit);
                           benchmark::DoNotOptimize(DirectSurface(s.dest.get())->Pixels());
                           benchmark::ClobberMemory();
                       },
                       {{"x_memcpy", [&] {
                             for (int i = 0; i < surfacesTouched; ++i)
                                 copy.Memcpy();
                         }}});
    state.counters["x_memcpy_dest"] = state.counters["x_memcpy"] * surfacesTouched;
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

#define PW_SURFACES Args({512, 32})->Args({512, 16})->UseManualTime()
BENCHMARK(BM_And)->PW_SURFACES;
BENCHMARK(BM_Masked)->PW_SURFACES;
BENCHMARK(BM_Alpha)->PW_SURFACES;
BENCHMARK(BM_AlphaShadowMask)->PW_SURFACES;
BENCHMARK(BM_CutOut)->PW_SURFACES;
BENCHMARK(BM_Tint)->PW_SURFACES;

}  // namespace
