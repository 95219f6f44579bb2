// Pixel surfaces: which kind NewBmpBuf makes on each display, the section
// layout (stride, bottom-up rows), PutPixel against the platform's reading of
// the same pixel in every direct format, and Clear on both kinds.
#include "graphics/bmp_buf.h"

#include <gtest/gtest.h>

#include "../param_names.h"
#include "surface_fixture.h"

using namespace pw::gfx;

namespace graphics_test {
namespace {

// Checks pixel surfaces on displays of 32, 16, 8 and 4 bits, then in four direct pixel formats.
// One parameterised fixture starts a display of the given depth, the other runs the base set-up
// and then switches the direct format; both get their surfaces from the base fixture. From 16 bits
// up the tests expect a section whose bytes they can inspect, below that a device bitmap. Expected
// colours come from the platform's own reading of a pixel, which checks packing and row order
// independently of the surface code.
class BmpBufDepthTest : public SurfaceFixture, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override { StartDepth(GetParam()); }
    bool DirectDisplay() const { return GetParam() >= 16; }
};

TEST_P(BmpBufDepthTest, NewBmpBufMakesTheKindOfTheSurfaceMode) {
    std::unique_ptr<BmpBuf> buf = Surface(7, 5);
    ASSERT_TRUE(buf->IsComplete());
    EXPECT_EQ(buf->Width(), 7);
    EXPECT_EQ(buf->Height(), 5);
    // The mask drops the other flag bits, so the kind can be compared for equality below.
    const std::uint8_t flags = buf->Bmp().Flags() & (BmpMem::kSurface | BmpMem::kDirectPixels);
    if (DirectDisplay()) {
        EXPECT_EQ(flags, BmpMem::kSurface | BmpMem::kDirectPixels);
        ASSERT_NE(DirectSurface(buf.get()), nullptr);
    } else {
        EXPECT_EQ(flags, BmpMem::kSurface);
        EXPECT_EQ(DirectSurface(buf.get()), nullptr);
        EXPECT_NE(dynamic_cast<BmpBufDDB*>(buf.get()), nullptr);
    }
}

TEST_P(BmpBufDepthTest, SizesUpToZeroTakeTheReferenceContextsSize) {
    DCScreen screen;
    // Zero and a negative size go in together, one per axis, to show that both count as missing.
    std::unique_ptr<BmpBuf> buf = NewBmpBuf(screen, 0, -3);
    EXPECT_EQ(buf->Width(), kScreenWidth);
    EXPECT_EQ(buf->Height(), kScreenHeight);
    EXPECT_TRUE(buf->IsComplete());
}

TEST_P(BmpBufDepthTest, MonochromeModeOnlyOutsideDirectMode) {
    DCScreen screen;
    std::unique_ptr<BmpBuf> buf = NewBmpBuf(screen, 8, 8, BmpMem::kMonochrome);
    ASSERT_TRUE(buf->IsComplete());
    win::BITMAP info{};
    ASSERT_NE(win::GetObjectA(buf->Bmp().Handle(), sizeof info, &info), 0);
    // A direct display overrules the monochrome request and keeps its own 32 or 16 bits; at 8 and
    // 4 bits the bitmap really has one bit per pixel.
    EXPECT_EQ(info.bmBitsPixel, DirectDisplay() ? GetParam() : 1);
}

TEST_P(BmpBufDepthTest, ClearZeroIsBlackAndClear255White) {
    std::unique_ptr<BmpBuf> buf = Surface(6, 4);
    const struct {
        std::uint8_t value;
        // White comes first so that the black pass has something to overwrite; a Clear(0) that did
        // nothing would leave white behind and fail.
        win::COLORREF colour;
    } cases[] = {{255, win::RGB(255, 255, 255)}, {0, win::RGB(0, 0, 0)}};
    for (const auto& c : cases) {
        buf->Clear(c.value);
        // The display's own white: 248, 252, 248 on a 5-6-5 display.
        const win::COLORREF shown = win::GetNearestColor(buf->Context()->Handle(), c.colour);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x)
                ASSERT_EQ(ColourAt(*buf, x, y), shown) << int(c.value) << " " << x << "," << y;
        }
    }
}

TEST_P(BmpBufDepthTest, ClearOfOtherValues) {
    std::unique_ptr<BmpBuf> buf = Surface(5, 3);
    buf->Clear(0x40);
    // A device bitmap has no bytes to fill, and 0x40 comes out as white there. The sample is the
    // last pixel of the 5 x 3 surface.
    if (!DirectDisplay()) {
        EXPECT_EQ(ColourAt(*buf, 4, 2), win::RGB(255, 255, 255));
        return;
    }
    // Every byte of the section, the row padding included.
    BmpBufDIB& direct = Direct(*buf);
    // At 16 bits a row of 5 pixels takes 10 bytes, padded to 12, so 36 bytes are checked.
    const int bytes = direct.Stride() * direct.Rows();
    for (int i = 0; i < bytes; ++i)
        ASSERT_EQ(direct.Pixels()[i], 0x40) << i;
}

INSTANTIATE_TEST_SUITE_P(Displays, BmpBufDepthTest, ::testing::Values(32, 16, 8, 4),
                         test_names::DepthName);

struct DirectFormatCase {
    const char* name;
    int bits;
    bool bitfields;
    win::DWORD red, green, blue;
    std::uint32_t keep;  // the bits of a colour the format holds
};

// The masks count only with the bitfields flag set; a 16-bit format without it is 5-5-5 by the
// platform's definition.
const DirectFormatCase kDirectFormats[] = {
    {"32", 32, false, 0, 0, 0, 0xFFFFFF},
    {"24", 24, false, 0, 0, 0, 0xFFFFFF},
    {"565", 16, true, 0xF800, 0x07E0, 0x001F, 0xF8FCF8},
    {"555", 16, false, 0, 0, 0, 0xF8F8F8},
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const DirectFormatCase& format, std::ostream* out) {
    *out << format.name;
}

class BmpBufFormatTest : public SurfaceFixture,
                         public ::testing::WithParamInterface<DirectFormatCase> {
  protected:
    void SetUp() override {
        SurfaceFixture::SetUp();
        const DirectFormatCase& c = GetParam();
        UseDirectFormat(c.bits, c.bitfields, c.red, c.green, c.blue);
    }
};

TEST_P(BmpBufFormatTest, SectionLayoutIsBottomUpWithPaddedRows) {
    // An odd width makes padding visible: 3 pixels of 24 bits are 9 bytes and round up to 12, 3 of
    // 16 bits are 6 and round up to 8.
    const int width = 3;
    std::unique_ptr<BmpBuf> buf = Surface(width, 4);
    BmpBufDIB& direct = Direct(*buf);
    ASSERT_NE(direct.Pixels(), nullptr);
    EXPECT_EQ(direct.BytesPerPixel(), GetParam().bits / 8);
    EXPECT_EQ(direct.Stride(), (GetParam().bits * width + 31) / 32 * 4);
    EXPECT_EQ(direct.Rows(), 4);
    // Row 0 is the top line and lies last in memory, three strides in; row 3 starts at the first
    // byte.
    EXPECT_EQ(direct.RowAt(0), direct.Pixels() + 3 * direct.Stride());
    EXPECT_EQ(direct.PixelAt(2, 3), direct.Pixels() + 2 * direct.BytesPerPixel());
}

TEST_P(BmpBufFormatTest, PutPixelShowsThroughThePlatform) {
    std::unique_ptr<BmpBuf> buf = Surface(9, 7);
    BmpBufDIB& direct = Direct(*buf);
    buf->Clear(BmpBuf::kBlack);
    const struct {
        int x, y;
        win::COLORREF colour;
    } pixels[] = {{0, 0, win::RGB(255, 0, 0)},
                  {8, 0, win::RGB(0, 255, 0)},
                  {0, 6, win::RGB(0, 0, 255)},
                  {8, 6, win::RGB(128, 64, 32)},
                  {4, 3, win::RGB(16, 32, 128)}};
    for (const auto& p : pixels) {
        PutPixel(direct, p.x, p.y, win::GetRValue(p.colour), win::GetGValue(p.colour),
                 win::GetBValue(p.colour));
    }
    // Reading starts after the last write, so a write that spilled over another test pixel would
    // show here.
    for (const auto& p : pixels) {
        const win::COLORREF expected = p.colour & GetParam().keep;
        EXPECT_EQ(ColourAt(*buf, p.x, p.y), expected) << p.x << "," << p.y;
        EXPECT_EQ(UnpackPixel(direct.PixelAt(p.x, p.y)), expected) << p.x << "," << p.y;
    }
    // And the other way: what the platform sets, UnpackPixel reads.
    SetColour(*buf, 5, 5, win::RGB(200, 100, 50));
    // In 5-5-5, for example, (200, 100, 50) is held as (200, 96, 48).
    EXPECT_EQ(UnpackPixel(direct.PixelAt(5, 5)), win::RGB(200, 100, 50) & GetParam().keep);
}

TEST_P(BmpBufFormatTest, PutPixelOutsideTheSurfaceChangesNothing) {
    std::unique_ptr<BmpBuf> buf = Surface(4, 4);
    BmpBufDIB& direct = Direct(*buf);
    buf->Clear(BmpBuf::kBlack);
    // One step beyond each edge, then far out. Without a range check (-1, 0) would hit the last
    // pixel of row 1, which lies directly before row 0 in memory.
    const int outside[][2] = {{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {100000, 2}};
    for (const auto& p : outside)
        PutPixel(direct, p[0], p[1], 255, 255, 255);
    for (int i = 0; i < direct.Stride() * direct.Rows(); ++i)
        ASSERT_EQ(direct.Pixels()[i], 0) << i;
}

std::string FormatName(const ::testing::TestParamInfo<DirectFormatCase>& format) {
    return std::string("f") + format.param.name;
}

INSTANTIATE_TEST_SUITE_P(Formats, BmpBufFormatTest, ::testing::ValuesIn(kDirectFormats),
                         FormatName);

using BmpBufFailureTest = SurfaceFixture;

// A section the platform refuses leaves a surface without bitmap, not a null one.
TEST_F(BmpBufFailureTest, RefusedSectionLeavesAnIncompleteSurface) {
    std::unique_ptr<BmpBuf> buf = Surface(100000, 100000);
    ASSERT_NE(buf, nullptr);
    EXPECT_FALSE(buf->IsComplete());
    EXPECT_EQ(buf->Width(), 0);
    // Nothing is asserted after this call: the test passes if clearing a surface without a bitmap
    // simply returns.
    buf->Clear(BmpBuf::kWhite);
}

}  // namespace
}  // namespace graphics_test
