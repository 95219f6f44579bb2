// The kind and size of a picture file, read from its first bytes: JPEG (the
// start-of-image marker and a frame header), BMP ("BM" and its info header)
// or PNG (the signature and the IHDR chunk).
#pragma once

#include <cstdint>
#include <vector>

enum class ProbedFormat { kUnknown, kJpeg, kBmp, kPng };

struct ProbedPicture {
    ProbedFormat format = ProbedFormat::kUnknown;
    int width = 0;
    int height = 0;
    int components = 0;  // of a JPEG frame: 1 grey, 3 colour, 4 CMYK or YCCK
};

// kUnknown, or a size of 0, when the bytes are neither or the header is cut short.
ProbedPicture ProbePicture(const std::vector<std::uint8_t>& bytes);
