#include "graphics/graphics_init.h"

#include <algorithm>
#include <vector>

#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/layer_namespace.h"
#include "graphics/pack_colour.h"
#include "graphics/standard_objects.h"

namespace pw::gfx {

namespace {

bool gPaletteDisplay = false;

std::vector<ScratchRelease>& ScratchReleases() {
    static std::vector<ScratchRelease> releases;
    return releases;
}

void ReleaseScratches() {
    for (ScratchRelease release : ScratchReleases())
        release();
}

bool AskPaletteDevice(const DC& screen) {
    if (screen.Handle() == nullptr) return false;
    return (win::GetDeviceCaps(screen.Handle(), win::RASTERCAPS) & win::RC_PALETTE) != 0;
}

void DecideTableColour(const DC& screen) {
    win::COLORREF table = win::RGB(224, 224, 224);
    if (gPaletteDisplay) {
        const win::COLORREF nearest = win::GetNearestColor(screen.Handle(), table);
        if (nearest != win::CLR_INVALID) table = nearest;
    }
    StandardObjects::SetTableColour(table);
}

// A bitmap information header followed by room for the three masks.
struct HeaderWithMasks {
    win::BITMAPINFOHEADER header;
    win::DWORD masks[3];
};

// The header of a 1 x 1 bitmap compatible with the screen, and its masks
// when the compression says bit fields. False when the platform refuses.
bool ReadScreenHeader(const DC& screen, HeaderWithMasks* out) {
    win::HBITMAP probe = win::CreateCompatibleBitmap(screen.Handle(), 1, 1);
    if (probe == nullptr) return false;
    *out = HeaderWithMasks{};
    out->header.biSize = sizeof(win::BITMAPINFOHEADER);
    auto* info = reinterpret_cast<win::BITMAPINFO*>(out);
    bool ok = win::GetDIBits(screen.Handle(), probe, 0, 0, nullptr, info, win::DIB_RGB_COLORS) != 0;
    if (ok && out->header.biCompression == win::BI_BITFIELDS) {
        ok = win::GetDIBits(screen.Handle(), probe, 0, 0, nullptr, info, win::DIB_RGB_COLORS) != 0;
    }
    win::DeleteObject(probe);
    return ok;
}

// The display's pixel format, with false when direct mode is ruled out (a palette
// display). Only 2, 3 or 4 bytes per pixel can be written directly.
bool ReadDisplayFormat(const DC& screen, PixelFormat* format) {
    HeaderWithMasks read;
    if (!ReadScreenHeader(screen, &read)) return false;
    *format = PixelFormatOfHeader(read.header, read.masks);
    if (gPaletteDisplay) return false;
    const int bits = read.header.biBitCount;
    return bits == 16 || bits == 24 || bits == 32;
}

bool SameShownColour(win::COLORREF shown, win::COLORREF set) {
    if (shown == set) return true;
    // A 16-bit display keeps only the top bits of each channel.
    return gPixelFormat.bytesPerPixel == 2 && ((shown ^ set) & 0xF8F8F8) == 0;
}

void PutColour(BmpBufDIB& surface, int x, int y, win::COLORREF c) {
    PutPixel(surface, x, y, win::GetRValue(c), win::GetGValue(c), win::GetBValue(c));
}

// The small surface shows on the screen what was set into it through the
// platform. The screen's top-left 10 x 10 pixels are put back afterwards.
bool ScreenShowsSurface(const DC& screen, BmpBuf& small, win::COLORREF c1, win::COLORREF c2) {
    BmpMem saved(screen, 10, 10);
    if (!saved.HasDC() || !small.IsComplete()) return false;
    const win::HDC s = screen.Handle();
    const win::HDC keep = saved.Context()->Handle();
    const win::HDC surface = small.Context()->Handle();
    win::BitBlt(keep, 0, 0, 10, 10, s, 0, 0, win::SRCCOPY);
    win::SetPixel(surface, 1, 3, c1);
    win::SetPixel(surface, 8, 5, c2);
    win::BitBlt(s, 0, 0, 10, 10, surface, 0, 0, win::SRCCOPY);
    const win::COLORREF read1 = win::GetPixel(s, 1, 3);
    const win::COLORREF read2 = win::GetPixel(s, 8, 5);
    win::BitBlt(s, 0, 0, 10, 10, keep, 0, 0, win::SRCCOPY);
    return SameShownColour(read1, c1) && SameShownColour(read2, c2);
}

// Direct mode is switched on for a trial: false when pixels written straight into a
// surface do not reach the screen as the platform shows them.
bool DirectModeHolds(const DC& screen) {
    BmpBufDIB big(screen, 200, 200);
    if (!big.IsComplete()) return false;
    gPixelFormat.surfaceMode = kSurfaceDirect;
    std::unique_ptr<BmpBuf> small = NewBmpBuf(screen, 10, 10);
    BmpBufDIB* direct = DirectSurface(small.get());
    if (direct == nullptr || !direct->IsComplete()) return false;
    const win::COLORREF c1 = win::GetNearestColor(screen.Handle(), win::RGB(128, 64, 32));
    const win::COLORREF c2 = win::GetNearestColor(screen.Handle(), win::RGB(16, 32, 128));
    PutColour(*direct, 1, 3, c1);
    PutColour(*direct, 8, 5, c2);
    if (UnpackPixel(direct->PixelAt(1, 3)) != c1 || UnpackPixel(direct->PixelAt(8, 5)) != c2) {
        return false;
    }
    return ScreenShowsSurface(screen, *small, c1, c2);
}

}  // namespace

bool IsPaletteDisplay() {
    DCScreen screen;
    gPaletteDisplay = AskPaletteDevice(screen);
    return gPaletteDisplay;
}

bool PaletteDisplay() {
    return gPaletteDisplay;
}

bool DirectMode() {
    return gPixelFormat.surfaceMode == kSurfaceDirect;
}

void AddScratchRelease(ScratchRelease release) {
    std::vector<ScratchRelease>& releases = ScratchReleases();
    if (release == nullptr) return;
    if (std::find(releases.begin(), releases.end(), release) != releases.end()) return;
    releases.push_back(release);
}

void GraphicsInit() {
    DCScreen screen;
    gPaletteDisplay = AskPaletteDevice(screen);
    DecideTableColour(screen);
    StandardObjects::Make();
    ReleaseScratches();

    PixelFormat format;
    const bool possible = ReadDisplayFormat(screen, &format);
    format.surfaceMode = kSurfaceDeviceDependent;
    gPixelFormat = format;
    if (possible && !DirectModeHolds(screen)) gPixelFormat.surfaceMode = kSurfaceDeviceDependent;
}

}  // namespace pw::gfx
