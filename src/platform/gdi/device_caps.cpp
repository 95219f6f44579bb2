// GetDeviceCaps: every DC reports the display it belongs to.
#include "platform/gdi/dc.h"
#include "platform/gdi/display.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

// Shared by LOGPIXELSX, LOGPIXELSY and the millimetre sizes, so that resolution, physical size and
// pixel counts agree with each other.
constexpr int kPixelsPerInch = 96;

int RasterCaps() {
    int caps = RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    if (PaletteDisplay()) caps |= RC_PALETTE;
    return caps;
}

// Colours the device shows without a palette: the static colours on the
// palette display, the fixed 16 on the 16-colour one; -1 above 8 bits.
int NumColours() {
    switch (DisplayBits()) {
        case 8:
            return kStaticColours;
        case 4:
            return 16;
        default:
            return -1;
    }
}

}  // namespace

// The handle is only checked, never read: a memory DC holding a bitmap of another depth still gets
// the display's figures. An unknown index also answers 0, but without setting the last error.
int GetDeviceCaps(HDC hdc, int index) {
    if (LookupDC(hdc) == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    switch (index) {
        case DRIVERVERSION:
            return 0x4000;
        case TECHNOLOGY:
            return DT_RASDISPLAY;
        case HORZSIZE:
            // Pixels to millimetres at 25.4 mm per inch, kept in integers by scaling both sides by
            // ten: 640 * 254 / 960 gives 169, with the fraction dropped. Multiplying first keeps
            // the precision.
            return DisplayWidth() * 254 / (kPixelsPerInch * 10);
        case VERTSIZE:
            return DisplayHeight() * 254 / (kPixelsPerInch * 10);
        case HORZRES:
            return DisplayWidth();
        case VERTRES:
            return DisplayHeight();
        case BITSPIXEL:
            return DisplayBits();
        case PLANES:
            return 1;
        case NUMBRUSHES:
        case NUMPENS:
            return -1;
        case NUMFONTS:
            return 0;
        case NUMCOLORS:
            return NumColours();
        case RASTERCAPS:
            return RasterCaps();
        case LOGPIXELSX:
        case LOGPIXELSY:
            return kPixelsPerInch;
        case SIZEPALETTE:
            return PaletteDisplay() ? kSystemPaletteSize : 0;
        case NUMRESERVED:
            return PaletteDisplay() ? kStaticColours : 0;
        case COLORRES:
            // Palette displays come first, then 4 bits gives 0 and 16 bits gives 16; other depths
            // answer 24, so a 32-bit display does not count its spare byte.
            return PaletteDisplay() ? 18 : (DisplayBits() == 4 ? 0 : DisplayBits() == 16 ? 16 : 24);
        default:
            return 0;
    }
}

}  // namespace win
