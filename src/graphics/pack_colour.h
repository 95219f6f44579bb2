// The display's pixel format and the helpers that turn colours into pixel
// values of that format and back. GraphicsInit (graphics_init.h) fills the
// process-wide format; every direct pixel loop reads it from there.
//
//     std::uint32_t white = PackColour(255, 255, 255);
//     StorePixel(surface.PixelAt(x, y), white);
//     win::COLORREF c = UnpackPixel(surface.PixelAt(x, y));
#pragma once

#include <cstdint>

#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

// Surface modes.
inline constexpr int kSurfaceDeviceDependent = 1;
inline constexpr int kSurfaceDirect = 2;

struct PixelFormat {
    int surfaceMode = kSurfaceDeviceDependent;
    int bytesPerPixel = 4;
    std::uint32_t redMask = 0xFF0000;
    std::uint32_t greenMask = 0x00FF00;
    std::uint32_t blueMask = 0x0000FF;
    int redShift = 16;
    int greenShift = 8;
    int blueShift = 0;
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    // bits + shift - 8: where the top bits of an 8-bit value go.
    int redPosition = 16;
    int greenPosition = 8;
    // 8 - blue bits: the low bits of an 8-bit blue value that are dropped.
    int blueDrop = 0;
    // The display's bitmap information as the platform reports it; with
    // BI_BITFIELDS compression the masks above come from the platform too.
    win::BITMAPINFOHEADER header{};
};

// The process-wide format (32-bit, device-dependent mode until GraphicsInit).
extern PixelFormat gPixelFormat;

// The format of pixels with these channel masks; bytesPerPixel = bitCount / 8.
PixelFormat PixelFormatOfMasks(int bitCount, std::uint32_t red, std::uint32_t green,
                               std::uint32_t blue);
// The format a bitmap information header describes: its bit-field masks when
// the compression is BI_BITFIELDS (masks holds red, green, blue), otherwise
// 5-5-5 for 16 bits and 8-8-8 for anything else. The header is kept.
PixelFormat PixelFormatOfHeader(const win::BITMAPINFOHEADER& header, const win::DWORD* masks);

// Shifts left by a positive and right by a negative distance.
inline std::uint32_t ShiftBy(std::uint32_t value, int distance) {
    return distance >= 0 ? value << distance : value >> -distance;
}

// The pixel value of a colour (r, g, b each 0 to 255) in the format.
inline std::uint32_t PackColour(const PixelFormat& f, int r, int g, int b) {
    const auto red = static_cast<std::uint32_t>(r);
    const auto green = static_cast<std::uint32_t>(g);
    const auto blue = static_cast<std::uint32_t>(b);
    return (ShiftBy(blue, -f.blueDrop) & f.blueMask) |
           (ShiftBy(green, f.greenPosition) & f.greenMask) |
           (ShiftBy(red, f.redPosition) & f.redMask);
}
inline std::uint32_t PackColour(int r, int g, int b) {
    return PackColour(gPixelFormat, r, g, b);
}
inline std::uint32_t PackColour(win::COLORREF colour) {
    return PackColour(win::GetRValue(colour), win::GetGValue(colour), win::GetBValue(colour));
}

// The pixel value stored at p: its 2, 3 or 4 bytes, least significant first.
inline std::uint32_t LoadPixel(const std::uint8_t* p, int bytesPerPixel) {
    std::uint32_t v = p[0] | (static_cast<std::uint32_t>(p[1]) << 8);
    if (bytesPerPixel >= 3) v |= static_cast<std::uint32_t>(p[2]) << 16;
    if (bytesPerPixel >= 4) v |= static_cast<std::uint32_t>(p[3]) << 24;
    return v;
}
// Stores the low 2, 3 or 4 bytes of value at p, least significant first.
inline void StorePixel(std::uint8_t* p, std::uint32_t value, int bytesPerPixel) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
    if (bytesPerPixel >= 3) p[2] = static_cast<std::uint8_t>(value >> 16);
    if (bytesPerPixel >= 4) p[3] = static_cast<std::uint8_t>(value >> 24);
}
inline void StorePixel(std::uint8_t* p, std::uint32_t value) {
    StorePixel(p, value, gPixelFormat.bytesPerPixel);
}

// The colour of the pixel at p, red in the lowest byte.
win::COLORREF UnpackPixel(const PixelFormat& f, const std::uint8_t* p);
inline win::COLORREF UnpackPixel(const std::uint8_t* p) {
    return UnpackPixel(gPixelFormat, p);
}

}  // namespace pw::gfx
