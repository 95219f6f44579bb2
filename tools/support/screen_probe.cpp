/*
 * Hashes screen pixels and saves screenshots. ClientFingerprint turns a window's client area into
 * a screen rectangle and leaves the hashing to ScreenFingerprint, so whatever covers the window
 * there is hashed too.
 */
#include "screen_probe.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/png_writer.h"

namespace demo {

std::uint32_t ClientFingerprint(win::HWND hwnd) {
    win::RECT client{};
    win::GetClientRect(hwnd, &client);
    win::POINT origin{0, 0};
    win::ClientToScreen(hwnd, &origin);
    // The client rectangle starts at 0,0, so a 200x80 client at 100,50 gives the corners 100,50
    // and 300,130.
    return ScreenFingerprint(
        win::RECT{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom});
}

std::uint32_t ScreenFingerprint(const win::RECT& area) {
    win::HDC screen = win::GetDC(nullptr);
    std::uint32_t hash = 2166136261u;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            win::COLORREF pixel = win::GetPixel(screen, x, y);
            // Feeds the pixel's four bytes in, lowest first.
            for (int shift = 0; shift < 32; shift += 8) {
                hash ^= (pixel >> shift) & 0xFF;
                hash *= 16777619u;
            }
        }
    }
    win::ReleaseDC(nullptr, screen);
    return hash;
}

bool SaveScreen(const std::string& path) {
    auto surface = win::ScreenSurface();
    return surface != nullptr && win::WriteSurfacePng(*surface, path.c_str());
}

}  // namespace demo
