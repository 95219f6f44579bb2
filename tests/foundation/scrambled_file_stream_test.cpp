/*
 * Checks that a stream XORs file bytes with a key from a given offset on, and undoes this when
 * reading. Stored computes the expected byte one position at a time, and the tests compare it with
 * the raw file or with the result of Scramble. The fixture gives each test its own file path and
 * reads the file back without the stream class.
 */
#include "foundation/scrambled_file_stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../platform/scratch_folder.h"
#include "foundation/error_capture.h"

using namespace pw::foundation;

namespace {

// All seven bytes differ, so a wrong key index shows up as a wrong stored byte.
const std::uint8_t kKey[] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77};
constexpr int kKeyLength = sizeof kKey;

// The key index depends on the position in the file, not on the distance from start. Below 1024 it
// advances every 16 bytes, after that every 1024. Position 1023 gives 63 % 7 = 0 and uses 0x11,
// while position 1024 gives 1 and uses 0x22.
std::uint8_t Stored(std::uint8_t plain, long p, long start) {
    if (p < start) return plain;
    long index = (p < 1024 ? p >> 4 : p >> 10) % kKeyLength;
    return static_cast<std::uint8_t>(plain ^ kKey[index]);
}

// The pattern repeats only after 256 bytes, so data shifted by a smaller distance cannot match by
// chance.
std::vector<std::uint8_t> Plain(long count) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

class ScrambledFileStreamTest : public ::testing::Test {
  protected:
    std::vector<std::uint8_t> Raw() const {
        std::ifstream file(path, std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
    }

    ScratchFolder scratch;
    ErrorCapture boxes;
    // Initialised from scratch, so it has to be declared after it.
    std::string path = scratch.Path("p.puz");
};

TEST_F(ScrambledFileStreamTest, StoresBytesScrambledFromTheStartOffsetOn) {
    const long count = 9000;  // more than one piece of the write
    const std::vector<std::uint8_t> plain = Plain(count);
    const std::vector<std::uint8_t> original = plain;
    ScrambledFileStream stream(kKey, kKeyLength, path.c_str(), 7);
    ASSERT_TRUE(stream.Write(plain.data(), count).Ok());
    EXPECT_EQ(plain, original);  // the caller's bytes are untouched

    // The stream is still alive here, so the bytes must have reached the file without waiting for
    // its destructor.
    std::vector<std::uint8_t> raw = Raw();
    ASSERT_EQ(raw.size(), plain.size());
    for (long p = 0; p < count; ++p) {
        ASSERT_EQ(raw[static_cast<std::size_t>(p)],
                  Stored(plain[static_cast<std::size_t>(p)], p, 7))
            << "position " << p;
    }
}

TEST_F(ScrambledFileStreamTest, ReadsAcrossThe1024BoundaryWithBothKeyRules) {
    const std::vector<std::uint8_t> plain = Plain(2048);
    {
        // The inner block destroys the writer before the reader opens the same file.
        ScrambledFileStream writer(kKey, kKeyLength, path.c_str(), 7);
        ASSERT_TRUE(writer.Write(plain.data(), 2048).Ok());
    }
    std::vector<std::uint8_t> raw = Raw();
    // Position 3 lies before the start offset 7, so it is stored plain.
    EXPECT_EQ(raw[3], plain[3]);

    ScrambledFileStream reader(kKey, kKeyLength, path.c_str(), 7);
    ASSERT_TRUE(reader.Open(FileStream::kReadOnly).Ok());
    // The ten bytes cover positions 1020 to 1029. The first four use key index 63 % 7 = 0 and the
    // other six index 1, so a single read has to apply both rules.
    ASSERT_TRUE(reader.Seek(1020).Ok());
    std::uint8_t got[10];
    ASSERT_EQ(reader.Read(got, 10), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(got[i], plain[static_cast<std::size_t>(1020 + i)]) << i;
}

TEST_F(ScrambledFileStreamTest, ReadOnAClosedStreamStartsAtTheBeginning) {
    const std::vector<std::uint8_t> plain = Plain(64);
    ScrambledFileStream stream(kKey, kKeyLength, path.c_str(), 0);
    ASSERT_TRUE(stream.Write(plain.data(), 64).Ok());
    std::uint8_t got[64];
    // No Seek comes between the write and this read. Getting all 64 bytes shows that reading
    // begins at position 0 and not where the write ended.
    ASSERT_EQ(stream.Read(got, 64), 64);
    EXPECT_EQ(std::vector<std::uint8_t>(got, got + 64), plain);
    EXPECT_NE(Raw(), plain);
}

// Both position and start are file offsets: the first byte of the buffer sits at position, and
// bytes before start stay plain.
struct ScrambleCase {
    long position;
    long count;
    long start;
};

TEST(Scramble, MatchesTheByteRuleAtAnyPositionAndStart) {
    ByteBuffer key(kKey, kKeyLength);
    // The cases put the start inside the buffer, cross 1024 with only two bytes, begin on the last
    // byte of a 1024 block, and end before the start so that nothing changes.
    const ScrambleCase cases[] = {
        {0, 40, 0}, {5, 30, 7}, {1000, 3000, 1010}, {1023, 2, 0}, {2047, 5000, 0}, {0, 10, 50},
    };
    for (const ScrambleCase& c : cases) {
        std::vector<std::uint8_t> bytes = Plain(c.count);
        const std::vector<std::uint8_t> plain = bytes;
        ScrambledFileStream::Scramble(bytes.data(), c.count, c.position, key, c.start);
        for (long i = 0; i < c.count; ++i) {
            ASSERT_EQ(bytes[static_cast<std::size_t>(i)],
                      Stored(plain[static_cast<std::size_t>(i)], c.position + i, c.start))
                << "position " << c.position + i << " start " << c.start;
        }
    }
}

TEST_F(ScrambledFileStreamTest, EmptyKeyStoresBytesAsTheyAre) {
    const std::vector<std::uint8_t> plain = Plain(100);
    // A key length of 0 cannot serve as a modulus, so this case needs its own path through the
    // scrambling.
    ScrambledFileStream stream(nullptr, 0, path.c_str(), 0);
    ASSERT_TRUE(stream.Write(plain.data(), 100).Ok());
    EXPECT_EQ(Raw(), plain);
}

TEST_F(ScrambledFileStreamTest, TheKeyIsCopied) {
    std::uint8_t key[] = {1, 2, 3};
    ScrambledFileStream stream(key, 3, FilePath(path.c_str()), 0);
    // Changing the caller's array after construction must not reach the stream's key.
    key[0] = 99;
    EXPECT_EQ(stream.Key().Length(), 3);
    EXPECT_EQ(stream.Key().Data()[0], 1);
}

}  // namespace
