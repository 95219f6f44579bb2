/*
 * Checks a seeded 64-bit digest that takes its input in pieces. DigestOf gives the value of a
 * whole byte list in one Add; the tests compare it with known values, with the same bytes added in
 * parts, and with inputs that differ by one bit or one byte. The value must depend on the bytes,
 * their number and the seed, but not on how they were split.
 */
#include "foundation/digest64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace pw::foundation;

namespace {

std::uint64_t DigestOf(const std::vector<std::uint8_t>& bytes, std::uint64_t seed = 0) {
    Digest64 digest(seed);
    digest.Add(bytes.data(), bytes.size());
    return digest.Value();
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The values wrap after 255; the tests ask for at most 200, so no byte value repeats and a
// misplaced byte can show.
std::vector<std::uint8_t> Counting(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    return bytes;
}

}  // namespace

// Values of the published construction: short inputs take the tail path only,
// longer ones the four lanes as well.
TEST(Digest64Test, KnownValues) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::uint64_t seed;
        std::uint64_t value;
    };
    // The 37 bytes fill one 32-byte block of the lanes and leave 5 for the tail; the 100 bytes
    // fill three and leave 4.
    const Case cases[] = {
        {"empty", {}, 0, 0xEF46DB3751D8E999ULL},
        {"abc", Bytes("abc"), 0, 0x44BC2CF5AD770999ULL},
        {"abc seeded", Bytes("abc"), 12345, 0x01700E64F6F23509ULL},
        {"37 x", Bytes(std::string(37, 'x')), 0, 0x1E580C475BDC5381ULL},
        {"0 to 99", Counting(100), 0, 0x6AC1E58032166597ULL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DigestOf(c.bytes, c.seed), c.value) << c.name;
}

TEST(Digest64Test, PiecesGiveTheSameValueAsOneAdd) {
    const std::vector<std::uint8_t> bytes = Counting(200);
    const std::uint64_t whole = DigestOf(bytes);
    // The splits lie around the 32-byte block, where buffered bytes and whole blocks meet. With a
    // split at 1 and a second piece of 40, 31 bytes complete the first block and 9 wait for the
    // last piece.
    for (std::size_t split : {0, 1, 7, 31, 32, 33, 64, 100, 199, 200}) {
        for (std::size_t second : {std::size_t{0}, std::size_t{3}, std::size_t{40}}) {
            // Cut to the end, so the last pieces may be empty; adding no bytes must not change the
            // value.
            const std::size_t end = std::min(bytes.size(), split + second);
            Digest64 digest;
            digest.Add(bytes.data(), split);
            digest.Add(bytes.data() + split, end - split);
            digest.Add(bytes.data() + end, bytes.size() - end);
            EXPECT_EQ(digest.Value(), whole) << "split at " << split << " and " << end;
        }
    }
}

TEST(Digest64Test, ValueCanBeReadWhileAdding) {
    const std::vector<std::uint8_t> bytes = Counting(80);
    Digest64 digest;
    digest.Add(bytes.data(), 40);
    // At 40 bytes, 8 are waiting behind a full block. Value has to finish them without touching
    // the running state, or the second half would give a wrong result.
    const std::uint64_t half = digest.Value();
    digest.Add(bytes.data() + 40, 40);
    EXPECT_EQ(half, DigestOf(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 40)));
    EXPECT_EQ(digest.Value(), DigestOf(bytes));
}

TEST(Digest64Test, EveryFlippedBitAndEveryLengthChangesTheValue) {
    for (std::size_t size : {1, 5, 8, 31, 32, 33, 95}) {
        const std::vector<std::uint8_t> bytes = Counting(size);
        const std::uint64_t intact = DigestOf(bytes);
        for (std::size_t at = 0; at < size; ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                std::vector<std::uint8_t> damaged = bytes;
                damaged[at] ^= static_cast<std::uint8_t>(1 << bit);
                ASSERT_NE(DigestOf(damaged), intact) << size << " bytes, byte " << at;
            }
        }
        std::vector<std::uint8_t> longer = bytes;
        // The added byte is zero, so a digest that took missing bytes for zeros and ignored the
        // length would not notice it.
        longer.push_back(0);
        EXPECT_NE(DigestOf(longer), intact) << size << " bytes and a zero";
    }
}
