#include "graphics/drop_shadow.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "graphics/bmp_blit.h"
#include "graphics/bmp_buf.h"
#include "graphics/brush.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/fills.h"
#include "graphics/layer_namespace.h"
#include "graphics/object_swap.h"
#include "graphics/pack_colour.h"
#include "graphics/raster_ops.h"
#include "graphics/standard_objects.h"
#include "platform/user/painting.h"
#include "platform/user/window.h"

namespace pw::gfx {

namespace {

// The fades at the strips' starting ends are this many pixels long.
constexpr int kFadeLength = 4;

// Shadows wider than 6 pixels would leave the byte range at both ends.
int ClampGrey(int value) {
    return std::clamp(value, 0, 255);
}

int RampValue(int u) {
    return 242 - 32 * u;
}

int FadeValue(int j, int u) {
    return 255 - 6 * j - 8 * j * u;
}

// Where the right strip meets the bottom strip: joins the column ramp above
// and the bottom strip's ramp to the left.
int CornerValue(int u, int t, int n) {
    const int a = std::min(u, t);
    const int b = std::max(u, t);
    return static_cast<int>((n - 1 - b) * (a + 1) * 2.5 + 242 - 32 * a);
}

// The three surfaces of one strip: the grey mask, the screen under the
// strip, and black. Complete only when all three have direct pixels.
struct StripSurfaces {
    std::unique_ptr<BmpBuf> mask, under, black;

    StripSurfaces(const DC& ref, int w, int h) {
        if (w < 1 || h < 1) return;
        mask = NewBmpBuf(ref, w, h);
        under = NewBmpBuf(ref, w, h);
        black = NewBmpBuf(ref, w, h);
    }
    bool Empty() const { return mask == nullptr; }
    bool Direct() const { return Empty() || (Usable(mask) && Usable(under) && Usable(black)); }
    static bool Usable(const std::unique_ptr<BmpBuf>& b) {
        return b->IsComplete() && DirectSurface(b.get()) != nullptr;
    }
};

void WriteGreys(BmpBufDIB& surface, int (*value)(int x, int y, int n, int h), int n) {
    const int w = surface.Width();
    const int h = surface.Height();
    const int bpp = surface.BytesPerPixel();
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = surface.RowAt(y);
        for (int x = 0; x < w; ++x) {
            const int g = value(x, y, n, h);
            StorePixel(row + x * bpp, PackColour(g, g, g), bpp);
        }
    }
}

int BottomValueOf(int x, int y, int n, int /*h*/) {
    return SoftShadowBottomValue(x, y, n);
}

// Screen position of dc's logical origin.
win::POINT ScreenOrigin(const DC& dc) {
    win::POINT origin{0, 0};
    win::LPtoDP(dc.Handle(), &origin, 1);
    win::HWND window = dc.Window() != nullptr ? dc.Window() : win::WindowFromDC(dc.Handle());
    if (window != nullptr) win::ClientToScreen(window, &origin);
    return origin;
}

// Reads the screen under the strip at (x, y) of dc, darkens it through the
// mask and puts it back at the same place.
void DarkenStrip(DC& dc, StripSurfaces& s, int x, int y, const win::POINT& origin) {
    const int w = s.mask->Width();
    const int h = s.mask->Height();
    {
        DCScreen screen;
        win::BitBlt(s.under->Context()->Handle(), 0, 0, w, h, screen.Handle(), origin.x + x,
                    origin.y + y, win::SRCCOPY);
    }
    s.black->Clear(BmpBuf::kBlack);
    BmpBlit blit;
    blit.dest = s.under.get();
    blit.width = w;
    blit.height = h;
    blit.src = s.black.get();
    blit.mask = s.mask.get();
    blit.Alpha();
    win::BitBlt(dc.Handle(), x, y, w, h, s.under->Context()->Handle(), 0, 0, win::SRCCOPY);
}

bool SoftShadow(DC& dc, const Rect& r, int n) {
    StripSurfaces right(dc, n, r.height);
    if (!right.Direct()) return false;
    StripSurfaces bottom(dc, r.width - n, n);
    if (!bottom.Direct()) return false;
    const win::POINT origin = ScreenOrigin(dc);
    if (!right.Empty()) {
        WriteGreys(*DirectSurface(right.mask.get()), SoftShadowRightValue, n);
        DarkenStrip(dc, right, r.x + r.width, r.y + n, origin);
    }
    if (!bottom.Empty()) {
        WriteGreys(*DirectSurface(bottom.mask.get()), BottomValueOf, n);
        DarkenStrip(dc, bottom, r.x + n, r.y + r.height, origin);
    }
    return true;
}

void StippledShadow(DC& dc, const Rect& right, const Rect& bottom) {
    const Brush* checker = StandardObjects::CheckerBrush();
    if (checker == nullptr) return;
    ObjectSwap brush(dc.Handle());
    brush.Use(checker->Handle());
    for (const Rect& strip : {right, bottom}) {
        win::PatBlt(dc.Handle(), strip.x, strip.y, strip.width, strip.height, kRopDestAndPattern);
    }
}

void SolidShadow(DC& dc, const Brush* brush, const Rect& right, const Rect& bottom) {
    if (brush == nullptr) return;
    FillBrush(dc, *brush, &right);
    FillBrush(dc, *brush, &bottom);
}

}  // namespace

int SoftShadowRightValue(int x, int y, int n, int h) {
    const int u = n - 1 - x;
    const int t = h - 1 - y;
    if (t < n) return ClampGrey(CornerValue(u, t, n));
    if (y < kFadeLength) return ClampGrey(FadeValue(y, u));
    return ClampGrey(RampValue(u));
}

int SoftShadowBottomValue(int x, int y, int n) {
    const int t = n - 1 - y;
    if (x < kFadeLength) return ClampGrey(FadeValue(x, t));
    return ClampGrey(RampValue(t));
}

void DropShadow(DC& dc, const Rect& r, int n, int style) {
    if (n < 1 || dc.Handle() == nullptr) return;
    const Rect right = MakeRect(r.x + r.width, r.y + n, n, r.height);
    const Rect bottom = MakeRect(r.x + n, r.y + r.height, r.width, n);
    if ((style & kShadowSoft) != 0) {
        if (!SoftShadow(dc, r, n)) StippledShadow(dc, right, bottom);
    } else if ((style & kShadowBlack) != 0) {
        SolidShadow(dc, StandardObjects::BlackBrush(), right, bottom);
    } else if ((style & kShadowDarkGrey) != 0) {
        SolidShadow(dc, StandardObjects::DarkGreyBrush(), right, bottom);
    }
}

}  // namespace pw::gfx
