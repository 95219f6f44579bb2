/*
 * Converts the two BMP headers between structures and packed little-endian bytes. Shifting byte by
 * byte makes the result independent of host byte order, alignment and structure padding. The
 * helpers advance the caller's cursor, so the sequence of calls fixes each field's offset, and
 * packing and unpacking must keep the same order.
 */
#include "graphics/bmp_file_header.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {

// For 0x1234 the bytes are 34 then 12, and the caller's pointer moves on by two.
void Put16(std::uint8_t*& at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
    at += 2;
}

void Put32(std::uint8_t*& at, std::uint32_t value) {
    Put16(at, value & 0xFFFF);
    Put16(at, value >> 16);
}

std::uint32_t Get16(const std::uint8_t*& at) {
    const std::uint32_t value = at[0] | (static_cast<std::uint32_t>(at[1]) << 8);
    at += 2;
    return value;
}

std::uint32_t Get32(const std::uint8_t*& at) {
    // Read in its own statement because the operands of | have no fixed evaluation order, and both
    // reads move the cursor.
    const std::uint32_t low = Get16(at);
    return low | (Get16(at) << 16);
}

}  // namespace

void PackBmpFileHeader(std::uint32_t fileSize, std::uint32_t bitsOffset,
                       std::uint8_t out[kBmpFileHeaderSize]) {
    std::uint8_t* at = out;
    *at++ = 'B';
    *at++ = 'M';
    Put32(at, fileSize);
    Put32(at, 0);
    Put32(at, bitsOffset);
}

BmpFileHeader UnpackBmpFileHeader(const std::uint8_t in[kBmpFileHeaderSize]) {
    BmpFileHeader header;
    header.isBitmap = in[0] == 'B' && in[1] == 'M';
    const std::uint8_t* at = in + 2;
    header.fileSize = Get32(at);
    // Skips the four bytes packed as zero; without this read bitsOffset would come from byte 6
    // instead of byte 10.
    Get32(at);
    header.bitsOffset = Get32(at);
    return header;
}

void PackBmpInfoHeader(const win::BITMAPINFOHEADER& h, std::uint8_t out[kBmpInfoHeaderSize]) {
    std::uint8_t* at = out;
    Put32(at, h.biSize);
    Put32(at, static_cast<std::uint32_t>(h.biWidth));
    // The cast keeps the bit pattern: a height of -2 is stored as FE FF FF FF, and
    // UnpackBmpInfoHeader casts it back to -2.
    Put32(at, static_cast<std::uint32_t>(h.biHeight));
    Put16(at, h.biPlanes);
    Put16(at, h.biBitCount);
    Put32(at, h.biCompression);
    Put32(at, h.biSizeImage);
    Put32(at, static_cast<std::uint32_t>(h.biXPelsPerMeter));
    Put32(at, static_cast<std::uint32_t>(h.biYPelsPerMeter));
    Put32(at, h.biClrUsed);
    Put32(at, h.biClrImportant);
}

win::BITMAPINFOHEADER UnpackBmpInfoHeader(const std::uint8_t in[kBmpInfoHeaderSize]) {
    const std::uint8_t* at = in;
    win::BITMAPINFOHEADER h{};
    h.biSize = Get32(at);
    h.biWidth = static_cast<win::LONG>(Get32(at));
    h.biHeight = static_cast<win::LONG>(Get32(at));
    h.biPlanes = static_cast<win::WORD>(Get16(at));
    h.biBitCount = static_cast<win::WORD>(Get16(at));
    h.biCompression = Get32(at);
    h.biSizeImage = Get32(at);
    h.biXPelsPerMeter = static_cast<win::LONG>(Get32(at));
    h.biYPelsPerMeter = static_cast<win::LONG>(Get32(at));
    h.biClrUsed = Get32(at);
    h.biClrImportant = Get32(at);
    return h;
}

}  // namespace pw::gfx
