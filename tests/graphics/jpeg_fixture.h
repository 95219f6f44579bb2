// Pictures for the JPEG and BMP tests, made here: JPEG data from libjpeg's
// compressor, and a private folder (TMPDIR points into it) for the files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../platform/scratch_folder.h"

namespace picture_test {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
    std::uint8_t r, g, b;
};

struct JpegRecipe {
    int width = 16;
    int height = 16;
    int components = 3;  // 1 grey, 3 colour, 4 CMYK
    // Four components: r, g, b are the first three samples, this the fourth.
    std::uint8_t fourth = 0;
    bool adobeMarker = true;  // four components: write Adobe's marker
    bool ycck = false;        // four components: stored as YCCK
    int quality = 100;
    bool progressive = false;
    int densityUnit = 0;  // 2: dots per centimetre
    int xDensity = 1;
    int yDensity = 1;
    // The colour of pixel (x, y), y from the top; grey pictures use r.
    std::function<Rgb(int x, int y)> pixel = [](int x, int y) {
        return Rgb{static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 128};
    };
};

// Compressed without chroma subsampling, so that flat 8 x 8 blocks keep their colour.
Bytes EncodeJpeg(const JpegRecipe& recipe);

// A 24-bit BMP file (bottom row first) of that size with those pixels.
Bytes EncodeBmp(int width, int height, const std::function<Rgb(int x, int y)>& pixel);

// The offset of the first byte of marker (0xFF, code) in data, or -1.
long FindMarker(const Bytes& data, std::uint8_t code);

// The decoder's own decode of data into top-down rows (colour: r, g, b).
Bytes DecodeWithLibrary(const Bytes& data, int* width, int* height, int* components);

// Picture files in a ScratchFolder.
class ScratchFiles {
  public:
    // A file of `offset` filler bytes followed by data; answers its full name.
    std::string Write(const std::string& name, const Bytes& data, long offset = 0);
    std::string PathOf(const std::string& name) const { return folder_.Path(name); }
    static Bytes Read(const std::string& path);

  private:
    ScratchFolder folder_;
};

}  // namespace picture_test
