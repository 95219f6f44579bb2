/*
 * Builds small wave images in memory, sound or deliberately broken, and checks what the parser
 * makes of them. A WaveShape describes an image, MakeWave turns it into bytes, and ParseWave
 * either fills a PcmSound or refuses. The table test covers formats and chunk layouts, the
 * truncation test cuts one good image at each length, and the last two look at the size taken from
 * the header and at a file that does not exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sound/wave_file.h"

using namespace win;

namespace {

// Images are put together in strings (byte vectors grown one byte at a time
// upset the optimiser's overflow checks) and handed out as bytes.
using Bytes = std::string;

// Writes the low byte first, as RIFF files need on any host: 0x12345678 becomes 78 56 34 12.
void Put32(Bytes& out, DWORD v) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(Bytes& out, WORD v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
// Takes exactly four characters and no terminator, so a shorter name needs its padding space, as
// in "fmt ".
void PutTag(Bytes& out, const char* tag) {
    out.append(tag, 4);
}

// The defaults describe a valid 16-bit mono file, so a test case changes just the fields it is
// about.
struct WaveShape {
    WORD tag = 1;
    WORD channels = 1;
    DWORD rate = 22050;
    WORD bits = 16;
    int block_align = -1;       // -1: the right one
    Bytes extra_chunk;          // whole chunk inserted before "data"
    DWORD data_size_claim = 0;  // 0: the real size
    size_t data_bytes = 8;
    bool with_format = true;
};

// The RIFF size counts what follows the size field, starting at "WAVE", so the body is put
// together first and measured afterwards. The finished image is 8 bytes longer than that number.
std::vector<BYTE> MakeWave(const WaveShape& shape) {
    Bytes body;
    PutTag(body, "WAVE");
    if (shape.with_format) {
        PutTag(body, "fmt ");
        Put32(body, 16);
        Put16(body, shape.tag);
        Put16(body, shape.channels);
        Put32(body, shape.rate);
        // Bytes per frame: 2 channels of 16 bits give 2 * 16 / 8 = 4. A case can override it to
        // make the header contradict itself.
        WORD align = shape.block_align >= 0 ? static_cast<WORD>(shape.block_align)
                                            : static_cast<WORD>(shape.channels * shape.bits / 8);
        Put32(body, shape.rate * align);
        Put16(body, align);
        Put16(body, shape.bits);
    }
    body += shape.extra_chunk;
    PutTag(body, "data");
    Put32(body, shape.data_size_claim != 0 ? shape.data_size_claim
                                           : static_cast<DWORD>(shape.data_bytes));
    // Data bytes count up from 1, so a first sample of 1 shows that the parser started exactly at
    // the data and not at a pad byte or header.
    for (size_t i = 0; i < shape.data_bytes; ++i)
        body += static_cast<char>(i + 1);
    Bytes image;
    PutTag(image, "RIFF");
    Put32(image, static_cast<DWORD>(body.size()));
    image += body;
    return std::vector<BYTE>(image.begin(), image.end());
}

Bytes OddListChunk() {
    Bytes chunk;
    PutTag(chunk, "LIST");
    // The size says 3 although 4 bytes follow: RIFF pads odd chunks to an even length and leaves
    // the pad out of the size.
    Put32(chunk, 3);
    chunk.append("abc\0", 4);  // with its pad byte
    return chunk;
}

Bytes HugeChunk() {
    Bytes chunk;
    PutTag(chunk, "junk");
    // Claims almost 4 GB with nothing behind it. Added to an offset in 32 bits, such a size would
    // wrap round to a small position.
    Put32(chunk, 0xFFFFFFF0u);
    return chunk;
}

// Lets a table entry state its change inline: starts from the default shape, applies the change
// and returns the result.
template <typename Change>
WaveShape With(Change change) {
    WaveShape shape;
    change(shape);
    return shape;
}

struct ParseCase {
    const char* name;
    WaveShape shape;
    bool accepted;
    // Counted in bytes, not frames: the default 16-bit mono case has 8 here for 4 frames.
    size_t samples;
};

TEST(WaveFileTest, AcceptsSupportedPcmAndRefusesTheRest) {
    ParseCase cases[] = {
        {"16-bit mono", {}, true, 8},
        {"8-bit stereo 11 kHz", With([](WaveShape& s) {
             s.channels = 2;
             s.rate = 11025;
             s.bits = 8;
         }),
         true, 8},
        {"odd chunk before data is skipped with its pad byte",
         With([](WaveShape& s) { s.extra_chunk = OddListChunk(); }), true, 8},
        {"data claim beyond the end is cut to whole frames", With([](WaveShape& s) {
             // Stereo at 16 bits makes a frame 4 bytes. The header claims 1000 and 10 are there,
             // so two whole frames, 8 bytes, remain.
             s.channels = 2;
             s.data_size_claim = 1000;
             s.data_bytes = 10;
         }),
         true, 8},
        {"float samples", With([](WaveShape& s) {
             s.tag = 3;
             s.bits = 32;
         }),
         false, 0},
        {"24-bit", With([](WaveShape& s) { s.bits = 24; }), false, 0},
        {"six channels", With([](WaveShape& s) { s.channels = 6; }), false, 0},
        {"wrong block align", With([](WaveShape& s) { s.block_align = 3; }), false, 0},
        {"absurd rate", With([](WaveShape& s) { s.rate = 5; }), false, 0},
        {"no format chunk", With([](WaveShape& s) { s.with_format = false; }), false, 0},
        {"chunk size past the end", With([](WaveShape& s) { s.extra_chunk = HugeChunk(); }), false,
         0},
    };
    for (const ParseCase& c : cases) {
        std::vector<BYTE> image = MakeWave(c.shape);
        PcmSound sound;
        EXPECT_EQ(ParseWave(image.data(), image.size(), sound), c.accepted) << c.name;
        // After a refusal the contents of sound are not part of what is checked.
        if (!c.accepted) continue;
        EXPECT_EQ(sound.samples.size(), c.samples) << c.name;
        EXPECT_EQ(sound.channels, c.shape.channels) << c.name;
        EXPECT_EQ(sound.bits, c.shape.bits) << c.name;
        EXPECT_EQ(sound.rate, static_cast<int>(c.shape.rate)) << c.name;
        EXPECT_EQ(sound.samples.front(), 1) << c.name;
    }
}

TEST(WaveFileTest, EveryTruncationOfAGoodFileIsSafe) {
    std::vector<BYTE> image = MakeWave(With([](WaveShape& s) {
        s.extra_chunk = OddListChunk();
        s.data_bytes = 16;
    }));
    for (size_t length = 0; length < image.size(); ++length) {
        // A copy of exactly this length, so a read past the cut leaves the vector's own data
        // instead of finding the rest of the image.
        std::vector<BYTE> cut(image.begin(), image.begin() + static_cast<long>(length));
        PcmSound sound;
        // A cut may be accepted or refused. If accepted, it must hold no more than the 16 real
        // bytes and only whole 2-byte frames: with 5 data bytes left, 4 may be kept but not 5.
        if (ParseWave(cut.data(), cut.size(), sound)) {
            EXPECT_LE(sound.samples.size(), 16u);
            EXPECT_EQ(sound.samples.size() % 2, 0u);
        }
    }
}

TEST(WaveFileTest, ImageSizeComesFromTheRiffHeader) {
    std::vector<BYTE> image = MakeWave({});
    // The function gets a pointer and no length, so the size has to come from the header: 44 in
    // the size field plus 8 makes 52 for the default image.
    EXPECT_EQ(WaveImageSize(image.data()), image.size());
    image[0] = 'X';
    EXPECT_EQ(WaveImageSize(image.data()), 0u);
    EXPECT_EQ(WaveImageSize(nullptr), 0u);
}

TEST(WaveFileTest, MissingFileIsRefused) {
    PcmSound sound;
    EXPECT_FALSE(LoadWaveFile("/no/such/sound.wav", sound));
}

}  // namespace
