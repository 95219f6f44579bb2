/*
 * Draws button glyphs and assembles them into strips. A glyph is a plain function that paints in
 * unit coordinates, with y growing downwards, and the table in GlyphStrips lists these functions
 * by cell. DrawStrip runs them on a canvas per cell, then copies the colours to the upper row and
 * derives the mask below from the covered pixels. Within a glyph, call order is depth: later
 * shapes hide earlier ones.
 */
#include "resource_glyphs.h"

#include <algorithm>
#include <cmath>

#include "resource_shapes.h"

namespace {

std::vector<UnitPoint> Mirrored(std::vector<UnitPoint> points) {
    for (UnitPoint& p : points)
        p.x = 1 - p.x;
    return points;
}

// Swapping x and y turns a left-pointing shape into an upward one: the arrow tip (0.08, 0.5) moves
// to (0.5, 0.08).
std::vector<UnitPoint> Transposed(std::vector<UnitPoint> points) {
    for (UnitPoint& p : points)
        std::swap(p.x, p.y);
    return points;
}

// The outline starts at the tip and is symmetrical about y = 0.5. The other three arrows are
// derived from it.
const std::vector<UnitPoint> kLeftArrow = {{0.08, 0.5},  {0.5, 0.1},  {0.5, 0.32}, {0.92, 0.32},
                                           {0.92, 0.68}, {0.5, 0.68}, {0.5, 0.9}};

void Check(ResourceCanvas& c) {
    RimmedStroke(c, {{0.1, 0.55}, {0.38, 0.84}, {0.9, 0.2}}, 0.24, kGreen, kDarkGreen);
}

void Cross(ResourceCanvas& c) {
    RimmedStroke(c, {{0.18, 0.18}, {0.82, 0.82}}, 0.24, kRed, kDarkRed);
    RimmedStroke(c, {{0.82, 0.18}, {0.18, 0.82}}, 0.24, kRed, kDarkRed);
}

void LeftArrow(ResourceCanvas& c) {
    Closed(c, kLeftArrow, kBlue, kDarkBlue);
}
void RightArrow(ResourceCanvas& c) {
    Closed(c, Mirrored(kLeftArrow), kBlue, kDarkBlue);
}
void UpArrow(ResourceCanvas& c) {
    Closed(c, Transposed(kLeftArrow), kBlue, kDarkBlue);
}
void DownArrow(ResourceCanvas& c) {
    // The order matters: mirroring first takes the tip to (0.92, 0.5) and then (0.5, 0.92).
    // Mirroring after the swap would leave the arrow pointing up.
    Closed(c, Transposed(Mirrored(kLeftArrow)), kBlue, kDarkBlue);
}

void Printer(ResourceCanvas& c) {
    Box(c, 0.26, 0.06, 0.74, 0.42, kWhite, kEdge);
    Box(c, 0.06, 0.36, 0.94, 0.74, kGrey, kEdge);
    Box(c, 0.22, 0.62, 0.78, 0.94, kWhite, kEdge);
    c.FillCircle(0.8, 0.48, 0.05, kGreen);
}

void PinOff(ResourceCanvas& c) {
    Pin(c, kLightGrey);
}
void PinOn(ResourceCanvas& c) {
    Pin(c, kRed);
}

void Question(ResourceCanvas& c) {
    Disc(c, 0.5, 0.5, 0.48, kBlue, kDarkBlue);
    std::vector<UnitPoint> hook;
    // Traces the hook as 26 points, from the left end at about (0.33, 0.33) over the top at (0.5,
    // 0.21) to about (0.53, 0.51). The sine is subtracted because y grows downwards. The point
    // added after the loop forms the stem.
    for (int degrees = 170; degrees >= -80; degrees -= 10) {
        const double t = degrees * kPi / 180;
        hook.push_back({0.5 + 0.17 * std::cos(t), 0.36 - 0.15 * std::sin(t)});
    }
    hook.push_back({0.5, 0.64});
    c.Polyline(hook, Stroke(c, 0.11), kWhite);
    c.FillCircle(0.5, 0.79, 0.07, kWhite);
}

void Info(ResourceCanvas& c) {
    Disc(c, 0.5, 0.5, 0.48, kBlue, kDarkBlue);
    c.FillCircle(0.5, 0.26, 0.08, kWhite);
    c.FillRect(0.42, 0.4, 0.58, 0.8, kWhite);
}

void Gear(ResourceCanvas& c) {
    constexpr int kTeeth = 8;
    // The teeth are strokes 45 degrees apart that start at radius 0.2, inside the disc of radius
    // 0.33 drawn next, which hides their inner ends.
    for (int i = 0; i < kTeeth; ++i) {
        const double t = i * 2 * kPi / kTeeth;
        const UnitPoint from{0.5 + 0.2 * std::cos(t), 0.5 + 0.2 * std::sin(t)};
        const UnitPoint to{0.5 + 0.44 * std::cos(t), 0.5 + 0.44 * std::sin(t)};
        c.Line(from, to, 0.16, kEdge);
    }
    Disc(c, 0.5, 0.5, 0.33, kGrey, kEdge);
    Disc(c, 0.5, 0.5, 0.12, kLightGrey, kEdge);
}

void Disk(ResourceCanvas& c) {
    Closed(c, {{0.08, 0.08}, {0.8, 0.08}, {0.92, 0.2}, {0.92, 0.92}, {0.08, 0.92}}, kDarkBlue,
           kEdge);
    Box(c, 0.28, 0.08, 0.7, 0.38, kLightGrey, kEdge);
    Box(c, 0.2, 0.54, 0.8, 0.92, kWhite, kEdge);
}

void Picture(ResourceCanvas& c) {
    Box(c, 0.04, 0.12, 0.96, 0.88, 0x8B5A2B, kEdge);
    c.FillRect(0.14, 0.22, 0.86, 0.78, 0x90C8FF);
    c.FillPolygon({{0.14, 0.78}, {0.14, 0.6}, {0.42, 0.4}, {0.7, 0.62}, {0.86, 0.52}, {0.86, 0.78}},
                  0x309030);
    c.FillCircle(0.68, 0.34, 0.08, kYellow);
}

void Mouse(ResourceCanvas& c) {
    std::vector<UnitPoint> body;
    // Approximates an ellipse with 32 points; it spans y from 0.16 to 0.96, so the line between
    // the buttons starts at its top.
    for (int i = 0; i < 32; ++i) {
        const double t = i * 2 * kPi / 32;
        body.push_back({0.5 + 0.3 * std::cos(t), 0.56 + 0.4 * std::sin(t)});
    }
    Closed(c, body, kWhite, kEdge);
    c.FillPolygon({{0.22, 0.46}, {0.5, 0.46}, {0.5, 0.17}, {0.35, 0.22}, {0.25, 0.33}}, kRed);
    c.Line({0.2, 0.46}, {0.8, 0.46}, Stroke(c, 0), kEdge);
    c.Line({0.5, 0.16}, {0.5, 0.46}, Stroke(c, 0), kEdge);
}

void Plus(ResourceCanvas& c) {
    RimmedStroke(c, {{0.5, 0.12}, {0.5, 0.88}}, 0.24, kGreen, kDarkGreen);
    RimmedStroke(c, {{0.12, 0.5}, {0.88, 0.5}}, 0.24, kGreen, kDarkGreen);
}

void WindowFrame(ResourceCanvas& c) {
    Box(c, 0.06, 0.1, 0.94, 0.9, kWhite, kEdge);
    c.FillRect(0.06, 0.1, 0.94, 0.28, kDarkBlue);
}

void Minimise(ResourceCanvas& c) {
    c.FillRect(0.2, 0.7, 0.8, 0.86, kEdge);
}

void Maximise(ResourceCanvas& c) {
    WindowFrame(c);
}

void CloseWindow(ResourceCanvas& c) {
    WindowFrame(c);
    c.Line({0.34, 0.42}, {0.66, 0.78}, Stroke(c, 0.1), kRed);
    c.Line({0.66, 0.42}, {0.34, 0.78}, Stroke(c, 0.1), kRed);
}

void NoEntry(ResourceCanvas& c) {
    c.Ring(0.5, 0.5, 0.38, 0.16, kRed);
    // The ends lie about 0.37 from the centre, within the ring's band of 0.30 to 0.46, so the bar
    // merges with the ring without sticking out.
    c.Line({0.24, 0.24}, {0.76, 0.76}, 0.16, kRed);
}

void CheckBox(ResourceCanvas& c, bool checked) {
    Box(c, 0.02, 0.02, 0.98, 0.98, kWhite, kGrey);
    if (checked) c.Polyline({{0.22, 0.5}, {0.42, 0.72}, {0.8, 0.26}}, 0.16, kEdge);
}
// The strip table holds plain function pointers taking just a canvas, so the two states need a
// function each.
void CheckBoxOn(ResourceCanvas& c) {
    CheckBox(c, true);
}
void CheckBoxOff(ResourceCanvas& c) {
    CheckBox(c, false);
}

void Radio(ResourceCanvas& c, bool chosen) {
    Disc(c, 0.5, 0.5, 0.48, kWhite, kGrey);
    if (chosen) c.FillCircle(0.5, 0.5, 0.2, kEdge);
}
void RadioOn(ResourceCanvas& c) {
    Radio(c, true);
}
void RadioOff(ResourceCanvas& c) {
    Radio(c, false);
}

}  // namespace

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid. A glyph's place in its list is its cell number; inserting one in the middle renumbers
// those after it.
const std::vector<GlyphStrip>& GlyphStrips() {
    static const std::vector<GlyphStrip> strips = {
        {101, 20, 18, 1, {Check,     Cross,       LeftArrow, RightArrow, Printer, PinOff,
                          PinOn,     Folder,      Question,  Info,       UpArrow, Gear,
                          DownArrow, Disk,        Picture,   Mouse,      Plus,    Minimise,
                          Maximise,  CloseWindow, NoEntry}},
        {102,
         44,
         32,
         2,
         {Check, Cross, LeftArrow, RightArrow, Disk, Folder, Gear, Printer, PinOff, PinOn, Question,
          Info}},
        {104, 15, 15, 0, {CheckBoxOn, CheckBoxOff, RadioOn, RadioOff}},
    };
    return strips;
}

ResourceCanvas DrawStrip(const GlyphStrip& strip) {
    const int cells = static_cast<int>(strip.glyphs.size());
    ResourceCanvas out(cells * strip.cellWidth, 2 * strip.cellHeight, kButtonFace);
    const int width = strip.cellWidth - 1;
    // The largest square that fits, less the margin on both sides. For strip 101 the usable width
    // is 19, so the side is min(19, 18) - 2 = 16 and the box starts at (1.5, 1).
    const double side = std::min(width, strip.cellHeight) - 2.0 * strip.margin;
    for (int i = 0; i < cells; ++i) {
        // A canvas per cell clips the glyph so that it cannot spill into its neighbour, and gives
        // it a coverage record of its own for the mask.
        ResourceCanvas cell(width, strip.cellHeight, kButtonFace);
        cell.SetUnitBox((width - side) / 2, (strip.cellHeight - side) / 2, side);
        strip.glyphs[i](cell);
        const int left = i * strip.cellWidth;
        for (int y = 0; y < strip.cellHeight; ++y) {
            for (int x = 0; x < width; ++x) {
                if (cell.Covered(x, y)) out.Set(left + x, y, cell.Pixel(x, y));
            }
        }
        for (int y = 0; y < strip.cellHeight; ++y) {
            for (int x = 0; x < strip.cellWidth; ++x) {
                // The width test must come first: the spare last column is outside the cell
                // canvas, and Covered does no bounds check.
                const bool covered = x < width && cell.Covered(x, y);
                out.Set(left + x, strip.cellHeight + y, covered ? 0x000000 : kWhite);
            }
        }
    }
    return out;
}
