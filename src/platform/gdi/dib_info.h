// Reading a BITMAPINFO: the surface format, colour table and image size it
// describes.
#pragma once

#include <memory>

#include "platform/gdi/dc.h"

namespace win {

struct DibLayout {
    int width = 0;
    int height = 0;  // rows, always positive
    SurfaceFormat format;
    std::shared_ptr<ColourTable> colours;  // indexed formats
    std::size_t image_size = 0;            // stride * rows
};

// False for anything but an uncompressed (or BI_BITFIELDS with masks that
// ValidChannelMasks accepts) 1/4/8/16/24/32-bit layout of sane size. DIB_PAL_COLORS tables are WORD
// indices into the palette selected in `dc` (no DC: the default palette).
bool ReadDibInfo(const BITMAPINFO* info, UINT usage, const DeviceContext* dc, DibLayout* out);
// The address of the colour table (or bit-field masks) after the header.
RGBQUAD* DibColours(BITMAPINFO* info);
const RGBQUAD* DibColours(const BITMAPINFO* info);

}  // namespace win
