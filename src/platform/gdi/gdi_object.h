// The GDI handle table: every HGDIOBJ (bitmap, brush, pen, font, region,
// palette) is a key into one process-wide table of objects. Unknown or
// deleted handles are answered as invalid, never dereferenced. A lookup
// shares the object's ownership, so an object deleted by another thread
// meanwhile lives on until the caller lets it go.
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

    bool stock = false;  // never deleted; DeleteObject answers TRUE

  private:
    friend class SelectionBook;
    // DCs (and saved DC states) that hold it selected; kept by the handle
    // table under its lock, as DCs of any thread select the stock objects.
    int select_count_ = 0;
    HDC selected_in_ = nullptr;  // bitmaps: the memory DC holding it

    ObjectKind kind_;
};

struct BitmapObject : GdiObject {
    BitmapObject() : GdiObject(ObjectKind::Bitmap) {}
    std::shared_ptr<Surface> surface;
    bool dib_section = false;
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
std::shared_ptr<GdiObject> LookupObject(HGDIOBJ handle);
template <typename T>
std::shared_ptr<T> LookupAs(HGDIOBJ handle, ObjectKind kind) {
    std::shared_ptr<GdiObject> object = LookupObject(handle);
    if (object == nullptr || object->Kind() != kind) return nullptr;
    return std::static_pointer_cast<T>(std::move(object));
}
inline std::shared_ptr<BitmapObject> LookupBitmap(HGDIOBJ h) {
    return LookupAs<BitmapObject>(h, ObjectKind::Bitmap);
}
inline std::shared_ptr<BrushObject> LookupBrush(HGDIOBJ h) {
    return LookupAs<BrushObject>(h, ObjectKind::Brush);
}
inline std::shared_ptr<PenObject> LookupPen(HGDIOBJ h) {
    return LookupAs<PenObject>(h, ObjectKind::Pen);
}
inline std::shared_ptr<FontObject> LookupFont(HGDIOBJ h) {
    return LookupAs<FontObject>(h, ObjectKind::Font);
}
inline std::shared_ptr<RegionObject> LookupRegion(HGDIOBJ h) {
    return LookupAs<RegionObject>(h, ObjectKind::Region);
}
inline std::shared_ptr<PaletteObject> LookupPalette(HGDIOBJ h) {
    return LookupAs<PaletteObject>(h, ObjectKind::Palette);
}

// What DeleteObject found.
enum class Removal { Unknown, Stock, Selected, Removed };
// Removes the object unless it is a stock object or selected somewhere,
// in one step, so that no DC selects it in between.
Removal RemoveUnselectedObject(HGDIOBJ handle);

// Selection counts (a DC never owns what it selects, but an object it
// holds may not be deleted). Unknown handles are ignored.
void RetainSelection(HGDIOBJ handle, HDC owner);
void ReleaseSelection(HGDIOBJ handle);
// A bitmap is selected into one memory DC at a time: false (and nothing
// retained) when another DC holds it; stock bitmaps go anywhere.
bool RetainBitmapSelection(HGDIOBJ bitmap, HDC owner);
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
