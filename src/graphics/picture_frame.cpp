/*
 * Draws a moulded frame as nested one-pixel rings, from the innermost outwards. The flags choose a
 * profile table, the ring's position in it is interpolated to two brightness values, and the ring
 * is drawn with two pens shaded by them. FrameRingShadesOf does the calculation without drawing;
 * PictureFrame calls it once per profile ring.
 */
#include "graphics/picture_frame.h"

#include "graphics/bmp_copy.h"
#include "graphics/dc.h"
#include "graphics/fills.h"
#include "graphics/layer_namespace.h"
#include "graphics/object_swap.h"
#include "graphics/standard_objects.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/shape.h"

namespace pw::gfx {

namespace {

// A profile row covers the rings up to `threshold` % of the ring count.
struct ProfileRow {
    int threshold;
    // Brightness in 256ths at the inner and outer end of the row's span; rings between are
    // interpolated.
    int topLeftStart, topLeftEnd;
    int bottomRightStart, bottomRightEnd;
};

struct Profile {
    const ProfileRow* rows;
    int count;
};

// In each table the thresholds must rise and end at 100, or the outermost rings would find no row.
constexpr ProfileRow kRounded[] = {{25, 0, 64, 128, 256},
                                   {50, 64, 128, 256, 128},
                                   {75, 128, 256, 128, 64},
                                   {100, 256, 192, 64, 0}};
constexpr ProfileRow kFlatMiddle[] = {
    {33, 0, 192, 256, 192}, {66, 192, 192, 192, 192}, {100, 192, 256, 192, 0}};
constexpr ProfileRow kRaisedInner[] = {
    {50, 64, 128, 256, 192}, {75, 128, 192, 192, 128}, {100, 192, 256, 128, 0}};

bool ProfileOf(int flags, Profile& out) {
    if ((flags & kFrameProfileRaisedInner) != 0) {
        out = {kRaisedInner, 3};
    } else if ((flags & kFrameProfileFlatMiddle) != 0) {
        out = {kFlatMiddle, 3};
    } else if ((flags & kFrameProfileRounded) != 0) {
        out = {kRounded, 4};
    } else {
        return false;
    }
    return true;
}

int Interpolate(int from, int to, double t) {
    return static_cast<int>(from + (to - from) * t);
}

// Scales each channel by value / 256: 200 at 192 becomes 150, and 256 leaves it unchanged.
win::COLORREF Shade(win::COLORREF colour, int value) {
    return win::RGB(static_cast<win::BYTE>(win::GetRValue(colour) * value / 256),
                    static_cast<win::BYTE>(win::GetGValue(colour) * value / 256),
                    static_cast<win::BYTE>(win::GetBValue(colour) * value / 256));
}

// One ring of the working rectangle q: right column and bottom row in
// shade A, left column and top row in shade B.
void DrawRing(win::HDC dc, const win::RECT& q, win::COLORREF colour, const FrameRingShades& s) {
    const int left = q.left, top = q.top, right = q.right - 1, bottom = q.bottom - 1;
    win::HPEN a = win::CreatePen(win::PS_SOLID, 1, Shade(colour, s.bottomRight));
    win::HPEN b = win::CreatePen(win::PS_SOLID, 1, Shade(colour, s.topLeft));
    {
        // This scope closes before the pens are deleted, because the platform does not delete a
        // pen that is still selected.
        ObjectSwap pens(dc);
        pens.Use(a);
        // LineTo leaves out its end pixel, so each corner is drawn by the line that starts there.
        // The last line ends on the pixel the first one began with.
        win::MoveToEx(dc, right, top, nullptr);
        win::LineTo(dc, right, bottom);
        win::LineTo(dc, left, bottom);
        pens.Use(b);
        win::LineTo(dc, left, top);
        win::LineTo(dc, right, top);
    }
    win::DeleteObject(a);
    win::DeleteObject(b);
}

}  // namespace

bool FrameRingShadesOf(int profileFlags, int i, int m, FrameRingShades& out) {
    Profile profile{};
    if (!ProfileOf(profileFlags, profile) || i < 0 || i >= m) return false;
    int start = 0;
    for (int e = 0; e < profile.count; ++e) {
        const ProfileRow& row = profile.rows[e];
        // Flat middle with m = 10 gives ends 3, 6 and 10. Ring 8 is then halfway through the last
        // span: topLeft 224, bottomRight 96. With m = 1 the first two spans are empty and the last
        // row serves ring 0.
        const int end = row.threshold * m / 100;
        if (i < end) {
            // start <= i < end, so the span is never empty.
            const double t = static_cast<double>(i - start) / (end - start);
            out.bottomRight = Interpolate(row.bottomRightStart, row.bottomRightEnd, t);
            out.topLeft = Interpolate(row.topLeftStart, row.topLeftEnd, t);
            return true;
        }
        start = end;
    }
    return false;
}

void PictureFrame(DC& dc, const Rect& r, int n, win::COLORREF colour, int profile, bool outline) {
    Profile unused{};
    if (n < 1 || !ProfileOf(profile, unused) || dc.Handle() == nullptr) return;
    if (colour == 0) colour = win::RGB(255, 255, 255);
    const int m = outline ? n - 1 : n;
    // The innermost ring's rectangle. Growing by one per ring, it equals r after n - 1 steps,
    // which is where the outline goes; for n = 1 with outline it is r at once.
    win::RECT q{r.x + n - 1, r.y + n - 1, r.x + r.width - (n - 1), r.y + r.height - (n - 1)};
    for (int i = 0; i < m; ++i) {
        FrameRingShades shades{};
        FrameRingShadesOf(profile, i, m, shades);
        DrawRing(dc.Handle(), q, colour, shades);
        q = win::RECT{q.left - 1, q.top - 1, q.right + 1, q.bottom + 1};
    }
    if (outline && StandardObjects::BlackBrush() != nullptr) {
        const Rect frame = FromWinRect(q);
        FrameBrush(dc, *StandardObjects::BlackBrush(), &frame);
    }
}

}  // namespace pw::gfx
