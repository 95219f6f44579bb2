// Device-independent bits: GetDIBits, SetDIBits, SetDIBitsToDevice and
// StretchDIBits. The caller's bits are wrapped as a surface and copied with
// the block-transfer engine, so colour matching and clipping are the same
// as for every other copy.
#include <algorithm>
#include <cstring>

#include "platform/gdi/blit.h"
#include "platform/gdi/dib_info.h"
#include "platform/gdi/display.h"
#include "platform/gdi/gdi_object.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// A DC drawing on a bitmap (or on wrapped DIB bits) with the palette of
// `like`, for copies that have no DC of their own.
DeviceContext ScratchDC(std::shared_ptr<Surface> surface, const DeviceContext* like) {
    // The clip, visible region and origins stay at their defaults, so the copy is limited by the
    // surface bounds alone and logical coordinates equal surface coordinates. Without a `like` DC
    // the stock palette stands in.
    DeviceContext dc;
    dc.kind = DcKind::Memory;
    dc.surface = std::move(surface);
    dc.state.palette = like != nullptr ? like->state.palette
                                       : static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    return dc;
}

// Copies `rows` full rows from src_y to dest_y without scaling, as source and destination extents
// are equal. The narrower surface sets the width, so neither side is addressed beyond its right
// edge.
BOOL CopyWhole(DeviceContext& dest, const Surface& source, const DeviceContext* source_dc,
               LONG dest_y, LONG src_y, LONG rows) {
    BlitRequest request;
    request.x = 0;
    request.y = dest_y;
    request.width = std::min(dest.surface->Width(), source.Width());
    request.height = rows;
    request.source = &source;
    request.source_dc = source_dc;
    request.src_x = 0;
    request.src_y = src_y;
    request.src_width = request.width;
    request.src_height = rows;
    request.rop = SRCCOPY;
    return Blit(dest, request);
}

// The bitmap row of the topmost of `count` scan lines from `start`; the scan
// lines of a bottom-up bitmap count from its bottom row.
LONG TopRowOfLines(UINT start, LONG count, LONG height, bool top_down) {
    const LONG first = static_cast<LONG>(start);
    return top_down ? first : height - first - count;
}

// Leaves biSize as the caller set it. The positive biHeight describes a bottom-up bitmap, whatever
// way round the surface is stored.
void FillHeader(const Surface& s, BITMAPINFOHEADER& h) {
    h.biWidth = s.Width();
    h.biHeight = s.Height();
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(s.Bits());
    h.biCompression = s.Format().bitfields ? BI_BITFIELDS : BI_RGB;
    h.biSizeImage = static_cast<DWORD>(Surface::StrideFor(s.Width(), s.Bits()) * s.Height());
    h.biClrUsed = 0;
    h.biClrImportant = 0;
}

// The colour table GetDIBits hands out for an indexed request.
ColourTable TableFor(const Surface& bitmap, int bits) {
    if (bitmap.Indexed() && bitmap.Bits() == bits) {
        ColourTable table = bitmap.Colours();
        // Pads with black or cuts to exactly 2^bits entries, since the caller is told through a
        // zero biClrUsed that the table is full length.
        table.resize(std::size_t{1} << bits, RGBQUAD{0, 0, 0, 0});
        return table;
    }
    ColourTable table;
    if (bits == 1) return {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
    if (bits == 4) {
        static constexpr BYTE kVga[16][3] = {
            {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
            {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
            {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
            {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        // The rows above are red, green, blue, while RGBQUAD starts with blue, hence the reversed
        // indices.
        for (const auto& c : kVga)
            table.push_back(RGBQUAD{c[2], c[1], c[0], 0});
        return table;
    }
    // 8 bits: a 6 x 6 x 6 colour cube, then grey steps.
    for (int r = 0; r < 6; ++r) {
        for (int g = 0; g < 6; ++g) {
            for (int b = 0; b < 6; ++b) {
                // Red varies slowest, so a colour sits at index 36 * r + 6 * g + b; pure red (5,
                // 0, 0) is entry 180. Steps of 51 take each channel from 0 to exactly 255.
                table.push_back(RGBQUAD{static_cast<BYTE>(b * 51), static_cast<BYTE>(g * 51),
                                        static_cast<BYTE>(r * 51), 0});
            }
        }
    }
    while (table.size() < 256) {
        // The cube fills entries 0 to 215, leaving 40 greys: entry 216 gives level 0, 217 gives 6
        // and 255 gives 255.
        const BYTE level = static_cast<BYTE>((table.size() - 216) * 255 / 39);
        table.push_back(RGBQUAD{level, level, level, 0});
    }
    return table;
}

void WriteMasks(BITMAPINFO* info, const Surface& bitmap) {
    DWORD masks[3] = {bitmap.Format().masks.red, bitmap.Format().masks.green,
                      bitmap.Format().masks.blue};
    // The bitmap's own masks only make sense at its own depth. For another depth a standard layout
    // is chosen: 565 for 16 bits, Direct32 otherwise.
    if (info->bmiHeader.biBitCount != bitmap.Bits()) {
        const SurfaceFormat f =
            info->bmiHeader.biBitCount == 16 ? SurfaceFormat::Rgb565() : SurfaceFormat::Direct32();
        masks[0] = f.masks.red;
        masks[1] = f.masks.green;
        masks[2] = f.masks.blue;
    }
    // The three masks go directly behind the 40-byte header, so the caller's structure needs 12
    // bytes of room there.
    std::memcpy(reinterpret_cast<BYTE*>(info) + sizeof(BITMAPINFOHEADER), masks, sizeof(masks));
}

}  // namespace

// Works in three ways. Null bits with a zero biBitCount only describes the bitmap in the header;
// null bits with a depth also fills in the colour table or masks and the image size; both answer
// 1. With a buffer, the scan lines are converted into it and their number is returned.
int GetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, BITMAPINFO* info,
              UINT usage) {
    const std::shared_ptr<BitmapObject> object = LookupBitmap(bitmap);
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    if (object == nullptr || dc == nullptr || info == nullptr ||
        info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const Surface& source = *object->surface;
    BITMAPINFOHEADER& h = info->bmiHeader;
    if (bits == nullptr && h.biBitCount == 0) {
        FillHeader(source, h);
        return 1;
    }
    // The caller's width is overridden, so the buffer must be sized for the bitmap's real width; a
    // first call with null bits yields the matching biSizeImage.
    if (h.biWidth != source.Width()) h.biWidth = source.Width();
    if (h.biBitCount <= 8 && usage == DIB_RGB_COLORS) {
        const ColourTable table = TableFor(source, h.biBitCount);
        // Writes 2^biBitCount entries even when bits is null, so an 8-bit request needs room for
        // 256 RGBQUADs, or 1024 bytes, after the header.
        std::memcpy(DibColours(info), table.data(), table.size() * sizeof(RGBQUAD));
        h.biClrUsed = 0;
    }
    // The table and masks have to be in place before ReadDibInfo, which builds the layout for the
    // copy from this same structure.
    if (h.biCompression == BI_BITFIELDS) WriteMasks(info, source);
    DibLayout layout;
    if (!ReadDibInfo(info, DIB_RGB_COLORS, dc.get(), &layout)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    h.biSizeImage = static_cast<DWORD>(layout.image_size);
    if (bits == nullptr) return 1;

    const LONG height = source.Height();
    if (start >= static_cast<UINT>(height)) return 0;
    const LONG count = std::min<LONG>(static_cast<LONG>(lines), height - static_cast<LONG>(start));
    // The caller's buffer holds scan lines start .. start + count - 1.
    auto target = Surface::Wrap(bits, layout.width, count, layout.format, layout.colours);
    if (!target) return 0;
    // Row order follows the caller's header, while the height is the bitmap's own, so biHeight's
    // size does not affect which rows are read.
    const LONG source_top = TopRowOfLines(start, count, height, layout.format.top_down);
    DeviceContext scratch = ScratchDC(target, dc.get());
    return CopyWhole(scratch, source, nullptr, 0, source_top, count) ? count : 0;
}

// The reverse of GetDIBits: the caller's lines become the source and the bitmap the destination.
// An unknown hdc is not refused by a check of its own, as the DC serves only for colours;
// ScratchDC then falls back to the stock palette.
int SetDIBits(HDC hdc, HBITMAP bitmap, UINT start, UINT lines, LPCVOID bits, const BITMAPINFO* info,
              UINT usage) {
    const std::shared_ptr<BitmapObject> object = LookupBitmap(bitmap);
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    DibLayout layout;
    if (object == nullptr || bits == nullptr || !ReadDibInfo(info, usage, dc.get(), &layout)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const LONG height = object->surface->Height();
    if (start >= static_cast<UINT>(layout.height)) return 0;
    const LONG count =
        std::min<LONG>(static_cast<LONG>(lines), layout.height - static_cast<LONG>(start));
    auto source =
        Surface::Wrap(const_cast<void*>(bits), layout.width, count, layout.format, layout.colours);
    if (!source) return 0;
    // The lines are clamped against the DIB's height but placed by the bitmap's. A bottom-up DIB
    // of 50 lines set into a bitmap 100 high therefore starts at row 50 and fills the lower half.
    const LONG dest_top = TopRowOfLines(start, count, height, layout.format.top_down);
    DeviceContext scratch = ScratchDC(object->surface, dc.get());
    return CopyWhole(scratch, *source, nullptr, dest_top, 0, count) ? count : 0;
}

int SetDIBitsToDevice(HDC hdc, int x, int y, DWORD width, DWORD height, int src_x, int src_y,
                      UINT start, UINT lines, LPCVOID bits, const BITMAPINFO* info, UINT usage) {
    // Holding a DrawingDC keeps the screen lock, where one is needed, until the copy is finished.
    const DrawingDC dc = LookupDrawingDC(hdc);
    DibLayout layout;
    // The limits on width and height keep the casts to LONG below from turning negative.
    if (dc == nullptr || bits == nullptr || !ReadDibInfo(info, usage, dc.get(), &layout) ||
        lines == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const LONG count = std::min<LONG>(static_cast<LONG>(lines), layout.height);
    auto source =
        Surface::Wrap(const_cast<void*>(bits), layout.width, count, layout.format, layout.colours);
    if (!source) return 0;
    const LONG h = static_cast<LONG>(height);
    // Source y is the lower-left corner in a bottom-up DIB, the upper-left
    // in a top-down one; the buffer holds scan lines start .. start + count.
    const LONG top = layout.format.top_down ? src_y - static_cast<LONG>(start)
                                            : static_cast<LONG>(start) + count - src_y - h;
    BlitRequest request;
    request.x = x;
    request.y = y;
    request.width = static_cast<LONG>(width);
    request.height = h;
    request.source = source.get();
    request.src_x = src_x;
    request.src_y = top;
    request.src_width = request.width;
    request.src_height = h;
    request.rop = SRCCOPY;
    // Answers the number of scan lines taken from the buffer, not the number of rows that reached
    // the surface.
    return Blit(*dc, request) ? count : 0;
}

int StretchDIBits(HDC hdc, int x, int y, int width, int height, int src_x, int src_y, int src_width,
                  int src_height, LPCVOID bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
    const DrawingDC dc = LookupDrawingDC(hdc);
    DibLayout layout;
    if (dc == nullptr || !ReadDibInfo(info, usage, dc.get(), &layout)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::shared_ptr<Surface> source;
    // Null bits are accepted and leave the request without a source, as suits raster operations
    // that use only the brush or the destination.
    if (bits != nullptr) {
        source = Surface::Wrap(const_cast<void*>(bits), layout.width, layout.height, layout.format,
                               layout.colours);
        if (!source) return 0;
    }
    // Turns a lower-left source corner into a top row: a bottom-up DIB 100 high with src_y 10 and
    // src_height 30 starts at row 60.
    const LONG top = layout.format.top_down ? src_y : layout.height - src_y - src_height;
    BlitRequest request;
    request.x = x;
    request.y = y;
    request.width = width;
    request.height = height;
    // The request holds a plain pointer, so `source` is declared outside the block above to
    // outlive the Blit call.
    request.source = source.get();
    request.src_x = src_x;
    request.src_y = top;
    request.src_width = src_width;
    request.src_height = src_height;
    request.rop = rop;
    // Success reports the height of the whole DIB, even when only part of it was stretched.
    return Blit(*dc, request) ? layout.height : 0;
}

}  // namespace win
