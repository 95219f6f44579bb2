// Vector kernels of the per-pixel loops of bmp_blit_rows.cpp: each handles
// the leading pixels of one row, as many as fill whole 32-byte vectors, and
// answers how many it did; the scalar loop finishes the row. AlphaLanes also
// takes the last pixels of a row at least one vector wide. They give the
// same pixel values as the scalar loops. Without the compiler's vector
// types (or on a big-endian machine) they do nothing and answer 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include "graphics/layer_namespace.h"

namespace pw::gfx {

// What the kernels need of the pixel format, worked out once per block.
struct LaneFormat {
    int bytesPerPixel = 4;
    std::uint32_t masks[3] = {0, 0, 0};
    int shifts[3] = {0, 0, 0};
    std::uint32_t blue = 0;  // the blue mask's low byte
    int blueDrop = 0;
    bool byteChannels = false;    // 8-8-8 at bits 16, 8 and 0
    bool narrowChannels = false;  // no channel wider than 8 bits
};

// A block of rows: the first row's first pixel and the byte step from one
// row to the next one down (negative for bottom-up sections).
struct Rows {
    std::uint8_t* first = nullptr;
    std::ptrdiff_t step = 0;

    std::uint8_t* Row(int i) const { return first + step * i; }
};

// A piece of a row in which an Alpha mask asks for one thing (MaskRuns).
enum class RunKind : std::uint8_t {
    kSource,  // mask 0: the source pixel
    kSecond,  // full mask: the second's pixel
    kBlend,   // anything else
};
struct PixelRun {
    int x = 0;
    int length = 0;
    RunKind kind = RunKind::kSource;
};

// A row of a second surface that may lie in two pieces (a drag sprite's
// background ring): pixel x is at left + x * N before the seam and at
// right + (x - seam) * N from it on.
struct SplitRow {
    const std::uint8_t* left = nullptr;
    const std::uint8_t* right = nullptr;
    int seam = 0;

    // A row in one piece.
    static SplitRow Whole(const std::uint8_t* row, int width) { return SplitRow{row, row, width}; }
    const std::uint8_t* At(int x, int bytesPerPixel) const {
        return x < seam ? left + static_cast<std::ptrdiff_t>(x) * bytesPerPixel
                        : right + static_cast<std::ptrdiff_t>(x - seam) * bytesPerPixel;
    }
};

int TintLanes(const LaneFormat& f, std::uint8_t* d, const std::uint8_t* s, std::uint32_t colour,
              int width);
int AlphaLanes(const LaneFormat& f, std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* t,
               const std::uint8_t* m, int width);
// Alpha of one row given as runs: copies of s or t, and blends at least one
// vector wide. d may be s or t itself, not partly over them. Stops at the
// first run it cannot take (a narrower blend, a blend in place, or any run
// when the format has no vector kernel) and answers it; end when it did them
// all.
const PixelRun* AlphaRunLanes(const LaneFormat& f, std::uint8_t* d, const std::uint8_t* s,
                              const SplitRow& t, const std::uint8_t* m, const PixelRun* run,
                              const PixelRun* end);
// Rows of AlphaRunLanes: rows i of d, s and m; row i of t is its row
// (i + tFirstRow) mod tRows, cut at seam with the part left of it from
// tPhase pixels on (a background ring; tFirstRow = tPhase = 0 and seam =
// width for plain rows). Row i's runs are runs[rowStarts[i]] up to
// runs[rowStarts[i + 1]].
struct RunBlock {
    Rows d;
    Rows s;
    Rows m;
    Rows t;
    int tRows = 0;
    int tFirstRow = 0;
    int tPhase = 0;
    int seam = 0;
    const PixelRun* runs = nullptr;
    const std::size_t* rowStarts = nullptr;
    int height = 0;

    SplitRow Second(int i, int bytesPerPixel) const {
        const std::uint8_t* row = t.Row((i + tFirstRow) % tRows);
        return SplitRow{row + static_cast<std::ptrdiff_t>(tPhase) * bytesPerPixel, row, seam};
    }
};
// AlphaRunLanes over the rows of a block from row on. Stops at the first run
// it cannot take, answers it and sets row to its row; null when it did all.
const PixelRun* AlphaRunBlockLanes(const LaneFormat& f, const RunBlock& block, int& row);
int CutOutLanes(const LaneFormat& f, std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* m,
                int width);

// The byte operations, over the leading bytes of a row that fill whole
// vectors; they answer how many bytes they did.
std::size_t AndLanes(std::uint8_t* d, const std::uint8_t* s, std::size_t n);
std::size_t MaskedLanes(std::uint8_t* d, const std::uint8_t* m, const std::uint8_t* s,
                        std::size_t n);

}  // namespace pw::gfx
