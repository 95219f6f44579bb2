// Logical palettes and their realisation in the system palette of the
// palette display.
#include <algorithm>
#include <atomic>
#include <climits>
#include <mutex>

#include "platform/gdi/dc.h"
#include "platform/gdi/display.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/palette.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// CreatePalette rejects a LOGPALETTE with any other palVersion.
constexpr WORD kPaletteVersion = 0x300;

// Atomic, so the listener can be replaced while another thread is notifying; null means nobody is
// told.
std::atomic<SystemPaletteListener> g_palette_listener{nullptr};

// Sets the last error for an unknown handle, so callers need only return their own failure value.
std::shared_ptr<PaletteObject> PaletteOrFail(HPALETTE palette) {
    const std::shared_ptr<PaletteObject> object = LookupPalette(palette);
    if (object == nullptr) SetLastError(ERROR_INVALID_HANDLE);
    return object;
}

// RGBQUAD holds blue first and PALETTEENTRY red first, hence the swapped order; the entry's flags
// are dropped.
RGBQUAD QuadOfEntry(const PALETTEENTRY& e) {
    return RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
}

bool SameColour(const RGBQUAD& q, const PALETTEENTRY& e) {
    return q.rgbRed == e.peRed && q.rgbGreen == e.peGreen && q.rgbBlue == e.peBlue;
}

int NearestSystemIndex(const ColourTable& table, const PALETTEENTRY& e) {
    return NearestColourIndex(table, RGB(e.peRed, e.peGreen, e.peBlue));
}

// Foreground realisation: the free entries of the system palette are given
// to this palette in order; an entry equal to a static colour or to an
// earlier entry shares that slot unless it asks not to (PC_NOCOLLAPSE,
// PC_RESERVED). Answers the number of slots taken.
UINT RealizeForeground(PaletteObject& palette, ColourTable& system) {
    palette.mapping.assign(palette.entries.size(), 0);
    // Each foreground realisation starts again at the first free slot and so overwrites what an
    // earlier one put there.
    int next_free = kFirstFreeIndex;
    UINT taken = 0;
    for (std::size_t i = 0; i < palette.entries.size(); ++i) {
        const PALETTEENTRY& e = palette.entries[i];
        // An explicit entry names a system palette index in its red and green bytes instead of a
        // colour. The cast keeps the low byte: red 5 and green 1 make 0x105, stored as 5. No slot
        // is taken.
        if (e.peFlags & PC_EXPLICIT) {
            palette.mapping[i] = static_cast<BYTE>(e.peRed | (e.peGreen << 8));
            continue;
        }
        int slot = -1;
        if (!(e.peFlags & (PC_NOCOLLAPSE | PC_RESERVED))) {
            for (int k = 0; k < kSystemPaletteSize && slot < 0; ++k) {
                // Slots from next_free up to kLastFreeIndex still hold colours of an earlier
                // realisation. Matching one of those would be wrong, because a later entry of this
                // palette may overwrite it.
                const bool in_use = k < kFirstFreeIndex || k >= kLastFreeIndex || k < next_free;
                if (in_use && SameColour(system[k], e)) slot = k;
            }
        }
        if (slot < 0 && next_free < kLastFreeIndex) {
            slot = next_free++;
            system[slot] = QuadOfEntry(e);
            ++taken;
        }
        // With the free slots used up, the entry settles for the closest colour in the whole
        // system table.
        if (slot < 0) slot = NearestSystemIndex(system, e);
        palette.mapping[i] = static_cast<BYTE>(slot);
    }
    return taken;
}

// Leaves the system palette as it is and maps each entry to the closest colour already there, so a
// background palette takes no slots.
void RealizeBackground(PaletteObject& palette, const ColourTable& system) {
    palette.mapping.resize(palette.entries.size());
    for (std::size_t i = 0; i < palette.entries.size(); ++i) {
        palette.mapping[i] = static_cast<BYTE>(NearestSystemIndex(system, palette.entries[i]));
    }
}

void NotifyPaletteChanged() {
    // Loaded once, so the null test and the call see the same pointer even if the listener changes
    // in between.
    SystemPaletteListener listener = g_palette_listener.load();
    if (listener != nullptr) listener();
}

}  // namespace

void SetSystemPaletteListener(SystemPaletteListener listener) {
    g_palette_listener.store(listener);
}

// The entries are copied, so the caller may free its LOGPALETTE afterwards. The array must really
// hold palNumEntries entries, as the count is taken at its word.
HPALETTE CreatePalette(const LOGPALETTE* palette) {
    if (palette == nullptr || palette->palVersion != kPaletteVersion ||
        palette->palNumEntries == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto object = std::make_unique<PaletteObject>();
    object->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return static_cast<HPALETTE>(RegisterObject(std::move(object)));
}

HPALETTE SelectPalette(HDC hdc, HPALETTE palette, BOOL force_background) {
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    if (dc == nullptr || LookupPalette(palette) == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    HPALETTE previous = dc->state.palette;
    // Both handles were checked above, so a failed call leaves the old palette selected. The old
    // selection is released before the new one is recorded.
    ReleaseSelection(previous);
    RetainSelection(palette, hdc);
    dc->state.palette = palette;
    // Merely remembered here; RealizePalette reads it to choose between foreground and background
    // mapping.
    dc->state.palette_background = force_background != FALSE;
    return previous;
}

// Returns the number of system slots taken, which is 0 for a background palette, a stock palette
// or a display without a palette. GDI_ERROR is kept for a bad DC handle.
UINT RealizePalette(HDC hdc) {
    const std::shared_ptr<DeviceContext> dc = LookupDC(hdc);
    if (dc == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return GDI_ERROR;
    }
    const std::shared_ptr<PaletteObject> palette = LookupPalette(dc->state.palette);
    if (palette == nullptr || palette->stock || !PaletteDisplay()) return 0;
    std::shared_ptr<ColourTable> system = DisplayColours();
    UINT taken = 0;
    {
        // The inner scope gives up the screen mutex before the listener is called.
        std::lock_guard lock(ScreenMutex());
        if (dc->state.palette_background) {
            RealizeBackground(*palette, *system);
        } else {
            taken = RealizeForeground(*palette, *system);
        }
    }
    // No slot taken means the system table was not written, so there is nothing to announce.
    if (taken > 0) NotifyPaletteChanged();
    return taken;
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* out) {
    const std::shared_ptr<PaletteObject> object = PaletteOrFail(palette);
    if (object == nullptr) return 0;
    const UINT size = static_cast<UINT>(object->entries.size());
    // A null buffer asks for the entry count, whatever start and count say.
    if (out == nullptr) return size;
    if (start >= size) return 0;
    // The test of start above keeps this subtraction from wrapping. With 16 entries, start 10 and
    // count 20 copy 6.
    const UINT n = std::min(count, size - start);
    std::copy_n(object->entries.begin() + start, n, out);
    return n;
}

// Changes the logical colours alone; the mapping and the system palette stay as they were until
// the next RealizePalette.
UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) {
    const std::shared_ptr<PaletteObject> object = PaletteOrFail(palette);
    if (object == nullptr || entries == nullptr || object->stock) return 0;
    const UINT size = static_cast<UINT>(object->entries.size());
    if (start >= size) return 0;
    const UINT n = std::min(count, size - start);
    std::copy_n(entries, n, object->entries.begin() + start);
    return n;
}

// Writes new colours straight into the system slots the entries already hold, so pixels drawn with
// them change without redrawing. It returns TRUE even when no entry in the range is reserved.
BOOL AnimatePalette(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries) {
    const std::shared_ptr<PaletteObject> object = PaletteOrFail(palette);
    if (object == nullptr || entries == nullptr) return FALSE;
    const UINT size = static_cast<UINT>(object->entries.size());
    if (start >= size) return FALSE;
    const UINT n = std::min(count, size - start);
    bool changed = false;
    // Null when the display has no palette; the logical entries are still updated then.
    std::shared_ptr<ColourTable> system = PaletteDisplay() ? DisplayColours() : nullptr;
    std::lock_guard lock(ScreenMutex());
    for (UINT i = 0; i < n; ++i) {
        PALETTEENTRY& e = object->entries[start + i];
        if (!(e.peFlags & PC_RESERVED)) continue;  // only reserved entries animate
        // The entry keeps its own flags and ignores the caller's, so it stays reserved for the
        // next animation step.
        e = PALETTEENTRY{entries[i].peRed, entries[i].peGreen, entries[i].peBlue, e.peFlags};
        // The sizes differ when the palette has not been realised, or was resized or unrealized
        // since; then there is no slot to write to.
        if (system && object->mapping.size() == object->entries.size()) {
            (*system)[object->mapping[start + i]] = QuadOfEntry(e);
            changed = true;
        }
    }
    if (changed) NotifyPaletteChanged();
    return TRUE;
}

BOOL ResizePalette(HPALETTE palette, UINT count) {
    const std::shared_ptr<PaletteObject> object = PaletteOrFail(palette);
    if (object == nullptr || object->stock || count == 0 || count > 0xFFFF) return FALSE;
    // Growing appends black entries without flags; shrinking drops the tail. The limit of 0xFFFF
    // keeps the count within the WORD that GetObjectA reports.
    object->entries.resize(count, PALETTEENTRY{0, 0, 0, 0});
    // The old mapping no longer has one index per entry, so the palette must be realised again.
    object->mapping.clear();
    return TRUE;
}

// The DC handle is only checked for validity; the colours come from the one display table.
UINT GetSystemPaletteEntries(HDC hdc, UINT start, UINT count, PALETTEENTRY* out) {
    if (LookupDC(hdc) == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (!PaletteDisplay()) return 0;
    if (out == nullptr) return kSystemPaletteSize;
    std::shared_ptr<ColourTable> system = DisplayColours();
    if (start >= static_cast<UINT>(kSystemPaletteSize)) return 0;
    const UINT n = std::min(count, static_cast<UINT>(kSystemPaletteSize) - start);
    // Held over the whole copy, so the caller does not get a half-realised palette.
    std::lock_guard lock(ScreenMutex());
    for (UINT i = 0; i < n; ++i) {
        const RGBQUAD& q = (*system)[start + i];
        out[i] = PALETTEENTRY{q.rgbRed, q.rgbGreen, q.rgbBlue, 0};
    }
    return n;
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF colour) {
    const std::shared_ptr<PaletteObject> object = PaletteOrFail(palette);
    if (object == nullptr || object->entries.empty()) return CLR_INVALID;
    // The mask strips the high byte, which marks palette-relative and palette-index colours, so
    // 0x02FF0000 is matched as plain blue.
    return static_cast<UINT>(NearestColourIndex(
        object->entries.data(), static_cast<int>(object->entries.size()), colour & 0xFFFFFF));
}

}  // namespace win
