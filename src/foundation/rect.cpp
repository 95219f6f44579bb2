/*
 * Does the geometry of 16-bit rectangles: parsing, moving, sizing, placing, clamping and
 * combining. Sums are formed in int and pass through Narrow or MakeRect when stored. Place and
 * ClampInto split the work into one Span per axis, so the same rule serves horizontal and
 * vertical, and write back through SetPos and SetSize.
 */
#include "foundation/rect.h"

#include <algorithm>
#include <cmath>

#include "foundation/number_format.h"
#include "foundation/text_helpers.h"
#include "foundation/token_scanner.h"

namespace pw::foundation {

namespace {

// Keeps the low 16 bits; a value outside -32768 ... 32767 wraps instead of stopping at the limit.
std::int16_t Narrow(int value) {
    return static_cast<std::int16_t>(value);
}

// Rounds to the nearest integer, halves away from zero: 7.5 becomes 8 and -7.5 becomes -8.
std::int16_t Narrow(double value) {
    return static_cast<std::int16_t>(std::lround(value));
}

// One axis of Place: the new start and length for a placement part.
struct Span {
    int start;
    int length;
};

// The part is one digit of the Place mode. A part outside 1 to 6, such as 0, ignores the other
// rectangle and just shifts the span by delta.
Span PlaceSpan(Span own, Span other, int part, int delta, bool stretch) {
    switch (part) {
        case 1:
            return {other.start + delta, own.length};
        case 2:
            if (stretch) return {own.start, other.start + other.length - 1 - delta - own.start + 1};
            return {other.start + other.length - own.length - delta - 1, own.length};
        case 3:
            return {other.start + other.length + delta, own.length};
        case 4:
            return {other.start - own.length - delta, own.length};
        case 5:
            // Centres the span, then shifts it: a length of 30 in a span from 10 with length 100
            // starts at 10 + 35 = 45.
            return {other.start + delta + (other.length - own.length) / 2, own.length};
        case 6:
            return {delta, own.length};
        default:
            return {own.start + delta, own.length};
    }
}

// The far end is corrected first and the start last, so the start wins when both cannot fit. With
// keepSize, a length of 120 in bounds 0 to 100 first moves to -20, then to 0, and overhangs at the
// far end.
Span ClampSpan(Span own, Span bounds, bool keepSize) {
    if (own.length > bounds.length && !keepSize) own.length = bounds.length;
    if (own.start + own.length > bounds.start + bounds.length) {
        own.start = bounds.start + bounds.length - own.length;
    }
    if (own.start < bounds.start) own.start = bounds.start;
    return own;
}

}  // namespace

// Both edges count as inside. With width 0, Right() is x - 1, so no point matches.
bool Rect::Contains(int px, int py) const {
    return x <= px && px <= Right() && y <= py && py <= Bottom();
}

bool Rect::SameRect(const Rect& other) const {
    return x == other.x && y == other.y && width == other.width && height == other.height;
}

void Rect::ParseRect(const char* text) {
    std::int16_t* fields[] = {&x, &y, &width, &height};
    PushScan();
    const char* token = NextToken(text, ",");
    for (std::int16_t* field : fields) {
        // Leaves only the loop, so PopScan still balances PushScan. The text "5,6" sets x and y
        // and keeps width and height.
        if (token == nullptr) break;
        *field = Narrow(TruncateToInt32(ParseNumber(token)));
        token = NextToken(nullptr, ",");
    }
    PopScan();
}

void Rect::Offset(int dx, int dy) {
    x = Narrow(x + dx);
    y = Narrow(y + dy);
}

void Rect::SetPos(int newX, int newY) {
    x = Narrow(newX);
    y = Narrow(newY);
}

void Rect::SetSize(int newWidth, int newHeight) {
    width = Narrow(newWidth);
    height = Narrow(newHeight);
}

// The position moves first, then the size changes. Growing x 10, width 20 by 6 about the centre
// gives x 7, width 26. A mode not tested here leaves the top left corner in place.
void Rect::Grow(int dw, int dh, int mode) {
    if (mode == kGrowAboutCentre) Offset(-dw / 2, -dh / 2);
    if (mode == kGrowTowardsTopLeft) Offset(-dw, -dh);
    if (mode == kGrowVerticallyCentred) Offset(0, -dh / 2);
    SetSize(width + dw, height + dh);
}

void Rect::CentreOn(const Rect& other) {
    SetPos(other.x + (other.width - width) / 2, other.y + (other.height - height) / 2);
}

// Mode 0x53 splits into 3 across (right outside) and 5 down (centred). Stretching exists only for
// the horizontal axis.
void Rect::Place(const Rect& other, int mode, int dx, int dy) {
    bool stretch = (mode & kPlaceStretchRight) != 0;
    Span across = PlaceSpan({x, width}, {other.x, other.width}, mode & 0x0F, dx, stretch);
    Span down = PlaceSpan({y, height}, {other.y, other.height}, (mode >> 4) & 0x0F, dy, false);
    SetPos(across.start, down.start);
    SetSize(across.length, down.length);
}

int Rect::Normalise() {
    int changed = 0;
    if (width < 0) {
        // The start must move while width is still negative: x 10, width -4 becomes x 6, width 4.
        x = Narrow(x + width);
        width = Narrow(-width);
        changed |= kNormalisedWidth;
    }
    if (height < 0) {
        y = Narrow(y + height);
        height = Narrow(-height);
        changed |= kNormalisedHeight;
    }
    return changed;
}

void Rect::Scale(double factor) {
    width = Narrow(width * factor);
    height = Narrow(height * factor);
}

bool Rect::Union(const Rect& other) {
    if (other.IsEmpty()) return !IsEmpty();
    if (IsEmpty()) {
        *this = other;
        return true;
    }
    // Edges are compared as start plus length, one past the last point, so their difference is the
    // size without a correction of 1.
    int left = std::min<int>(x, other.x);
    int top = std::min<int>(y, other.y);
    int right = std::max(x + width, other.x + other.width);
    int bottom = std::max(y + height, other.y + other.height);
    *this = MakeRect(left, top, right - left, bottom - top);
    return true;
}

// The edges are read into locals before this object is written, so a or b may be this rectangle.
// Rectangles that merely touch have no common part.
bool Rect::Intersect(const Rect& a, const Rect& b) {
    int left = std::max<int>(a.x, b.x);
    int top = std::max<int>(a.y, b.y);
    int right = std::min(a.x + a.width, b.x + b.width);
    int bottom = std::min(a.y + a.height, b.y + b.height);
    if (a.IsEmpty() || b.IsEmpty() || right <= left || bottom <= top) {
        *this = Rect{0, 0, 0, 0};
        return false;
    }
    *this = MakeRect(left, top, right - left, bottom - top);
    return true;
}

void Rect::ClampInto(const Rect& bounds, bool keepSize) {
    Span across = ClampSpan({x, width}, {bounds.x, bounds.width}, keepSize);
    Span down = ClampSpan({y, height}, {bounds.y, bounds.height}, keepSize);
    SetPos(across.start, down.start);
    SetSize(across.length, down.length);
}

}  // namespace pw::foundation
