// RgbImage: pixel rows of red, green, blue bytes, top row first; what the
// generators make and the JPEG writer stores.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // width * height * 3

    RgbImage() = default;
    RgbImage(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3) {}

    std::uint8_t* At(int x, int y) { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// Writes the image as a baseline JPEG of the quality; false with a message on
// stderr when the file cannot be written.
bool WriteJpeg(const std::string& path, const RgbImage& image, int quality);
