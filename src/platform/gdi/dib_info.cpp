/*
 * Turns a caller's BITMAPINFO into a DibLayout that the surface code can use. ReadDibInfo checks
 * the header first, then picks channel masks for direct-colour formats or builds a colour table
 * for indexed ones, and last works out the byte size. The result grows in a local and is moved to
 * the caller at the end, so a rejected header leaves the output untouched. No buffer length is
 * passed, so the caller must supply all the memory the header implies.
 */
#include "platform/gdi/dib_info.h"

#include <cstring>

#include "platform/gdi/gdi_object.h"

namespace win {

namespace {

constexpr LONG kMaxSide = 1 << 15;

bool ValidBitCount(WORD bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Falls back to the stock default palette both without a DC and when the DC's palette handle finds
// nothing; the result can still be null.
std::shared_ptr<const PaletteObject> PaletteOf(const DeviceContext* dc) {
    std::shared_ptr<const PaletteObject> palette =
        dc != nullptr ? LookupPalette(dc->state.palette) : nullptr;
    if (palette == nullptr) palette = LookupPalette(GetStockObject(DEFAULT_PALETTE));
    return palette;
}

}  // namespace

RGBQUAD* DibColours(BITMAPINFO* info) {
    return reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(info) + info->bmiHeader.biSize);
}

const RGBQUAD* DibColours(const BITMAPINFO* info) {
    return reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(info) +
                                            info->bmiHeader.biSize);
}

bool ReadDibInfo(const BITMAPINFO* info, UINT usage, const DeviceContext* dc, DibLayout* out) {
    if (info == nullptr || out == nullptr) return false;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > 1024) return false;
    // The lower bound on biHeight also keeps the negation below from overflowing on the smallest
    // LONG.
    if (h.biWidth <= 0 || h.biWidth > kMaxSide || h.biHeight == 0 || h.biHeight > kMaxSide ||
        h.biHeight < -kMaxSide || !ValidBitCount(h.biBitCount)) {
        return false;
    }
    DibLayout layout;
    layout.width = h.biWidth;
    layout.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    layout.format.bits = h.biBitCount;
    layout.format.top_down = h.biHeight < 0;
    if (h.biCompression == BI_BITFIELDS) {
        if (h.biBitCount != 16 && h.biBitCount != 32) return false;
        DWORD masks[3];
        // The masks follow a 40-byte header; larger headers hold them inside.
        const BYTE* at = reinterpret_cast<const BYTE*>(info) + sizeof(BITMAPINFOHEADER);
        std::memcpy(masks, at, sizeof(masks));
        layout.format.masks = {masks[0], masks[1], masks[2]};
        if (!ValidChannelMasks(layout.format.masks, h.biBitCount)) return false;
        layout.format.bitfields = true;
    } else if (h.biCompression != BI_RGB) {
        return false;
    } else if (h.biBitCount == 16) {
        layout.format.masks = SurfaceFormat::Rgb555().masks;
    } else if (h.biBitCount >= 24) {
        layout.format.masks = SurfaceFormat::Direct32().masks;
    }
    if (h.biBitCount <= 8) {
        const DWORD limit = 1u << h.biBitCount;
        const DWORD count = (h.biClrUsed == 0 || h.biClrUsed > limit) ? limit : h.biClrUsed;
        // The table has a slot for each possible pixel value, whatever biClrUsed says. With 4 bits
        // and biClrUsed 10, ten colours are read and slots 10 to 15 stay black; biClrUsed 0 or 300
        // reads all 16.
        auto colours = std::make_shared<ColourTable>(limit, RGBQUAD{0, 0, 0, 0});
        if (usage == DIB_PAL_COLORS) {
            const std::shared_ptr<const PaletteObject> palette = PaletteOf(dc);
            const WORD* indices = reinterpret_cast<const WORD*>(DibColours(info));
            for (DWORD i = 0; i < count; ++i) {
                // An index beyond the palette leaves its slot black.
                if (palette == nullptr || indices[i] >= palette->entries.size()) continue;
                const PALETTEENTRY& e = palette->entries[indices[i]];
                (*colours)[i] = RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
            }
        } else {
            std::memcpy(colours->data(), DibColours(info), count * sizeof(RGBQUAD));
        }
        layout.colours = std::move(colours);
    }
    layout.image_size =
        static_cast<std::size_t>(Surface::StrideFor(layout.width, h.biBitCount)) * layout.height;
    *out = std::move(layout);
    return true;
}

}  // namespace win
