// Rect: a rectangle {x, y, width, height} of signed 16-bit integers, and its
// helpers. Right is x + width - 1 and bottom is y + height - 1; a rectangle
// contains the points from (x, y) to (right, bottom).
#pragma once

#include <cstdint>

#include "platform/kernel/win_types.h"

namespace pw::foundation {

struct Point {
    std::int16_t x;
    std::int16_t y;

    bool operator==(const Point&) const = default;
};

// The modes of Rect::Grow.
enum GrowMode : int {
    kGrowAboutCentre = 1,
    kGrowTowardsTopLeft = 3,
    kGrowVerticallyCentred = 4,
};

// The modes of Rect::Place: one horizontal part (bits 0-3) and one vertical
// part (bits 4-7), plus kPlaceStretchRight.
enum PlaceMode : int {
    kPlaceLeftInside = 0x01,
    kPlaceRightInside = 0x02,
    kPlaceRightOutside = 0x03,
    kPlaceLeftOutside = 0x04,
    kPlaceCentreX = 0x05,
    kPlaceAtX = 0x06,
    kPlaceTopInside = 0x10,
    kPlaceBottomInside = 0x20,
    kPlaceBelow = 0x30,
    kPlaceAbove = 0x40,
    kPlaceCentreY = 0x50,
    kPlaceAtY = 0x60,
    // With kPlaceRightInside: x stays and the width reaches the inner right edge.
    kPlaceStretchRight = 0x100,
};

// What Rect::Normalise changed.
enum NormaliseResult : int { kNormalisedWidth = 1, kNormalisedHeight = 2 };

struct Rect {
    std::int16_t x;
    std::int16_t y;
    std::int16_t width;
    std::int16_t height;

    int Right() const { return x + width - 1; }
    int Bottom() const { return y + height - 1; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rect&) const = default;

    bool Contains(int px, int py) const;
    bool SameRect(const Rect& other) const;
    // Four numbers separated by "," as x, y, width and height; the values the
    // text does not give keep theirs.
    void ParseRect(const char* text);

    void Offset(int dx, int dy);
    void SetPos(int newX, int newY);
    void SetSize(int newWidth, int newHeight);
    void Grow(int dw, int dh, int mode);
    void CentreOn(const Rect& other);
    void Place(const Rect& other, int mode, int dx, int dy);
    // Turns a negative width or height into the same area with a positive one;
    // answers NormaliseResult bits.
    int Normalise();
    void Scale(double factor);

    // The smallest rectangle holding both (an empty one adds nothing);
    // answers whether the result is not empty.
    bool Union(const Rect& other);
    // This becomes the common part of a and b, or all zeros; answers whether
    // there is one.
    bool Intersect(const Rect& a, const Rect& b);
    // Moves the rectangle into the bounds; one larger than the bounds is cut
    // to them unless keepSize.
    void ClampInto(const Rect& bounds, bool keepSize);
};

inline Rect MakeRect(int x, int y, int width, int height) {
    return Rect{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                static_cast<std::int16_t>(width), static_cast<std::int16_t>(height)};
}

// The platform's rectangles run from left/top to right/bottom exclusive.
inline Rect FromWinRect(const win::RECT& r) {
    return MakeRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

inline win::RECT ToWinRect(const Rect& r) {
    return win::RECT{r.x, r.y, r.x + r.width, r.y + r.height};
}

}  // namespace pw::foundation
