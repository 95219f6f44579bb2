// Alpha by runs (the drag sprite's composition): the vector pass over a
// row's runs, finished the way its callers finish it, gives what the blend
// of every pixel on its own gives; also with the second row cut at a seam,
// and in place, where the pass must leave a blend to its caller untouched.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "graphics/bmp_blit_rows.h"
#include "graphics/pack_colour.h"

using namespace pw::gfx;

namespace {

struct Format {
    const char* name;
    PixelFormat format;
};

std::vector<Format> Formats() {
    return {{"32", PixelFormatOfMasks(32, 0xFF0000, 0x00FF00, 0x0000FF)},
            {"565", PixelFormatOfMasks(16, 0xF800, 0x07E0, 0x001F)}};
}

// A row of kinds, second / blend / source / blend / second / blend, wide
// enough for whole vectors in every blend, and mask levels to match.
std::vector<PixelRun> RowRuns() {
    return {{0, 3, RunKind::kSecond},  {3, 17, RunKind::kBlend},  {20, 9, RunKind::kSource},
            {29, 16, RunKind::kBlend}, {45, 4, RunKind::kSecond}, {49, 18, RunKind::kBlend}};
}
constexpr int kWidth = 67;

std::vector<std::uint8_t> Pixels(int n, int seed) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<std::uint8_t>((i * 37 + seed * 101) ^ (i >> 3));
    return out;
}

std::vector<std::uint8_t> Mask(const PixelFormat& f, const std::vector<PixelRun>& runs) {
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(kWidth) * f.bytesPerPixel, 0);
    for (const PixelRun& r : runs) {
        for (int x = r.x; x < r.x + r.length; ++x) {
            const int level = r.kind == RunKind::kSource   ? 0
                              : r.kind == RunKind::kSecond ? 255
                                                           : 40 + (x * 23) % 180;
            StorePixel(&mask[static_cast<std::size_t>(x) * f.bytesPerPixel],
                       PackColour(f, level, level, level), f.bytesPerPixel);
        }
    }
    return mask;
}

// Each pixel blended alone.
std::vector<std::uint8_t> Expected(const AlphaBlender& blender, const std::vector<std::uint8_t>& s,
                                   const std::vector<std::uint8_t>& t,
                                   const std::vector<std::uint8_t>& m, int n) {
    std::vector<std::uint8_t> d(s.size());
    for (int x = 0; x < kWidth; ++x)
        blender.Row(&d[x * n], &s[x * n], &t[x * n], &m[x * n], 1);
    return d;
}

// The pass, and every run it leaves done pixel by pixel.
void Compose(const AlphaBlender& blender, std::uint8_t* d, const std::uint8_t* s, const SplitRow& t,
             const std::uint8_t* m, const std::vector<PixelRun>& runs, int n) {
    const PixelRun* run = runs.data();
    const PixelRun* end = run + runs.size();
    while ((run = blender.Runs(d, s, t, m, run, end)) != end) {
        for (int x = run->x; x < run->x + run->length; ++x)
            blender.Row(d + x * n, s + x * n, t.At(x, n), m + x * n, 1);
        ++run;
    }
}

TEST(AlphaRuns, MatchEveryPixelBlendedAloneWithAndWithoutSeam) {
    for (const Format& f : Formats()) {
        const int n = f.format.bytesPerPixel;
        const AlphaBlender blender(f.format);
        const std::vector<PixelRun> runs = RowRuns();
        const std::vector<std::uint8_t> s = Pixels(kWidth * n, 1);
        const std::vector<std::uint8_t> t = Pixels(kWidth * n, 2);
        const std::vector<std::uint8_t> m = Mask(f.format, runs);
        const std::vector<std::uint8_t> want = Expected(blender, s, t, m, n);
        // Seams inside a blend (both sides wide, one side narrow), inside a
        // second run, and none.
        for (int seam : {kWidth, 10, 5, 31, 47, 60}) {
            SCOPED_TRACE(::testing::Message() << f.name << " seam " << seam);
            // t cut at the seam: the part from the seam on first, then the rest.
            std::vector<std::uint8_t> ring(t.size());
            const std::size_t leftBytes = static_cast<std::size_t>(seam) * n;
            std::memcpy(ring.data(), t.data() + leftBytes, t.size() - leftBytes);
            std::memcpy(ring.data() + t.size() - leftBytes, t.data(), leftBytes);
            const SplitRow split{ring.data() + (t.size() - leftBytes), ring.data(), seam};
            std::vector<std::uint8_t> d(s.size(), 0xEE);
            Compose(blender, d.data(), s.data(), split, m.data(), runs, n);
            EXPECT_EQ(d, want);
        }
    }
}

TEST(AlphaRuns, InPlaceBlendsAreLeftWholeToTheCaller) {
    for (const Format& f : Formats()) {
        SCOPED_TRACE(f.name);
        const int n = f.format.bytesPerPixel;
        const AlphaBlender blender(f.format);
        const std::vector<PixelRun> runs = RowRuns();
        const std::vector<std::uint8_t> s = Pixels(kWidth * n, 3);
        const std::vector<std::uint8_t> t = Pixels(kWidth * n, 4);
        const std::vector<std::uint8_t> m = Mask(f.format, runs);
        // Over the source, then over the second.
        std::vector<std::uint8_t> d = s;
        const PixelRun* left = blender.Runs(d.data(), d.data(), SplitRow::Whole(t.data(), kWidth),
                                            m.data(), runs.data(), runs.data() + runs.size());
        ASSERT_EQ(left, &runs[1]);
        EXPECT_TRUE(std::equal(d.begin() + 3 * n, d.end(), s.begin() + 3 * n));
        Compose(blender, d.data(), d.data(), SplitRow::Whole(t.data(), kWidth), m.data(), runs, n);
        EXPECT_EQ(d, Expected(blender, s, t, m, n));
        d = t;
        Compose(blender, d.data(), s.data(), SplitRow::Whole(d.data(), kWidth), m.data(), runs, n);
        EXPECT_EQ(d, Expected(blender, s, t, m, n));
    }
}

}  // namespace
