// The two headers of a BMP file in their little-endian file layout: the
// 14-byte file header ("BM", file size, two reserved words, offset of the
// pixel rows) and the 40-byte bitmap information header.
#pragma once

#include <cstdint>

#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

inline constexpr int kBmpFileHeaderSize = 14;
inline constexpr int kBmpInfoHeaderSize = 40;

struct BmpFileHeader {
    bool isBitmap = false;  // starts with "BM"
    std::uint32_t fileSize = 0;
    std::uint32_t bitsOffset = 0;
};

void PackBmpFileHeader(std::uint32_t fileSize, std::uint32_t bitsOffset,
                       std::uint8_t out[kBmpFileHeaderSize]);
BmpFileHeader UnpackBmpFileHeader(const std::uint8_t in[kBmpFileHeaderSize]);

void PackBmpInfoHeader(const win::BITMAPINFOHEADER& header, std::uint8_t out[kBmpInfoHeaderSize]);
win::BITMAPINFOHEADER UnpackBmpInfoHeader(const std::uint8_t in[kBmpInfoHeaderSize]);

}  // namespace pw::gfx
