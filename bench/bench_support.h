// Helpers shared by the benchmark programs: timing an operation against its
// baselines in the same run (the "x_..." ratios), copy blocks and surface
// offsets that keep sources and destinations from aliasing in the cache, a
// JPEG file written from rows of RGB samples, and an uncut puzzle of a given
// piece count.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "graphics/jpeg_lib.h"
#include "puzzle/choose_grid.h"
#include "puzzle/puzzle.h"

using namespace pw::puzzle;

namespace bench {

using Clock = std::chrono::steady_clock;

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The distance (mod 4 KiB) between the source and the destination of every
// baseline copy and of the surfaces an operation reads and writes. Blocks a
// multiple of 4 KiB apart alias in the cache (a load looks like it depends on
// an earlier store to the other block), which slows a copy for no reason the
// program would meet; 17 cache lines keep them well apart.
inline constexpr std::size_t kPage = 4096;
inline constexpr std::size_t kApart = 17 * 64;

inline std::size_t RoundUpToPage(std::size_t bytes) {
    return (bytes + kPage - 1) / kPage * kPage;
}

// The pixels of `unit` bytes to step into the row at `from` so that it starts
// `apart` bytes (mod 4 KiB) after the row at `to`. Rows of one stride then stay
// that far apart all the way down. Surfaces need 4 KiB of spare width for it.
inline int SeparatingPixels(const void* from, const void* to, int unit,
                            std::size_t apart = kApart) {
    const auto gap =
        (reinterpret_cast<std::uintptr_t>(from) - reinterpret_cast<std::uintptr_t>(to)) % kPage;
    return static_cast<int>((apart + kPage - gap) % kPage) / unit;
}

// Source and destination blocks of a baseline copy, in one allocation, the
// destination kApart bytes (mod 4 KiB) after the source; every byte is
// written first so that no page is first touched while timed.
class CopyBlocks {
  public:
    explicit CopyBlocks(std::size_t bytes)
        : bytes_(bytes), storage_(2 * RoundUpToPage(bytes) + 3 * kPage, 1) {
        const auto start = reinterpret_cast<std::uintptr_t>(storage_.data());
        from_ = storage_.data() + (RoundUpToPage(start) - start);
        to_ = from_ + RoundUpToPage(bytes) + kApart;
    }

    void Memcpy() {
        std::memcpy(to_, from_, bytes_);
        benchmark::DoNotOptimize(to_);
        benchmark::ClobberMemory();
    }

    // Rows of rowBytes, stride apart, between the blocks (stride x rows must
    // fit the blocks).
    void CopyRows(std::size_t rowBytes, int rows, std::size_t stride) {
        for (int row = 0; row < rows; ++row)
            std::memcpy(to_ + row * stride, from_ + row * stride, rowBytes);
        benchmark::DoNotOptimize(to_);
        benchmark::ClobberMemory();
    }

  private:
    std::size_t bytes_;
    std::vector<char> storage_;
    char* from_ = nullptr;
    char* to_ = nullptr;
};

// What an operation is compared with: a counter name ("x_memcpy") and the
// work to time.
struct Baseline {
    std::string counter;
    std::function<void()> run;
};

// Times an operation against its baselines in one run: every iteration times
// each baseline and then the operation, one after the other, so that all of
// them see the same machine (clock speed, caches, other load). The benchmark's
// time is the operation's mean (register it with ->UseManualTime()); each
// baseline's counter is the ratio of the operation's mean to the baseline's
// mean, printed with the benchmark's line.
template <typename Operation>
void TimeAgainst(benchmark::State& state, Operation operation,
                 const std::vector<Baseline>& baselines) {
    std::vector<double> baselineSeconds(baselines.size(), 0.0);
    double operationSeconds = 0.0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < baselines.size(); ++i) {
            const auto start = Clock::now();
            baselines[i].run();
            baselineSeconds[i] += SecondsSince(start);
        }
        const auto start = Clock::now();
        operation();
        const double seconds = SecondsSince(start);
        operationSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    for (std::size_t i = 0; i < baselines.size(); ++i) {
        if (baselineSeconds[i] > 0)
            state.counters[baselines[i].counter] = operationSeconds / baselineSeconds[i];
    }
}

// Writes an RGB JPEG of `width` x `height` at `quality`; `fillRow(y, row)`
// fills the 3 * width samples of row y. A file that cannot be made ends the run.
template <typename FillRow>
void WriteJpeg(const std::string& path, int width, int height, int quality, FillRow fillRow) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) std::abort();
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, kJpegTrue);
    jpeg_start_compress(&cinfo, kJpegTrue);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        fillRow(y, row);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(out);
}

// A w x h picture's puzzle of about `count` pieces, not cut yet: option 0,
// limited as the controller limits it, up to the piece cap; larger counts
// through the custom option, which is used as chosen.
inline Puzzle PuzzleFor(int count, int w, int h) {
    Puzzle puzzle;
    puzzle.pictureWidth = w;
    puzzle.pictureHeight = h;
    GridSize grid = ChooseGrid(w, h, count);
    int option = kCustomGridOption;
    if (count <= kPieceCap) {
        grid = LimitToPieceCap(w, h, grid);
        option = 0;
    }
    puzzle.gridRows[option] = grid.rows;
    puzzle.gridColumns[option] = grid.columns;
    puzzle.chosenOption = static_cast<std::uint8_t>(option);
    return puzzle;
}

}  // namespace bench
