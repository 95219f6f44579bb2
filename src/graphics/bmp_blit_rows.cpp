#include "graphics/bmp_blit_rows.h"

#include <cstring>

namespace {

// Pixels of N bytes, least significant byte first.
template <int N>
std::uint32_t Load(const std::uint8_t* p) {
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

std::size_t RowBytes(const Block& block) {
    return static_cast<std::size_t>(block.width) * block.bytesPerPixel;
}

std::uint64_t Load64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Store64(std::uint8_t* p, std::uint64_t v) {
    std::memcpy(p, &v, sizeof v);
}

void AndRow(std::uint8_t* d, const std::uint8_t* s, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
        Store64(d + i, Load64(d + i) & Load64(s + i));
    for (; i < n; ++i)
        d[i] &= s[i];
}

void MaskedRow(std::uint8_t* d, const std::uint8_t* m, const std::uint8_t* s, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8)
        Store64(d + i, (Load64(d + i) & Load64(m + i)) ^ Load64(s + i));
    for (; i < n; ++i)
        d[i] = static_cast<std::uint8_t>((d[i] & m[i]) ^ s[i]);
}

// The channel masks a blend works with. Channels of 8 bits on byte
// boundaries pair up: red and blue multiply together without carrying
// into each other, so two masks do the work of three.
struct ChannelSet {
    std::uint32_t masks[3];
    int count;
};

ChannelSet ChannelsOf(const PixelFormat& f) {
    if (f.redMask == 0xFF0000 && f.greenMask == 0x00FF00 && f.blueMask == 0x0000FF) {
        return ChannelSet{{0xFF00FF, 0x00FF00, 0}, 2};
    }
    return ChannelSet{{f.redMask, f.greenMask, f.blueMask}, 3};
}

template <int N, int Channels>
void TintBlock(const Block& block, const ChannelSet& set, Rows dest, Rows src, std::uint32_t c) {
    std::uint32_t colourPart[Channels];
    for (int ch = 0; ch < Channels; ++ch)
        colourPart[ch] = c & set.masks[ch];
    for (int i = 0; i < block.height; ++i) {
        std::uint8_t* d = dest.Row(i);
        const std::uint8_t* s = src.Row(i);
        for (int x = 0; x < block.width; ++x, d += N, s += N) {
            const std::uint32_t v = Load<N>(s);
            std::uint32_t out = 0;
            for (int ch = 0; ch < Channels; ++ch) {
                const std::uint32_t m = set.masks[ch];
                out |= ((colourPart[ch] + (v & m)) >> 1) & m;
            }
            Store<N>(d, out);
        }
    }
}

template <int N, int Channels>
std::uint32_t Blend(const ChannelSet& set, std::uint32_t k, std::uint32_t over,
                    std::uint32_t under) {
    std::uint32_t out = 0;
    for (int ch = 0; ch < Channels; ++ch) {
        const std::uint32_t m = set.masks[ch];
        out |= ((k * (over & m) + (256 - k) * (under & m)) >> 8) & m;
    }
    return out;
}

template <int N, int Channels>
void AlphaBlock(const Block& block, const PixelFormat& f, const ChannelSet& set, Rows dest,
                Rows src, Rows second, Rows mask) {
    const std::uint32_t blue = f.blueMask & 0xFF;
    const int drop = f.blueDrop;
    for (int i = 0; i < block.height; ++i) {
        std::uint8_t* d = dest.Row(i);
        const std::uint8_t* s = src.Row(i);
        const std::uint8_t* t = second.Row(i);
        const std::uint8_t* m = mask.Row(i);
        for (int x = 0; x < block.width; ++x, d += N, s += N, t += N, m += N) {
            const std::uint32_t level = m[0];
            const std::uint32_t part = level & blue;
            const std::uint32_t under = Load<N>(s);
            const std::uint32_t over = Load<N>(t);
            const std::uint32_t blended = Blend<N, Channels>(set, ShiftBy(part, drop), over, under);
            const std::uint32_t out = level == 0 ? under : (part == blue ? over : blended);
            Store<N>(d, out);
        }
    }
}

template <int N>
void CutOutBlock(const Block& block, const PixelFormat& f, Rows dest, Rows src, Rows mask) {
    const std::uint32_t blue = f.blueMask & 0xFF;
    for (int i = 0; i < block.height; ++i) {
        std::uint8_t* d = dest.Row(i);
        const std::uint8_t* s = src.Row(i);
        const std::uint8_t* m = mask.Row(i);
        for (int x = 0; x < block.width; ++x, d += N, s += N, m += N) {
            const std::uint32_t v = Load<N>(s);
            Store<N>(d, (m[0] & blue) == blue ? 0 : v);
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
        AndRow(second.Row(i), mask.Row(i), n);
        MaskedRow(dest.Row(i), mask.Row(i), src.Row(i), n);
    }
}

void TintRows(const Block& block, const PixelFormat& format, Rows dest, Rows src,
              std::uint32_t colour) {
    const ChannelSet set = ChannelsOf(format);
    ForPixelSize(block.bytesPerPixel, [&]<int N>() {
        if (set.count == 2) {
            TintBlock<N, 2>(block, set, dest, src, colour);
        } else {
            TintBlock<N, 3>(block, set, dest, src, colour);
        }
    });
}

void AlphaRows(const Block& block, const PixelFormat& format, Rows dest, Rows src, Rows second,
               Rows mask) {
    const ChannelSet set = ChannelsOf(format);
    ForPixelSize(block.bytesPerPixel, [&]<int N>() {
        if (set.count == 2) {
            AlphaBlock<N, 2>(block, format, set, dest, src, second, mask);
        } else {
            AlphaBlock<N, 3>(block, format, set, dest, src, second, mask);
        }
    });
}

void CutOutRows(const Block& block, const PixelFormat& format, Rows dest, Rows src, Rows mask) {
    ForPixelSize(block.bytesPerPixel,
                 [&]<int N>() { CutOutBlock<N>(block, format, dest, src, mask); });
}
