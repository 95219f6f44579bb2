// The pixel work of the table background: the tinted texture and the
// gradient's band colours.
#include <algorithm>
#include <array>
#include <vector>

#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/dib.h"
#include "graphics/pack_colour.h"
#include "play/layer_namespace.h"
#include "play/table_background.h"

namespace pw::play {

namespace {

using ShadeTable = std::array<win::COLORREF, 256>;

// Each term is rounded down by itself: bright 200, dark 100 and luminance 128 give 50 + 100 = 150.
// The weights add up to 256 while luminance ends at 255, so the bright colour is not quite
// reached: luminance 255 gives 0 + 199 here.
int TintChannel(int bright, int dark, int luminance) {
    return dark * (256 - luminance) / 256 + bright * luminance / 256;
}

// The tinted colour of every luminance, worked out once per texture.
ShadeTable Shades(win::COLORREF bright, win::COLORREF dark) {
    ShadeTable shades{};
    for (int l = 0; l < 256; ++l) {
        shades[l] = win::RGB(TintChannel(win::GetRValue(bright), win::GetRValue(dark), l),
                             TintChannel(win::GetGValue(bright), win::GetGValue(dark), l),
                             TintChannel(win::GetBValue(bright), win::GetBValue(dark), l));
    }
    return shades;
}

// Reads the luminance of the picture's pixels row by row, y from the top.
class LuminanceRows {
  public:
    // Works out the luminance of each colour table entry in advance, which Row uses for 8-bit
    // pictures. Entries beyond the table, or all of them when there is none, stay 0, so any byte
    // is a valid index and unknown ones count as black.
    explicit LuminanceRows(const Dib& picture) : picture_(picture) {
        const win::RGBQUAD* table = picture.ColourTable();
        const long entries = std::min<long>(picture.TableCapacity(), 256);
        for (long i = 0; table != nullptr && i < entries; ++i) {
            indexed_[i] = static_cast<std::uint8_t>(
                (table[i].rgbRed + table[i].rgbGreen + table[i].rgbBlue) / 3);
        }
    }

    // Has to be true before Row is called, which checks nothing itself: the depth is one Row can
    // decode and all rows fit in the pixel buffer.
    bool Readable() const {
        const int bits = picture_.BitCount();
        return picture_.Bits() != nullptr && (bits == 24 || bits == 32 || bits == 8) &&
               picture_.RowBytes() * static_cast<std::size_t>(picture_.Rows()) <=
                   picture_.BitsSize();
    }

    // The luminance of each pixel of row y into out (Width() values).
    void Row(int y, std::uint8_t* out) const {
        const win::BYTE* row = RowStart(y);
        const int width = picture_.Width();
        if (picture_.BitCount() == 8) {
            for (int x = 0; x < width; ++x)
                out[x] = indexed_[row[x]];
            return;
        }
        // 3 or 4 bytes; the fourth byte of a 32-bit pixel is skipped.
        const int step = picture_.BitCount() / 8;
        for (int x = 0; x < width; ++x, row += step) {
            // The order of the channels does not matter to the sum, and at most 765 / 3 = 255 fits
            // the byte.
            out[x] = static_cast<std::uint8_t>((row[0] + row[1] + row[2]) / 3);
        }
    }

  private:
    const win::BYTE* RowStart(int y) const {
        const bool topDown = picture_.Header()->biHeight < 0;
        // A positive header height means the bottom row is stored first: of 100 rows, y 0 is
        // stored row 99.
        const int stored = topDown ? y : picture_.Rows() - 1 - y;
        return picture_.Bits() + static_cast<std::size_t>(stored) * picture_.RowBytes();
    }

    const Dib& picture_;
    std::array<std::uint8_t, 256> indexed_{};
};

void TintDirect(BmpBufDIB& surface, const LuminanceRows& rows, const ShadeTable& shades,
                std::vector<std::uint8_t>& luminance) {
    // Packed once per luminance, so the pixel loop only looks up and stores.
    std::array<std::uint32_t, 256> pixels{};
    for (int l = 0; l < 256; ++l)
        pixels[l] = PackColour(shades[l]);
    const int step = surface.BytesPerPixel();
    for (int y = 0; y < surface.Height(); ++y) {
        rows.Row(y, luminance.data());
        std::uint8_t* out = surface.RowAt(y);
        for (int x = 0; x < surface.Width(); ++x, out += step)
            StorePixel(out, pixels[luminance[x]], step);
    }
}

// The route for a surface whose memory cannot be written directly: each pixel goes through GDI.
void TintByPixel(BmpBuf& surface, const LuminanceRows& rows, const ShadeTable& shades,
                 std::vector<std::uint8_t>& luminance) {
    const win::HDC dc = surface.Context()->Handle();
    for (int y = 0; y < surface.Height(); ++y) {
        rows.Row(y, luminance.data());
        for (int x = 0; x < surface.Width(); ++x)
            win::SetPixelV(dc, x, y, shades[luminance[x]]);
    }
}

}  // namespace

std::unique_ptr<BmpBuf> TintTexture(const DC& ref, const Dib& picture, win::COLORREF bright,
                                    win::COLORREF dark) {
    LuminanceRows rows(picture);
    // Tested before a surface is made; the caller gets the same null as for an incomplete surface.
    if (!rows.Readable() || picture.Width() <= 0 || picture.Rows() <= 0) return nullptr;
    std::unique_ptr<BmpBuf> surface = NewBmpBuf(ref, picture.Width(), picture.Rows());
    if (!surface->IsComplete()) return nullptr;
    const ShadeTable shades = Shades(bright, dark);
    // One row buffer serves the whole picture; surface and picture have the same width, so the
    // loops stay inside it.
    std::vector<std::uint8_t> luminance(static_cast<std::size_t>(picture.Width()));
    if (BmpBufDIB* direct = DirectSurface(surface.get())) {
        TintDirect(*direct, rows, shades, luminance);
    } else {
        TintByPixel(*surface, rows, shades, luminance);
    }
    return surface;
}

win::COLORREF GradientRowColour(win::COLORREF top, win::COLORREF bottom, int y, int height) {
    // The difference is signed, so a channel may fall as well as rise: from 200 to 100 over 4 rows
    // gives 200, 175, 150 and 125. The bottom colour itself is not reached, and height must be
    // above 0.
    auto channel = [&](int a, int b) { return a + (b - a) * y / height; };
    return win::RGB(channel(win::GetRValue(top), win::GetRValue(bottom)),
                    channel(win::GetGValue(top), win::GetGValue(bottom)),
                    channel(win::GetBValue(top), win::GetBValue(bottom)));
}

}  // namespace pw::play
