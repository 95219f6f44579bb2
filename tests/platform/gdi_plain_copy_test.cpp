// SRCCOPY between bitmaps of one format: every byte-sized format, both row
// orders at each end, a clip region of two rectangles, a viewport origin
// and a source rectangle reaching past the source's edge.
#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "../param_names.h"
#include "gdi_test_support.h"

namespace {

using namespace win;
using gdi_test::MemoryDC;
using gdi_test::SizedDib;

// Finds a pixel's bytes independently of the GDI code, so the test can work out each expected byte
// itself.
struct Layout {
    int width;
    int height;
    int bytes_per_pixel;
    bool top_down;

    // DIB rows are padded to a multiple of four bytes: 13 pixels of 3 bytes are 39, stored as 40.
    int Stride() const { return ((width * bytes_per_pixel + 3) / 4) * 4; }
    const BYTE* Pixel(const void* bits, int x, int y) const {
        // A bottom-up bitmap stores its last row first, so y = 0 lies at row height - 1.
        const int row = top_down ? y : height - 1 - y;
        return static_cast<const BYTE*>(bits) + row * Stride() + x * bytes_per_pixel;
    }
};

constexpr BYTE kUntouched = 0xEE;

class PlainCopyTest : public ::testing::TestWithParam<std::tuple<int, bool, bool>> {};

TEST_P(PlainCopyTest, CopiesTheBytesInsideClipAndSource) {
    const auto [bits, source_top_down, dest_top_down] = GetParam();
    const Layout from{13, 11, bits / 8, source_top_down};
    const Layout to{12, 10, bits / 8, dest_top_down};
    MemoryDC source(SizedDib(from.width, from.height, bits, from.top_down));
    MemoryDC dest(SizedDib(to.width, to.height, bits, to.top_down));
    auto* source_bytes = static_cast<BYTE*>(source.bits());
    for (int i = 0; i < from.Stride() * from.height; ++i) {
        // The fourth byte of a 32-bit pixel is zero in the source, so the expected result is the
        // same whether a copy carries it over or clears it.
        const bool reserved = bits == 32 && i % 4 == 3;
        // Stepping by 7 gives 256 different values before repeating, so a copy shifted by a pixel
        // or a row shows up.
        source_bytes[i] = reserved ? 0 : static_cast<BYTE>(i * 7 + 3);
    }
    std::memset(dest.bits(), kUntouched, static_cast<std::size_t>(to.Stride()) * to.height);

    HRGN clip = CreateRectRgn(1, 1, 5, 8);
    HRGN second = CreateRectRgn(7, 2, 11, 6);
    CombineRgn(clip, clip, second, RGN_OR);
    // The DC takes a copy of the region, so both handles can be deleted at once. Clip regions are
    // in device units, so the viewport origin set below does not move them.
    SelectClipRgn(dest.dc(), clip);
    DeleteObject(second);
    DeleteObject(clip);
    SetViewportOrgEx(dest.dc(), 1, 0, nullptr);
    // Logical (0, -1) is surface (1, -1); source (2, 0) lands there.
    ASSERT_TRUE(BitBlt(dest.dc(), 0, -1, 12, 12, source.dc(), 2, 0, SRCCOPY));

    const auto in_clip = [](int x, int y) {
        return (x >= 1 && x < 5 && y >= 1 && y < 8) || (x >= 7 && x < 11 && y >= 2 && y < 6);
    };
    for (int y = 0; y < to.height; ++y) {
        for (int x = 0; x < to.width; ++x) {
            // Undoes the mapping: surface (1, -1) shows source (2, 0), so surface (3, 4) must show
            // source (4, 5).
            const int sx = x - 1 + 2, sy = y + 1;
            // The blit asks for source columns up to 13 and rows up to 11, one past the last in
            // each direction. Pixels without a source must keep the fill value, as must those
            // outside the clip.
            const bool copied = in_clip(x, y) && x >= 1 && sx < from.width && sy < from.height;
            for (int b = 0; b < to.bytes_per_pixel; ++b) {
                const BYTE expected = copied ? from.Pixel(source.bits(), sx, sy)[b] : kUntouched;
                ASSERT_EQ(to.Pixel(dest.bits(), x, y)[b], expected)
                    << "pixel " << x << "," << y << " byte " << b;
            }
        }
    }
}

// "Bits16TopDownToBottomUp": the bit count, the source's and the destination's row order.
std::string CopyName(const ::testing::TestParamInfo<std::tuple<int, bool, bool>>& info) {
    const auto [bits, sourceTopDown, destTopDown] = info.param;
    return test_names::BitsAndRowOrder(bits, sourceTopDown) + "To" +
           (destTopDown ? "TopDown" : "BottomUp");
}

INSTANTIATE_TEST_SUITE_P(Formats, PlainCopyTest,
                         ::testing::Combine(::testing::Values(8, 16, 24, 32), ::testing::Bool(),
                                            ::testing::Bool()),
                         CopyName);

}  // namespace
