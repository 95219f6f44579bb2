// Surface: the pixel memory behind every bitmap, DIB section and the screen.
//
// A surface has a width, a height, a bit count (1, 4, 8, 16, 24 or 32), a
// row order (top-down or bottom-up, as a DIB stores it), a stride (rows padded
// to 4 bytes) and either channel masks (16 and 32 bits) or a colour table
// (1, 4 and 8 bits). Pixel values are the raw values stored in memory: the
// index for indexed formats, the masked channel bits otherwise; 24-bit values
// are 0x00RRGGBB. Rows are addressed with y counted from the top whatever
// the row order.
//
// Compatible bitmaps of a palette display share the display's colour table
// (the system palette) so that their indices follow its changes.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/gdi/gdi.h"

namespace win {

using ColourTable = std::vector<RGBQUAD>;

// Colour equality (the reserved byte is not part of the colour).
inline bool operator==(const RGBQUAD& a, const RGBQUAD& b) {
    return a.rgbBlue == b.rgbBlue && a.rgbGreen == b.rgbGreen && a.rgbRed == b.rgbRed;
}

// Channel masks of a direct-colour format.
struct ChannelMasks {
    DWORD red = 0;
    DWORD green = 0;
    DWORD blue = 0;
};

// True when each mask is one run of bits within a pixel of `bits` bits, no two
// masks share a bit and at least one is not 0.
bool ValidChannelMasks(const ChannelMasks& masks, int bits);

struct SurfaceFormat {
    int bits = 32;
    ChannelMasks masks;      // 16 and 32 bits (24 bits: fixed 0xFF0000/0xFF00/0xFF)
    bool bitfields = false;  // the masks were given as BI_BITFIELDS
    bool top_down = false;

    static SurfaceFormat Direct32();
    static SurfaceFormat Rgb555();
    static SurfaceFormat Rgb565();
    static SurfaceFormat Indexed(int bits);
};

class Surface {
  public:
    // Allocates zeroed memory. Indexed formats take `colours` (made black and
    // white for one bit, or grey ramps, when null). Null on a bad format or
    // size, or when the memory cannot be had.
    static std::shared_ptr<Surface> Create(int width, int height, const SurfaceFormat& format,
                                           std::shared_ptr<ColourTable> colours = nullptr);
    // Wraps memory owned by the caller (DIB bits handed to SetDIBits and
    // friends). The memory must hold StrideFor(width, bits) * height bytes.
    static std::shared_ptr<Surface> Wrap(void* memory, int width, int height,
                                         const SurfaceFormat& format,
                                         std::shared_ptr<ColourTable> colours);

    static int StrideFor(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Bits() const { return format_.bits; }
    int Stride() const { return stride_; }
    const SurfaceFormat& Format() const { return format_; }
    bool Indexed() const { return format_.bits <= 8; }
    bool Monochrome() const { return format_.bits == 1; }
    RECT Bounds() const { return RECT{0, 0, width_, height_}; }
    std::size_t ByteSize() const { return static_cast<std::size_t>(stride_) * height_; }

    // The memory as a DIB section shows it (first stored row first).
    BYTE* Memory() { return memory_; }
    const BYTE* Memory() const { return memory_; }
    // Row y, counted from the top.
    BYTE* Row(int y) { return memory_ + RowOffset(y); }
    const BYTE* Row(int y) const { return memory_ + RowOffset(y); }
    // Byte distance from row y to row y + 1 (negative when bottom-up).
    std::ptrdiff_t RowStep() const { return format_.top_down ? stride_ : -stride_; }

    DWORD PixelValue(int x, int y) const;
    void SetPixelValue(int x, int y, DWORD value);
    // n pixel values of row y from column x, one DWORD each.
    void ReadRow(int x, int y, int n, DWORD* out) const;
    void WriteRow(int x, int y, int n, const DWORD* in);
    // The bits a pixel value may hold (0xFFFFFF for 32-bit BI_RGB: the top
    // byte is unused).
    DWORD ValueMask() const;

    // Colour of a pixel value; and the value whose colour is nearest to an
    // RGB colour (flags in the top byte are ignored).
    COLORREF ColourOf(DWORD value) const;
    DWORD ValueOf(COLORREF colour) const;

    const ColourTable& Colours() const;
    std::shared_ptr<ColourTable> SharedColours() const { return colours_; }
    void SetColours(std::shared_ptr<ColourTable> colours) { colours_ = std::move(colours); }

    // True when both store pixels with the same meaning (a raw copy is exact).
    bool SameFormat(const Surface& other) const;

  private:
    Surface(int width, int height, const SurfaceFormat& format,
            std::shared_ptr<ColourTable> colours);
    std::ptrdiff_t RowOffset(int y) const {
        const int stored = format_.top_down ? y : height_ - 1 - y;
        return static_cast<std::ptrdiff_t>(stored) * stride_;
    }
    void ComputeShifts();

    int width_;
    int height_;
    SurfaceFormat format_;
    int stride_;
    BYTE* memory_ = nullptr;
    bool owns_memory_ = false;
    std::shared_ptr<ColourTable> colours_;
    int shift_[3] = {0, 0, 0};  // red, green, blue: lowest bit of each mask
    int width_bits_[3] = {0, 0, 0};
};

// Index of the table entry nearest to the colour (squared distance; the
// lowest index wins a tie).
int NearestColourIndex(const ColourTable& table, COLORREF colour);
int NearestColourIndex(const PALETTEENTRY* entries, int count, COLORREF colour);
RGBQUAD QuadOf(COLORREF colour);
COLORREF ColourOfQuad(const RGBQUAD& quad);

}  // namespace win
