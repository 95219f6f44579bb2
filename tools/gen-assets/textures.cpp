/*
 * Paints three 256 by 256 textures, each from a periodic pattern and value noise. A set of octaves
 * is built per texture from a fixed seed, Turbulence blends it at each texel, and the result
 * shades or bends a sine pattern that Put stores as bytes. Tiling rests on two rules: the noise
 * lattice wraps at the side, and the patterns repeat a whole number of times over it.
 */
#include "textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "asset_random.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Value noise on a lattice that wraps at the texture's side, so that it tiles.
class TileNoise {
  public:
    TileNoise(int cells, std::uint32_t seed) : cells_(cells), values_(cells * cells) {
        AssetRandom random(seed);
        for (double& v : values_)
            v = random.Fraction();
    }

    // 0..1 at texel (x, y) of a kTextureSide square.
    double At(double x, double y) const {
        // Lattice points lie 256 / cells texels apart. With 4 cells, texel 255 falls at 3.98,
        // between columns 3 and 4, and Value wraps column 4 to 0, so the right edge leads into the
        // left one.
        const double scale = static_cast<double>(cells_) / kTextureSide;
        const double fx = x * scale;
        const double fy = y * scale;
        const int x0 = static_cast<int>(std::floor(fx));
        const int y0 = static_cast<int>(std::floor(fy));
        const double tx = Smooth(fx - x0);
        const double ty = Smooth(fy - y0);
        const double top = Lerp(Value(x0, y0), Value(x0 + 1, y0), tx);
        const double bottom = Lerp(Value(x0, y0 + 1), Value(x0 + 1, y0 + 1), tx);
        return Lerp(top, bottom, ty);
    }

  private:
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    static double Lerp(double a, double b, double t) { return a + (b - a) * t; }
    double Value(int x, int y) const {
        // C++ remainders keep the sign of x, hence the second step: with 4 cells, -1 becomes 3.
        const int wx = ((x % cells_) + cells_) % cells_;
        const int wy = ((y % cells_) + cells_) % cells_;
        return values_[wy * cells_ + wx];
    }

    int cells_;
    std::vector<double> values_;
};

// Octaves of wrapping noise: 0..1.
double Turbulence(const std::vector<TileNoise>& octaves, double x, double y) {
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (const TileNoise& octave : octaves) {
        sum += octave.At(x, y) * weight;
        total += weight;
        weight /= 2;
    }
    // Dividing by the summed weights, 1.9375 for five octaves, keeps the range of a single octave.
    // The list must not be empty.
    return sum / total;
}

std::vector<TileNoise> Octaves(std::uint32_t seed) {
    std::vector<TileNoise> octaves;
    for (int cells : {4, 8, 16, 32, 64})
        octaves.emplace_back(cells, seed + cells);
    return octaves;
}

std::uint8_t Byte(double v) {
    // Clamping comes first because converting an out-of-range double to a byte is undefined.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
}

void Put(RgbImage& image, int x, int y, double r, double g, double b) {
    std::uint8_t* p = image.At(x, y);
    p[0] = Byte(r);
    p[1] = Byte(g);
    p[2] = Byte(b);
}

}  // namespace

RgbImage MakeClothTexture() {
    RgbImage image(kTextureSide, kTextureSide);
    const std::vector<TileNoise> octaves = Octaves(101);
    for (int y = 0; y < kTextureSide; ++y) {
        for (int x = 0; x < kTextureSide; ++x) {
            // Threads four texels wide, over and under in a checked weave.
            const bool overWarp = ((x / 4) + (y / 4)) % 2 == 0;
            // The sine rounds a thread: 0, 0.71, 1, 0.71 across its texels. The weave repeats
            // every 8 texels, which divides 256.
            const double thread =
                overWarp ? std::sin(kPi * (x % 4) / 4.0) : std::sin(kPi * (y % 4) / 4.0);
            const double v = 150 + 50 * thread + 60 * (Turbulence(octaves, x, y) - 0.5);
            Put(image, x, y, v, v * 0.97, v * 0.9);
        }
    }
    return image;
}

RgbImage MakeWoodTexture() {
    RgbImage image(kTextureSide, kTextureSide);
    const std::vector<TileNoise> octaves = Octaves(202);
    for (int y = 0; y < kTextureSide; ++y) {
        for (int x = 0; x < kTextureSide; ++x) {
            // Eight grain lines down the side, bent by the noise; whole periods keep it tiling.
            const double bend = 3.0 * Turbulence(octaves, x, y);
            const double grain = 0.5 + 0.5 * std::sin(2 * kPi * (8.0 * y / kTextureSide + bend));
            const double fine = 0.5 + 0.5 * std::sin(2 * kPi * 64.0 * y / kTextureSide);
            // Cubing narrows the bright bands: a grain of 0.5 adds about 14, a grain of 1 adds
            // 110. Red is clamped once v exceeds 204.
            const double v = 95 + 110 * std::pow(grain, 3) + 20 * fine;
            Put(image, x, y, v * 1.25, v * 0.9, v * 0.55);
        }
    }
    return image;
}

RgbImage MakeMarbleTexture() {
    RgbImage image(kTextureSide, kTextureSide);
    const std::vector<TileNoise> octaves = Octaves(303);
    for (int y = 0; y < kTextureSide; ++y) {
        for (int x = 0; x < kTextureSide; ++x) {
            const double t = Turbulence(octaves, x, y);
            const double diagonal = 2.0 * (x + y) / kTextureSide;  // two whole periods each way
            const double vein = std::fabs(std::sin(kPi * (diagonal + 4.0 * t)));
            // The low exponent leaves only a thin dark line where the sine crosses 0: a vein of
            // 0.1 already gives about 178 of at most 250.
            const double v = 120 + 130 * std::pow(vein, 0.35);
            Put(image, x, y, v, v, v * 1.02);
        }
    }
    return image;
}
