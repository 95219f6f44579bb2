/*
 * Derives the shifts, widths and positions of a pixel format from its channel masks, so that
 * packing needs one shift and one mask per channel. A bitmap header is first reduced to masks, its
 * own or standard ones, and then takes the same path.
 */
#include "graphics/pack_colour.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

PixelFormat gPixelFormat;

namespace {

int LowestBit(std::uint32_t mask) {
    // Without a one bit the loop below would never end.
    if (mask == 0) return 0;
    int shift = 0;
    while ((mask & 1u) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// The consecutive one bits from the mask's lowest one bit.
int RunLength(std::uint32_t mask, int shift) {
    int bits = 0;
    for (mask >>= shift; (mask & 1u) != 0; mask >>= 1)
        ++bits;
    return bits;
}

}  // namespace

PixelFormat PixelFormatOfMasks(int bitCount, std::uint32_t red, std::uint32_t green,
                               std::uint32_t blue) {
    PixelFormat f;
    f.bytesPerPixel = bitCount / 8;
    f.redMask = red;
    f.greenMask = green;
    f.blueMask = blue;
    f.redShift = LowestBit(red);
    f.greenShift = LowestBit(green);
    f.blueShift = LowestBit(blue);
    f.redBits = RunLength(red, f.redShift);
    f.greenBits = RunLength(green, f.greenShift);
    f.blueBits = RunLength(blue, f.blueShift);
    // A red mask of 0xF800 has shift 11 and 5 bits, so position 8: the value moves up by 8 and the
    // mask cuts its low 3 bits.
    f.redPosition = f.redBits + f.redShift - 8;
    f.greenPosition = f.greenBits + f.greenShift - 8;
    f.blueDrop = 8 - f.blueBits;
    f.header.biSize = sizeof(win::BITMAPINFOHEADER);
    f.header.biPlanes = 1;
    f.header.biBitCount = static_cast<win::WORD>(bitCount);
    return f;
}

PixelFormat PixelFormatOfHeader(const win::BITMAPINFOHEADER& header, const win::DWORD* masks) {
    PixelFormat f;
    const int bits = header.biBitCount;
    if (header.biCompression == win::BI_BITFIELDS && masks != nullptr) {
        f = PixelFormatOfMasks(bits, masks[0], masks[1], masks[2]);
    } else if (bits == 16) {
        f = PixelFormatOfMasks(bits, 0x7C00, 0x03E0, 0x001F);
    } else {
        f = PixelFormatOfMasks(bits, 0xFF0000, 0x00FF00, 0x0000FF);
    }
    // Replaces the header that PixelFormatOfMasks filled in.
    f.header = header;
    return f;
}

win::COLORREF UnpackPixel(const PixelFormat& f, const std::uint8_t* p) {
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;
    if (f.bytesPerPixel == 2) {
        const std::uint32_t v = LoadPixel(p, 2);
        red = ShiftBy(v & f.redMask, -f.redPosition) & 0xFF;
        green = ShiftBy(v & f.greenMask, -f.greenPosition) & 0xFF;
        // Blue is expected at the bottom of the pixel: 0x1F with blueDrop 3 gives 0xF8, as the
        // dropped bits come back as zeros.
        blue = ShiftBy(v & f.blueMask & 0xFF, f.blueDrop) & 0xFF;
    } else {
        blue = p[0];
        green = p[1];
        red = p[2];
    }
    return red | (green << 8) | (blue << 16);
}

}  // namespace pw::gfx
