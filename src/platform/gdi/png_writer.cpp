/*
 * Saves a surface as an RGB PNG file through libpng. The DC and bitmap calls look up their handle
 * and pass its surface to WriteSurfacePng, which expands the pixels to three bytes each and writes
 * them in one go. A missing surface, a null path or a failed write gives false.
 */
#include "platform/gdi/png_writer.h"

#include <png.h>

#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"

namespace win {

bool WriteSurfacePng(const Surface& surface, const char* path) {
    if (path == nullptr) return false;
    const int width = surface.Width(), height = surface.Height();
    // The cast comes first so the product is computed in size_t rather than int.
    std::vector<BYTE> rgb(static_cast<std::size_t>(width) * height * 3);
    std::vector<DWORD> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        surface.ReadRow(0, y, width, row.data());
        BYTE* out = rgb.data() + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x) {
            // Going through ColourOf lets indexed and direct formats share this loop.
            const COLORREF c = surface.ColourOf(row[x]);
            out[x * 3] = GetRValue(c);
            out[x * 3 + 1] = GetGValue(c);
            out[x * 3 + 2] = GetBValue(c);
        }
    }
    // libpng's simplified API expects the struct zeroed before the version is set.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // The row stride is width * 3 because the rows are packed without padding; no colour map is
    // needed for RGB.
    const int ok = png_image_write_to_file(&image, path, 0, rgb.data(), width * 3, nullptr);
    png_image_free(&image);
    return ok != 0;
}

BOOL WriteDCPng(HDC hdc, LPCSTR path) {
    const DrawingDC dc = LookupDrawingDC(hdc);
    if (dc == nullptr || !dc->surface) return FALSE;
    return WriteSurfacePng(*dc->surface, path) ? TRUE : FALSE;
}

BOOL WriteBitmapPng(HBITMAP bitmap, LPCSTR path) {
    // Holding the shared pointer keeps the bitmap alive during the write.
    const std::shared_ptr<BitmapObject> object = LookupBitmap(bitmap);
    if (object == nullptr || !object->surface) return FALSE;
    return WriteSurfacePng(*object->surface, path) ? TRUE : FALSE;
}

}  // namespace win
