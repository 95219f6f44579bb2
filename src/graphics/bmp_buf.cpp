/*
 * Creates off-screen surfaces in one of two forms, chosen by the display's surface mode: a DIB
 * section whose rows are written through a pointer, or a device-dependent bitmap filled through
 * its context. The constructors report no error; a direct surface that could not be made keeps
 * null pixels, so clearing and pixel writing check before they touch memory. Pixel addresses
 * depend on the bottom-up row order requested in the section header.
 */
#include "graphics/bmp_buf.h"

#include <cstring>

#include "graphics/bmp_copy.h"
#include "graphics/dc.h"
#include "graphics/dc_mem.h"
#include "graphics/layer_namespace.h"
#include "graphics/pack_colour.h"
#include "graphics/standard_objects.h"

namespace pw::gfx {

namespace {

// A bitmap information header with room for the three bit-field masks.
struct SectionInfo {
    win::BITMAPINFOHEADER header;
    // GDI reads the bit-field masks directly after the header, where a colour table would
    // otherwise begin, so this member must stay second.
    win::DWORD masks[3];
};

SectionInfo DisplaySectionInfo(int w, int h) {
    const PixelFormat& f = gPixelFormat;
    SectionInfo info{};
    info.header.biSize = sizeof(win::BITMAPINFOHEADER);
    info.header.biWidth = w;
    info.header.biHeight = h;  // bottom-up rows
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<win::WORD>(f.bytesPerPixel * 8);
    if (f.header.biCompression == win::BI_BITFIELDS) {
        info.header.biCompression = win::BI_BITFIELDS;
        info.masks[0] = f.redMask;
        info.masks[1] = f.greenMask;
        info.masks[2] = f.blueMask;
    } else {
        info.header.biCompression = win::BI_RGB;
    }
    return info;
}

}  // namespace

BmpBuf::~BmpBuf() = default;

BmpBufDIB::BmpBufDIB(const DC& ref, int w, int h) {
    // Set before the early returns, so even a surface without a section reports direct pixels;
    // code that writes must still test the pointer.
    bmp_.AddFlags(BmpMem::kSurface | BmpMem::kDirectPixels);
    if (w <= 0) w = ref.Width();
    if (h <= 0) h = ref.Height();
    if (w <= 0 || h <= 0 || gPixelFormat.bytesPerPixel < 2) return;
    SectionInfo info = DisplaySectionInfo(w, h);
    void* bits = nullptr;
    win::HBITMAP handle =
        win::CreateDIBSection(ref.Handle(), reinterpret_cast<const win::BITMAPINFO*>(&info),
                              win::DIB_RGB_COLORS, &bits, nullptr, 0);
    if (handle == nullptr || bits == nullptr) {
        if (handle != nullptr) win::DeleteObject(handle);
        return;
    }
    bmp_.Attach(ref, handle);
    pixels_ = static_cast<std::uint8_t*>(bits);
    rows_ = h;
    bytesPerPixel_ = gPixelFormat.bytesPerPixel;
    // Rows are padded to whole 32-bit words: 5 pixels of 3 bytes are 120 bits, (120 + 31) / 32
    // gives 4 words, hence 16 bytes.
    stride_ = (bytesPerPixel_ * 8 * w + 31) / 32 * 4;
}

BmpBufDIB::~BmpBufDIB() = default;

void BmpBufDIB::Clear(std::uint8_t value) {
    if (pixels_ == nullptr) return;
    // Widening first keeps the product out of int arithmetic; the fill also covers the row
    // padding.
    std::memset(pixels_, value, static_cast<std::size_t>(stride_) * rows_);
}

BmpBufDDB::BmpBufDDB(const DC& ref, int w, int h, int mode) {
    bmp_.Create(ref, w, h, mode);
    bmp_.AddFlags(BmpMem::kSurface);
}

BmpBufDDB::~BmpBufDDB() = default;

void BmpBufDDB::Clear(std::uint8_t value) {
    DCMem* dc = Context();
    if (dc == nullptr || !IsComplete()) return;
    Brush* brush = value != 0 ? StandardObjects::WhiteBrush() : StandardObjects::BlackBrush();
    if (brush != nullptr) {
        PatFill(*dc, brush, nullptr, win::PATCOPY);
    } else {
        // Before the standard objects exist the raster codes give the same result.
        win::PatBlt(dc->Handle(), 0, 0, Width(), Height(),
                    value != 0 ? win::WHITENESS : win::BLACKNESS);
    }
}

std::unique_ptr<BmpBuf> NewBmpBuf(const DC& ref, int w, int h, int mode) {
    if (gPixelFormat.surfaceMode == kSurfaceDirect) return std::make_unique<BmpBufDIB>(ref, w, h);
    return std::make_unique<BmpBufDDB>(ref, w, h, mode);
}

BmpBufDIB* DirectSurface(BmpBuf* buf) {
    if (buf == nullptr || !buf->HasDirectPixels()) return nullptr;
    return dynamic_cast<BmpBufDIB*>(buf);
}

void PutPixel(BmpBufDIB& surface, int x, int y, int r, int g, int b) {
    // This also rejects a surface with null pixels, which PixelAt does not test for.
    if (!surface.ContainsPixel(x, y)) return;
    StorePixel(surface.PixelAt(x, y), PackColour(r, g, b), surface.BytesPerPixel());
}

}  // namespace pw::gfx
