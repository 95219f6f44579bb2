// Texture pictures for the table-background tests, written with libjpeg's compressor.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace play_test {

struct Texel {
    std::uint8_t r, g, b;
};

// Writes a w x h colour JPEG at path (quality 100, no chroma subsampling);
// false when the file cannot be written.
bool WriteTextureJpeg(const std::string& path, int w, int h,
                      const std::function<Texel(int x, int y)>& pixel);

}  // namespace play_test
