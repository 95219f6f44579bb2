// Bitmap creation and device-dependent bits.
#include <algorithm>
#include <cstring>

#include "platform/gdi/dc.h"
#include "platform/gdi/dib_info.h"
#include "platform/gdi/display.h"
#include "platform/gdi/gdi_object.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// Wraps a surface in a bitmap object and registers it for a handle. A null surface is taken as a
// failed creation and sets the error, so callers can pass the result of a creation function on
// unchecked.
HBITMAP RegisterBitmap(std::shared_ptr<Surface> surface, bool dib_section) {
    if (!surface) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto bitmap = std::make_unique<BitmapObject>();
    bitmap->surface = std::move(surface);
    bitmap->dib_section = dib_section;
    return static_cast<HBITMAP>(RegisterObject(std::move(bitmap)));
}

std::shared_ptr<Surface> Monochrome(int width, int height) {
    // Pixel value 0 is black and 1 is white.
    auto colours =
        std::make_shared<ColourTable>(ColourTable{RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}});
    SurfaceFormat format = SurfaceFormat::Indexed(1);
    format.top_down = true;
    return Surface::Create(width, height, format, std::move(colours));
}

std::shared_ptr<Surface> SurfaceForBits(int width, int height, int bits) {
    if (bits == 1) return Monochrome(width, height);
    // Bitmaps of the display's depth take the display's own surface format; only the other depths
    // are put together below.
    if (bits == DisplayBits()) return CreateDisplaySurface(width, height);
    SurfaceFormat format;
    switch (bits) {
        case 32:
        case 24:
            format = SurfaceFormat::Direct32();
            // Direct32 describes 32 bits, so the depth is set again for the 24-bit case that
            // shares this branch.
            format.bits = bits;
            break;
        case 16:
            format = SurfaceFormat::Rgb565();
            break;
        default:
            format = SurfaceFormat::Indexed(bits);
            break;
    }
    format.top_down = true;
    return Surface::Create(width, height, format);
}

// Device-dependent bits: top row first, rows padded to 16 bits.
int DdbStride(const Surface& s) {
    // A row of 10 one-bit pixels gives (10 + 15) / 16 = 1 word, or 2 bytes. Three 24-bit pixels
    // are 72 bits, which round up to 5 words, or 10 bytes.
    return ((s.Width() * s.Bits() + 15) / 16) * 2;
}

}  // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bits_per_pixel, LPCVOID bits) {
    if (width < 0 || height < 0 || planes != 1) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // An empty size is no error: it gives a one-pixel monochrome bitmap, whatever depth was asked
    // for.
    if (width == 0 || height == 0) return RegisterBitmap(Monochrome(1, 1), false);
    std::shared_ptr<Surface> surface =
        SurfaceForBits(width, height, static_cast<int>(bits_per_pixel));
    HBITMAP bitmap = RegisterBitmap(surface, false);
    // A handle exists only if the surface does, so this test also guards the use of surface below.
    // The caller's bits must hold height full rows of DdbStride bytes.
    if (bitmap != nullptr && bits != nullptr) {
        SetBitmapBits(bitmap, static_cast<DWORD>(DdbStride(*surface) * height), bits);
    }
    return bitmap;
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    if (dc == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (width < 0 || height < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (width == 0 || height == 0) return RegisterBitmap(Monochrome(1, 1), false);
    if (dc->kind != DcKind::Memory)
        return RegisterBitmap(CreateDisplaySurface(width, height), false);
    // A memory DC makes bitmaps like the one selected in it (a new memory
    // DC holds a one-bit bitmap, so they are monochrome until one is).
    const Surface& selected = *dc->surface;
    SurfaceFormat format = selected.Format();
    // Passes on the selected bitmap's format and colour table but not its pixels, and the result
    // isn't marked as a DIB section even if the selected bitmap is one.
    return RegisterBitmap(Surface::Create(width, height, format, selected.SharedColours()), false);
}

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset) {
    // Cleared first, so that the caller finds null after each of the failures below.
    if (bits != nullptr) *bits = nullptr;
    DibLayout layout;
    // Sections backed by a file mapping are refused; the pixels live in memory that the surface
    // provides.
    if (section != nullptr || offset != 0 ||
        !ReadDibInfo(info, usage, LookupDC(hdc).get(), &layout)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto surface = Surface::Create(layout.width, layout.height, layout.format, layout.colours);
    HBITMAP bitmap = RegisterBitmap(surface, true);
    // The pointer leads into the surface's own memory, so it is good only as long as the surface
    // lives, and the caller must not free it.
    if (bitmap != nullptr && bits != nullptr) *bits = surface->Memory();
    return bitmap;
}

// Copies rows out in the padded device-dependent layout, up to size bytes, and returns the number
// written. With a null buffer it returns the size needed for the whole bitmap.
LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits) {
    const std::shared_ptr<BitmapObject> object = LookupBitmap(bitmap);
    if (object == nullptr || size < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    const Surface& s = *object->surface;
    const int stride = DdbStride(s);
    if (bits == nullptr) return stride * s.Height();
    const int row_bytes = (s.Width() * s.Bits() + 7) / 8;
    LONG copied = 0;
    BYTE* out = static_cast<BYTE*>(bits);
    for (int y = 0; y < s.Height() && copied < size; ++y) {
        // The last row may be cut short: with a stride of 2, three rows and size 5, the passes
        // write 2, 2 and 1 bytes.
        const int n = std::min<LONG>(stride, size - copied);
        // Clears the padding too: three 24-bit pixels fill 9 of 10 bytes, and the tenth would
        // otherwise keep what the buffer held before.
        std::memset(out + copied, 0, static_cast<std::size_t>(n));
        std::memcpy(out + copied, s.Row(y), static_cast<std::size_t>(std::min(n, row_bytes)));
        copied += n;
    }
    return copied;
}

// The reverse of GetBitmapBits, with the same row layout. It stops at the end of the bitmap or of
// the input, whichever comes first; rows not reached keep their pixels.
LONG SetBitmapBits(HBITMAP bitmap, DWORD size, LPCVOID bits) {
    const std::shared_ptr<BitmapObject> object = LookupBitmap(bitmap);
    if (object == nullptr || bits == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    Surface& s = *object->surface;
    const int stride = DdbStride(s);
    const int row_bytes = (s.Width() * s.Bits() + 7) / 8;
    const BYTE* in = static_cast<const BYTE*>(bits);
    LONG copied = 0;
    for (int y = 0; y < s.Height() && static_cast<DWORD>(copied) < size; ++y) {
        const int n = std::min<LONG>(stride, static_cast<LONG>(size) - copied);
        // Copies only the bytes that hold pixels, while the input position moves on by the full
        // stride, so the caller's padding never reaches the surface.
        std::memcpy(s.Row(y), in + copied, static_cast<std::size_t>(std::min(n, row_bytes)));
        copied += n;
    }
    return copied;
}

}  // namespace win
