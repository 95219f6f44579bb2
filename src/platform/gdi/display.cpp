/*
 * Holds the one simulated display and hands out its screen surface, format and colour table. The
 * screen is made on first request and made anew when depth or size changes, after which
 * RetargetScreenDCs is called with the lock taken here already released. Depth and size are
 * atomics that can be read without the mutex, while the screen and colour table pointers are read
 * and replaced under it. Drawing code reports changed rectangles through ReportScreenDamage, which
 * passes them to a single listener.
 */
#include "platform/gdi/display.h"

#include <atomic>
#include <mutex>

#include "platform/gdi/dc.h"

namespace win {

namespace {

// The order matters: entries 0 to 9 go to the low end of the system palette and 10 to 19 to the
// high end, as DefaultPaletteIndex maps them.
constexpr PALETTEENTRY kStatic20[kStaticColours] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
    {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0},
    {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0},
    {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
    {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
};

// The same colours as kStatic20 without its entries 8 to 11, so static entry 12 is entry 8 here.
constexpr PALETTEENTRY kVga16[16] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},   {0, 128, 0, 0},   {128, 128, 0, 0},
    {0, 0, 128, 0},     {128, 0, 128, 0}, {0, 128, 128, 0}, {192, 192, 192, 0},
    {128, 128, 128, 0}, {255, 0, 0, 0},   {0, 255, 0, 0},   {255, 255, 0, 0},
    {0, 0, 255, 0},     {255, 0, 255, 0}, {0, 255, 255, 0}, {255, 255, 255, 0},
};

struct Display {
    // Recursive because ScreenMutex hands it out: a thread that already holds it can still call
    // ScreenSurface or DisplayColours.
    std::recursive_mutex mutex;
    // Changed under the mutex, read without it by any drawing thread.
    std::atomic<int> bits{32};
    std::atomic<int> width{1024};
    std::atomic<int> height{768};
    std::shared_ptr<ColourTable> colours;
    std::shared_ptr<Surface> screen;
    std::atomic<ScreenDamageListener> damage_listener{nullptr};
};

Display& TheDisplay() {
    // Allocated once and not deleted, so the display can still be used by code that runs during
    // static destruction.
    static Display* display = new Display;
    return *display;
}

RGBQUAD Quad(const PALETTEENTRY& e) {
    return RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
}

std::shared_ptr<ColourTable> MakeDisplayColours(int bits) {
    if (bits == 4) {
        auto table = std::make_shared<ColourTable>();
        for (const PALETTEENTRY& e : kVga16)
            table->push_back(Quad(e));
        return table;
    }
    if (bits == 8) {
        auto table = std::make_shared<ColourTable>(kSystemPaletteSize, RGBQUAD{0, 0, 0, 0});
        // DefaultPaletteIndex looks at the current depth, not at the bits argument, so the display
        // must already be set to 8 bits here. At 4 bits it would return i itself and put all 20
        // colours at the low end.
        for (int i = 0; i < kStaticColours; ++i)
            (*table)[DefaultPaletteIndex(i)] = Quad(kStatic20[i]);
        return table;
    }
    return nullptr;
}

SurfaceFormat FormatFor(int bits) {
    switch (bits) {
        case 16:
            return SurfaceFormat::Rgb565();
        case 8:
        case 4:
            return SurfaceFormat::Indexed(bits);
        default:
            return SurfaceFormat::Direct32();
    }
}

// The caller must hold the display mutex and have stored the new depth and size first. Old pixels
// are not carried over, but a holder of the previous screen's shared_ptr keeps that surface alive.
void RemakeScreen(Display& d) {
    d.colours = MakeDisplayColours(d.bits);
    SurfaceFormat format = FormatFor(d.bits);
    format.top_down = true;
    d.screen = Surface::Create(d.width, d.height, format, d.colours);
}

}  // namespace

int DisplayBits() {
    return TheDisplay().bits;
}

bool PaletteDisplay() {
    return DisplayBits() == 8;
}

int DisplayWidth() {
    return TheDisplay().width;
}

int DisplayHeight() {
    return TheDisplay().height;
}

SurfaceFormat DisplayFormat() {
    return FormatFor(DisplayBits());
}

std::shared_ptr<ColourTable> DisplayColours() {
    Display& d = TheDisplay();
    std::lock_guard lock(d.mutex);
    // Tests the screen and not the colour table, since a null table is the normal state at 16 and
    // 32 bits.
    if (!d.screen) RemakeScreen(d);
    return d.colours;
}

std::shared_ptr<Surface> CreateDisplaySurface(int width, int height) {
    return Surface::Create(width, height, DisplayFormat(), DisplayColours());
}

const std::vector<PALETTEENTRY>& StaticColourEntries() {
    static const std::vector<PALETTEENTRY> kEntries(std::begin(kStatic20), std::end(kStatic20));
    return kEntries;
}

const std::vector<PALETTEENTRY>& DefaultPaletteEntries() {
    static const std::vector<PALETTEENTRY> kVga(std::begin(kVga16), std::end(kVga16));
    return DisplayBits() == 4 ? kVga : StaticColourEntries();
}

// At 8 bits, entry 9 stays at index 9 while entry 10 becomes 256 - 20 + 10 = 246 and entry 19
// becomes 255, which leaves 10 to 245 free. The 16-colour display has no gap.
int DefaultPaletteIndex(int i) {
    if (DisplayBits() == 4) return i;
    return i < kStaticColours / 2 ? i : kSystemPaletteSize - kStaticColours + i;
}

std::shared_ptr<Surface> ScreenSurface() {
    Display& d = TheDisplay();
    std::lock_guard lock(d.mutex);
    if (!d.screen) RemakeScreen(d);
    return d.screen;
}

std::recursive_mutex& ScreenMutex() {
    return TheDisplay().mutex;
}

BOOL SetDisplayDepth(int bits_per_pixel) {
    if (bits_per_pixel != 32 && bits_per_pixel != 16 && bits_per_pixel != 8 &&
        bits_per_pixel != 4) {
        return FALSE;
    }
    Display& d = TheDisplay();
    {
        std::lock_guard lock(d.mutex);
        d.bits = bits_per_pixel;
        RemakeScreen(d);
    }
    RetargetScreenDCs();
    return TRUE;
}

int GetDisplayDepth() {
    return DisplayBits();
}

BOOL SetDisplaySize(int width, int height) {
    if (width < 1 || height < 1) return FALSE;
    Display& d = TheDisplay();
    {
        std::lock_guard lock(d.mutex);
        d.width = width;
        d.height = height;
        RemakeScreen(d);
        if (!d.screen) return FALSE;
    }
    RetargetScreenDCs();
    return TRUE;
}

void SetScreenDamageListener(ScreenDamageListener listener) {
    TheDisplay().damage_listener.store(listener);
}

void ReportScreenDamage(const DeviceContext& dc, const RECT& surface_rect) {
    if (dc.kind == DcKind::Memory || RectEmpty(surface_rect)) return;
    // Loaded once into a local, so a listener cleared by another thread between the test and the
    // call cannot turn into a null call. The listener runs on the drawing thread before this
    // returns.
    ScreenDamageListener listener = TheDisplay().damage_listener.load();
    if (listener != nullptr) listener(surface_rect);
}

}  // namespace win
