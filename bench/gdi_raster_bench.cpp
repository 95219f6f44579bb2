// Raster operations on 32-bit DIB sections, each timed against memcpy of the
// same bytes in the same run (bench_support.h: TimeAgainst): the "x_memcpy"
// counter is the ratio of the means. The source block starts 17 cache lines
// (mod 4 KiB) after the destination's rows so that the two never alias.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "platform/gdi/gdi.h"

namespace {

using namespace win;

struct Surface32 {
    Surface32(int w, int h) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        dc = CreateCompatibleDC(nullptr);
        old = SelectObject(dc, bitmap);
        auto* p = static_cast<DWORD*>(bits);
        for (int i = 0; i < w * h; ++i)
            p[i] = static_cast<DWORD>(i * 2654435761u);
    }
    ~Surface32() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    HBITMAP bitmap = nullptr;
    HDC dc = nullptr;
    HGDIOBJ old = nullptr;
    void* bits = nullptr;
};

void RunRop(benchmark::State& state, DWORD rop) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    // 4 KiB of spare width to place the source block.
    Surface32 source(w + static_cast<int>(bench::kPage), h),
        dest(w + static_cast<int>(bench::kPage), h);
    const int sourceX = bench::SeparatingPixels(source.bits, dest.bits, 4);
    HBRUSH brush = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
    HGDIOBJ oldBrush = SelectObject(dest.dc, brush);
    const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
    bench::CopyBlocks copy(bytes);
    bench::TimeAgainst(state,
                       [&] {
                           BitBlt(dest.dc, 0, 0, w, h, source.dc, sourceX, 0, rop);
                           benchmark::DoNotOptimize(dest.bits);
                           benchmark::ClobberMemory();
                       },
                       {{"x_memcpy", [&] { copy.Memcpy(); }}});
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    SelectObject(dest.dc, oldBrush);
    DeleteObject(brush);
}

void BM_Memcpy(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * state.range(1) * 4;
    bench::CopyBlocks copy(bytes);
    for (auto _ : state)
        copy.Memcpy();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_SrcCopy(benchmark::State& state) {
    RunRop(state, SRCCOPY);
}
void BM_SrcAnd(benchmark::State& state) {
    RunRop(state, SRCAND);
}
void BM_SrcInvert(benchmark::State& state) {
    RunRop(state, SRCINVERT);
}
// DSPDxax: pattern, source and destination, no dedicated kernel.
void BM_GenericTernary(benchmark::State& state) {
    RunRop(state, 0x00E20746);
}

#define PW_SIZES Args({512, 512})->Args({1920, 1080})
BENCHMARK(BM_Memcpy)->PW_SIZES;
BENCHMARK(BM_SrcCopy)->PW_SIZES->UseManualTime();
BENCHMARK(BM_SrcAnd)->PW_SIZES->UseManualTime();
BENCHMARK(BM_SrcInvert)->PW_SIZES->UseManualTime();
BENCHMARK(BM_GenericTernary)->PW_SIZES->UseManualTime();

}  // namespace
