// Colours to pixel values: plain, palette-relative and palette-index colours
// on every kind of surface; brushes made ready for a DC.
#include "platform/gdi/colour_map.h"

#include <climits>

#include "platform/gdi/display.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/paint.h"

namespace win {

namespace {

// Bits of the top byte of a COLORREF, as set by the PALETTEINDEX and PALETTERGB macros.
constexpr DWORD kIndexFlag = 0x01;
constexpr DWORD kPaletteRgbFlag = 0x02;

// The squared distance is enough for comparing and avoids a root. Its largest value, 3 * 255 * 255
// = 195075, fits an int easily.
int Distance(COLORREF a, COLORREF b) {
    const int dr = GetRValue(a) - GetRValue(b);
    const int dg = GetGValue(a) - GetGValue(b);
    const int db = GetBValue(a) - GetBValue(b);
    return dr * dr + dg * dg + db * db;
}

COLORREF EntryColour(const PALETTEENTRY& e) {
    return RGB(e.peRed, e.peGreen, e.peBlue);
}

// The nearest static colour as a system palette index.
DWORD NearestStatic(COLORREF rgb) {
    const std::vector<PALETTEENTRY>& statics = DefaultPaletteEntries();
    // This is a position in the list of static colours, which still has to be translated into a
    // system palette index.
    const int i = NearestColourIndex(statics.data(), static_cast<int>(statics.size()), rgb);
    return static_cast<DWORD>(DefaultPaletteIndex(i));
}

std::shared_ptr<const PaletteObject> SelectedPalette(const DeviceContext& dc) {
    const std::shared_ptr<const PaletteObject> palette = LookupPalette(dc.state.palette);
    // An empty palette is reported as none, so callers can search the entries or fall back to
    // entry 0 without a further check.
    return palette != nullptr && !palette->entries.empty() ? palette : nullptr;
}

// The mapping must have one system index per entry. A palette whose sizes differ is treated as not
// realised, which keeps lookups by entry number within the mapping.
bool Realized(const std::shared_ptr<const PaletteObject>& palette) {
    return palette != nullptr && palette->mapping.size() == palette->entries.size();
}

}  // namespace

bool IsPaletteDeviceSurface(const Surface& surface) {
    return surface.Bits() == 8 && PaletteDisplay() && surface.SharedColours() == DisplayColours();
}

DWORD PixelForColour(const DeviceContext& dc, COLORREF colour) {
    if (!dc.surface) return 0;
    const Surface& surface = *dc.surface;
    // The top byte says how to read the rest: 0x01000005 names palette entry 5, while 0x020000FF
    // asks for the entry nearest to pure red.
    const DWORD flags = colour >> 24;
    COLORREF rgb = colour & 0xFFFFFF;
    const std::shared_ptr<const PaletteObject> palette = SelectedPalette(dc);
    const bool device_palette = IsPaletteDeviceSurface(surface);
    // Without a palette device a palette-relative colour is the plain colour;
    // a palette index still names the selected palette's entry.
    const bool use_palette =
        (flags & kIndexFlag) || ((flags & kPaletteRgbFlag) && PaletteDisplay());
    if (use_palette) {
        if (palette != nullptr) {
            std::size_t index = colour & 0xFFFF;
            if (!(flags & kIndexFlag)) {
                index = static_cast<std::size_t>(NearestColourIndex(
                    palette->entries.data(), static_cast<int>(palette->entries.size()), rgb));
            }
            // An index past the end falls back to the first entry.
            if (index >= palette->entries.size()) index = 0;
            // A realised entry already has its place in the system palette, so its index is used
            // directly. Otherwise the entry's colour is matched like a plain one below.
            if (device_palette && Realized(palette)) return palette->mapping[index];
            rgb = EntryColour(palette->entries[index]);
        } else if (flags & kIndexFlag) {
            // A palette index without a palette to look it up in becomes black.
            rgb = RGB(0, 0, 0);
        }
    }
    if (device_palette) return NearestStatic(rgb);
    return surface.ValueOf(rgb);
}

COLORREF ColourForPixel(const DeviceContext& dc, DWORD pixel) {
    return dc.surface ? dc.surface->ColourOf(pixel) : CLR_INVALID;
}

DWORD ImageColourToPixel(const DeviceContext& dc, COLORREF rgb) {
    if (!dc.surface) return 0;
    const Surface& surface = *dc.surface;
    if (!IsPaletteDeviceSurface(surface)) return surface.ValueOf(rgb);
    // Starts from the static colours, which can be used without a realised palette. The palette
    // wins only when it is strictly closer, and the search stops at an exact match.
    DWORD best = NearestStatic(rgb);
    int best_distance = Distance(surface.ColourOf(best), rgb);
    const std::shared_ptr<const PaletteObject> palette = SelectedPalette(dc);
    if (Realized(palette)) {
        for (std::size_t i = 0; i < palette->entries.size() && best_distance > 0; ++i) {
            const int d = Distance(EntryColour(palette->entries[i]), rgb);
            if (d < best_distance) {
                best_distance = d;
                best = palette->mapping[i];
            }
        }
    }
    return best;
}

Pattern PatternForColour(const DeviceContext& dc, COLORREF colour) {
    Pattern pattern;
    pattern.value = PixelForColour(dc, colour);
    return pattern;
}

Pattern PatternForBrush(const DeviceContext& dc, HBRUSH brush) {
    const std::shared_ptr<const BrushObject> object = LookupBrush(brush);
    Pattern pattern;
    // A handle that names no brush is treated like a hollow one, so painting with it draws nothing
    // and raises no error here.
    if (object == nullptr || object->logbrush.lbStyle == BS_NULL || !dc.surface) {
        pattern.null = true;
        return pattern;
    }
    if (object->logbrush.lbStyle == BS_SOLID) return PatternForColour(dc, object->logbrush.lbColor);

    pattern.solid = false;
    // Anchors the cells in surface coordinates. The window and viewport origins play no part, so
    // moving them does not shift the pattern.
    pattern.org_x = dc.origin.x + dc.state.brush_org.x;
    pattern.org_y = dc.origin.y + dc.state.brush_org.y;
    if (object->logbrush.lbStyle == BS_HATCHED) {
        const DWORD line = PixelForColour(dc, object->logbrush.lbColor);
        const DWORD back = PixelForColour(dc, dc.state.bk_colour);
        for (int i = 0; i < 64; ++i)
            pattern.cells[i] = object->pattern[i] ? line : back;
    } else if (object->monochrome_pattern) {
        // Between monochrome brush and surface the bits are taken over as they are, and the DC's
        // colours do not matter.
        if (dc.surface->Monochrome()) {
            pattern.cells = object->pattern;
        } else {
            // On a colour surface a 0 bit takes the text colour and a 1 bit the background colour.
            const DWORD zero = PixelForColour(dc, dc.state.text_colour);
            const DWORD one = PixelForColour(dc, dc.state.bk_colour);
            for (int i = 0; i < 64; ++i)
                pattern.cells[i] = object->pattern[i] ? one : zero;
        }
    } else {
        // The brush keeps plain colours and they are matched for each DC, so one brush can serve
        // surfaces of different formats.
        for (int i = 0; i < 64; ++i)
            pattern.cells[i] = ImageColourToPixel(dc, object->pattern[i]);
    }
    return pattern;
}

}  // namespace win
