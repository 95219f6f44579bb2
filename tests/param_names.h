// Readable names for the cases of parameterised tests, so that CTest lists
// "Depths/DrawDibTest.StretchedToTwiceItsSize/Depth16" rather than an index.
// A name may hold only letters, digits and underscores.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>

namespace test_names {

// The letters and digits of text, anything else as one underscore between them.
inline std::string Identifier(const std::string& text) {
    std::string name;
    for (unsigned char c : text) {
        if (c < 0x80 && std::isalnum(c) != 0)
            name += static_cast<char>(c);
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// "Depth16" for a display or surface depth of 16.
inline std::string DepthName(const testing::TestParamInfo<int>& info) {
    return "Depth" + std::to_string(info.param);
}

// "Bits16TopDown" / "Bits16BottomUp" for a bit count and a row order.
inline std::string BitsAndRowOrder(int bits, bool topDown) {
    return "Bits" + std::to_string(bits) + (topDown ? "TopDown" : "BottomUp");
}

}  // namespace test_names
