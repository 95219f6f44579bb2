// Every ternary raster operation against its truth table: the row kernels
// directly, then BitBlt on tiny bitmaps per pixel (colour formats) and per
// bit (one-bit bitmaps).
#include <gtest/gtest.h>

#include <random>

#include "../param_names.h"
#include "gdi_test_support.h"
#include "platform/gdi/rop.h"

namespace {

using namespace win;
using gdi_test::DibRecipe;
using gdi_test::MemoryDC;

// Reads the stored value straight from the bitmap's memory, low byte first, without GetPixel's
// conversion to a COLORREF. Row y is taken to start y strides after bmBits, the same layout that
// SetRaw writes.
DWORD RawPixel(HBITMAP bitmap, int x, int y) {
    DIBSECTION section{};
    GetObjectA(bitmap, sizeof(section), &section);
    const BYTE* row = static_cast<const BYTE*>(section.dsBm.bmBits) + y * section.dsBm.bmWidthBytes;
    switch (section.dsBm.bmBitsPixel) {
        case 8:
            return row[x];
        case 16:
            return row[x * 2] | (row[x * 2 + 1] << 8);
        case 24:
            return row[x * 3] | (row[x * 3 + 1] << 8) | (row[x * 3 + 2] << 16);
        default:
            return reinterpret_cast<const DWORD*>(row)[x];
    }
}

// Counterpart of RawPixel: stores as many low bytes of the value as the format has per pixel and
// drops the rest. At 16 bits, 0x1234 becomes the bytes 0x34, 0x12. Depths below 8 give zero bytes,
// so nothing would be written.
void SetRaw(HBITMAP bitmap, int x, int y, DWORD value) {
    DIBSECTION section{};
    GetObjectA(bitmap, sizeof(section), &section);
    BYTE* row = static_cast<BYTE*>(section.dsBm.bmBits) + y * section.dsBm.bmWidthBytes;
    const int bytes = section.dsBm.bmBitsPixel / 8;
    for (int i = 0; i < bytes; ++i)
        row[x * bytes + i] = static_cast<BYTE>(value >> (8 * i));
}

TEST(RopKernel, EveryCodeMatchesTheTruthTable) {
    // The fixed seed repeats the same operands on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    constexpr int kN = 37;  // not a multiple of any vector width
    DWORD src[kN], pat[kN], dest[kN];
    for (int rop = 0; rop < 256; ++rop) {
        // The order matters: the solid pass takes its colour from pat[0], which the pattern pass
        // before it has filled.
        for (bool solid : {false, true}) {
            for (int i = 0; i < kN; ++i) {
                src[i] = random();
                pat[i] = solid ? pat[0] : random();
                dest[i] = random();
            }
            DWORD expected[kN];
            // Worked out before the kernel runs, because ApplyRopRow overwrites dest in place and
            // the old values would be gone.
            for (int i = 0; i < kN; ++i) {
                expected[i] = EvalRop(static_cast<BYTE>(rop), pat[i], src[i], dest[i]);
            }
            // Either the one solid value or the row of values is set, so both ways of supplying a
            // pattern go through the kernel.
            PatternRow pattern;
            if (solid) {
                pattern.solid = pat[0];
            } else {
                pattern.values = pat;
            }
            ApplyRopRow(static_cast<BYTE>(rop), dest, src, pattern, kN);
            for (int i = 0; i < kN; ++i) {
                ASSERT_EQ(dest[i], expected[i]) << "rop " << std::hex << rop << " pixel " << i
                                                << (solid ? " solid" : " pattern");
            }
        }
    }
}

TEST(RopKernel, OperandUseFollowsTheTruthTable) {
    // On their own, the pattern, source and destination have the codes 0xF0, 0xCC and 0xAA, and
    // other codes combine these. So 0x5A is pattern XOR destination, 0x66 source XOR destination,
    // 0x88 source AND destination, 0x55 the inverted destination and 0x33 the inverted source.
    EXPECT_TRUE(RopUsesSource(0xCC));
    EXPECT_FALSE(RopUsesSource(0xF0));
    EXPECT_FALSE(RopUsesSource(0x55));
    EXPECT_TRUE(RopUsesPattern(0x5A));
    EXPECT_FALSE(RopUsesPattern(0x66));
    EXPECT_TRUE(RopUsesDest(0x88));
    EXPECT_FALSE(RopUsesDest(0x33));
    EXPECT_FALSE(RopUsesSource(0x00) || RopUsesPattern(0x00) || RopUsesDest(0x00));
}

// Per pixel on a colour format: source, destination and an 8 x 8 colour
// pattern brush of the same format, all different at every pixel.
class RopBlitTest : public ::testing::TestWithParam<int> {
  protected:
    DibRecipe Recipe(int w, int h) const { return gdi_test::SizedDib(w, h, GetParam()); }
    // The bits of a stored pixel that are compared. At 16 bits the top bit lies outside the three
    // five-bit colours, and at 32 bits the fourth byte is left out.
    DWORD Mask() const {
        switch (GetParam()) {
            case 8:
                return 0xFF;
            case 16:
                return 0x7FFF;
            default:
                return 0xFFFFFF;
        }
    }
};

TEST_P(RopBlitTest, EveryCodePerPixel) {
    std::mt19937 random(11);
    MemoryDC pattern_dc(Recipe(8, 8));
    DWORD pattern[64];
    for (int i = 0; i < 64; ++i) {
        pattern[i] = random() & Mask();
        SetRaw(pattern_dc.bitmap(), i % 8, i / 8, pattern[i]);
    }
    HBRUSH brush = CreatePatternBrush(pattern_dc.bitmap());
    ASSERT_NE(brush, nullptr);

    MemoryDC source(Recipe(10, 10));
    MemoryDC dest(Recipe(10, 10));
    // BitBlt takes its pattern operand from the brush selected into the destination DC.
    HGDIOBJ old_brush = SelectObject(dest.dc(), brush);
    DWORD s[100], d[100];
    for (int rop = 0; rop < 256; ++rop) {
        // The destination needs fresh values for each code, since the blit before has overwritten
        // it.
        for (int i = 0; i < 100; ++i) {
            s[i] = random() & Mask();
            d[i] = random() & Mask();
            SetRaw(source.bitmap(), i % 10, i / 10, s[i]);
            SetRaw(dest.bitmap(), i % 10, i / 10, d[i]);
        }
        // The operation's index sits in bits 16 to 23 of a raster code. The low word stays zero
        // here, so 0xCC is passed as 0x00CC0000 and not as SRCCOPY, 0x00CC0020.
        ASSERT_TRUE(
            BitBlt(dest.dc(), 0, 0, 10, 10, source.dc(), 0, 0, static_cast<DWORD>(rop) << 16));
        for (int i = 0; i < 100; ++i) {
            const int x = i % 10, y = i / 10;
            // The brush repeats every 8 pixels from the bitmap's origin, and the 10 x 10 area
            // makes it wrap: pixel (9, 8) uses pattern[1].
            const DWORD p = pattern[(y % 8) * 8 + x % 8];
            // Codes that invert also set bits above the format's own, so both sides are masked
            // before comparing.
            const DWORD expected = EvalRop(static_cast<BYTE>(rop), p, s[i], d[i]) & Mask();
            ASSERT_EQ(RawPixel(dest.bitmap(), x, y) & Mask(), expected)
                << "rop " << std::hex << rop << " at " << std::dec << x << "," << y;
        }
    }
    // The brush has to leave the DC before it can be deleted, which the next line checks.
    SelectObject(dest.dc(), old_brush);
    EXPECT_TRUE(DeleteObject(brush));
}

INSTANTIATE_TEST_SUITE_P(Formats, RopBlitTest, ::testing::Values(32, 24, 16, 8),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "Bits" + std::to_string(param.param);
                         });

// Per bit on one-bit bitmaps: across each row of 8 pixels every
// combination of pattern, source and destination bit occurs.
TEST(RopMonochrome, EveryCodePerBit) {
    const char* pattern_rows[8] = {"10101010", "01010101", "10101010", "01010101",
                                   "10101010", "01010101", "10101010", "01010101"};
    HBITMAP pattern_bitmap = gdi_test::MonoBitmap({pattern_rows, pattern_rows + 8});
    HBRUSH brush = CreatePatternBrush(pattern_bitmap);
    // These formulas must agree with the bitmaps. The checkerboard has a period of 2, which
    // divides the brush's 8, so p_bit stays right past the wrap. In row 0 the pattern reads
    // 10101010, the source 00110011 and the destination 00001111.
    const auto p_bit = [](int x, int y) { return ((x + y) % 2) == 0 ? 1u : 0u; };
    const auto s_bit = [](int x, int) { return (x / 2) % 2 == 1 ? 1u : 0u; };
    const auto d_bit = [](int x, int y) { return ((x / 4) + (y / 2)) % 2 == 1 ? 1u : 0u; };

    std::vector<std::string> s_rows(10, std::string(10, '0'));
    std::vector<std::string> d_rows(10, std::string(10, '0'));
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            s_rows[y][x] = s_bit(x, y) ? '1' : '0';
            d_rows[y][x] = d_bit(x, y) ? '1' : '0';
        }
    }
    // The pointers borrow the strings' buffers, and d_ptrs is used again for each code, so the
    // rows must stay alive and unchanged.
    std::vector<const char*> s_ptrs, d_ptrs;
    for (int y = 0; y < 10; ++y) {
        s_ptrs.push_back(s_rows[y].c_str());
        d_ptrs.push_back(d_rows[y].c_str());
    }
    MemoryDC source(gdi_test::MonoBitmap(s_ptrs));
    for (int rop = 0; rop < 256; ++rop) {
        MemoryDC dest(gdi_test::MonoBitmap(d_ptrs));
        HGDIOBJ old = SelectObject(dest.dc(), brush);
        ASSERT_TRUE(
            BitBlt(dest.dc(), 0, 0, 10, 10, source.dc(), 0, 0, static_cast<DWORD>(rop) << 16));
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                // An inverting code sets all the upper bits as well: code 0x0F with a pattern bit
                // of 0 gives 0xFFFFFFFF, of which bit 0 is wanted.
                const DWORD bit =
                    EvalRop(static_cast<BYTE>(rop), p_bit(x, y), s_bit(x, y), d_bit(x, y)) & 1u;
                ASSERT_EQ(GetPixel(dest.dc(), x, y), bit ? RGB(255, 255, 255) : RGB(0, 0, 0))
                    << "rop " << std::hex << rop << " at " << std::dec << x << "," << y;
            }
        }
        SelectObject(dest.dc(), old);
    }
    DeleteObject(brush);
    DeleteObject(pattern_bitmap);
}

TEST(RopPatBlt, NamedCodesOnASolidBrush) {
    MemoryDC dest(DibRecipe{});
    HBRUSH brush = CreateSolidBrush(RGB(0x12, 0x34, 0x56));
    HGDIOBJ old = SelectObject(dest.dc(), brush);
    // Values are stored pixels with blue in the low byte, so the brush counts as 0x123456.
    // PATINVERT on white gives 0xFFFFFF ^ 0x123456 = 0xEDCBA9, and 0x00A000C9 is pattern AND
    // destination: 0x123456 & 0xFF00FF = 0x120056.
    struct Case {
        DWORD rop;
        DWORD before;
        DWORD after;
    } cases[] = {
        {PATCOPY, 0x00FFFFFF, 0x123456},   {PATINVERT, 0x00FFFFFF, 0xEDCBA9},
        {DSTINVERT, 0x00F0F0F0, 0x0F0F0F}, {BLACKNESS, 0x00ABCDEF, 0x000000},
        {WHITENESS, 0x00ABCDEF, 0xFFFFFF}, {0x00A000C9, 0x00FF00FF, 0x120056},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 100; ++i)
            dest.pixels32()[i] = c.before;
        ASSERT_TRUE(PatBlt(dest.dc(), 2, 3, 4, 5, c.rop));
        // The rectangle covers x 2 to 5 and y 3 to 7. This is its first pixel, and the next check
        // takes (6, 8), diagonally just past its last.
        EXPECT_EQ(dest.pixels32()[3 * 10 + 2] & 0xFFFFFF, c.after) << std::hex << c.rop;
        EXPECT_EQ(dest.pixels32()[8 * 10 + 6] & 0xFFFFFF, c.before & 0xFFFFFF) << "outside";
    }
    EXPECT_FALSE(PatBlt(dest.dc(), 0, 0, 1, 1, SRCCOPY)) << "PatBlt takes no source";
    SelectObject(dest.dc(), old);
    DeleteObject(brush);
}

}  // namespace
