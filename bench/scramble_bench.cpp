// Unscrambling a puzzle file's bytes as they are read.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "foundation/scrambled_file_stream.h"

using namespace pw::foundation;

namespace {

// Times Scramble on a single buffer of 4 KiB or 1 MiB, reused in place, so each iteration works on
// the bytes the previous one left; the fixed key keeps runs alike, and the byte count turns the
// time into throughput.
void BM_ScrambleBytes(benchmark::State& state) {
    const std::uint8_t keyBytes[24] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8,
                                       9, 7, 9, 3, 2, 3, 8, 4, 6, 2, 6, 4};
    ByteBuffer key(keyBytes, sizeof keyBytes);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(state.range(0)), 0x5A);
    for (auto _ : state) {
        ScrambledFileStream::Scramble(bytes.data(), static_cast<long>(bytes.size()), 0, key, 7);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScrambleBytes)->Arg(4096)->Arg(1 << 20);

}  // namespace
