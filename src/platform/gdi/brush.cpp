// Brushes: solid, pattern (8 x 8 from a bitmap), hatched and hollow.
#include "platform/gdi/gdi_object.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// Gives up ownership of the brush in exchange for its handle.
HBRUSH Register(std::unique_ptr<BrushObject> brush) {
    return static_cast<HBRUSH>(RegisterObject(std::move(brush)));
}

// 1 where the hatch lines are.
bool HatchBit(int hatch, int x, int y) {
    // Row 0 is the top, so x == y falls from the top left to the bottom right. Values outside the
    // known styles take the default branch, so callers must check the range first.
    switch (hatch) {
        case HS_HORIZONTAL:
            return y == 7;
        case HS_VERTICAL:
            return x == 7;
        case HS_FDIAGONAL:
            return x == y;
        case HS_BDIAGONAL:
            return x == 7 - y;
        case HS_CROSS:
            return x == 7 || y == 7;
        default:  // HS_DIAGCROSS
            return x == y || x == 7 - y;
    }
}

}  // namespace

HBRUSH CreateSolidBrush(COLORREF colour) {
    auto brush = std::make_unique<BrushObject>();
    brush->logbrush = LOGBRUSH{BS_SOLID, colour, 0};
    return Register(std::move(brush));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF colour) {
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto brush = std::make_unique<BrushObject>();
    brush->logbrush = LOGBRUSH{BS_HATCHED, colour, static_cast<ULONG_PTR>(hatch)};
    // Stores line and gap as 1 and 0, not as colours. PatternForBrush fills in the colours, so the
    // gaps follow the background colour the DC has at that time.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            brush->pattern[y * 8 + x] = HatchBit(hatch, x, y) ? 1 : 0;
    }
    return Register(std::move(brush));
}

// The top-left 8 x 8 pixels of the bitmap, repeated when it is smaller.
HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    const std::shared_ptr<BitmapObject> object = LookupBitmap(bitmap);
    if (object == nullptr || !object->surface) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const Surface& surface = *object->surface;
    auto brush = std::make_unique<BrushObject>();
    brush->logbrush = LOGBRUSH{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(bitmap)};
    brush->pattern_bitmap = bitmap;
    // Decides what the cells hold: raw bits for a monochrome bitmap, to be coloured by the DC
    // later, or finished colours for others.
    brush->monochrome_pattern = surface.Monochrome();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The pixels are copied now, so drawing into the bitmap afterwards does not alter the
            // brush. The remainder repeats small bitmaps: at width 3, column 7 reads column 1.
            const DWORD value = surface.PixelValue(x % surface.Width(), y % surface.Height());
            brush->pattern[y * 8 + x] = brush->monochrome_pattern ? value : surface.ColourOf(value);
        }
    }
    return Register(std::move(brush));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* logbrush) {
    if (logbrush == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    switch (logbrush->lbStyle) {
        case BS_SOLID:
            return CreateSolidBrush(logbrush->lbColor);
        // A hollow brush is a real object with its own handle. PatternForBrush recognises its
        // style and returns a pattern that paints nothing.
        case BS_NULL: {
            auto brush = std::make_unique<BrushObject>();
            brush->logbrush = LOGBRUSH{BS_NULL, 0, 0};
            return Register(std::move(brush));
        }
        case BS_HATCHED:
            return CreateHatchBrush(static_cast<int>(logbrush->lbHatch), logbrush->lbColor);
        case BS_PATTERN:
        // Both styles carry a bitmap handle in lbHatch.
        case BS_PATTERN8X8:
            return CreatePatternBrush(reinterpret_cast<HBITMAP>(logbrush->lbHatch));
        default:
            SetLastError(ERROR_NOT_SUPPORTED);
            return nullptr;
    }
}

}  // namespace win
