// The GDI handle table: every HGDIOBJ (bitmap, brush, pen, font, region,
// palette) is a key into one process-wide table of objects. Unknown or
// deleted handles are answered as invalid, never dereferenced.
//
// The pen and font calls create their objects as PenObject and FontObject
// (or classes derived from them) and register them with RegisterObject.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

namespace win {

enum class ObjectKind { Bitmap, Brush, Pen, Font, Region, Palette };

class GdiObject {
  public:
    explicit GdiObject(ObjectKind kind) : kind_(kind) {}
    virtual ~GdiObject() = default;
    ObjectKind Kind() const { return kind_; }

    bool stock = false;    // never deleted; DeleteObject answers TRUE
    int select_count = 0;  // DCs (and saved DC states) that hold it selected

  private:
    ObjectKind kind_;
};

struct BitmapObject : GdiObject {
    BitmapObject() : GdiObject(ObjectKind::Bitmap) {}
    std::shared_ptr<Surface> surface;
    bool dib_section = false;
    HDC selected_in = nullptr;  // the memory DC it is selected into
};

struct BrushObject : GdiObject {
    BrushObject() : GdiObject(ObjectKind::Brush) {}
    LOGBRUSH logbrush{BS_SOLID, 0, 0};
    // BS_PATTERN / BS_HATCHED: 8 x 8 pattern. A one-bit pattern holds 0/1
    // (0 takes the DC's text colour, 1 its background colour; a hatch brush
    // has 1 where the hatch lines are, drawn in the brush colour over the
    // background, or left alone in transparent mode); a colour pattern
    // holds COLORREFs.
    bool monochrome_pattern = false;
    std::array<DWORD, 64> pattern{};
    HBITMAP pattern_bitmap = nullptr;  // as given (GetObject answers it)
};

struct PenObject : GdiObject {
    PenObject() : GdiObject(ObjectKind::Pen) {}
    LOGPEN logpen{0, {1, 0}, 0};
};

struct FontObject : GdiObject {
    FontObject() : GdiObject(ObjectKind::Font) {}
    LOGFONTA logfont{};
    // Free for the text engine: the realised face, metrics and glyph cache.
    std::shared_ptr<void> realized;
};

struct RegionObject : GdiObject {
    RegionObject() : GdiObject(ObjectKind::Region) {}
    Region region;
};

struct PaletteObject : GdiObject {
    PaletteObject() : GdiObject(ObjectKind::Palette) {}
    std::vector<PALETTEENTRY> entries;
    // System palette index of each entry on a palette display, set by
    // RealizePalette (empty until then).
    std::vector<BYTE> mapping;
};

// Takes ownership and answers the new handle (never null).
HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object);
// The object, or null when the handle is unknown or of another kind.
GdiObject* LookupObject(HGDIOBJ handle);
template <typename T>
T* LookupAs(HGDIOBJ handle, ObjectKind kind) {
    GdiObject* object = LookupObject(handle);
    return object != nullptr && object->Kind() == kind ? static_cast<T*>(object) : nullptr;
}
inline BitmapObject* LookupBitmap(HGDIOBJ h) {
    return LookupAs<BitmapObject>(h, ObjectKind::Bitmap);
}
inline BrushObject* LookupBrush(HGDIOBJ h) {
    return LookupAs<BrushObject>(h, ObjectKind::Brush);
}
inline PenObject* LookupPen(HGDIOBJ h) {
    return LookupAs<PenObject>(h, ObjectKind::Pen);
}
inline FontObject* LookupFont(HGDIOBJ h) {
    return LookupAs<FontObject>(h, ObjectKind::Font);
}
inline RegionObject* LookupRegion(HGDIOBJ h) {
    return LookupAs<RegionObject>(h, ObjectKind::Region);
}
inline PaletteObject* LookupPalette(HGDIOBJ h) {
    return LookupAs<PaletteObject>(h, ObjectKind::Palette);
}
// Removes and destroys the object; false when the handle is unknown.
bool UnregisterObject(HGDIOBJ handle);
// Number of live objects that are not stock objects (leak checks in tests).
int LiveObjectCount();

// Stock fonts are made by the text engine: it installs a maker that answers
// a new FontObject's handle for SYSTEM_FONT, DEFAULT_GUI_FONT, ... (the
// result is marked stock and kept). Without a maker those stock fonts are
// FontObjects holding a plain logical font.
using StockFontMaker = HGDIOBJ (*)(int index);
void SetStockFontMaker(StockFontMaker maker);

// The 1 x 1 monochrome bitmap every memory DC starts with.
HBITMAP DefaultBitmap();

}  // namespace win
