/*
 * Draws the program's icon, button glyphs and cursors from numbers alone, so no picture file is
 * read. Icon and glyph shapes are given in a unit box with y growing downwards and are drawn back
 * to front, later shapes covering earlier ones. PieceOutline supplies the jigsaw outline for both
 * the game glyph and the icon, where it serves as a mask over a landscape. The cursors are built
 * instead as rows of characters, one per pixel, with '#' for edge, '.' for inside and ' ' for
 * nothing. ProgramIconArgb shrinks an enlarged ProgramIcon to get smooth edges.
 */
#include "resource_program.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "resource_shapes.h"

namespace {

// Colours are 0xRRGGBB with the top byte zero; ProgramIconArgb relies on that when it takes rgb >>
// 16 as red without a mask.
constexpr std::uint32_t kSky = 0x78B8F0;
constexpr std::uint32_t kHill = 0x38A040;
constexpr std::uint32_t kFarHill = 0x70C060;
constexpr std::uint32_t kSun = 0xFFD020;
constexpr std::uint32_t kOrange = 0xF08020;
constexpr std::uint32_t kDarkOrange = 0x904000;

// Tab kinds of a piece's side.
constexpr int kFlat = 0;
// The values of the two tabs are signs that AddSide multiplies with: 1 moves the arc's centre
// outwards, -1 moves it inwards by the same amount.
constexpr int kKnob = 1;
constexpr int kHole = -1;

// Appends the side from a to b (excluded) with its tab to the outline; the
// outline runs clockwise on the screen, so the outside lies to the left of
// the direction of travel.
void AddSide(std::vector<UnitPoint>& outline, UnitPoint a, UnitPoint b, int tab) {
    // Only the start corner is added. The next side adds the following one, and the fill or the
    // repeated first point closes the last side, so no corner appears twice.
    outline.push_back(a);
    if (tab == kFlat) return;
    // A side with a tab needs two different end points, as the direction is divided by this
    // length.
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const UnitPoint along{(b.x - a.x) / length, (b.y - a.y) / length};
    // On a top side running right, along is (1, 0) and outward is (0, -1), which is up because y
    // grows downwards. Running the outline the other way would swap knobs and holes.
    const UnitPoint outward{along.y, -along.x};
    const double neck = 0.12 * length;
    const double radius = 0.19 * length;
    // The centre is placed so that the circle crosses the side exactly half a neck to either side
    // of its middle. For a side of length 1 that is sqrt(0.0361 - 0.0144), about 0.147, so a tab
    // reaches 0.147 + 0.19 = 0.337 beyond the side. Callers must leave that much room for a knob.
    const double lift = std::sqrt(radius * radius - neck * neck) * tab;
    // Angles in the side's own axes (along, outward); the arc goes the long
    // way round, through the outside for a knob and the inside for a hole.
    const double start = std::atan2(-lift, -neck);
    // Taking off a full turn for a knob, or adding one for a hole, picks the long arc. A knob runs
    // from about -129 to -411 degrees, passing -270, the outermost point; a hole mirrors this from
    // 129 to 411. Without it the arc would take the short way across the neck.
    const double end = std::atan2(-lift, neck) - tab * 2 * kPi;
    constexpr int kSteps = 28;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = start + (end - start) * i / kSteps;
        // s runs along the side and n away from it. At both ends of the arc n is 0 and s is 0.38
        // or 0.62 of the length, so the arc meets the straight parts without a step.
        const double s = length / 2 + radius * std::cos(t);
        const double n = lift + radius * std::sin(t);
        outline.push_back({a.x + along.x * s + outward.x * n, a.y + along.y * s + outward.y * n});
    }
}

// A piece on the square (x0, y0)-(x1, y1) with tabs left, top, right, bottom.
std::vector<UnitPoint> PieceOutline(double x0, double y0, double x1, double y1, const int tabs[4]) {
    std::vector<UnitPoint> outline;
    AddSide(outline, {x0, y0}, {x1, y0}, tabs[1]);
    AddSide(outline, {x1, y0}, {x1, y1}, tabs[2]);
    AddSide(outline, {x1, y1}, {x0, y1}, tabs[3]);
    AddSide(outline, {x0, y1}, {x0, y0}, tabs[0]);
    return outline;
}

void Piece(ResourceCanvas& c, double x0, double y0, double x1, double y1, std::uint32_t fill,
           std::uint32_t edge) {
    const int tabs[4] = {kHole, kKnob, kKnob, kHole};
    Closed(c, PieceOutline(x0, y0, x1, y1, tabs), fill, edge);
}

// The glyphs of the strip.

void Game(ResourceCanvas& c) {
    // The square sits low and left to make room for the knobs: its side is 0.64, a knob adds about
    // 0.216, so the piece reaches up to 0.044 and right to 0.956.
    Piece(c, 0.1, 0.26, 0.74, 0.9, kOrange, kDarkOrange);
}

// A round arrow turning clockwise on the screen (or counter-clockwise).
void TurnArrow(ResourceCanvas& c, bool clockwise) {
    const double from = clockwise ? 160 : 20;
    const double to = clockwise ? -70 : 250;
    std::vector<UnitPoint> arc = Arc(0.5, 0.52, 0.32, from, to);
    RimmedStroke(c, arc, 0.16, kBlue, kDarkBlue);
    // The head at the end of the arc, pointing along the turn.
    const double t = to * kPi / 180;
    const double d = clockwise ? 1 : -1;
    const UnitPoint tip{0.5 + 0.32 * std::cos(t), 0.52 - 0.32 * std::sin(t)};
    // The unit tangent at the arc's end, its sign following the turn. Clockwise at -70 degrees it
    // is about (-0.94, 0.34), so the head points left and slightly down. The head's point lies 0.2
    // ahead of the arc's end and its base corners 0.2 to each side.
    const UnitPoint dir{d * std::sin(t), d * std::cos(t)};
    const UnitPoint normal{-dir.y, dir.x};
    Closed(c,
           {{tip.x + dir.x * 0.2, tip.y + dir.y * 0.2},
            {tip.x + normal.x * 0.2, tip.y + normal.y * 0.2},
            {tip.x - normal.x * 0.2, tip.y - normal.y * 0.2}},
           kBlue, kDarkBlue);
}
void TurnClockwise(ResourceCanvas& c) {
    TurnArrow(c, true);
}
void TurnCounterClockwise(ResourceCanvas& c) {
    TurnArrow(c, false);
}

// The base is drawn after the bulb and covers its lower end.
void Hint(ResourceCanvas& c) {
    Disc(c, 0.5, 0.38, 0.32, kYellow, kEdge);
    Box(c, 0.36, 0.68, 0.64, 0.94, kGrey, kEdge);
    c.Line({0.38, 0.8}, {0.62, 0.8}, Stroke(c, 0), kEdge);
}

void Clock(ResourceCanvas& c) {
    Disc(c, 0.5, 0.5, 0.46, kWhite, kEdge);
    c.Line({0.5, 0.5}, {0.5, 0.16}, Stroke(c, 0.08), kEdge);
    c.Line({0.5, 0.5}, {0.74, 0.6}, Stroke(c, 0.08), kRed);
}

// The middle piece is a tilted four-sided polygon, so it needs Closed rather than Box.
void Scatter(ResourceCanvas& c) {
    Box(c, 0.04, 0.08, 0.38, 0.42, kOrange, kDarkOrange);
    Closed(c, {{0.66, 0.04}, {0.96, 0.3}, {0.7, 0.58}, {0.42, 0.32}}, kBlue, kDarkBlue);
    Box(c, 0.2, 0.6, 0.54, 0.94, kGreen, kDarkGreen);
}

void Pinned(ResourceCanvas& c) {
    Pin(c, kRed);
}

// The stroke comes after the pin so that it crosses it out.
void Unpinned(ResourceCanvas& c) {
    Pin(c, kLightGrey);
    c.Line({0.12, 0.88}, {0.88, 0.12}, Stroke(c, 0.1), kRed);
}

// The front page hides the corner of the back one, and the text lines are placed within the front
// page only.
void Copy(ResourceCanvas& c) {
    Box(c, 0.08, 0.06, 0.62, 0.66, kWhite, kEdge);
    Box(c, 0.38, 0.34, 0.92, 0.94, kWhite, kEdge);
    for (double y : {0.5, 0.64, 0.78})
        c.Line({0.48, y}, {0.82, y}, Stroke(c, 0), kGrey);
}

void Open(ResourceCanvas& c) {
    Folder(c);
}

// The grid lines follow the hill, or it would hide them; they split the board into three columns
// and two rows.
void Board(ResourceCanvas& c) {
    Box(c, 0.04, 0.14, 0.96, 0.86, kSky, kEdge);
    c.FillPolygon({{0.06, 0.84}, {0.06, 0.6}, {0.4, 0.4}, {0.7, 0.62}, {0.94, 0.5}, {0.94, 0.84}},
                  kHill);
    for (double x : {0.35, 0.65})
        c.Line({x, 0.14}, {x, 0.86}, Stroke(c, 0), kEdge);
    c.Line({0.04, 0.5}, {0.96, 0.5}, Stroke(c, 0), kEdge);
}

void Solved(ResourceCanvas& c) {
    std::vector<UnitPoint> star;
    // Ten corners 36 degrees apart alternate between radius 0.48 and 0.2, which gives five points.
    // The first lies at 90 degrees, so the star stands upright with its top at y = 0.54 - 0.48 =
    // 0.06.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 0.48 : 0.2;
        const double t = (90 + 36 * i) * kPi / 180;
        star.push_back({0.5 + r * std::cos(t), 0.54 - r * std::sin(t)});
    }
    Closed(c, star, kYellow, kOchre);
}

void Sound(ResourceCanvas& c) {
    Closed(c, {{0.06, 0.36}, {0.26, 0.36}, {0.5, 0.12}, {0.5, 0.88}, {0.26, 0.64}, {0.06, 0.64}},
           kGrey, kEdge);
    // Angles from -50 to 50 make the waves bulge to the right, away from the loudspeaker's cone.
    c.Polyline(Arc(0.5, 0.5, 0.2, -50, 50), Stroke(c, 0.07), kEdge);
    c.Polyline(Arc(0.5, 0.5, 0.38, -50, 50), Stroke(c, 0.07), kEdge);
}

// The two sheets go from back to front and the arrow last, so it stays whole where it overlaps
// them.
void Reveal(ResourceCanvas& c) {
    Box(c, 0.3, 0.46, 0.94, 0.94, kGrey, kEdge);
    Box(c, 0.16, 0.3, 0.8, 0.78, kLightGrey, kEdge);
    Closed(c,
           {{0.06, 0.34},
            {0.28, 0.04},
            {0.5, 0.34},
            {0.36, 0.34},
            {0.36, 0.6},
            {0.2, 0.6},
            {0.2, 0.34}},
           kGreen, kDarkGreen);
}

void Message(ResourceCanvas& c) {
    Box(c, 0.04, 0.18, 0.96, 0.82, kWhite, kEdge);
    c.Polyline({{0.04, 0.18}, {0.5, 0.56}, {0.96, 0.18}}, Stroke(c, 0), kEdge);
}

// The cursors, as character pictures.

const std::vector<std::string> kArrow = {
    "#",        "##",       "#.#",       "#..#",       "#...#",       "#....#",
    "#.....#",  "#......#", "#.......#", "#........#", "#.....#####", "#..#..#",
    "#.# #..#", "##  #..#", "#    #..#", "     #..#",  "      ##",
};

// A full square of blanks, so that Sheet and Overlay can write to any row and column below
// kCursorSize.
std::vector<std::string> EmptyCursor() {
    return std::vector<std::string>(kCursorSize, std::string(kCursorSize, ' '));
}

// Draws a sheet (edge '#', inside '.') over the picture.
void Sheet(std::vector<std::string>& rows, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const bool edge = x == x0 || x == x1 || y == y0 || y == y1;
            rows[y][x] = edge ? '#' : '.';
        }
    }
}

// Draws the drawn pixels of a picture over the rows, moved by (dx, dy).
void Overlay(std::vector<std::string>& rows, const std::vector<std::string>& picture, int dx,
             int dy) {
    for (int y = 0; y < static_cast<int>(picture.size()); ++y) {
        for (int x = 0; x < static_cast<int>(picture[y].size()); ++x) {
            const int tx = x + dx;
            const int ty = y + dy;
            // Blanks leave the rows as they are, and pixels moved outside the square are dropped,
            // so an offset may be negative.
            if (picture[y][x] == ' ' || tx < 0 || ty < 0 || tx >= kCursorSize ||
                ty >= kCursorSize) {
                continue;
            }
            rows[ty][tx] = picture[y][x];
        }
    }
}

// Where the holding hand lies over the piece it holds.
constexpr int kHandDx = 1;
constexpr int kHandDy = -1;

// The framework's closed hand over a piece with a knob to the right and one
// below.
std::vector<std::string> HandHoldingAPiece() {
    std::vector<std::string> rows = EmptyCursor();
    Sheet(rows, 2, 11, 18, 21);
    Sheet(rows, 18, 14, 21, 18);
    Sheet(rows, 8, 21, 12, 24);
    // Body and knob both drew an edge in column 18. Clearing rows 15 to 17 joins them into one
    // shape, while rows 14 and 18 stay as the notch corners. The next loop does the same for the
    // lower knob.
    for (int y = 15; y <= 17; ++y)
        rows[y][18] = '.';
    for (int x = 9; x <= 11; ++x)
        rows[21][x] = '.';
    Overlay(rows, ClosedHandPicture().rows, kHandDx, kHandDy);
    return rows;
}

// The arrow above three sheets lying on each other.
std::vector<std::string> ArrowOverStack() {
    std::vector<std::string> rows = EmptyCursor();
    // Rearmost first, each sheet three pixels further up and left, so the last one lies on top.
    Sheet(rows, 18, 19, 29, 29);
    Sheet(rows, 15, 16, 26, 26);
    Sheet(rows, 12, 13, 23, 23);
    Overlay(rows, kArrow, 0, 0);
    return rows;
}

// The icon: a piece cut from a landscape, drawn onto the canvas's unit box.
void IconPicture(ResourceCanvas& c) {
    c.FillRect(0, 0, 1, 1, kSky);
    c.FillCircle(0.68, 0.3, 0.12, kSun);
    c.FillPolygon({{0, 1}, {0, 0.55}, {0.3, 0.42}, {0.62, 0.6}, {1, 0.5}, {1, 1}}, kFarHill);
    c.FillPolygon({{0, 1}, {0, 0.75}, {0.45, 0.62}, {1, 0.8}, {1, 1}}, kHill);
}

}  // namespace

// The mask, the landscape and the result are three canvases with the same unit box, so a pixel has
// the same place in each.
ResourceCanvas ProgramIcon(int pixels) {
    ResourceCanvas shape(pixels, pixels, 0);
    shape.SetUnitBox(0, 0, pixels);
    const int tabs[4] = {kHole, kKnob, kKnob, kHole};
    const std::vector<UnitPoint> outline = PieceOutline(0.06, 0.26, 0.74, 0.94, tabs);
    // The colour is of no account here, as only Covered is asked of this canvas.
    shape.FillPolygon(outline, 0);
    ResourceCanvas picture(pixels, pixels, 0);
    picture.SetUnitBox(0, 0, pixels);
    IconPicture(picture);
    ResourceCanvas out(pixels, pixels, 0);
    out.SetUnitBox(0, 0, pixels);
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            if (shape.Covered(x, y)) out.Set(x, y, picture.Pixel(x, y));
        }
    }
    std::vector<UnitPoint> closed = outline;
    // Polyline does not join its ends by itself, so the first point is repeated to draw the last
    // side.
    closed.push_back(closed.front());
    // The edge is one pixel wide on canvases below 50 pixels and 0.02 of the box above that:
    // 0.0625 at 16 pixels, 0.02 at 64. Drawn last, it lies over the landscape.
    out.Polyline(closed, std::max(0.02, 1.0 / pixels), kEdge);
    return out;
}

const GlyphStrip& ProgramStrip() {
    // The position of a function in the list is the number of its cell, so a new glyph belongs at
    // the end. The strip can share number 200 with the icon because resources are told apart by
    // type as well.
    static const GlyphStrip strip = {
        200,
        20,
        18,
        1,
        {Game, TurnClockwise, TurnCounterClockwise, Hint, Clock, Scatter, Pinned, Unpinned, Copy,
         Open, Board, Solved, Sound, Reveal, Message}};
    return strip;
}

std::vector<CursorPicture> ProgramCursors() {
    return {
        {300, ClosedHandPicture().hotX + kHandDx, ClosedHandPicture().hotY + kHandDy,
         HandHoldingAPiece()},
        {301, 0, 0, ArrowOverStack()},
    };
}

std::vector<std::uint32_t> ProgramIconArgb(int size, int samples) {
    // With size 16 and 4 samples the drawing is 64 pixels wide, and each result pixel gathers a
    // block of 16 points.
    const ResourceCanvas fine = ProgramIcon(size * samples);
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::uint32_t sum[3] = {0, 0, 0};
            std::uint32_t covered = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const int fx = x * samples + sx;
                    const int fy = y * samples + sy;
                    if (!fine.Covered(fx, fy)) continue;
                    const std::uint32_t rgb = fine.Pixel(fx, fy);
                    sum[0] += rgb >> 16;
                    sum[1] += (rgb >> 8) & 0xFF;
                    sum[2] += rgb & 0xFF;
                    ++covered;
                }
            }
            // No covered point means full transparency, and leaving here also avoids a division by
            // zero below.
            if (covered == 0) {
                out.push_back(0);
                continue;
            }
            // Coverage goes into alpha alone: 8 of 16 points give 8 * 255 / 16 = 127. The colours
            // are averaged over the covered points only, so the empty ones do not darken the edge.
            const std::uint32_t alpha = covered * 255 / (samples * samples);
            out.push_back((alpha << 24) | (sum[0] / covered << 16) | (sum[1] / covered << 8) |
                          sum[2] / covered);
        }
    }
    return out;
}
