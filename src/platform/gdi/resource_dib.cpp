/*
 * Turns packed DIBs in memory into GDI bitmaps. Parse checks the header and the total size before
 * it sets the pointers of the PackedDib view, which refer to the caller's data, so that data must
 * outlive the view. BitmapFromRows does the conversion for colour rows and for mask rows:
 * BitmapFromPackedDib hands it the parsed rows, MaskBitmapOf the AND rows under a one-bit header
 * built on the spot.
 */
#include "platform/gdi/resource_dib.h"

#include <cstring>

namespace win {

namespace {

constexpr LONG kMaxSide = 16384;

// Bytes between the header and the rows: the bit-field masks (inside the
// larger version 4 and 5 headers), and the colour table (optional for more
// than 8 bits per pixel, then biClrUsed entries).
std::size_t ColourTableBytes(const BITMAPINFOHEADER& h) {
    // With the plain 40-byte header the three masks lie after it. A larger header counts them in
    // biSize already, and adding 12 bytes again would shift the rows.
    bool masks_follow = h.biCompression == BI_BITFIELDS && h.biSize == sizeof(BITMAPINFOHEADER);
    std::size_t masks = masks_follow ? 3 * sizeof(DWORD) : 0;
    std::size_t entries = h.biClrUsed;
    // A zero biClrUsed means a full table: 4 bits per pixel give 16 entries, 64 bytes.
    if (h.biBitCount <= 8 && entries == 0) entries = std::size_t{1} << h.biBitCount;
    return masks + entries * sizeof(RGBQUAD);
}

bool KnownBitCount(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

bool PackedDib::Parse(const void* data, std::size_t size, bool icon_image) {
    const int stored_height_factor = icon_image ? 2 : 1;
    if (!data || size < sizeof(BITMAPINFOHEADER)) return false;
    BITMAPINFOHEADER h;
    std::memcpy(&h, data, sizeof h);
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biSize > size) return false;
    if (!KnownBitCount(h.biBitCount) || h.biPlanes != 1) return false;
    if (h.biCompression != BI_RGB && h.biCompression != BI_BITFIELDS) return false;
    if (h.biBitCount <= 8 && h.biClrUsed > (1u << h.biBitCount)) return false;
    // A negative height marks rows stored top down. Only the magnitude matters for the sizes;
    // BitmapFromRows reads the sign again from info.
    LONG stored = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    if (h.biWidth <= 0 || h.biWidth > kMaxSide || stored <= 0 ||
        stored > kMaxSide * stored_height_factor || stored % stored_height_factor != 0) {
        return false;
    }
    colour_bytes = ColourTableBytes(h);
    // Rows are padded to whole DWORDs: 5 pixels of 24 bits are 120 bits, so 4 DWORDs or 16 bytes.
    row_bytes = static_cast<std::size_t>(((h.biWidth * h.biBitCount + 31) / 32) * 4);
    const std::size_t rows = static_cast<std::size_t>(stored / stored_height_factor);
    mask_row_bytes = icon_image ? static_cast<std::size_t>(((h.biWidth + 31) / 32) * 4) : 0;
    std::size_t needed = h.biSize + colour_bytes + (row_bytes + mask_row_bytes) * rows;
    if (!icon_image) needed = h.biSize + colour_bytes + row_bytes * rows;
    if (needed > size) return false;
    info = static_cast<const BITMAPINFO*>(data);
    bits = static_cast<const BYTE*>(data) + h.biSize + colour_bytes;
    mask_bits = icon_image ? bits + row_bytes * rows : nullptr;
    width = h.biWidth;
    height = static_cast<LONG>(rows);
    bit_count = h.biBitCount;
    return true;
}

HBITMAP BitmapFromRows(const PackedDib& dib, const BYTE* bits, LONG rows, bool mono) {
    // A copy of the header and colour table with the height of these rows.
    std::vector<BYTE> header(dib.info->bmiHeader.biSize + dib.colour_bytes);
    std::memcpy(header.data(), dib.info, header.size());
    auto* info = reinterpret_cast<BITMAPINFO*>(header.data());
    // Keeping the sign keeps the row order, otherwise a top-down image would come out upside down.
    info->bmiHeader.biHeight = dib.info->bmiHeader.biHeight < 0 ? -rows : rows;
    info->bmiHeader.biSizeImage = 0;
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = mono ? CreateBitmap(dib.width, rows, 1, 1, nullptr)
                          : CreateCompatibleBitmap(screen, dib.width, rows);
    // SetDIBits answers 0 on failure; the unfilled bitmap is then deleted and the caller gets
    // null.
    if (bitmap &&
        SetDIBits(screen, bitmap, 0, static_cast<UINT>(rows), bits, info, DIB_RGB_COLORS) == 0) {
        DeleteObject(bitmap);
        bitmap = nullptr;
    }
    ReleaseDC(nullptr, screen);
    return bitmap;
}

HBITMAP MaskBitmapOf(const PackedDib& dib) {
    // The colours must follow the header directly, because BitmapFromRows copies 40 + 8 bytes from
    // info as one block.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } mono{};
    mono.header.biSize = sizeof(BITMAPINFOHEADER);
    mono.header.biWidth = dib.width;
    mono.header.biHeight = dib.info->bmiHeader.biHeight < 0 ? -dib.height : dib.height;
    mono.header.biPlanes = 1;
    mono.header.biBitCount = 1;
    // Colour 0 stays black from the zero initialisation, so set mask bits become white and clear
    // ones black.
    mono.colours[1] = RGBQUAD{255, 255, 255, 0};
    PackedDib mask = dib;
    mask.info = reinterpret_cast<const BITMAPINFO*>(&mono);
    mask.colour_bytes = sizeof mono.colours;
    return BitmapFromRows(mask, dib.mask_bits, dib.height, true);
}

HBITMAP BitmapFromPackedDib(const void* data, std::size_t size) {
    PackedDib dib;
    if (!dib.Parse(data, size)) return nullptr;
    return BitmapFromRows(dib, dib.bits, dib.height, dib.bit_count == 1);
}

}  // namespace win
