// The kind and size of a picture file, read from its first bytes: JPEG (the
// start-of-image marker and a frame header) or BMP ("BM" and its info header).
#pragma once

#include <cstdint>
#include <vector>

enum class ProbedFormat { kUnknown, kJpeg, kBmp };

struct ProbedPicture {
    ProbedFormat format = ProbedFormat::kUnknown;
    int width = 0;
    int height = 0;
};

// kUnknown, or a size of 0, when the bytes are neither or the header is cut short.
ProbedPicture ProbePicture(const std::vector<std::uint8_t>& bytes);
