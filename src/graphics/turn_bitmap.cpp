/*
 * Turns points, rectangles and bitmaps clockwise by 90, 180 or 270 degrees, with TurnOffsets as
 * the one mapping behind all of them. TurnBitmap reads the bitmap's layout, then permutes its raw
 * bits in memory for the common formats, or copies pixel by pixel through a second bitmap for the
 * rest. Both ways build the result apart from the source and write it back at the end, because
 * turning in place would overwrite pixels not yet read.
 */
#include "graphics/turn_bitmap.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "graphics/bmp_mem.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

namespace {

// The offsets of a pixel turned inside a w x h area.
struct Turned {
    int x;
    int y;
};

// Here w and h are the size before the turn; after a quarter turn the area is h wide and w high.
// In a 4 by 3 area, 90 degrees takes the top right pixel (3, 0) to (2, 3), the bottom right. Other
// angles leave the offsets as they are.
Turned TurnOffsets(int dx, int dy, int angle, int w, int h) {
    switch (angle) {
        case 90:
            return {h - 1 - dy, dx};
        case 180:
            return {w - 1 - dx, h - 1 - dy};
        case 270:
            return {dy, w - 1 - dx};
        default:
            return {dx, dy};
    }
}

bool IsTurn(int angle) {
    return angle == 90 || angle == 180 || angle == 270;
}

// What the platform tells of a bitmap, and the layout of its
// device-dependent bits: rows from the top, each plane's row padded to
// 16 bits, the planes of one row one after another.
struct Layout {
    int w = 0;
    int h = 0;
    int planes = 1;
    int bits = 0;
    int planeStride = 0;
    int stride = 0;

    std::size_t Size() const {
        return static_cast<std::size_t>(stride) * static_cast<std::size_t>(h);
    }
};

// Fills out and answers true for a usable bitmap; after false, out may be partly filled and must
// not be used.
bool Describe(win::HBITMAP handle, Layout& out) {
    win::BITMAP info{};
    if (win::GetObjectA(handle, sizeof info, &info) == 0) return false;
    out.w = info.bmWidth;
    out.h = info.bmHeight;
    out.planes = info.bmPlanes;
    out.bits = info.bmBitsPixel;
    if (out.w <= 0 || out.h <= 0 || out.planes <= 0 || out.bits <= 0) return false;
    // Rounds up to whole 16-bit words, the row alignment of GetBitmapBits. Five pixels of 24 bits
    // are 15 bytes: (120 + 15) / 16 = 8 words, so 16 bytes.
    out.planeStride = ((out.w * out.bits + 15) / 16) * 2;
    out.stride = out.planeStride * out.planes;
    return true;
}

// Whole pixels of n bytes.
void TurnBytes(const Layout& l, int angle, const std::uint8_t* src, std::uint8_t* dst) {
    const int n = l.bits / 8;
    for (int y = 0; y < l.h; ++y) {
        const std::uint8_t* row = src + static_cast<std::size_t>(y) * l.stride;
        for (int x = 0; x < l.w; ++x) {
            const Turned t = TurnOffsets(x, y, angle, l.w, l.h);
            std::memcpy(dst + static_cast<std::size_t>(t.y) * l.stride + t.x * n, row + x * n, n);
        }
    }
}

// One bit per pixel in every plane; the most significant bit is leftmost.
void TurnBits(const Layout& l, int angle, const std::uint8_t* src, std::uint8_t* dst) {
    for (int p = 0; p < l.planes; ++p) {
        const std::size_t plane = static_cast<std::size_t>(p) * l.planeStride;
        for (int y = 0; y < l.h; ++y) {
            const std::uint8_t* row = src + static_cast<std::size_t>(y) * l.stride + plane;
            for (int x = 0; x < l.w; ++x) {
                // Clear bits are skipped, so dst must start as zeros. Pixel 10, for example, is
                // mask 0x20 in byte 1.
                if ((row[x >> 3] & (0x80 >> (x & 7))) == 0) continue;
                const Turned t = TurnOffsets(x, y, angle, l.w, l.h);
                dst[static_cast<std::size_t>(t.y) * l.stride + plane + (t.x >> 3)] |=
                    static_cast<std::uint8_t>(0x80 >> (t.x & 7));
            }
        }
    }
}

// Four bits per pixel; the high nibble is the left pixel.
void TurnNibbles(const Layout& l, int angle, const std::uint8_t* src, std::uint8_t* dst) {
    for (int y = 0; y < l.h; ++y) {
        const std::uint8_t* row = src + static_cast<std::size_t>(y) * l.stride;
        for (int x = 0; x < l.w; ++x) {
            const int value = (x & 1) != 0 ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
            const Turned t = TurnOffsets(x, y, angle, l.w, l.h);
            std::uint8_t& out = dst[static_cast<std::size_t>(t.y) * l.stride + (t.x >> 1)];
            // Two pixels share a byte and arrive at different times, so each is ORed in; this too
            // needs a zeroed dst. Pixel 5 is the low nibble of byte 2.
            out |= static_cast<std::uint8_t>((t.x & 1) != 0 ? value : value << 4);
        }
    }
}

// One-bit pixels may have several planes, as TurnBits handles each plane separately; the other
// routines assume a single plane.
bool HasFastPath(const Layout& l) {
    if (l.bits == 1) return true;
    if (l.planes != 1) return false;
    return l.bits == 4 || l.bits == 8 || l.bits == 16 || l.bits == 24 || l.bits == 32;
}

bool TurnInMemory(win::HBITMAP handle, const Layout& l, int angle) {
    std::vector<std::uint8_t> src(l.Size());
    const auto size = static_cast<win::LONG>(src.size());
    // A short read gives up before anything is written, leaving the bitmap as it was.
    if (win::GetBitmapBits(handle, size, src.data()) != size) return false;
    const bool packed = l.bits < 8;
    // The packed formats OR into the buffer and need zeros. For whole-byte pixels each one is
    // overwritten, so the 0x80 fill remains only in the row padding.
    std::vector<std::uint8_t> dst(src.size(), packed ? 0x00 : 0x80);
    if (l.bits == 1) {
        TurnBits(l, angle, src.data(), dst.data());
    } else if (l.bits == 4) {
        TurnNibbles(l, angle, src.data(), dst.data());
    } else {
        TurnBytes(l, angle, src.data(), dst.data());
    }
    return win::SetBitmapBits(handle, static_cast<win::DWORD>(size), dst.data()) == size;
}

// Any other format: pixel by pixel through a temporary bitmap.
bool TurnByPixels(BmpMem& b, const Layout& l, int angle) {
    DCScreen screen;
    b.LendDC(screen);
    DCMem* context = b.Context();
    bool done = false;
    if (context != nullptr && context->Handle() != nullptr) {
        BmpMem temp(*context, l.w, l.h);
        if (temp.HasDC()) {
            const win::HDC from = context->Handle();
            const win::HDC to = temp.Context()->Handle();
            const bool palette = context->IsPaletteDevice();
            for (int y = 0; y < l.h; ++y) {
                for (int x = 0; x < l.w; ++x) {
                    const Turned t = TurnOffsets(x, y, angle, l.w, l.h);
                    // GetPixel answers a colour that would have to be matched to the palette
                    // again; a 1 by 1 copy avoids that detour on palette devices.
                    if (palette) {
                        win::BitBlt(to, t.x, t.y, 1, 1, from, x, y, win::SRCCOPY);
                    } else {
                        win::SetPixelV(to, t.x, t.y, win::GetPixel(from, x, y));
                    }
                }
            }
            // The source is touched only now, once the whole turned picture is ready.
            done = win::BitBlt(from, 0, 0, l.w, l.h, to, 0, 0, win::SRCCOPY) != 0;
        }
    }
    // Reached on success and failure alike, so the lent context always goes back; context must not
    // be used after this.
    b.ReturnDC();
    return done;
}

}  // namespace

void TurnPoint(Point& p, int angle, const Rect& r) {
    const Turned t = TurnOffsets(p.x - r.x, p.y - r.y, angle, r.width, r.height);
    p.x = static_cast<std::int16_t>(r.x + t.x);
    p.y = static_cast<std::int16_t>(r.y + t.y);
}

// Works on the first and last pixel rather than the outer edge, hence the - 1 here and the + 1 at
// the end; q must be at least 1 by 1. The corners can swap sides in a turn, so they are sorted
// again. At 90 degrees in a 4 by 4 area, (1, 0) sized 2 by 1 becomes (3, 1) sized 1 by 2.
void TurnRect(Rect& q, int angle, const Rect& r) {
    Point a{q.x, q.y};
    Point b{static_cast<std::int16_t>(q.x + q.width - 1),
            static_cast<std::int16_t>(q.y + q.height - 1)};
    TurnPoint(a, angle, r);
    TurnPoint(b, angle, r);
    const int left = a.x < b.x ? a.x : b.x;
    const int top = a.y < b.y ? a.y : b.y;
    const int right = a.x < b.x ? b.x : a.x;
    const int bottom = a.y < b.y ? b.y : a.y;
    q = MakeRect(left, top, right - left + 1, bottom - top + 1);
}

// Answers 1 when the bitmap was turned or the angle asks for no turn, and 0 on failure. Only
// exactly 90, 180 and 270 count as turns: 0, 45, -90 or 450 leave the bitmap alone and still
// answer 1.
int TurnBitmap(BmpMem& b, int angle) {
    if (b.Handle() == nullptr) return 0;
    if (!IsTurn(angle)) return 1;
    Layout l;
    if (!Describe(b.Handle(), l)) return 0;
    // A quarter turn of a bitmap that is not square would leave its bounds.
    if (angle != 180 && l.w != l.h) return 0;
    const bool turned =
        HasFastPath(l) ? TurnInMemory(b.Handle(), l, angle) : TurnByPixels(b, l, angle);
    return turned ? 1 : 0;
}

}  // namespace pw::gfx
