// BMP files built byte by byte for the BMP reader tests: any header, masks,
// colour table and pixel data, and rows of colour indices packed as a BMP
// stores them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "graphics/bmp_file_header.h"
#include "jpeg_fixture.h"
#include "platform/gdi/gdi.h"

namespace picture_test {

using IndexRows = std::vector<std::vector<int>>;  // colour indices, top row first

struct BmpRecipe {
    int width = 1;
    int height = 1;  // negative for top-down rows
    int bits = 8;
    win::DWORD compression = win::BI_RGB;
    std::vector<win::DWORD> masks;  // written between the header and the colour table
    std::vector<win::RGBQUAD> colours;
    Bytes pixels;  // everything after the colour table
    // 108 or 124 for the long headers of today's editors; theirs carry the
    // masks (red, green, blue, alpha) instead of the bytes after the header.
    int headerSize = 40;
    std::size_t gap = 0;  // bytes between the colour table and the pixels (a profile)
};

inline Bytes BmpFile(const BmpRecipe& r) {
    const bool longHeader = r.headerSize > 40;
    const std::size_t afterHeader = longHeader ? 0 : 4 * r.masks.size();
    const std::size_t bitsOffset = 14 + r.headerSize + afterHeader + 4 * r.colours.size() + r.gap;
    Bytes file(bitsOffset, 0);
    pw::gfx::PackBmpFileHeader(static_cast<std::uint32_t>(bitsOffset + r.pixels.size()),
                               static_cast<std::uint32_t>(bitsOffset), file.data());
    win::BITMAPINFOHEADER info{};
    info.biSize = static_cast<win::DWORD>(r.headerSize);
    info.biWidth = r.width;
    info.biHeight = r.height;
    info.biPlanes = 1;
    info.biBitCount = static_cast<win::WORD>(r.bits);
    info.biCompression = r.compression;
    info.biSizeImage = static_cast<win::DWORD>(r.pixels.size());
    info.biClrUsed = static_cast<win::DWORD>(r.colours.size());
    pw::gfx::PackBmpInfoHeader(info, file.data() + 14);
    std::uint8_t* at = file.data() + 54;
    if (longHeader) {
        // The colour-space fields after the masks are filled with junk: unused.
        std::fill(at + 16, file.data() + 14 + r.headerSize, 0xA5);
    }
    for (win::DWORD mask : r.masks) {
        for (int i = 0; i < 4; ++i)
            *at++ = static_cast<std::uint8_t>(mask >> (8 * i));
    }
    if (longHeader) at = file.data() + 14 + r.headerSize;
    for (const win::RGBQUAD& c : r.colours) {
        *at++ = c.rgbBlue;
        *at++ = c.rgbGreen;
        *at++ = c.rgbRed;
        *at++ = 0;
    }
    std::fill(at, at + r.gap, 0x5A);
    file.insert(file.end(), r.pixels.begin(), r.pixels.end());
    return file;
}

// The rows packed 8 or 4 bits to a pixel, bottom row first, each padded to a
// multiple of 4 bytes.
inline Bytes PackedRows(const IndexRows& rows, int bits) {
    const std::size_t width = rows.empty() ? 0 : rows[0].size();
    const std::size_t rowBytes = (width * bits + 31) / 32 * 4;
    Bytes packed;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        Bytes out(rowBytes, 0);
        for (std::size_t x = 0; x < row->size(); ++x) {
            const auto index = static_cast<std::uint8_t>((*row)[x]);
            if (bits == 8)
                out[x] = index;
            else
                out[x / 2] |= x % 2 == 0 ? index << 4 : index;
        }
        packed.insert(packed.end(), out.begin(), out.end());
    }
    return packed;
}

}  // namespace picture_test
