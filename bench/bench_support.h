// Helpers shared by the benchmark programs: the memcpy baselines behind the
// "x_memcpy" and "x_rect_copy" ratios, timing of single runs, a JPEG file written from rows of
// RGB samples, and an uncut puzzle of a given piece count.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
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

// Seconds for one memcpy of `bytes` between two buffers (best of several),
// measured once per size and remembered for the rest of the run.
inline double MemcpySeconds(std::size_t bytes) {
    static std::map<std::size_t, double> measured;
    auto it = measured.find(bytes);
    if (it != measured.end()) return it->second;
    std::vector<char> from(bytes, 1), to(bytes, 0);
    double best = 1e9;
    for (int round = 0; round < 20; ++round) {
        const auto start = Clock::now();
        constexpr int kRepeats = 10;
        for (int i = 0; i < kRepeats; ++i) {
            std::memcpy(to.data(), from.data(), bytes);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        best = std::min(best, SecondsSince(start) / kRepeats);
    }
    measured[bytes] = best;
    return best;
}

// Seconds for one plain copy of a rectangle of `rows` rows of `rowBytes`
// bytes between two surfaces whose rows lie `stride` bytes apart (best of
// several), remembered like MemcpySeconds.
inline double RectCopySeconds(std::size_t rowBytes, int rows, std::size_t stride) {
    static std::map<std::tuple<std::size_t, int, std::size_t>, double> measured;
    const auto key = std::make_tuple(rowBytes, rows, stride);
    auto it = measured.find(key);
    if (it != measured.end()) return it->second;
    const std::size_t bytes = stride * static_cast<std::size_t>(rows);
    std::vector<char> from(bytes, 1), to(bytes, 0);
    double best = 1e9;
    for (int round = 0; round < 20; ++round) {
        const auto start = Clock::now();
        constexpr int kRepeats = 10;
        for (int i = 0; i < kRepeats; ++i) {
            for (int row = 0; row < rows; ++row)
                std::memcpy(to.data() + row * stride, from.data() + row * stride, rowBytes);
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        best = std::min(best, SecondsSince(start) / kRepeats);
    }
    measured[key] = best;
    return best;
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
