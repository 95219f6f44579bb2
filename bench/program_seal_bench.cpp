// The start-up check of the program's seal: the digest of a program-sized
// image (the value's bytes left out), timed against a memcpy of the same bytes
// in the same run (bench_support.h: TimeAgainst); "x_memcpy" is the ratio of
// the means.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "app/program_seal.h"
#include "bench_support.h"

using namespace pw::app;

namespace {

void BM_SealDigest(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(state.range(0));
    std::vector<std::uint8_t> image(bytes);
    for (std::size_t i = 0; i < bytes; ++i)
        image[i] = static_cast<std::uint8_t>(i * 31 + (i >> 9));
    const long valueOffset = static_cast<long>(bytes / 2);
    bench::CopyBlocks copy(bytes);
    bench::TimeAgainst(state, [&] { benchmark::DoNotOptimize(ImageDigest(image, valueOffset)); },
                       {{"x_memcpy", [&] { copy.Memcpy(); }}});
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SealDigest)->Arg(64 << 10)->Arg(2 << 20)->Arg(16 << 20)->UseManualTime();

}  // namespace
