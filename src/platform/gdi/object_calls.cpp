// DeleteObject, GetObjectType, GetObject and UnrealizeObject.
#include <cstring>

#include "platform/gdi/gdi_object.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// Describes the surface in BITMAP form. A device-dependent bitmap 3 pixels wide at 24 bits gives
// (72 + 15) / 16 = 5 words, so 10 bytes a row; a section gives its surface's own stride.
BITMAP BitmapInfoOf(const BitmapObject& bitmap) {
    const Surface& s = *bitmap.surface;
    BITMAP info{};
    info.bmWidth = s.Width();
    info.bmHeight = s.Height();
    // Device-dependent bitmaps report rows padded to 16 bits, sections to 32.
    info.bmWidthBytes = bitmap.dib_section ? s.Stride() : ((s.Width() * s.Bits() + 15) / 16) * 2;
    info.bmPlanes = 1;
    info.bmBitsPixel = static_cast<WORD>(s.Bits());
    // A section's pointer leads straight into the surface's memory, so it is good no longer than
    // the surface is. Other bitmaps report null.
    info.bmBits = bitmap.dib_section ? const_cast<BYTE*>(s.Memory()) : nullptr;
    return info;
}

DIBSECTION SectionOf(const BitmapObject& bitmap) {
    const Surface& s = *bitmap.surface;
    DIBSECTION section{};
    section.dsBm = BitmapInfoOf(bitmap);
    BITMAPINFOHEADER& h = section.dsBmih;
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = s.Width();
    // The sign carries the row order: a top-down section of 20 rows gives -20 here, while
    // dsBm.bmHeight stays 20.
    h.biHeight = s.Format().top_down ? -s.Height() : s.Height();
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(s.Bits());
    h.biCompression = s.Format().bitfields ? BI_BITFIELDS : BI_RGB;
    h.biSizeImage = static_cast<DWORD>(s.ByteSize());
    h.biClrUsed = s.Indexed() ? static_cast<DWORD>(s.Colours().size()) : 0;
    // Without bitfields the masks keep the zeros of the initialiser.
    if (s.Format().bitfields) {
        section.dsBitfields[0] = s.Format().masks.red;
        section.dsBitfields[1] = s.Format().masks.green;
        section.dsBitfields[2] = s.Format().masks.blue;
    }
    return section;
}

// Shared tail of GetObjectA: a null buffer asks for the full size, and a short buffer gets the
// leading bytes. With size 4 a larger struct has its first 4 bytes copied and 4 is returned.
template <typename T>
int CopyOut(const T& value, int size, LPVOID out) {
    if (out == nullptr) return static_cast<int>(sizeof(T));
    const int n = size < static_cast<int>(sizeof(T)) ? size : static_cast<int>(sizeof(T));
    // A negative size must stop here, since the cast to size_t below would turn it into a huge
    // count.
    if (n <= 0) return 0;
    std::memcpy(out, &value, static_cast<std::size_t>(n));
    return n;
}

}  // namespace

// Fails with ERROR_BUSY while the object is selected, so it has to be selected out first. A stock
// object counts as success, just like a removed one.
BOOL DeleteObject(HGDIOBJ h) {
    switch (RemoveUnselectedObject(h)) {
        case Removal::Unknown:
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        case Removal::Selected:
            SetLastError(ERROR_BUSY);
            return FALSE;
        case Removal::Stock:
        case Removal::Removed:
            break;
    }
    return TRUE;
}

// An unknown handle gives 0 and leaves the last error alone, unlike the other calls here.
DWORD GetObjectType(HGDIOBJ h) {
    const std::shared_ptr<GdiObject> object = LookupObject(h);
    if (object == nullptr) return 0;
    switch (object->Kind()) {
        case ObjectKind::Bitmap:
            return OBJ_BITMAP;
        case ObjectKind::Brush:
            return OBJ_BRUSH;
        case ObjectKind::Pen:
            return OBJ_PEN;
        case ObjectKind::Font:
            return OBJ_FONT;
        case ObjectKind::Region:
            return OBJ_REGION;
        case ObjectKind::Palette:
            return OBJ_PAL;
    }
    return 0;
}

// The shared pointer keeps the object alive until the copy is done, even if its handle is deleted
// meanwhile.
int GetObjectA(HGDIOBJ h, int size, LPVOID out) {
    const std::shared_ptr<GdiObject> object = LookupObject(h);
    if (object == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (object->Kind()) {
        case ObjectKind::Bitmap: {
            const auto& bitmap = static_cast<const BitmapObject&>(*object);
            // A section answers a size query with sizeof(DIBSECTION), but a buffer smaller than
            // that gets the plain BITMAP instead of a cut-off DIBSECTION.
            if (bitmap.dib_section &&
                (out == nullptr || size >= static_cast<int>(sizeof(DIBSECTION)))) {
                return CopyOut(SectionOf(bitmap), size, out);
            }
            return CopyOut(BitmapInfoOf(bitmap), size, out);
        }
        case ObjectKind::Brush:
            return CopyOut(static_cast<BrushObject*>(object.get())->logbrush, size, out);
        case ObjectKind::Pen:
            return CopyOut(static_cast<PenObject*>(object.get())->logpen, size, out);
        case ObjectKind::Font:
            return CopyOut(static_cast<FontObject*>(object.get())->logfont, size, out);
        // A palette yields its entry count as a WORD, not the entries; those come from
        // GetPaletteEntries.
        case ObjectKind::Palette: {
            const WORD count =
                static_cast<WORD>(static_cast<PaletteObject*>(object.get())->entries.size());
            return CopyOut(count, size, out);
        }
        // Regions have no struct to copy and end in the invalid-parameter error below.
        case ObjectKind::Region:
            break;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
}

// Emptying the mapping makes AnimatePalette leave the system palette alone until RealizePalette
// builds a new one. Other kinds of object succeed unchanged.
BOOL UnrealizeObject(HGDIOBJ h) {
    const std::shared_ptr<GdiObject> object = LookupObject(h);
    if (object == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Brushes are aligned to the DC's brush origin each time they are used,
    // so only a palette has anything to forget: its system palette mapping.
    if (object->Kind() == ObjectKind::Palette)
        static_cast<PaletteObject*>(object.get())->mapping.clear();
    return TRUE;
}

}  // namespace win
