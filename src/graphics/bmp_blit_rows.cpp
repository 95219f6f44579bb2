/*
 * Runs row operations on pixel blocks: byte-wise AND and XOR, a half-and-half tint, a blend by
 * mask level and a cut-out. Each row goes first to a vector kernel, whose answer is the index
 * where the scalar loop takes over, so the two must agree on every pixel. For the pixel
 * operations, the run-time pixel size and channel layout are turned into template arguments once
 * per call, leaving the inner loops free of those tests. AlphaBlender makes the same choice once
 * in its constructor and keeps it as a function pointer for many short rows.
 */
#include "graphics/bmp_blit_rows.h"

#include <cstring>

#include "graphics/bmp_blit_lanes.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {

// Pixels of N bytes, least significant byte first.
template <int N>
std::uint32_t Load(const std::uint8_t* p) {
    // Exactly N bytes are read, so the last pixel of a 3-byte row is loaded without touching the
    // byte after it.
    std::uint32_t v = p[0] | (static_cast<std::uint32_t>(p[1]) << 8);
    if constexpr (N >= 3) v |= static_cast<std::uint32_t>(p[2]) << 16;
    if constexpr (N >= 4) v |= static_cast<std::uint32_t>(p[3]) << 24;
    return v;
}

template <int N>
void Store(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    if constexpr (N >= 3) p[2] = static_cast<std::uint8_t>(v >> 16);
    if constexpr (N >= 4) p[3] = static_cast<std::uint8_t>(v >> 24);
}

// The width must not be negative: converted to size_t it would become a huge byte count.
std::size_t RowBytes(const Block& block) {
    return static_cast<std::size_t>(block.width) * block.bytesPerPixel;
}

// memcpy allows any alignment, which rows of 2- or 3-byte pixels need. Byte order does not matter
// here, as the words only go through AND and XOR and are stored back the same way.
std::uint64_t Load64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Store64(std::uint8_t* p, std::uint64_t v) {
    std::memcpy(p, &v, sizeof v);
}

// Works in shrinking steps that share i: whole vectors, then 8-byte words, then single bytes. With
// n = 45 and 32 bytes done by the kernel, one word brings i to 40 and the byte loop does the last
// 5.
void AndRow(std::uint8_t* d, const std::uint8_t* s, std::size_t n) {
    std::size_t i = AndLanes(d, s, n);
    for (; i + 8 <= n; i += 8)
        Store64(d + i, Load64(d + i) & Load64(s + i));
    for (; i < n; ++i)
        d[i] &= s[i];
}

void MaskedRow(std::uint8_t* d, const std::uint8_t* m, const std::uint8_t* s, std::size_t n) {
    std::size_t i = MaskedLanes(d, m, s, n);
    for (; i + 8 <= n; i += 8)
        Store64(d + i, (Load64(d + i) & Load64(m + i)) ^ Load64(s + i));
    for (; i < n; ++i)
        d[i] = static_cast<std::uint8_t>((d[i] & m[i]) ^ s[i]);
}

// The channel masks a blend works with. Channels of 8 bits on byte
// boundaries pair up: red and blue multiply together without carrying
// into each other, so two masks do the work of three.
struct ChannelSet {
    // With a count of 2 the third mask is 0 and is not used.
    std::uint32_t masks[3];
    int count;
};

ChannelSet ChannelsOf(const PixelFormat& f) {
    if (f.redMask == 0xFF0000 && f.greenMask == 0x00FF00 && f.blueMask == 0x0000FF) {
        return ChannelSet{{0xFF00FF, 0x00FF00, 0}, 2};
    }
    return ChannelSet{{f.redMask, f.greenMask, f.blueMask}, 3};
}

LaneFormat LanesOf(const PixelFormat& f) {
    LaneFormat lanes;
    lanes.bytesPerPixel = f.bytesPerPixel;
    lanes.masks[0] = f.redMask;
    lanes.masks[1] = f.greenMask;
    lanes.masks[2] = f.blueMask;
    lanes.shifts[0] = f.redShift;
    lanes.shifts[1] = f.greenShift;
    lanes.shifts[2] = f.blueShift;
    // Alpha and cut-out masks are judged by the first byte of a pixel, so only this part of the
    // blue mask matters to them.
    lanes.blue = f.blueMask & 0xFF;
    lanes.blueDrop = f.blueDrop;
    lanes.byteChannels = f.redMask == 0xFF0000 && f.greenMask == 0x00FF00 && f.blueMask == 0x0000FF;
    // Stricter than channel width alone: all masks must also lie in the low 16 bits, so 8-8-8 is
    // not narrow and is reported by byteChannels instead.
    lanes.narrowChannels = f.redBits <= 8 && f.greenBits <= 8 && f.blueBits <= 8 &&
                           f.blueDrop >= 0 && (f.redMask | f.greenMask | f.blueMask) <= 0xFFFF;
    return lanes;
}

template <int N, int Channels>
void TintRow(const ChannelSet& set, const std::uint32_t* colourParts, std::uint8_t* d,
             const std::uint8_t* s, int from, int width) {
    for (int x = from; x < width; ++x) {
        const std::uint32_t v = Load<N>(s + x * N);
        std::uint32_t out = 0;
        for (int ch = 0; ch < Channels; ++ch) {
            const std::uint32_t m = set.masks[ch];
            // The final AND removes bits that the shift moves out of a channel. In a red and blue
            // pair, 0x010001 + 0 shifted right is 0x008000, a stray bit in green's place, and the
            // mask clears it. Bits of the source outside every channel come out as 0.
            out |= ((colourParts[ch] + (v & m)) >> 1) & m;
        }
        Store<N>(d + x * N, out);
    }
}

template <int N, int Channels>
void TintBlock(const Block& block, const PixelFormat& f, Rows dest, Rows src, std::uint32_t c) {
    const ChannelSet set = ChannelsOf(f);
    const LaneFormat lanes = LanesOf(f);
    std::uint32_t colourParts[Channels];
    // The colour is split by channel once per block, as it is the same for every pixel.
    for (int ch = 0; ch < Channels; ++ch)
        colourParts[ch] = c & set.masks[ch];
    for (int i = 0; i < block.height; ++i) {
        std::uint8_t* d = dest.Row(i);
        const std::uint8_t* s = src.Row(i);
        const int done = TintLanes(lanes, d, s, c, block.width);
        TintRow<N, Channels>(set, colourParts, d, s, done, block.width);
    }
}

template <int Channels>
std::uint32_t Blend(const ChannelSet& set, std::uint32_t k, std::uint32_t over,
                    std::uint32_t under) {
    std::uint32_t out = 0;
    for (int ch = 0; ch < Channels; ++ch) {
        const std::uint32_t m = set.masks[ch];
        // The weights add up to 256, so k must not exceed 256 or the unsigned 256 - k wraps. Masks
        // must stay below bit 24: the largest paired sum, 256 * 0xFF00FF = 0xFF00FF00, just fits
        // 32 bits, and blue's share stays under bit 16, clear of red. With k = 128, 255 over 0
        // gives 32640 >> 8 = 127.
        out |= ((k * (over & m) + (256 - k) * (under & m)) >> 8) & m;
    }
    return out;
}

template <int N, int Channels>
void AlphaRow(const PixelFormat& f, const ChannelSet& set, std::uint8_t* d, const std::uint8_t* s,
              const std::uint8_t* t, const std::uint8_t* m, int from, int width) {
    const std::uint32_t blue = f.blueMask & 0xFF;
    for (int x = from; x < width; ++x) {
        // Only the first byte of the mask pixel counts, so the level applies to all channels
        // alike.
        const std::uint32_t level = m[x * N];
        const std::uint32_t part = level & blue;
        const std::uint32_t under = Load<N>(s + x * N);
        const std::uint32_t over = Load<N>(t + x * N);
        const std::uint32_t blended = Blend<Channels>(set, ShiftBy(part, f.blueDrop), over, under);
        // The two ends are copied whole, including bits outside the channel masks, which a blend
        // would clear. Full level needs its own case because a weight of 255 falls short: 255 over
        // 0 gives 65025 >> 8 = 254. Zero is tested on the whole byte but full on the blue bits
        // alone. Both pixels are loaded before this store, so in this loop d may be s or t itself.
        Store<N>(d + x * N, level == 0 ? under : (part == blue ? over : blended));
    }
}

template <int N, int Channels>
void AlphaBlock(const Block& block, const PixelFormat& f, Rows dest, Rows src, Rows second,
                Rows mask) {
    const ChannelSet set = ChannelsOf(f);
    const LaneFormat lanes = LanesOf(f);
    for (int i = 0; i < block.height; ++i) {
        std::uint8_t* d = dest.Row(i);
        const std::uint8_t* s = src.Row(i);
        const std::uint8_t* t = second.Row(i);
        const std::uint8_t* m = mask.Row(i);
        // When the kernel does the whole row, done equals the width and the scalar loop has
        // nothing left.
        const int done = AlphaLanes(lanes, d, s, t, m, block.width);
        AlphaRow<N, Channels>(f, set, d, s, t, m, done, block.width);
    }
}

template <int N>
void CutOutBlock(const Block& block, const PixelFormat& f, Rows dest, Rows src, Rows mask) {
    const LaneFormat lanes = LanesOf(f);
    const std::uint32_t blue = f.blueMask & 0xFF;
    for (int i = 0; i < block.height; ++i) {
        std::uint8_t* d = dest.Row(i);
        const std::uint8_t* s = src.Row(i);
        const std::uint8_t* m = mask.Row(i);
        for (int x = CutOutLanes(lanes, d, s, m, block.width); x < block.width; ++x) {
            const std::uint32_t v = Load<N>(s + x * N);
            // Bits of the mask byte above the blue mask are ignored: with a blue mask of 0x1F,
            // both 0x1F and 0xFF cut the pixel out, while 0xE0 keeps the source.
            Store<N>(d + x * N, (m[x * N] & blue) == blue ? 0 : v);
        }
    }
}

// Calls fn with the pixel size as a template argument.
template <typename Fn>
void ForPixelSize(int bytesPerPixel, Fn&& fn) {
    switch (bytesPerPixel) {
        case 2:
            fn.template operator()<2>();
            break;
        case 3:
            fn.template operator()<3>();
            break;
        case 4:
            fn.template operator()<4>();
            break;
        // For any other size fn is not called: the block functions then leave dest as it was, and
        // AlphaBlender keeps its null row_.
        default:
            break;
    }
}

}  // namespace

void AndRows(const Block& block, Rows dest, Rows src) {
    const std::size_t n = RowBytes(block);
    for (int i = 0; i < block.height; ++i)
        AndRow(dest.Row(i), src.Row(i), n);
}

void MaskedRows(const Block& block, Rows dest, Rows mask, Rows src) {
    const std::size_t n = RowBytes(block);
    for (int i = 0; i < block.height; ++i)
        MaskedRow(dest.Row(i), mask.Row(i), src.Row(i), n);
}

void Masked2Rows(const Block& block, Rows dest, Rows second, Rows mask, Rows src) {
    const std::size_t n = RowBytes(block);
    for (int i = 0; i < block.height; ++i) {
        // The mask is only read here, so the AND and the masked copy that follows both work from
        // the same mask row.
        AndRow(second.Row(i), mask.Row(i), n);
        MaskedRow(dest.Row(i), mask.Row(i), src.Row(i), n);
    }
}

void TintRows(const Block& block, const PixelFormat& format, Rows dest, Rows src,
              std::uint32_t colour) {
    // Must match what ChannelsOf gives inside the block function: a channel count of 2 with three
    // separate masks would leave blue out.
    const bool paired = ChannelsOf(format).count == 2;
    // The loops step by the block's pixel size while the kernels go by the format's, so the two
    // have to be equal.
    ForPixelSize(block.bytesPerPixel, [&]<int N>() {
        if (paired) {
            TintBlock<N, 2>(block, format, dest, src, colour);
        } else {
            TintBlock<N, 3>(block, format, dest, src, colour);
        }
    });
}

void AlphaRows(const Block& block, const PixelFormat& format, Rows dest, Rows src, Rows second,
               Rows mask) {
    const bool paired = ChannelsOf(format).count == 2;
    ForPixelSize(block.bytesPerPixel, [&]<int N>() {
        if (paired) {
            AlphaBlock<N, 2>(block, format, dest, src, second, mask);
        } else {
            AlphaBlock<N, 3>(block, format, dest, src, second, mask);
        }
    });
}

namespace {

template <int N, int Channels>
void BlenderRow(const AlphaBlender& blender, std::uint8_t* d, const std::uint8_t* s,
                const std::uint8_t* t, const std::uint8_t* m, int from, int width) {
    const std::uint32_t* masks = blender.Masks();
    // Rebuilds the set from the masks stored by the constructor, with the count taken from the
    // template argument chosen at the same time.
    const ChannelSet set{{masks[0], masks[1], masks[2]}, Channels};
    AlphaRow<N, Channels>(blender.Format(), set, d, s, t, m, from, width);
}

template <int N>
AlphaBlender::RowFn BlenderRowFor(bool paired) {
    return paired ? &BlenderRow<N, 2> : &BlenderRow<N, 3>;
}

}  // namespace

// Works out the masks, the kernel format and the row function together, so Row can be called for
// short pieces without repeating it.
AlphaBlender::AlphaBlender(const PixelFormat& format) : format_(format), lanes_(LanesOf(format)) {
    const ChannelSet set = ChannelsOf(format);
    for (int ch = 0; ch < 3; ++ch)
        masks_[ch] = set.masks[ch];
    const bool paired = set.count == 2;
    ForPixelSize(format.bytesPerPixel, [&]<int N>() { row_ = BlenderRowFor<N>(paired); });
}

void AlphaBlender::Row(std::uint8_t* d, const std::uint8_t* s, const std::uint8_t* t,
                       const std::uint8_t* m, int width) const {
    if (row_ == nullptr) return;
    // The kernel call is an argument, so it runs before row_ and its answer becomes the first
    // pixel of the scalar loop. The null test above keeps an unsupported pixel size from reaching
    // either.
    row_(*this, d, s, t, m, AlphaLanes(lanes_, d, s, t, m, width), width);
}

void CutOutRows(const Block& block, const PixelFormat& format, Rows dest, Rows src, Rows mask) {
    ForPixelSize(block.bytesPerPixel,
                 [&]<int N>() { CutOutBlock<N>(block, format, dest, src, mask); });
}

}  // namespace pw::gfx
