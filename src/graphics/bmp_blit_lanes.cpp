#include "graphics/bmp_blit_lanes.h"
#include "graphics/copy_few_bytes.h"

#include <cstring>

#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define PW_PIXEL_LANES 1
#endif

// On x86-64 each kernel is also built for AVX2 and for AVX-512 (x86-64-v4)
// and the loader picks the version the processor runs; elsewhere the vectors
// are split as needed. Under ThreadSanitizer only the default version is
// built: the loader runs the chooser before the sanitizer's runtime exists.
#if defined(PW_PIXEL_LANES) && defined(__x86_64__) && !defined(__clang__) && \
    !defined(__SANITIZE_THREAD__)
#define PW_LANE_ENTRY __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define PW_LANE_ENTRY
#endif
#define PW_LANE_KERNEL inline __attribute__((always_inline))

#ifdef PW_PIXEL_LANES

// The 32-byte vectors never cross a call that is not inlined.
#pragma GCC diagnostic ignored "-Wpsabi"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {

// 32 bytes: one AVX2 register, two SSE2 registers.
using U32s = std::uint32_t __attribute__((vector_size(32)));
using U16s = std::uint16_t __attribute__((vector_size(32)));

template <typename V>
PW_LANE_KERNEL V LoadV(const std::uint8_t* p) {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename V>
PW_LANE_KERNEL void StoreV(std::uint8_t* p, V v) {
    std::memcpy(p, &v, sizeof v);
}

// The first bytes of one vector of mask pixels (kFirst picks them out of
// 8 bytes), checked with plain integer operations that run beside the vector
// ones: all 0, or all holding blue.
struct MaskRun {
    std::uint64_t any;
    std::uint64_t all;
};

template <std::uint64_t kFirst>
PW_LANE_KERNEL MaskRun FirstBytes(const std::uint8_t* m) {
    std::uint64_t q[4];
    std::memcpy(q, m, sizeof q);
    return MaskRun{(q[0] | q[1] | q[2] | q[3]) & kFirst, q[0] & q[1] & q[2] & q[3] & kFirst};
}

// Lanes where mask holds take a, the others b (mask lanes are all ones or zero).
template <typename V>
PW_LANE_KERNEL V Select(V mask, V a, V b) {
    return (mask & a) | (~mask & b);
}

// T: the pixel type, V: a vector of them.
template <typename T, typename V>
PW_LANE_KERNEL int TintKernel(const LaneFormat& f, std::uint8_t* d, const std::uint8_t* s,
                              std::uint32_t colour, int width) {
    constexpr int kLanes = sizeof(V) / sizeof(T);
    // Each channel's mean at once: the lowest bit of every channel is taken
    // out before the halving so that nothing moves into the channel below.
    const auto used = static_cast<T>(f.masks[0] | f.masks[1] | f.masks[2]);
    const auto lowest =
        static_cast<T>((1u << f.shifts[0]) | (1u << f.shifts[1]) | (1u << f.shifts[2]));
    const V a = V{} + static_cast<T>(colour & used);
    int x = 0;
    for (; x + kLanes <= width; x += kLanes) {
        const V b = LoadV<V>(s + x * sizeof(T)) & used;
        const V out = ((a & b) + (((a ^ b) & static_cast<T>(~lowest)) >> 1)) & used;
        StoreV(d + x * sizeof(T), out);
    }
    return x;
}

template <typename T, typename V>
PW_LANE_KERNEL int CutOutKernel(const LaneFormat& f, std::uint8_t* d, const std::uint8_t* s,
                                const std::uint8_t* m, int width) {
    constexpr int kLanes = sizeof(V) / sizeof(T);
    const V blue = V{} + static_cast<T>(f.blue);
    int x = 0;
    for (; x + kLanes <= width; x += kLanes) {
        const V full = reinterpret_cast<V>((LoadV<V>(m + x * sizeof(T)) & blue) == blue);
        StoreV(d + x * sizeof(T), LoadV<V>(s + x * sizeof(T)) & ~full);
    }
    return x;
}

// 32-bit pixels with byte channels: red and blue, then green and the top
// byte, are multiplied as pairs of 16-bit lanes.
PW_LANE_KERNEL int AlphaBytes(const LaneFormat& f, std::uint8_t* d, const std::uint8_t* s,
                              const std::uint8_t* t, const std::uint8_t* m, int width) {
    const U32s pairMask = U32s{} + 0x00FF00FFu;
    const U32s blue = U32s{} + f.blue;
    const U32s fullStep = U32s{} + (256u - (f.blue << f.blueDrop));
    const int drop = f.blueDrop;
    const std::uint64_t blueBoth = f.blue | (static_cast<std::uint64_t>(f.blue) << 32);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        // Shadow masks are mostly 0 or full: whole runs of either are copies.
        const MaskRun run = FirstBytes<0x000000FF000000FFull>(m + 4 * x);
        if (run.any == 0) {
            StoreV(d + 4 * x, LoadV<U32s>(s + 4 * x));
            continue;
        }
        if ((run.all & blueBoth) == blueBoth) {
            StoreV(d + 4 * x, LoadV<U32s>(t + 4 * x));
            continue;
        }
        const U32s level = LoadV<U32s>(m + 4 * x) & 0xFFu;
        const U32s part = level & blue;
        const U32s under = LoadV<U32s>(s + 4 * x);
        const U32s over = LoadV<U32s>(t + 4 * x);
        const U32s full = reinterpret_cast<U32s>(part == blue);
        // A full mask weighs the second by 256 and a zero one by 0, so every
        // byte of the pixel comes out exact; only a blend clears the top byte.
        const U32s k = (part << drop) + (full & fullStep);
        const U16s k2 = reinterpret_cast<U16s>(k | (k << 16));
        // k * a + (256 - k) * b as 256 * b + k * (a - b) in 16-bit lanes: the
        // sum lies in 0 .. 65280, so the wrap-around of the parts cancels
        // out; the blended byte is each lane's high byte.
        const U16s redBlueUnder = reinterpret_cast<U16s>(under & pairMask);
        const U16s redBlue =
            (redBlueUnder << 8) + k2 * (reinterpret_cast<U16s>(over & pairMask) - redBlueUnder);
        const U16s greenTopUnder = reinterpret_cast<U16s>((under >> 8) & pairMask);
        const U16s greenTop = (greenTopUnder << 8) +
                              k2 * (reinterpret_cast<U16s>((over >> 8) & pairMask) - greenTopUnder);
        const U32s blended = reinterpret_cast<U32s>(level != 0u) & ~full;
        const U32s out = ((reinterpret_cast<U32s>(redBlue) >> 8) & pairMask) |
                         (reinterpret_cast<U32s>(greenTop) & ~pairMask);
        StoreV(d + 4 * x, out & ~(blended & 0xFF000000u));
    }
    return x;
}

// 16-bit pixels: each channel is taken down to its own bits, blended in
// 16-bit lanes and put back.
PW_LANE_KERNEL int AlphaShorts(const LaneFormat& f, std::uint8_t* d, const std::uint8_t* s,
                               const std::uint8_t* t, const std::uint8_t* m, int width) {
    const U16s blue = U16s{} + static_cast<std::uint16_t>(f.blue);
    const int drop = f.blueDrop;
    const std::uint64_t blueAll = f.blue * 0x0001000100010001ull;
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const MaskRun run = FirstBytes<0x00FF00FF00FF00FFull>(m + 2 * x);
        if (run.any == 0) {
            StoreV(d + 2 * x, LoadV<U16s>(s + 2 * x));
            continue;
        }
        if ((run.all & blueAll) == blueAll) {
            StoreV(d + 2 * x, LoadV<U16s>(t + 2 * x));
            continue;
        }
        const U16s level = LoadV<U16s>(m + 2 * x) & 0xFF;
        const U16s part = level & blue;
        const U16s under = LoadV<U16s>(s + 2 * x);
        const U16s over = LoadV<U16s>(t + 2 * x);
        const U16s zero = reinterpret_cast<U16s>(level == 0);
        const U16s k = part << drop;
        U16s blend{};
        for (int ch = 0; ch < 3; ++ch) {
            const auto mask = static_cast<std::uint16_t>(f.masks[ch]);
            const int shift = f.shifts[ch];
            const U16s a = (over & mask) >> shift;
            const U16s b = (under & mask) >> shift;
            // k * a + (256 - k) * b written as 256 * b + k * (a - b): the sum
            // lies in 0 .. 65280, so the 16-bit wrap-around of the parts
            // cancels out and one multiply is enough. The blend never exceeds
            // the larger channel value, so it stays inside its mask.
            blend |= (((b << 8) + k * (a - b)) >> 8) << shift;
        }
        const U16s full = reinterpret_cast<U16s>(part == blue);
        StoreV(d + 2 * x, Select(zero, under, Select(full, over, blend)));
    }
    return x;
}

// Whether the n bytes at a and at b have none in common.
PW_LANE_KERNEL bool Apart(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
    const auto x = reinterpret_cast<std::uintptr_t>(a);
    const auto y = reinterpret_cast<std::uintptr_t>(b);
    return x + n <= y || y + n <= x;
}

// The last pixels of a row, fewer than one vector, go through the kernel as
// the row's last whole vector, overlapping pixels already done. Those come
// out the same again, unless the destination is also read (a blend in
// place): that row, and a row narrower than one vector, is left to the
// scalar loop.
using AlphaKernel = int (*)(const LaneFormat&, std::uint8_t*, const std::uint8_t*,
                            const std::uint8_t*, const std::uint8_t*, int);

template <AlphaKernel Kernel, int Lanes, int N>
PW_LANE_KERNEL int AlphaRow(const LaneFormat& f, std::uint8_t* d, const std::uint8_t* s,
                            const std::uint8_t* t, const std::uint8_t* m, int width) {
    const int done = Kernel(f, d, s, t, m, width);
    if (done >= width || width < Lanes) return done;
    const auto bytes = static_cast<std::size_t>(width) * N;
    if (!Apart(d, s, bytes) || !Apart(d, t, bytes)) return done;
    const int last = (width - Lanes) * N;
    Kernel(f, d + last, s + last, t + last, m + last, Lanes);
    return width;
}

// n bytes from s to d, without a call: whole vectors and an overlapping last
// one, or for fewer than a vector's bytes two overlapping halves.
PW_LANE_KERNEL void CopyInline(std::uint8_t* d, const std::uint8_t* s, std::size_t n) {
    if (n >= sizeof(U32s)) {
        std::size_t i = 0;
        for (; i + sizeof(U32s) <= n; i += sizeof(U32s))
            StoreV(d + i, LoadV<U32s>(s + i));
        if (i < n) StoreV(d + n - sizeof(U32s), LoadV<U32s>(s + n - sizeof(U32s)));
        return;
    }
    CopyFewBytes(d, s, n);
}

// A blend run across the seam of t: each side at least one vector wide is
// blended where it lies; the pixels next to the seam that a narrower side
// leaves go through a vector or two of t put together in one piece. False,
// with nothing done, for a blend in place (d over s or t), which the
// overlapping vectors would read after writing.
template <AlphaKernel Kernel, int Lanes, int N>
PW_LANE_KERNEL bool BlendAcrossSeam(const LaneFormat& f, std::uint8_t* d, const std::uint8_t* s,
                                    const SplitRow& t, const std::uint8_t* m, int x, int end) {
    const int seam = t.seam;
    const auto leftBytes = static_cast<std::size_t>(seam - x) * N;
    const auto rightBytes = static_cast<std::size_t>(end - seam) * N;
    if (!Apart(d + x * N, s + x * N, leftBytes + rightBytes) ||
        !Apart(d + x * N, t.At(x, N), leftBytes) || !Apart(d + seam * N, t.right, rightBytes)) {
        return false;
    }
    if (seam - x >= Lanes)
        AlphaRow<Kernel, Lanes, N>(f, d + x * N, s + x * N, t.At(x, N), m + x * N, seam - x);
    if (end - seam >= Lanes)
        AlphaRow<Kernel, Lanes, N>(f, d + seam * N, s + seam * N, t.right, m + seam * N,
                                   end - seam);
    if (seam - x >= Lanes && end - seam >= Lanes) return true;
    const int from = seam - x >= Lanes ? seam - Lanes : x;
    const int to = end - seam >= Lanes ? seam + Lanes : end;
    alignas(32) std::uint8_t joined[2 * Lanes * N];
    CopyInline(joined, t.At(from, N), static_cast<std::size_t>(seam - from) * N);
    CopyInline(joined + (seam - from) * N, t.right, static_cast<std::size_t>(to - seam) * N);
    AlphaRow<Kernel, Lanes, N>(f, d + from * N, s + from * N, joined, m + from * N, to - from);
    return true;
}

template <AlphaKernel Kernel, int Lanes, int N>
PW_LANE_KERNEL const PixelRun* AlphaRuns(const LaneFormat& f, std::uint8_t* d,
                                         const std::uint8_t* s, const SplitRow& t,
                                         const std::uint8_t* m, const PixelRun* run,
                                         const PixelRun* end) {
    for (; run != end; ++run) {
        const int x = run->x;
        const int stop = x + run->length;
        const std::size_t at = static_cast<std::size_t>(x) * N;
        const auto bytes = static_cast<std::size_t>(run->length) * N;
        const bool across = x < t.seam && stop > t.seam;
        switch (run->kind) {
            case RunKind::kSource:
                CopyInline(d + at, s + at, bytes);
                break;
            case RunKind::kSecond:
                if (!across) {
                    CopyInline(d + at, t.At(x, N), bytes);
                    break;
                }
                CopyInline(d + at, t.At(x, N), static_cast<std::size_t>(t.seam - x) * N);
                CopyInline(d + t.seam * N, t.right, static_cast<std::size_t>(stop - t.seam) * N);
                break;
            case RunKind::kBlend:
                // Narrow blends and blends in place are left to the caller
                // whole.
                if (run->length < Lanes) return run;
                if (across) {
                    if (!BlendAcrossSeam<Kernel, Lanes, N>(f, d, s, t, m, x, stop)) return run;
                    break;
                }
                if (!Apart(d + at, s + at, bytes) || !Apart(d + at, t.At(x, N), bytes)) return run;
                AlphaRow<Kernel, Lanes, N>(f, d + at, s + at, t.At(x, N), m + at, run->length);
                break;
        }
    }
    return end;
}

template <AlphaKernel Kernel, int Lanes, int N>
PW_LANE_KERNEL const PixelRun* AlphaRunBlock(const LaneFormat& f, const RunBlock& b, int& row) {
    for (; row < b.height; ++row) {
        const PixelRun* end = b.runs + b.rowStarts[row + 1];
        const PixelRun* left =
            AlphaRuns<Kernel, Lanes, N>(f, b.d.Row(row), b.s.Row(row), b.Second(row, N),
                                        b.m.Row(row), b.runs + b.rowStarts[row], end);
        if (left != end) return left;
    }
    return nullptr;
}

}  // namespace

PW_LANE_ENTRY const PixelRun* AlphaRunBlockLanes(const LaneFormat& f, const RunBlock& block,
                                                 int& row) {
    if (f.bytesPerPixel == 4 && f.byteChannels) {
        return AlphaRunBlock<AlphaBytes, 8, 4>(f, block, row);
    }
    if (f.bytesPerPixel == 2 && f.narrowChannels) {
        return AlphaRunBlock<AlphaShorts, 16, 2>(f, block, row);
    }
    return row < block.height ? block.runs + block.rowStarts[row] : nullptr;
}

PW_LANE_ENTRY const PixelRun* AlphaRunLanes(const LaneFormat& f, std::uint8_t* d,
                                            const std::uint8_t* s, const SplitRow& t,
                                            const std::uint8_t* m, const PixelRun* run,
                                            const PixelRun* end) {
    if (f.bytesPerPixel == 4 && f.byteChannels) {
        return AlphaRuns<AlphaBytes, 8, 4>(f, d, s, t, m, run, end);
    }
    if (f.bytesPerPixel == 2 && f.narrowChannels) {
        return AlphaRuns<AlphaShorts, 16, 2>(f, d, s, t, m, run, end);
    }
    return run;
}

PW_LANE_ENTRY int TintLanes(const LaneFormat& f, std::uint8_t* d, const std::uint8_t* s,
                            std::uint32_t colour, int width) {
    if (f.bytesPerPixel == 4) return TintKernel<std::uint32_t, U32s>(f, d, s, colour, width);
    if (f.bytesPerPixel == 2) return TintKernel<std::uint16_t, U16s>(f, d, s, colour, width);
    return 0;
}

PW_LANE_ENTRY int AlphaLanes(const LaneFormat& f, std::uint8_t* d, const std::uint8_t* s,
                             const std::uint8_t* t, const std::uint8_t* m, int width) {
    if (f.bytesPerPixel == 4 && f.byteChannels) {
        return AlphaRow<AlphaBytes, 8, 4>(f, d, s, t, m, width);
    }
    if (f.bytesPerPixel == 2 && f.narrowChannels) {
        return AlphaRow<AlphaShorts, 16, 2>(f, d, s, t, m, width);
    }
    return 0;
}

PW_LANE_ENTRY int CutOutLanes(const LaneFormat& f, std::uint8_t* d, const std::uint8_t* s,
                              const std::uint8_t* m, int width) {
    if (f.bytesPerPixel == 4) return CutOutKernel<std::uint32_t, U32s>(f, d, s, m, width);
    if (f.bytesPerPixel == 2) return CutOutKernel<std::uint16_t, U16s>(f, d, s, m, width);
    return 0;
}

PW_LANE_ENTRY std::size_t AndLanes(std::uint8_t* d, const std::uint8_t* s, std::size_t n) {
    std::size_t i = 0;
    for (; i + sizeof(U32s) <= n; i += sizeof(U32s))
        StoreV(d + i, LoadV<U32s>(d + i) & LoadV<U32s>(s + i));
    return i;
}

PW_LANE_ENTRY std::size_t MaskedLanes(std::uint8_t* d, const std::uint8_t* m, const std::uint8_t* s,
                                      std::size_t n) {
    std::size_t i = 0;
    for (; i + sizeof(U32s) <= n; i += sizeof(U32s))
        StoreV(d + i, (LoadV<U32s>(d + i) & LoadV<U32s>(m + i)) ^ LoadV<U32s>(s + i));
    return i;
}

#else

std::size_t AndLanes(std::uint8_t*, const std::uint8_t*, std::size_t) {
    return 0;
}
std::size_t MaskedLanes(std::uint8_t*, const std::uint8_t*, const std::uint8_t*, std::size_t) {
    return 0;
}
int TintLanes(const LaneFormat&, std::uint8_t*, const std::uint8_t*, std::uint32_t, int) {
    return 0;
}
int AlphaLanes(const LaneFormat&, std::uint8_t*, const std::uint8_t*, const std::uint8_t*,
               const std::uint8_t*, int) {
    return 0;
}
const PixelRun* AlphaRunLanes(const LaneFormat&, std::uint8_t*, const std::uint8_t*,
                              const SplitRow&, const std::uint8_t*, const PixelRun* run,
                              const PixelRun*) {
    return run;
}
const PixelRun* AlphaRunBlockLanes(const LaneFormat&, const RunBlock& block, int& row) {
    return row < block.height ? block.runs + block.rowStarts[row] : nullptr;
}
int CutOutLanes(const LaneFormat&, std::uint8_t*, const std::uint8_t*, const std::uint8_t*, int) {
    return 0;
}

#endif

}  // namespace pw::gfx
