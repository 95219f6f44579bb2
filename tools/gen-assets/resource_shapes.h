// Colours and small drawing helpers shared by the glyphs, cursors and icons
// that gen-resources draws.
#pragma once

#include <cstdint>
#include <vector>

#include "resource_canvas.h"

inline constexpr double kPi = 3.14159265358979323846;

inline constexpr std::uint32_t kButtonFace = 0xC0C0C0;
inline constexpr std::uint32_t kEdge = 0x202020;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kGrey = 0x808080;
inline constexpr std::uint32_t kLightGrey = 0xD8D8D8;
inline constexpr std::uint32_t kGreen = 0x20B030;
inline constexpr std::uint32_t kDarkGreen = 0x006000;
inline constexpr std::uint32_t kRed = 0xE02828;
inline constexpr std::uint32_t kDarkRed = 0x800000;
inline constexpr std::uint32_t kBlue = 0x2858C8;
inline constexpr std::uint32_t kDarkBlue = 0x102870;
inline constexpr std::uint32_t kYellow = 0xFFD840;
inline constexpr std::uint32_t kOchre = 0xC89800;

// A stroke width of at least about one pixel of the canvas.
double Stroke(const ResourceCanvas& c, double width);
// A filled polygon with a one-pixel edge.
void Closed(ResourceCanvas& c, std::vector<UnitPoint> points, std::uint32_t fill,
            std::uint32_t edge);
void Box(ResourceCanvas& c, double x0, double y0, double x1, double y1, std::uint32_t fill,
         std::uint32_t edge);
void Disc(ResourceCanvas& c, double cx, double cy, double r, std::uint32_t fill,
          std::uint32_t edge);
// A stroke with a darker rim.
void RimmedStroke(ResourceCanvas& c, const std::vector<UnitPoint>& points, double width,
                  std::uint32_t fill, std::uint32_t rim);
// Points on the arc of a circle from one angle to another (degrees,
// counter-clockwise on the screen for a growing angle), both ends included.
std::vector<UnitPoint> Arc(double cx, double cy, double r, double fromDegrees, double toDegrees);
// A pin seen from the side, its head in the colour.
void Pin(ResourceCanvas& c, std::uint32_t head);
// An open folder.
void Folder(ResourceCanvas& c);
