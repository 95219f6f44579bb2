// The vector byte operations: they combine exactly the whole vectors at the
// start of a row, answer how many bytes that was, and leave the rest.
#include "graphics/bmp_blit_lanes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace pw::gfx;

namespace {

std::vector<std::uint8_t> Noise(std::size_t n, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    return bytes;
}

TEST(BlitLanesTest, ByteOperationsDoWholeVectorsAndLeaveTheRest) {
    struct Op {
        const char* name;
        std::size_t (*run)(std::uint8_t*, const std::uint8_t*, const std::uint8_t*, std::size_t);
        std::uint8_t (*expected)(std::uint8_t d, std::uint8_t m, std::uint8_t s);
    };
    const Op ops[] = {
        {"And",
         [](std::uint8_t* d, const std::uint8_t*, const std::uint8_t* s, std::size_t n) {
             return AndLanes(d, s, n);
         },
         [](std::uint8_t d, std::uint8_t, std::uint8_t s) {
             return static_cast<std::uint8_t>(d & s);
         }},
        {"Masked", MaskedLanes,
         [](std::uint8_t d, std::uint8_t m, std::uint8_t s) {
             return static_cast<std::uint8_t>((d & m) ^ s);
         }},
    };
    for (const Op& op : ops) {
        for (const std::size_t n : {0, 1, 31, 32, 33, 95, 96, 200}) {
            SCOPED_TRACE(std::string(op.name) + " " + std::to_string(n));
            // One byte more than asked for, to see that it stays.
            const auto before = Noise(n + 1, 1);
            const auto mask = Noise(n + 1, 2);
            const auto src = Noise(n + 1, 3);
            auto dest = before;
            const std::size_t done = op.run(dest.data(), mask.data(), src.data(), n);
            ASSERT_LE(done, n);
            EXPECT_EQ(done % 32, 0u);
#if defined(__GNUC__) && defined(__x86_64__)
            EXPECT_EQ(done, n / 32 * 32);  // the vectors are there on this machine
#endif
            for (std::size_t i = 0; i <= n; ++i) {
                const std::uint8_t want =
                    i < done ? op.expected(before[i], mask[i], src[i]) : before[i];
                ASSERT_EQ(dest[i], want) << "byte " << i;
            }
        }
    }
}

}  // namespace
