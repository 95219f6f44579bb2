// Raster operations between pixel surfaces: Prepare's clipping, the direct
// loops in every pixel format (byte operations, Tint, Alpha, CutOut), the
// temporary destination of a destination context, ShadowMask values, and the
// platform fallbacks on the palette and 16-colour displays.
#include "graphics/bmp_blit.h"

#include <gtest/gtest.h>

#include <vector>

#include "../param_names.h"
#include "surface_fixture.h"

using namespace pw::gfx;

namespace graphics_test {
namespace {

// The fields Prepare changes.
struct Place {
    // The order of these fields matters: the tables below fill Place by position, so a row reads
    // dest x and y, width, height, then the x, y pairs of source, second and mask.
    int destX, destY, width, height, srcX, srcY, secondX, secondY, maskX, maskY;
    // The defaulted comparison takes in all ten fields, so a single EXPECT_EQ also catches a
    // coordinate that moved when it should have stayed.
    bool operator==(const Place&) const = default;
};

// GoogleTest finds this operator through the argument's namespace and prints both places in words
// when a comparison fails, instead of dumping their bytes.
std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << "dest " << p.destX << "," << p.destY << " size " << p.width << "x" << p.height
               << " src " << p.srcX << "," << p.srcY << " second " << p.secondX << "," << p.secondY
               << " mask " << p.maskX << "," << p.maskY;
}

// Copies coordinates and size only. The surfaces or the context must be set on the record
// separately, before or after, but ahead of Prepare.
void Load(BmpBlit& blit, const Place& p) {
    blit.destX = p.destX;
    blit.destY = p.destY;
    blit.width = p.width;
    blit.height = p.height;
    blit.srcX = p.srcX;
    blit.srcY = p.srcY;
    blit.secondX = p.secondX;
    blit.secondY = p.secondY;
    blit.maskX = p.maskX;
    blit.maskY = p.maskY;
}

// The reverse of Load. The values are listed in Place's declaration order, so a field added or
// moved there has to be moved here too.
Place Read(const BmpBlit& b) {
    return Place{b.destX, b.destY,   b.width,   b.height, b.srcX,
                 b.srcY,  b.secondX, b.secondY, b.maskX,  b.maskY};
}

// The raw pixel values of a direct surface.
class Pixels {
  public:
    // DirectSurface answers null for a surface without pixel memory, and its result is
    // dereferenced unchecked, so this class may only wrap surfaces made in direct mode. It keeps a
    // reference, so the surface must outlive it.
    explicit Pixels(BmpBuf& buf) : buf_(*DirectSurface(&buf)) {}
    std::uint32_t Get(int x, int y) const {
        return LoadPixel(buf_.PixelAt(x, y), buf_.BytesPerPixel());
    }
    // Const because the wrapper itself does not change, though the surface does. The value is raw,
    // in the layout of the current format, which lets tests write mask bits that no colour would
    // pack to.
    void Set(int x, int y, std::uint32_t v) const {
        StorePixel(buf_.PixelAt(x, y), v, buf_.BytesPerPixel());
    }
    // Goes through PackColour, so in the 16-bit formats low bits of a channel are lost and Colour
    // may read back a slightly different value than was set.
    void SetColour(int x, int y, win::COLORREF c) const { Set(x, y, PackColour(c)); }
    win::COLORREF Colour(int x, int y) const { return UnpackPixel(buf_.PixelAt(x, y)); }
    void FillColour(win::COLORREF c) const {
        for (int y = 0; y < buf_.Rows(); ++y) {
            for (int x = 0; x < buf_.Width(); ++x)
                SetColour(x, y, c);
        }
    }
    // Copies whole strides rather than just the visible pixels, so comparing two copies also shows
    // a write into the padding at the end of a row.
    std::vector<std::uint8_t> Bytes() const {
        return std::vector<std::uint8_t>(buf_.Pixels(),
                                         buf_.Pixels() + buf_.Stride() * buf_.Rows());
    }

  private:
    BmpBufDIB& buf_;
};

// Bytes that differ from pixel to pixel and surface to surface.
void Scribble(BmpBuf& buf, std::uint32_t seed) {
    // Fills by stride, padding included. The same seed on surfaces of the same size and format
    // gives identical contents, which the comparison of wide rows with single columns relies on.
    BmpBufDIB& d = *DirectSurface(&buf);
    std::uint32_t state = seed;
    for (int i = 0; i < d.Stride() * d.Rows(); ++i) {
        // The multiplication wraps modulo 2^32 by the rules of unsigned arithmetic. The top byte
        // is taken because the low bits of such a generator repeat after very short periods.
        state = state * 1664525u + 1013904223u;
        d.Pixels()[i] = static_cast<std::uint8_t>(state >> 24);
    }
}

class BlitTest : public SurfaceFixture {};

// ---- Prepare ----

struct ClipCase {
    const char* name;
    Place in;
    // Compared even when Prepare answers false, so the table also pins down what a rejected record
    // looks like. In "left of the dest", a width of 8 starting at -9 ends as -1 with dest x at 0.
    Place out;
    // Prepare's expected answer: whether a rectangle with positive width and height is left after
    // clipping.
    bool any;
};

// dest 20 x 10, src 10 x 8, second 20 x 10, mask 20 x 10.
const ClipCase kClipCases[] = {
    {"inside", {2, 3, 5, 4, 1, 1, 2, 3, 0, 0}, {2, 3, 5, 4, 1, 1, 2, 3, 0, 0}, true},
    {"dest x -5", {-5, 0, 8, 2, 1, 0, 6, 0, 7, 0}, {0, 0, 3, 2, 6, 0, 11, 0, 12, 0}, true},
    {"dest y -2", {0, -2, 3, 5, 0, 1, 0, 4, 0, 3}, {0, 0, 3, 3, 0, 3, 0, 6, 0, 5}, true},
    {"src x -5", {4, 0, 9, 2, -5, 0, 4, 0, 0, 0}, {9, 0, 4, 2, 0, 0, 9, 0, 5, 0}, true},
    {"src y -3", {0, 2, 3, 6, 0, -3, 0, 2, 0, 0}, {0, 5, 3, 3, 0, 0, 0, 5, 0, 3}, true},
    {"past the source", {0, 0, 9, 9, 6, 5, 0, 0, 0, 0}, {0, 0, 4, 3, 6, 5, 0, 0, 0, 0}, true},
    {"past the dest", {17, 8, 5, 5, 0, 0, 17, 8, 0, 0}, {17, 8, 3, 2, 0, 0, 17, 8, 0, 0}, true},
    {"left of the dest", {-9, 0, 8, 2, 0, 0, 0, 0, 0, 0}, {0, 0, -1, 2, 9, 0, 9, 0, 9, 0}, false},
    {"empty", {1, 1, 0, 3, 0, 0, 1, 1, 0, 0}, {1, 1, 0, 3, 0, 0, 1, 1, 0, 0}, false},
    {"mask ends first", {0, 0, 5, 5, 0, 0, 0, 0, 17, 8}, {0, 0, 3, 2, 0, 0, 0, 0, 17, 8}, true},
    {"second before its start",
     {3, 0, 5, 1, 0, 0, -2, 0, 0, 0},
     {5, 0, 3, 1, 2, 0, 0, 0, 2, 0},
     true},
};

// Whatever is cut from the left or top of one surface moves the start on all the others by the
// same amount. For "src x -5", five columns go: dest x 4 becomes 9, width 9 becomes 4, second x 4
// becomes 9 and mask x 0 becomes 5. Cuts at the right or bottom change the size alone: source x 6
// of 10 leaves a width of 4.
TEST_F(BlitTest, PrepareClipsToEverySurface) {
    auto dest = Surface(20, 10);
    auto src = Surface(10, 8);
    auto second = Surface(20, 10);
    auto mask = Surface(20, 10);
    for (const ClipCase& c : kClipCases) {
        SCOPED_TRACE(c.name);
        // A new record for each case, because Prepare changes the coordinates in place.
        BmpBlit blit;
        blit.dest = dest.get();
        blit.src = src.get();
        blit.second = second.get();
        blit.mask = mask.get();
        Load(blit, c.in);
        EXPECT_EQ(blit.Prepare(), c.any);
        EXPECT_EQ(Read(blit), c.out);
    }
}

TEST_F(BlitTest, PrepareAddsTheLogicalOriginsOfDestSourceAndSecond) {
    auto dest = Surface(20, 10);
    auto src = Surface(20, 10);
    auto second = Surface(20, 10);
    auto mask = Surface(20, 10);
    dest->Bmp().SetOrigin(3, 1);
    src->Bmp().SetOrigin(-2, 2);
    second->Bmp().SetOrigin(1, 1);
    mask->Bmp().SetOrigin(5, 5);  // the mask's coordinates are taken as they are
    BmpBlit blit;
    blit.dest = dest.get();
    blit.src = src.get();
    blit.second = second.get();
    blit.mask = mask.get();
    // Dest (1,1) plus origin (3,1) gives (4,2), source (4,1) plus (-2,2) gives (2,3), and second
    // (0,0) plus (1,1) gives (1,1). The 4 x 4 block still fits in every surface, so no clipping
    // blurs the result.
    Load(blit, Place{1, 1, 4, 4, 4, 1, 0, 0, 2, 2});
    EXPECT_TRUE(blit.Prepare());
    EXPECT_EQ(Read(blit), (Place{4, 2, 4, 4, 2, 3, 1, 1, 2, 2}));
}

TEST_F(BlitTest, PrepareForAContextMakesATemporaryDestinationAtTheOrigin) {
    auto target = Surface(30, 30);
    auto src = Surface(10, 10);
    BmpBlit blit;
    // With destDC set and dest left null, Prepare has to supply the surface to draw on.
    blit.destDC = target->Context();
    blit.src = src.get();
    Load(blit, Place{12, 7, 6, 5, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(blit.Prepare());
    ASSERT_NE(blit.dest, nullptr);
    // The temporary surface is just as large as the block, so drawing starts at (0,0) in it, and
    // the place on the context moves to savedX and savedY.
    EXPECT_EQ(blit.dest->Width(), 6);
    EXPECT_EQ(blit.dest->Height(), 5);
    EXPECT_EQ(blit.savedX, 12);
    EXPECT_EQ(blit.savedY, 7);
    EXPECT_EQ(blit.destX, 0);
    EXPECT_EQ(blit.destY, 0);
    // Finish ends what Prepare began: the temporary surface is gone from the record afterwards and
    // dest is null again, as it was at the start.
    blit.Finish();
    EXPECT_EQ(blit.dest, nullptr);
}

// ---- Direct loops in every format ----

struct FormatCase {
    const char* name;
    int bits;
    // The three channel masks below carry values only where this is true, as in the "565" row. The
    // other rows leave them at 0.
    bool bitfields;
    win::DWORD red, green, blue;
    int tolerance;  // per channel, for results that lose low bits
};

// The 32 and 24-bit rows have tolerance 0 and so demand exact channel values. The two 16-bit rows
// cover a green channel of six bits and one of five.
const FormatCase kFormats[] = {
    {"32", 32, false, 0, 0, 0, 0},
    {"24", 24, false, 0, 0, 0, 0},
    {"565", 16, true, 0xF800, 0x07E0, 0x001F, 12},
    {"555", 16, false, 0, 0, 0, 12},
};

// GoogleTest calls this to print the parameter, so a failure names the format instead of showing
// the bytes of the struct.
void PrintTo(const FormatCase& format, std::ostream* out) {
    *out << format.name;
}

// Compares red, green and blue one by one at shifts 0, 8 and 16. The top byte of a COLORREF is
// left out.
bool Near(win::COLORREF a, win::COLORREF b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int ca = (a >> shift) & 0xFF;
        const int cb = (b >> shift) & 0xFF;
        // Both differences are tested because either value may be the larger. The channels are
        // held in int, so the negative one does not wrap round to a huge number.
        if (ca - cb > tolerance || cb - ca > tolerance) return false;
    }
    return true;
}

class BlitFormatTest : public SurfaceFixture, public ::testing::WithParamInterface<FormatCase> {
  protected:
    // GoogleTest runs this before the test body, so the surfaces a test creates are made after its
    // format has been chosen.
    void SetUp() override {
        SurfaceFixture::SetUp();
        const FormatCase& c = GetParam();
        UseDirectFormat(c.bits, c.bitfields, c.red, c.green, c.blue);
    }
    int Bpp() const { return GetParam().bits / 8; }

    // The 6 x 4 block at (3, 2) of 11 x 7 surfaces; the source and mask at (1, 1).
    BmpBlit Record(BmpBuf* dest, BmpBuf* src, BmpBuf* mask, BmpBuf* second = nullptr) {
        BmpBlit blit;
        blit.dest = dest;
        blit.src = src;
        blit.mask = mask;
        blit.second = second;
        // Destination pixel (3 + j, 2 + i) therefore pairs with source and mask pixel (1 + j, 1 +
        // i). The second surface has the destination's own coordinates. Different offsets per
        // surface expose code that mixes up two of them.
        Load(blit, Place{3, 2, 6, 4, 1, 1, 3, 2, 1, 1});
        return blit;
    }
};

// Checks every byte of dest: inside the block as expected (bytes of the
// pixels at the same offsets), everything else as it was.
template <typename Fn>
void ExpectBlockBytes(BmpBuf& dest, const std::vector<std::uint8_t>& before, Fn expected) {
    BmpBufDIB& d = *DirectSurface(&dest);
    const int bpp = d.BytesPerPixel();
    for (int y = 0; y < d.Rows(); ++y) {
        const std::uint8_t* row = d.RowAt(y);
        // The offset comes from the pointers and not from y times the stride, so it finds the
        // right bytes in the copy whichever way the rows are ordered in memory.
        const std::size_t offset = row - d.Pixels();
        for (int i = 0; i < d.Stride(); ++i) {
            // Bytes of padding give an x of 11 or more and are thus checked as outside the block.
            // In 24 bits the 11 pixels take bytes 0 to 32, and byte 33 gives x 11.
            const int x = i / bpp;
            // The block of Record: columns 3 to 8 and rows 2 to 5.
            const bool inside = x >= 3 && x < 9 && y >= 2 && y < 6;
            const std::uint8_t want = inside ? expected(x - 3, y - 2, i % bpp) : before[offset + i];
            ASSERT_EQ(row[i], want) << "x " << x << " y " << y << " byte " << i % bpp;
        }
    }
}

TEST_P(BlitFormatTest, ByteOperationsCombineEveryByteOfTheBlockAndNothingElse) {
    auto dest = Surface(11, 7);
    auto src = Surface(11, 7);
    auto mask = Surface(11, 7);
    auto second = Surface(11, 7);
    Scribble(*src, 2);
    Scribble(*mask, 3);
    // Reads one byte of a pixel, k counting from its lowest address. The operations under test
    // work on bytes without regard to channels, so the expected values do too.
    const auto byteAt = [](BmpBuf& b, int x, int y, int k) {
        BmpBufDIB& d = *DirectSurface(&b);
        return d.PixelAt(x, y)[k];
    };
    struct Op {
        const char* name;
        void (BmpBlit::*run)();
    };
    const Op ops[] = {
        {"And", &BmpBlit::And}, {"Masked", &BmpBlit::Masked}, {"Masked2", &BmpBlit::Masked2}};
    for (const Op& op : ops) {
        SCOPED_TRACE(op.name);
        // Both surfaces that an operation may write are filled afresh, so that every operation
        // starts from the same bytes and does not see the results of the one before.
        Scribble(*dest, 1);
        Scribble(*second, 4);
        // The expected values need the old bytes, which the operation overwrites, so copies are
        // taken before it runs.
        const auto destBefore = Pixels(*dest).Bytes();
        const auto secondBefore = Pixels(*second).Bytes();
        BmpBlit blit = Record(dest.get(), src.get(), mask.get(), second.get());
        (blit.*op.run)();
        const bool andOnly = op.run == &BmpBlit::And;
        ExpectBlockBytes(*dest, destBefore, [&](int j, int i, int k) {
            // The pointers only serve to work out an offset; the value is read from the copy,
            // since the live surface already holds the result.
            const std::uint8_t d = destBefore[DirectSurface(dest.get())->PixelAt(3 + j, 2 + i) -
                                              DirectSurface(dest.get())->Pixels() + k];
            const std::uint8_t s = byteAt(*src, 1 + j, 1 + i, k);
            const std::uint8_t m = byteAt(*mask, 1 + j, 1 + i, k);
            // The mask keeps destination bits where it is 1, and the source is then combined by
            // exclusive or. With d 0xF0, m 0x3C and s 0x03 that is 0x30 ^ 0x03 = 0x33.
            return static_cast<std::uint8_t>(andOnly ? (d & s) : ((d & m) ^ s));
        });
        // And and Masked must leave the second surface alone even though the record names one.
        if (op.run != &BmpBlit::Masked2) {
            EXPECT_EQ(Pixels(*second).Bytes(), secondBefore);
            continue;
        }
        // Masked2 also clears the second surface's bits where the mask is 0, without adding the
        // source. The positions used are those of the destination block.
        ExpectBlockBytes(*second, secondBefore, [&](int j, int i, int k) {
            const std::uint8_t t = secondBefore[DirectSurface(second.get())->PixelAt(3 + j, 2 + i) -
                                                DirectSurface(second.get())->Pixels() + k];
            return static_cast<std::uint8_t>(t & byteAt(*mask, 1 + j, 1 + i, k));
        });
    }
}

TEST_P(BlitFormatTest, TintTakesTheMeanOfColourAndSource) {
    auto dest = Surface(11, 7);
    auto src = Surface(11, 7);
    Pixels(*dest).FillColour(win::RGB(1, 2, 3));
    Pixels(*src).FillColour(win::RGB(100, 50, 250));
    // The one white pixel lies at source (2,2), which lands on destination (4,3). It shows that
    // Tint reads the source pixel by pixel.
    Pixels(*src).SetColour(2, 2, win::RGB(255, 255, 255));
    const auto before = Pixels(*dest).Bytes();
    BmpBlit blit = Record(dest.get(), src.get(), nullptr);
    // The expected mean per channel is (200 + 100) / 2 = 150, (100 + 50) / 2 = 75 and (50 + 250) /
    // 2 = 150.
    blit.Tint(win::RGB(200, 100, 50));
    const int tol = GetParam().tolerance;
    EXPECT_PRED3(Near, Pixels(*dest).Colour(3, 2), win::RGB(150, 75, 150), tol);
    EXPECT_PRED3(Near, Pixels(*dest).Colour(8, 5), win::RGB(150, 75, 150), tol);
    EXPECT_PRED3(Near, Pixels(*dest).Colour(4, 3), win::RGB(227, 177, 152), tol);
    EXPECT_EQ(Pixels(*dest).Colour(2, 2), Pixels(*dest).Colour(9, 6));  // outside untouched
    // The odd sums fix the rounding: (200 + 255) / 2 is 227.5 and has to come out as 227, and
    // likewise 177 and 152. Only the formats that keep all eight bits can show this.
    if (tol == 0) {
        EXPECT_EQ(Pixels(*dest).Colour(4, 3), win::RGB(227, 177, 152));
    }
}

TEST_P(BlitFormatTest, AlphaTakesSourceSecondOrTheirBlendByTheMask) {
    auto dest = Surface(11, 7);
    auto src = Surface(11, 7);
    auto second = Surface(11, 7);
    auto mask = Surface(11, 7);
    Pixels(*dest).FillColour(win::RGB(9, 9, 9));
    Pixels(*src).FillColour(win::RGB(200, 100, 40));
    Pixels(*second).FillColour(win::RGB(0, 50, 240));
    mask->Clear(BmpBuf::kBlack);
    Pixels m(*mask);
    const std::uint32_t full = gPixelFormat.blueMask;
    // A mask whose blue part is half of full: k = 128.
    const std::uint32_t half = (gPixelFormat.blueMask & 0xFF) >> 1 & (gPixelFormat.blueMask & 0xFF);
    // A blue mask of 0x1F gives 0x0F and then 0x10; one of 0xFF gives 0x7F and then 0x80.
    const std::uint32_t halfUp = (half + 1) & 0xFF;  // the top blue bit alone
    // Mask pixels (2,1), (3,1) and (4,1) govern destination pixels (4,2), (5,2) and (6,2). Mask
    // pixel (1,1) stays 0 from the clearing above and governs (3,2).
    m.Set(2, 1, full);
    m.Set(3, 1, halfUp);
    m.Set(4, 1, 0xFF);  // the first byte holds every blue bit: full
    BmpBlit blit = Record(dest.get(), src.get(), mask.get(), second.get());
    blit.Alpha();
    const Pixels d(*dest);
    // The unblended results are compared with what the source and second surfaces hold, not with
    // the colours they were filled from, so the loss in 16-bit formats affects both sides alike
    // and equality can be asked for.
    EXPECT_EQ(d.Colour(3, 2), Pixels(*src).Colour(1, 1));     // mask 0
    EXPECT_EQ(d.Colour(4, 2), Pixels(*second).Colour(4, 2));  // full
    EXPECT_EQ(d.Colour(6, 2), Pixels(*second).Colour(6, 2));  // first byte full
    // Half of each: (200 + 0) / 2 = 100, (100 + 50) / 2 = 75 and (40 + 240) / 2 = 140. The extra 1
    // leaves room for rounding in the blend itself.
    EXPECT_PRED3(Near, d.Colour(5, 2), win::RGB(100, 75, 140), GetParam().tolerance + 1);
    if (GetParam().bits >= 24) {
        EXPECT_EQ(d.Colour(5, 2), win::RGB(100, 75, 140));
    }
    EXPECT_EQ(d.Colour(2, 2), win::RGB(9, 9, 9) & d.Colour(2, 2));  // outside untouched
    // Pixel (9,2) is the first one to the right of the block, so an overrun of a row would show
    // here.
    EXPECT_EQ(d.Get(9, 2), d.Get(0, 0));
}

TEST_P(BlitFormatTest, AlphaWithoutSecondBlendsIntoTheDestination) {
    auto dest = Surface(11, 7);
    auto src = Surface(11, 7);
    auto mask = Surface(11, 7);
    Pixels(*dest).FillColour(win::RGB(0, 50, 240));
    Pixels(*src).FillColour(win::RGB(200, 100, 40));
    // A full mask keeps the destination, which takes the place of the missing second surface. The
    // single 0 set next lets the source through at destination (3,2).
    mask->Clear(BmpBuf::kWhite);
    Pixels(*mask).Set(1, 1, 0);
    BmpBlit blit = Record(dest.get(), src.get(), mask.get());
    blit.Alpha();
    const Pixels d(*dest);
    EXPECT_EQ(d.Colour(3, 2), Pixels(*src).Colour(0, 0));
    // Pixel (0,0) lies outside the block and still has the fill colour, so it serves as the
    // reference for unchanged pixels.
    EXPECT_EQ(d.Colour(4, 2), Pixels(*dest).Colour(0, 0));
    EXPECT_EQ(d.Colour(8, 5), Pixels(*dest).Colour(0, 0));
}

TEST_P(BlitFormatTest, CutOutBlackensWhereTheMaskIsFull) {
    auto dest = Surface(11, 7);
    auto src = Surface(11, 7);
    auto mask = Surface(11, 7);
    Pixels(*src).FillColour(win::RGB(200, 100, 40));
    Pixels(*dest).FillColour(win::RGB(1, 1, 1));
    mask->Clear(BmpBuf::kBlack);
    Pixels m(*mask);
    // These four mask pixels govern destination (3,2) to (6,2) in turn. The first two have every
    // blue bit of the low byte set and give black; the other two do not, and the source comes
    // through.
    m.Set(1, 1, 0xFFFFFF);
    m.Set(2, 1, gPixelFormat.blueMask & 0xFF);
    m.Set(3, 1, gPixelFormat.redMask);  // nothing in the low byte
    // Every blue bit but the top one: a level close to half, which CutOut treats like 0. It either
    // copies or blackens and does not blend.
    m.Set(4, 1, (gPixelFormat.blueMask & 0xFF) >> 1);
    BmpBlit blit = Record(dest.get(), src.get(), mask.get());
    blit.CutOut();
    const Pixels d(*dest);
    const std::uint32_t source = Pixels(*src).Get(0, 0);
    EXPECT_EQ(d.Get(3, 2), 0u);
    EXPECT_EQ(d.Get(4, 2), 0u);
    EXPECT_EQ(d.Get(5, 2), source);
    EXPECT_EQ(d.Get(6, 2), source);
    EXPECT_EQ(d.Get(8, 5), source);
    EXPECT_EQ(d.Get(2, 2), Pixels(*dest).Get(0, 0));
}

// Wide rows run through the vector kernels and their scalar tails; one
// column at a time runs through the scalar loop alone. Both must agree on
// every pixel, for masks of every level.
TEST_P(BlitFormatTest, WideRowsGiveTheSameAsOneColumnAtATime) {
    // An odd width means that any kernel taking an even number of pixels at a time leaves some for
    // the scalar tail.
    constexpr int kW = 45;
    constexpr int kH = 5;
    auto src = Surface(kW, kH);
    auto second = Surface(kW, kH);
    auto mask = Surface(kW, kH);
    Scribble(*src, 7);
    Scribble(*second, 8);
    Scribble(*mask, 9);
    // Rows of nothing but 0, nothing but full, the two mixed, and levels
    // with 0 and full pixels in between.
    Pixels m(*mask);
    for (int x = 0; x < kW; ++x) {
        m.Set(x, 0, 0);
        m.Set(x, 1, 0xFFFFFF);
        m.Set(x, 2, x % 2 == 0 ? 0 : gPixelFormat.blueMask);
        // Pixels 0, 3, 6 and so on of row 3 become 0, and pixels 1, 4, 7 and so on of row 4 become
        // full. Their neighbours keep the scribbled levels, so one vector holds both extremes and
        // blends.
        if (x % 3 == 0) m.Set(x, 3, 0);
        if (x % 3 == 1) m.Set(x, 4, gPixelFormat.blueMask);
    }
    struct Op {
        const char* name;
        // Takes the record by reference, so an entry can adjust it first, as "Alpha in place" does
        // by dropping the second surface.
        void (*run)(BmpBlit&);
    };
    const Op ops[] = {
        {"Tint", [](BmpBlit& b) { b.Tint(win::RGB(224, 200, 160)); }},
        {"Alpha", [](BmpBlit& b) { b.Alpha(); }},
        {"Alpha in place",
         [](BmpBlit& b) {
             b.second = nullptr;
             b.Alpha();
         }},
        {"CutOut", [](BmpBlit& b) { b.CutOut(); }},
    };
    for (const Op& op : ops) {
        SCOPED_TRACE(op.name);
        auto whole = Surface(kW, kH);
        auto columns = Surface(kW, kH);
        // The same seed for both, since Tint and the in-place blend could otherwise differ merely
        // through what lay in the destination.
        Scribble(*whole, 10);
        Scribble(*columns, 10);
        BmpBlit blit;
        blit.src = src.get();
        blit.second = second.get();
        blit.mask = mask.get();
        blit.dest = whole.get();
        blit.width = kW;
        blit.height = kH;
        op.run(blit);
        for (int x = 0; x < kW; ++x) {
            BmpBlit column;
            column.src = src.get();
            column.second = second.get();
            column.mask = mask.get();
            column.dest = columns.get();
            // All four x coordinates move together, so that each column combines the same pixels
            // as the wide run does at x.
            column.destX = column.srcX = column.secondX = column.maskX = x;
            column.width = 1;
            column.height = kH;
            op.run(column);
        }
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x)
                ASSERT_EQ(Pixels(*whole).Get(x, y), Pixels(*columns).Get(x, y)) << x << "," << y;
        }
    }
}

// GoogleTest takes letters, digits and underscores in these suffixes and needs them to be unique.
// The result is for example "f565".
std::string FormatName(const ::testing::TestParamInfo<FormatCase>& format) {
    return std::string("f") + format.param.name;
}

// The TEST_P bodies above run through this line, once for each row of kFormats.
INSTANTIATE_TEST_SUITE_P(Formats, BlitFormatTest, ::testing::ValuesIn(kFormats), FormatName);

// ---- A destination context ----

TEST_F(BlitTest, AlphaIntoAContextGoesThroughATemporarySurface) {
    auto target = Surface(20, 20);
    auto src = Surface(8, 8);
    auto second = Surface(8, 8);
    auto mask = Surface(8, 8);
    Pixels(*target).FillColour(win::RGB(1, 2, 3));
    Pixels(*src).FillColour(win::RGB(200, 0, 0));
    Pixels(*second).FillColour(win::RGB(0, 0, 200));
    mask->Clear(BmpBuf::kBlack);
    // One full mask pixel, so the second surface shows at target (5 + 1, 6 + 0) and the source
    // everywhere else in the block.
    Pixels(*mask).Set(1, 0, 0xFF);
    BmpBlit blit;
    blit.destDC = target->Context();
    blit.destX = 5;
    blit.destY = 6;
    blit.width = 4;
    blit.height = 3;
    blit.src = src.get();
    blit.second = second.get();
    blit.mask = mask.get();
    blit.Alpha();
    // The block covers columns 5 to 8 and rows 6 to 8 of the target. The last three checks are the
    // neighbours to its right, below and left, which must keep the fill colour.
    const Pixels t(*target);
    EXPECT_EQ(t.Colour(5, 6), win::RGB(200, 0, 0));
    EXPECT_EQ(t.Colour(6, 6), win::RGB(0, 0, 200));
    EXPECT_EQ(t.Colour(8, 8), win::RGB(200, 0, 0));
    EXPECT_EQ(t.Colour(9, 8), win::RGB(1, 2, 3));
    EXPECT_EQ(t.Colour(5, 9), win::RGB(1, 2, 3));
    EXPECT_EQ(t.Colour(4, 6), win::RGB(1, 2, 3));
}

// A source rectangle that starts left of the source moves the result right
// on the context, as it does on a surface.
TEST_F(BlitTest, ClippedSourceLandsAtItsPlaceOnTheContext) {
    auto target = Surface(20, 20);
    auto src = Surface(8, 8);
    Pixels(*target).FillColour(win::RGB(1, 2, 3));
    Pixels(*src).FillColour(win::RGB(200, 0, 0));
    auto mask = Surface(8, 8);
    // A black mask makes CutOut copy the source everywhere, so the red area shows exactly where
    // the clipped block went.
    mask->Clear(BmpBuf::kBlack);
    BmpBlit blit;
    blit.destDC = target->Context();
    blit.destX = 5;
    blit.destY = 5;
    blit.width = 4;
    blit.height = 2;
    blit.src = src.get();
    // Two columns lie before the source. Clipping moves the start from 5 to 7 and cuts the width
    // from 4 to 2, so columns 7 and 8 turn red and 6 and 9 do not.
    blit.srcX = -2;
    blit.mask = mask.get();
    blit.maskX = 0;
    blit.CutOut();
    const Pixels t(*target);
    EXPECT_EQ(t.Colour(6, 5), win::RGB(1, 2, 3));
    EXPECT_EQ(t.Colour(7, 5), win::RGB(200, 0, 0));
    EXPECT_EQ(t.Colour(8, 6), win::RGB(200, 0, 0));
    EXPECT_EQ(t.Colour(9, 6), win::RGB(1, 2, 3));
}

// ---- Surfaces that cannot take part ----

TEST_F(BlitTest, OperationsOnAMissingBitmapChangeNothing) {
    auto missing = Surface(100000, 100000);
    // The rest of the test means nothing if such a huge bitmap could be created after all, so it
    // stops here in that case.
    ASSERT_FALSE(missing->IsComplete());
    auto other = Surface(6, 6);
    Pixels(*other).FillColour(win::RGB(10, 20, 30));
    const auto before = Pixels(*other).Bytes();
    // The first round has the missing surface as source, the second as destination. The mask is
    // missing in both.
    for (int asDest = 0; asDest < 2; ++asDest) {
        BmpBlit blit;
        blit.dest = asDest ? missing.get() : other.get();
        blit.src = asDest ? other.get() : missing.get();
        blit.mask = missing.get();
        blit.width = 6;
        blit.height = 6;
        blit.And();
        blit.Masked();
        blit.Tint(win::RGB(255, 255, 255));
        blit.Alpha();
        blit.CutOut();
        blit.Copy();
        blit.ShadowMask(ShadowParams{3, 100, 40, false});
    }
    EXPECT_EQ(Pixels(*other).Bytes(), before);
}

// A device-dependent surface in direct mode is combined by the platform,
// never read as pixel memory.
TEST_F(BlitTest, DeviceDependentPartnerFallsBackToThePlatform) {
    DCScreen screen;
    auto dest = Surface(4, 4);
    BmpBufDDB src(screen, 4, 4, BmpMem::kCompatible);
    // White has all bits set, so the AND leaves exactly the source colour and green in the result
    // proves that the source was read.
    Pixels(*dest).FillColour(win::RGB(255, 255, 255));
    Fill(src, win::RGB(0, 255, 0));
    BmpBlit blit;
    blit.dest = dest.get();
    blit.src = &src;
    blit.width = 4;
    blit.height = 4;
    blit.And();
    EXPECT_EQ(Pixels(*dest).Colour(3, 3), win::RGB(0, 255, 0));
}

// ---- ShadowMask ----

class ShadowTest : public SurfaceFixture {
  protected:
    // Both surfaces start white, which means no shape and no shadow. Tests add the shape in black,
    // and any pixel that is not white afterwards was written by ShadowMask.
    void SetUp() override {
        SurfaceFixture::SetUp();
        shape_ = Surface(16, 12);
        shadow_ = Surface(16, 12);
        shape_->Clear(BmpBuf::kWhite);
        shadow_->Clear(BmpBuf::kWhite);
    }
    void ShapeRect(int x, int y, int w, int h) {
        for (int i = y; i < y + h; ++i) {
            for (int j = x; j < x + w; ++j)
                Pixels(*shape_).Set(j, i, 0);
        }
    }
    void Run(const ShadowParams& params) {
        BmpBlit blit;
        blit.dest = shadow_.get();
        blit.src = shape_.get();
        blit.width = 16;
        blit.height = 12;
        blit.ShadowMask(params);
    }
    // The grey level of a shadow pixel (its blue channel).
    int Level(int x, int y) { return win::GetBValue(Pixels(*shadow_).Colour(x, y)); }
    // Every pixel not listed is white.
    void ExpectOthersWhite(std::vector<std::pair<int, int>> listed) {
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x) {
                bool skip = false;
                for (const auto& p : listed)
                    skip = skip || (p.first == x && p.second == y);
                if (!skip) {
                    EXPECT_EQ(Level(x, y), 255) << x << "," << y;
                }
            }
        }
    }

    std::unique_ptr<BmpBuf> shape_;
    std::unique_ptr<BmpBuf> shadow_;
};

// A lone pixel is its own bottom-right corner: its walk starts one step
// lower (k0 - dk) and stops after the first step, as nothing of the shape
// lies up-left of it.
TEST_F(ShadowTest, SinglePixelCastsOneCornerValue) {
    ShapeRect(4, 4, 1, 1);
    // The shadow is offset by 3 both ways, from (4,4) to (7,7), and the value is 100 - 40 = 60.
    // The shape itself is drawn in black at its own place.
    Run(ShadowParams{3, 100, 40, false});
    EXPECT_EQ(Pixels(*shadow_).Get(4, 4), 0u);
    EXPECT_EQ(Pixels(*shadow_).Colour(7, 7), win::RGB(60, 60, 60));
    ExpectOthersWhite({{4, 4}, {7, 7}});
}

// The shadow covers the shape moved by d: a ramp from the shape outwards,
// lighter where the shape is thinner up-left of the edge, and the far
// corner's first value (k0 - dk = 274) left out.
TEST_F(ShadowTest, EdgesGetARampAndTheFarCornerIsLeftOut) {
    ShapeRect(2, 2, 8, 3);  // columns 2-9, rows 2-4
    // The step of -32 turns 242 into 210 and then 178, the three levels of the ramp. The shape
    // moved by 3 covers columns 5 to 12 and rows 5 to 7.
    Run(ShadowParams{3, 242, -32, false});
    struct Row {
        int y;
        int levels[9];  // columns 4 to 12
    };
    const Row rows[] = {
        {5, {255, 178, 178, 178, 178, 178, 210, 210, 242}},
        {6, {255, 210, 210, 210, 210, 210, 210, 242, 242}},
        {7, {255, 242, 242, 242, 242, 242, 242, 242, 255}},
    };
    std::vector<std::pair<int, int>> listed;
    for (const Row& row : rows) {
        // Column 4 lies just left of the moved shape and is listed as 255, so the table also shows
        // where the shadow begins.
        for (int x = 4; x <= 12; ++x) {
            EXPECT_EQ(Level(x, row.y), row.levels[x - 4]) << x << "," << row.y;
            listed.push_back({x, row.y});
        }
    }
    for (int y = 2; y < 5; ++y) {
        for (int x = 2; x < 10; ++x) {
            EXPECT_EQ(Pixels(*shadow_).Get(x, y), 0u) << x << "," << y;
            listed.push_back({x, y});
        }
    }
    ExpectOthersWhite(listed);
}

TEST_F(ShadowTest, ShadowStaysInsideTheDestination) {
    ShapeRect(13, 9, 3, 3);  // touching the bottom-right corner
    // Moved by 5, the shape would begin at (18,14), wholly beyond the 16 x 12 surface. Just the
    // shape itself may appear.
    Run(ShadowParams{5, 100, 20, false});
    EXPECT_EQ(Pixels(*shadow_).Get(15, 11), 0u);
    ExpectOthersWhite(
        {{13, 9}, {14, 9}, {15, 9}, {13, 10}, {14, 10}, {15, 10}, {13, 11}, {14, 11}, {15, 11}});
}

TEST_F(ShadowTest, PatternFlagDarkensTheShiftedShape) {
    ShapeRect(2, 2, 3, 3);
    Run(ShadowParams{2, 0, 0, true});
    for (int y = 2; y < 7; ++y) {
        for (int x = 2; x < 7; ++x) {
            const bool shape = x < 5 && y < 5;
            // The shape covers 2 to 4 both ways and its copy moved by 2 covers 4 to 6. They share
            // pixel (4,4), which is black either way.
            const bool shifted = x >= 4 && y >= 4;
            EXPECT_EQ(Level(x, y), shape || shifted ? 0 : 255) << x << "," << y;
        }
    }
}

// ---- Device-dependent mode ----

class BlitFallbackTest : public SurfaceFixture, public ::testing::WithParamInterface<int> {
  protected:
    // Starts the display at the given depth in place of the base class's own set-up.
    void SetUp() override { StartDepth(GetParam()); }

    std::unique_ptr<BmpBuf> Filled(win::COLORREF colour) {
        auto buf = Surface(6, 4);
        Fill(*buf, colour);
        return buf;
    }
    static BmpBlit Record(BmpBuf* dest, BmpBuf* src, BmpBuf* mask, BmpBuf* second = nullptr) {
        BmpBlit blit;
        blit.dest = dest;
        blit.src = src;
        blit.mask = mask;
        blit.second = second;
        // Source and mask are read from column 0 while the block covers destination columns 1 to
        // 3, so column 0 and column 4 are there to show writes outside it.
        blit.destX = 1;
        blit.width = 3;
        blit.height = 4;
        return blit;
    }
};

// These four are compared without tolerance at 8 and 4 bits, so a colour used here has to be one
// that both displays can show exactly.
const win::COLORREF kWhite = win::RGB(255, 255, 255);
const win::COLORREF kBlack = win::RGB(0, 0, 0);
const win::COLORREF kRed = win::RGB(255, 0, 0);
const win::COLORREF kBlue = win::RGB(0, 0, 255);

// States what the tests of this class rest on: if these surfaces had pixel memory, the tests would
// run the direct loops instead of the platform's raster operations.
TEST_P(BlitFallbackTest, SurfacesAreDeviceDependent) {
    EXPECT_FALSE(DirectMode());
    EXPECT_EQ(DirectSurface(Surface(2, 2).get()), nullptr);
}

TEST_P(BlitFallbackTest, AndMaskedAndCutOutThroughRasterCodes) {
    auto red = Filled(kRed);
    auto white = Filled(kWhite);
    auto black = Filled(kBlack);
    struct Case {
        const char* name;
        void (BmpBlit::*run)();
        BmpBuf* src;
        BmpBuf* mask;
        win::COLORREF before, after;
    };
    // Raster codes work on palette indices, where black is all zeros and white all ones. Masked
    // inside the shape is (blue & black) ^ red = red, and outside it (blue & white) ^ black =
    // blue, which is why its source must be black there.
    const Case cases[] = {
        {"And white", &BmpBlit::And, red.get(), nullptr, kWhite, kRed},
        {"And black", &BmpBlit::And, red.get(), nullptr, kBlack, kBlack},
        {"Masked inside", &BmpBlit::Masked, red.get(), black.get(), kBlue, kRed},
        {"Masked outside", &BmpBlit::Masked, black.get(), white.get(), kBlue, kBlue},
        {"CutOut inside", &BmpBlit::CutOut, red.get(), black.get(), kBlue, kRed},
        {"CutOut outside", &BmpBlit::CutOut, red.get(), white.get(), kBlue, kBlack},
        {"Copy", &BmpBlit::Copy, red.get(), nullptr, kBlue, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dest = Filled(c.before);
        BmpBlit blit = Record(dest.get(), c.src, c.mask);
        (blit.*c.run)();
        EXPECT_EQ(ColourAt(*dest, 1, 0), c.after);
        EXPECT_EQ(ColourAt(*dest, 3, 3), c.after);
        EXPECT_EQ(ColourAt(*dest, 0, 0), c.before);
        EXPECT_EQ(ColourAt(*dest, 4, 0), c.before);
    }
}

TEST_P(BlitFallbackTest, Masked2AlsoMasksTheSecondAtTheDestinationPosition) {
    auto dest = Filled(kBlue);
    auto second = Filled(kRed);
    auto src = Filled(kBlack);
    auto mask = Filled(kWhite);
    Fill(*mask, kWhite);
    // One black mask pixel at (0,0), which governs column 1 of the destination.
    win::SetPixel(mask->Context()->Handle(), 0, 0, kBlack);
    BmpBlit blit = Record(dest.get(), src.get(), mask.get(), second.get());
    blit.Masked2();
    // The black pixel turns up at (1,0) and not at (0,0), so the second surface is masked at the
    // destination's x even though Record sets no secondX.
    EXPECT_EQ(ColourAt(*second, 1, 0), kBlack);
    EXPECT_EQ(ColourAt(*second, 2, 0), kRed);
    EXPECT_EQ(ColourAt(*second, 0, 0), kRed);
    EXPECT_EQ(ColourAt(*dest, 1, 0), kBlack);
    EXPECT_EQ(ColourAt(*dest, 2, 0), kBlue);
}

TEST_P(BlitFallbackTest, AlphaCopiesTheSecondThenMasks) {
    auto dest = Filled(kWhite);
    auto second = Filled(kBlue);
    auto src = Filled(kBlack);
    win::SetPixel(src->Context()->Handle(), 0, 0, kRed);
    auto mask = Filled(kWhite);
    win::SetPixel(mask->Context()->Handle(), 0, 0, kBlack);
    // The result is (second & mask) ^ source. At (1,0) that is (blue & black) ^ red = red, and at
    // (2,0) (blue & white) ^ black = blue. The source must therefore be black wherever the mask is
    // white.
    BmpBlit blit = Record(dest.get(), src.get(), mask.get(), second.get());
    blit.Alpha();
    EXPECT_EQ(ColourAt(*dest, 1, 0), kRed);
    EXPECT_EQ(ColourAt(*dest, 2, 0), kBlue);
    EXPECT_EQ(ColourAt(*dest, 3, 3), kBlue);
    EXPECT_EQ(ColourAt(*dest, 0, 0), kWhite);
}

TEST_P(BlitFallbackTest, TintNeedsDirectPixels) {
    auto dest = Filled(kBlue);
    auto src = Filled(kRed);
    BmpBlit blit = Record(dest.get(), src.get(), nullptr);
    // Without pixel memory Tint leaves the destination as it was, so a caller gets no tint on
    // these displays.
    blit.Tint(kWhite);
    EXPECT_EQ(ColourAt(*dest, 1, 0), kBlue);
}

TEST_P(BlitFallbackTest, ShadowMaskStipplesTheShiftedShape) {
    auto shape = Filled(kWhite);
    auto shadow = Surface(8, 8);
    shadow->Clear(BmpBuf::kWhite);
    // Right and bottom are exclusive, so this is the 2 x 2 square at (0,0) to (1,1).
    const win::RECT inside{0, 0, 2, 2};
    win::HBRUSH black = win::CreateSolidBrush(kBlack);
    win::FillRect(shape->Context()->Handle(), &inside, black);
    // FillRect does not take over the brush, so it has to be deleted here.
    win::DeleteObject(black);
    BmpBlit blit;
    blit.dest = shadow.get();
    blit.src = shape.get();
    blit.width = 6;
    blit.height = 4;
    // The stipple appears although the pattern flag is false. Moved by 2, the square lands on
    // columns and rows 2 and 3.
    blit.ShadowMask(ShadowParams{2, 0, 0, false});
    EXPECT_EQ(ColourAt(*shadow, 0, 0), kBlack);
    EXPECT_EQ(ColourAt(*shadow, 1, 1), kBlack);
    // The shifted square is half black, half white, in a checker.
    int blackCount = 0;
    for (int y = 2; y < 4; ++y) {
        for (int x = 2; x < 4; ++x)
            blackCount += ColourAt(*shadow, x, y) == kBlack ? 1 : 0;
    }
    EXPECT_EQ(blackCount, 2);
    // Two black pixels out of four could also be a full row or column; differing neighbours in the
    // top row rule out the row.
    EXPECT_NE(ColourAt(*shadow, 2, 2), ColourAt(*shadow, 3, 2));
    EXPECT_EQ(ColourAt(*shadow, 5, 5), kWhite);
    EXPECT_EQ(ColourAt(*shadow, 2, 0), kWhite);
}

INSTANTIATE_TEST_SUITE_P(Displays, BlitFallbackTest, ::testing::Values(8, 4),
                         test_names::DepthName);

// ---- Onto the screen, in both surface modes ----

class BlitScreenTest : public SurfaceFixture, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override { StartDepth(GetParam()); }
};

// CutOut and Alpha into the screen's context: through a temporary surface
// in direct mode, straight onto the screen otherwise; the same picture.
TEST_P(BlitScreenTest, CutOutAndAlphaOntoTheScreen) {
    // Makes sure that the depths really cover both paths: direct surfaces from 16 bits up,
    // device-dependent ones below.
    EXPECT_EQ(DirectMode(), GetParam() >= 16);
    auto picture = Surface(8, 8);
    auto mask = Surface(8, 8);
    auto background = Surface(8, 8);
    Fill(*picture, kRed);
    Fill(*background, kBlue);
    Fill(*mask, kWhite);
    // The shape covers 2 to 5 both ways in the mask, so at screen position (10,10) it falls on 12
    // to 15.
    const win::RECT shape{2, 2, 6, 6};
    win::HBRUSH black = win::CreateSolidBrush(kBlack);
    win::FillRect(mask->Context()->Handle(), &shape, black);
    win::DeleteObject(black);
    DCScreen screen;
    // The screen may still show earlier drawing, so the area is made white first; the white pixels
    // expected below depend on it.
    win::PatBlt(screen.Handle(), 0, 0, 60, 30, win::WHITENESS);
    // Returns a new record each time, because an operation may change its coordinates. The
    // pointers in it refer to the local surfaces and the screen above.
    const auto record = [&](int x) {
        BmpBlit blit;
        blit.destDC = &screen;
        blit.destX = x;
        blit.destY = 10;
        blit.width = 8;
        blit.height = 8;
        blit.src = picture.get();
        blit.mask = mask.get();
        return blit;
    };
    record(10).CutOut();
    // Alpha's picture is black outside the shape, as a sprite's image is.
    auto cutOut = Surface(8, 8);
    // Reuses the record but sends it to a surface: the context is removed, dest is set and y goes
    // back to 0, which leaves the cut-out picture at the surface's origin.
    BmpBlit cut = record(0);
    cut.destDC = nullptr;
    cut.dest = cutOut.get();
    cut.destY = 0;
    cut.CutOut();
    BmpBlit alpha = record(30);
    alpha.src = cutOut.get();
    // Alpha puts the background where the mask is white, so around the shape the expected colour
    // is blue, where CutOut alone gave black.
    alpha.second = background.get();
    alpha.Alpha();
    // The first five points belong to the CutOut block at 10 to 17: inside the shape, the two
    // opposite corners, and pixels just outside. The last four do the same for the Alpha block at
    // columns 30 to 37.
    const struct {
        int x, y;
        win::COLORREF colour;
    } expected[] = {{13, 13, kRed},  {10, 10, kBlack}, {17, 17, kBlack},
                    {9, 9, kWhite},  {18, 12, kWhite}, {33, 13, kRed},
                    {30, 10, kBlue}, {37, 17, kBlue},  {38, 17, kWhite}};
    for (const auto& e : expected) {
        // The screen shows the nearest colour it has, so the expected value is put through the
        // same mapping and one table serves all depths.
        EXPECT_EQ(PixelAt(screen.Handle(), e.x, e.y),
                  win::GetNearestColor(screen.Handle(), e.colour))
            << e.x << "," << e.y;
    }
}

// Two depths for each surface mode: 32 and 16 bits go through the temporary surface, 8 and 4
// straight onto the screen.
INSTANTIATE_TEST_SUITE_P(Displays, BlitScreenTest, ::testing::Values(32, 16, 8, 4),
                         test_names::DepthName);

}  // namespace
}  // namespace graphics_test
