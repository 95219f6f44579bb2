// PNG files for the PNG reader tests, made with libpng's writer.
#pragma once

#include <cstdint>
#include <functional>

#include "jpeg_fixture.h"

namespace picture_test {

struct Rgba {
    std::uint8_t r, g, b, a;
};

struct PngRecipe {
    int width = 5;
    int height = 3;
    int colourType = 2;  // libpng's PNG_COLOR_TYPE_*
    int bitDepth = 8;
    bool interlaced = false;
    // The colour of pixel (x, y), y from the top. Grey types use r; palette
    // pictures get one entry per distinct colour (with its alpha in tRNS).
    std::function<Rgba(int x, int y)> pixel = [](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y * 100), 200,
                    255};
    };
};

Bytes EncodePng(const PngRecipe& recipe);

}  // namespace picture_test
