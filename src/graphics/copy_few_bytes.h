// CopyFewBytes: a copy of up to 32 bytes made in place, for the many short
// copies of the pixel loops where a call would cost more than the copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include "graphics/layer_namespace.h"

namespace pw::gfx {

// n bytes, at most 32, without a call: two overlapping halves.
inline void CopyFewBytes(std::uint8_t* d, const std::uint8_t* s, std::size_t n) {
    std::uint64_t a[2];
    std::uint64_t b[2];
    if (n >= 16) {
        std::memcpy(a, s, 16);
        std::memcpy(b, s + n - 16, 16);
        std::memcpy(d, a, 16);
        std::memcpy(d + n - 16, b, 16);
    } else if (n >= 8) {
        std::memcpy(a, s, 8);
        std::memcpy(b, s + n - 8, 8);
        std::memcpy(d, a, 8);
        std::memcpy(d + n - 8, b, 8);
    } else if (n >= 4) {
        std::uint32_t x;
        std::uint32_t y;
        std::memcpy(&x, s, 4);
        std::memcpy(&y, s + n - 4, 4);
        std::memcpy(d, &x, 4);
        std::memcpy(d + n - 4, &y, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            d[i] = s[i];
    }
}

}  // namespace pw::gfx
