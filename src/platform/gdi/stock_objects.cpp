// The stock objects: made once on first use, never deleted.
#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

#include "platform/gdi/display.h"
#include "platform/gdi/gdi_object.h"

namespace win {

namespace {

constexpr UINT kPenSolid = 0;  // PS_SOLID
constexpr UINT kPenNull = 5;   // PS_NULL

// Read each time a stock font is made, and atomic because it is set without taking the table's
// lock.
std::atomic<StockFontMaker> g_font_maker{nullptr};

// The flag is set before the object gets its handle, so a lookup by handle can't find it unmarked.
HGDIOBJ Stock(std::unique_ptr<GdiObject> object) {
    object->stock = true;
    return RegisterObject(std::move(object));
}

HGDIOBJ MakeBrush(UINT style, COLORREF colour) {
    auto brush = std::make_unique<BrushObject>();
    brush->logbrush = LOGBRUSH{style, colour, 0};
    return Stock(std::move(brush));
}

HGDIOBJ MakePen(UINT style, COLORREF colour) {
    auto pen = std::make_unique<PenObject>();
    // A null pen gets width 0 and the others width 1.
    pen->logpen = LOGPEN{style, POINT{style == kPenNull ? 0 : 1, 0}, colour};
    return Stock(std::move(pen));
}

HGDIOBJ MakePalette() {
    auto palette = std::make_unique<PaletteObject>();
    // The default palette is the 20 static colours whatever the display.
    palette->entries = StaticColourEntries();
    return Stock(std::move(palette));
}

HGDIOBJ MakeFont(int index) {
    // The installed maker is tried first. Its handle counts only if it looks up to an existing
    // object; otherwise the plain description below is used. An object from the maker is marked as
    // stock here, because it did not pass through Stock.
    StockFontMaker maker = g_font_maker.load();
    if (maker != nullptr) {
        HGDIOBJ made = maker(index);
        if (const std::shared_ptr<GdiObject> object = LookupObject(made)) {
            object->stock = true;
            return made;
        }
    }
    auto font = std::make_unique<FontObject>();
    const bool fixed =
        index == OEM_FIXED_FONT || index == ANSI_FIXED_FONT || index == SYSTEM_FIXED_FONT;
    // In a LOGFONT a negative height is the character height and a positive one the cell height,
    // so -11 and 16 are measured differently.
    font->logfont.lfHeight = index == DEFAULT_GUI_FONT ? -11 : 16;
    font->logfont.lfWeight = index == SYSTEM_FONT ? 700 : 400;
    const char* face =
        fixed ? "Courier New" : (index == DEFAULT_GUI_FONT ? "MS Sans Serif" : "System");
    // The names are shorter than the limit, so strncpy pads with zeros and the face name ends
    // properly.
    std::strncpy(font->logfont.lfFaceName, face, LF_FACESIZE - 1);
    return Stock(std::move(font));
}

HGDIOBJ MakeStock(int index) {
    switch (index) {
        case WHITE_BRUSH:
            return MakeBrush(BS_SOLID, RGB(255, 255, 255));
        case LTGRAY_BRUSH:
            return MakeBrush(BS_SOLID, RGB(192, 192, 192));
        case GRAY_BRUSH:
            return MakeBrush(BS_SOLID, RGB(128, 128, 128));
        case DKGRAY_BRUSH:
            return MakeBrush(BS_SOLID, RGB(64, 64, 64));
        case BLACK_BRUSH:
            return MakeBrush(BS_SOLID, RGB(0, 0, 0));
        case NULL_BRUSH:
            return MakeBrush(BS_NULL, 0);
        case WHITE_PEN:
            return MakePen(kPenSolid, RGB(255, 255, 255));
        case BLACK_PEN:
            return MakePen(kPenSolid, RGB(0, 0, 0));
        case NULL_PEN:
            return MakePen(kPenNull, 0);
        case DEFAULT_PALETTE:
            return MakePalette();
        case OEM_FIXED_FONT:
        case ANSI_FIXED_FONT:
        case ANSI_VAR_FONT:
        case SYSTEM_FONT:
        case DEVICE_DEFAULT_FONT:
        case SYSTEM_FIXED_FONT:
        case DEFAULT_GUI_FONT:
            return MakeFont(index);
        // An index within the table but without a case gives null. GetStockObject then keeps a
        // null entry and comes here again on the next request.
        default:
            return nullptr;
    }
}

struct StockTable {
    // Recursive because the font maker runs while the lock is held and may itself ask for a stock
    // object on the same thread.
    std::recursive_mutex mutex;
    // A null entry means not made yet.
    std::array<HGDIOBJ, STOCK_LAST + 1> objects{};
    HBITMAP default_bitmap = nullptr;
};

StockTable& Stocks() {
    // Allocated once and never freed, so the table stays usable while other static objects are
    // being destroyed at exit.
    static StockTable* table = new StockTable;
    return *table;
}

}  // namespace

HGDIOBJ GetStockObject(int index) {
    if (index < 0 || index > STOCK_LAST) return nullptr;
    StockTable& table = Stocks();
    // Held across both test and creation, so two threads asking for the same index get the same
    // handle.
    std::lock_guard lock(table.mutex);
    if (table.objects[index] == nullptr) table.objects[index] = MakeStock(index);
    return table.objects[index];
}

HBITMAP DefaultBitmap() {
    StockTable& table = Stocks();
    std::lock_guard lock(table.mutex);
    if (table.default_bitmap == nullptr) {
        auto bitmap = std::make_unique<BitmapObject>();
        bitmap->surface = Surface::Create(1, 1, SurfaceFormat::Indexed(1));
        // Index 1 is white because a 1-bit surface made without a colour table gets a two-entry
        // ramp from black to white.
        bitmap->surface->SetPixelValue(0, 0, 1);  // white, as a new memory DC shows
        table.default_bitmap = static_cast<HBITMAP>(Stock(std::move(bitmap)));
    }
    return table.default_bitmap;
}

// Affects only fonts not made yet; handles already in the table stay as they are.
void SetStockFontMaker(StockFontMaker maker) {
    g_font_maker.store(maker);
}

}  // namespace win
