/*
 * Paints three sample pictures in code, each on a Canvas of the same size that is returned as an
 * RgbImage, or as an empty image if the canvas is not ready. Later shapes cover earlier ones, so
 * each scene is built from back to front and the order of the calls is part of the picture. Colour
 * literals are COLORREFs, 0xBBGGRR: the roof 0x2030C0 has red C0, green 30 and blue 20. Only fixed
 * numbers and a seeded random sequence go in, so the result repeats from run to run.
 */
#include "pictures.h"

#include <cmath>
#include <vector>

#include "asset_random.h"
#include "canvas.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Blends each channel on its own, from a at t = 0 to b at t = 1, and drops the fraction: 200
// towards 100 at t = 0.25 gives 175. A t outside 0 to 1 could leave the range of a byte.
win::COLORREF Mix(win::COLORREF a, win::COLORREF b, double t) {
    auto channel = [t](int x, int y) { return static_cast<win::BYTE>(x + (y - x) * t); };
    return win::RGB(channel(win::GetRValue(a), win::GetRValue(b)),
                    channel(win::GetGValue(a), win::GetGValue(b)),
                    channel(win::GetBValue(a), win::GetBValue(b)));
}

// Hue 0..360 at full saturation, scaled to the brightness.
win::COLORREF Hue(double hue, double brightness) {
    // Hues of 360 and more wrap round, which the mosaic relies on when it adds 180. Hue 450
    // becomes 90 and h 1.5: x is then 0.5 and case 1 gives half red and full green. Hues must not
    // be negative, as fmod keeps the sign.
    const double h = std::fmod(hue, 360.0) / 60.0;
    const double x = 1.0 - std::fabs(std::fmod(h, 2.0) - 1.0);
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0:
            r = 1, g = x;
            break;
        case 1:
            r = x, g = 1;
            break;
        case 2:
            g = 1, b = x;
            break;
        case 3:
            g = x, b = 1;
            break;
        case 4:
            r = x, b = 1;
            break;
        // Only 5 is left here, since h stays below 6.
        default:
            r = 1, b = x;
            break;
    }
    auto level = [brightness](double v) { return static_cast<win::BYTE>(v * brightness * 255); };
    return win::RGB(level(r), level(g), level(b));
}

void VerticalGradient(Canvas& canvas, int top, int bottom, win::COLORREF from, win::COLORREF to) {
    // Row top gets the first colour exactly; row bottom is not painted, so the last row stops just
    // short of the second colour. From 0 to 300 its share is 299/300. An empty range paints
    // nothing and never divides by zero.
    for (int y = top; y < bottom; ++y) {
        canvas.FillRect(0, y, canvas.Width(), 1,
                        Mix(from, to, static_cast<double>(y - top) / (bottom - top)));
    }
}

// A range of hills: the outline y = base - height * (sum of waves), closed at the bottom.
void Hills(Canvas& canvas, int base, int height, double phase, int waves, win::COLORREF colour) {
    std::vector<win::POINT> outline;
    for (int x = 0; x <= canvas.Width(); x += 8) {
        const double t = static_cast<double>(x) / canvas.Width();
        // The weights add up to 1, so the wave stays within -1 and 1, and the outline between base
        // - height and base. A base of 300 and a height of 120 keep it between rows 180 and 300.
        const double wave = 0.6 * std::sin(2 * kPi * waves * t + phase) +
                            0.4 * std::sin(2 * kPi * 3.3 * t + phase * 2);
        outline.push_back({x, base - static_cast<int>(height * (0.5 + 0.5 * wave))});
    }
    // The two lower corners close the shape, so it fills everything below the outline down to the
    // bottom edge. Nearer things must be drawn after it.
    outline.push_back({canvas.Width(), canvas.Height()});
    outline.push_back({0, canvas.Height()});
    canvas.Polygon(outline, colour);
}

// x is the left wall and baseY the ground; all other sizes follow from w. A w of 70 gives walls 52
// high, a roof 35 higher that juts out 6 on both sides, a door 14 by 26, and windows 14 square at
// x + 8 and x + 48.
void House(Canvas& canvas, int x, int baseY, int w, win::COLORREF wall, win::COLORREF roof) {
    const int h = w * 3 / 4;
    canvas.FillRect(x, baseY - h, w, h, wall);
    canvas.Polygon({{x - 6, baseY - h}, {x + w / 2, baseY - h - w / 2}, {x + w + 6, baseY - h}},
                   roof, 0x202020, 1);
    canvas.FillRect(x + w / 2 - w / 10, baseY - h / 2, w / 5, h / 2, 0x1A3A6A);  // door
    canvas.FillRect(x + w / 8, baseY - h * 3 / 4, w / 5, w / 5, 0xF0E8A0);       // windows
    canvas.FillRect(x + w - w / 8 - w / 5, baseY - h * 3 / 4, w / 5, w / 5, 0xF0E8A0);
}

void Tree(Canvas& canvas, int x, int baseY, int size) {
    // The trunk comes first so that the crown covers its top. At size 60 the trunk is 12 wide and
    // 60 high, and the crown reaches from 120 to 45 above the ground.
    canvas.FillRect(x - size / 10, baseY - size, size / 5, size, 0x1F4A6B);
    canvas.Ellipse(x - size / 2, baseY - size * 2, x + size / 2, baseY - size * 3 / 4, 0x2E8B3A,
                   0x1B5E24, 2);
}

}  // namespace

RgbImage DrawLandscape() {
    Canvas canvas(kPictureWidth, kPictureHeight);
    if (!canvas.Ready()) return RgbImage();
    VerticalGradient(canvas, 0, 300, 0x8A3A10, 0xF2D8A8);  // deep blue to pale at the horizon
    // The sun with its halo.
    canvas.Ellipse(560, 40, 700, 180, 0x60D0FF);
    canvas.Ellipse(580, 60, 680, 160, 0x20E8FF, 0x00A0F0, 3);
    Hills(canvas, 300, 120, 0.7, 2, 0x8A7A50);  // far, blue-grey hills
    Hills(canvas, 360, 110, 2.1, 3, 0x3C9A48);  // near, green hills
    // A lake in the lower left.
    canvas.Ellipse(-80, 380, 330, 520, 0xC08A30, 0x905E18, 3);
    canvas.Ellipse(20, 410, 200, 450, 0xE0B060);
    // The village on the right.
    const win::COLORREF walls[] = {0xC8E8F8, 0x90C0E8, 0xD8D0F0, 0xA0D8F0};
    const win::COLORREF roofs[] = {0x2030C0, 0x1A5AA0, 0x3040A0, 0x202090};
    for (int i = 0; i < 4; ++i) {
        // Houses stand 95 apart; the odd ones are 25 higher up and 10 narrower, so the row is not
        // straight.
        House(canvas, 400 + i * 95, 440 - (i % 2) * 25, 70 - (i % 2) * 10, walls[i], roofs[i]);
    }
    for (int x : {360, 770, 300})
        Tree(canvas, x, 430, 60);
    // A path from the village to the front.
    canvas.Polygon({{540, 445}, {570, 445}, {640, 480}, {480, 480}}, 0x6090B0);
    return canvas.Image();
}

RgbImage DrawMosaic() {
    Canvas canvas(kPictureWidth, kPictureHeight);
    if (!canvas.Ready()) return RgbImage();
    constexpr int kTile = 80;
    // Whole tiles only: a remainder of the division would stay unpainted at the right or bottom
    // edge.
    const int columns = kPictureWidth / kTile;
    const int rows = kPictureHeight / kTile;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int x = column * kTile;
            const int y = row * kTile;
            // A row runs once round the colour circle, and each row starts 20 degrees further on,
            // so tiles above one another differ. The figure takes the opposite hue.
            const double hue = 360.0 * column / columns + 20.0 * row;
            canvas.FillRect(x, y, kTile, kTile, Hue(hue, 0.55 + 0.07 * row));
            const win::COLORREF figure = Hue(hue + 180, 0.95);
            // The four figures change with row plus column, so equal ones lie along diagonals.
            switch ((row + column) % 4) {
                case 0:
                    canvas.Ellipse(x + 12, y + 12, x + kTile - 12, y + kTile - 12, figure, 0, 2);
                    break;
                case 1:
                    canvas.Polygon({{x + kTile / 2, y + 8},
                                    {x + kTile - 8, y + kTile / 2},
                                    {x + kTile / 2, y + kTile - 8},
                                    {x + 8, y + kTile / 2}},
                                   figure, 0, 2);
                    break;
                case 2:
                    canvas.Polygon({{x + kTile / 2, y + 10},
                                    {x + kTile - 10, y + kTile - 12},
                                    {x + 10, y + kTile - 12}},
                                   figure, 0, 2);
                    break;
                default:
                    // A square of 48 pixels with a darker one of 20 in its middle.
                    canvas.FillRect(x + 16, y + 16, kTile - 32, kTile - 32, figure);
                    canvas.FillRect(x + 30, y + 30, kTile - 60, kTile - 60, Hue(hue, 0.3));
                    break;
            }
        }
    }
    // A star over the middle that ties the tiles together.
    std::vector<win::POINT> star;
    // Sixteen corners, alternately 170 and 70 from the centre, make a star with eight points.
    // Taking off a quarter turn puts the first point straight up, at (400, 70).
    for (int i = 0; i < 16; ++i) {
        const double radius = i % 2 == 0 ? 170 : 70;
        const double angle = kPi * i / 8 - kPi / 2;
        star.push_back({400 + static_cast<int>(radius * std::cos(angle)),
                        240 + static_cast<int>(radius * std::sin(angle))});
    }
    canvas.Polygon(star, 0x40F0FF, 0x202020, 3);
    canvas.Ellipse(360, 200, 440, 280, 0x3030E0, 0x202020, 3);
    return canvas.Image();
}

RgbImage DrawFlowers() {
    Canvas canvas(kPictureWidth, kPictureHeight);
    if (!canvas.Ready()) return RgbImage();
    VerticalGradient(canvas, 0, 160, 0xE0A050, 0xFAEAD0);
    // A line of woods at the horizon, then the meadow growing greener to the front.
    Hills(canvas, 150, 30, 1.3, 5, 0x2A5A2A);
    // The woods were filled down to the bottom edge; the meadow now covers them from row 150 on,
    // leaving a strip that rises at most 30 rows above it.
    VerticalGradient(canvas, 150, kPictureHeight, 0x50B878, 0x208A30);
    // The fixed seed gives the same flowers on every run. Each flower draws three numbers, for y,
    // x and petal colour, so one more draw or another order changes all the flowers after it.
    AssetRandom random(0x5EED);
    const win::COLORREF petals[] = {0x3030E8, 0x20C8F8, 0xE060B0, 0xF8F8F8, 0x2080F8, 0xB040E0};
    constexpr int kFlowers = 170;
    for (int i = 0; i < kFlowers; ++i) {
        // Later flowers lie further forward and are larger.
        const int y = 160 + (kPictureHeight - 150) * i / kFlowers + random.Between(-10, 10);
        const int x = random.Between(0, kPictureWidth);
        // y is at least 150, so the size starts at 3 and grows by 1 every 18 rows: 13 at row 330.
        const int size = 3 + (y - 150) / 18;
        // Both ends are included, so 5 is the last of the six colours and must follow the array's
        // length.
        const win::COLORREF petal = petals[random.Between(0, 5)];
        canvas.Line(x, y, x, y + size * 2, 0x207A20, 2);
        for (int p = 0; p < 5; ++p) {
            // Five petals, 72 degrees apart, sit on a circle of radius size; the centre is drawn
            // after them and covers the middle.
            const double angle = 2 * kPi * p / 5;
            const int px = x + static_cast<int>(size * std::cos(angle));
            const int py = y + static_cast<int>(size * std::sin(angle));
            canvas.Ellipse(px - size / 2 - 1, py - size / 2 - 1, px + size / 2 + 1,
                           py + size / 2 + 1, petal);
        }
        canvas.Ellipse(x - size / 3 - 1, y - size / 3 - 1, x + size / 3 + 1, y + size / 3 + 1,
                       0x10A0E0);
    }
    // Three sunflowers in front.
    for (int x : {120, 420, 690}) {
        // The stem starts at row 340, the middle of the head, and the head drawn next hides its
        // upper end.
        canvas.Line(x, 340, x, kPictureHeight, 0x1A6A1A, 6);
        canvas.Ellipse(x - 48, 292, x + 48, 388, 0x10D0F8, 0x0090D0, 3);
        canvas.Ellipse(x - 22, 318, x + 22, 362, 0x103060);
    }
    return canvas.Image();
}
