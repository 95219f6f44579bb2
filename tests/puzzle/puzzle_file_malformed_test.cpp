// Malformed puzzle files: each is refused with its code, is never read past its
// end and stays byte for byte as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "foundation/byte_buffer.h"
#include "foundation/scrambled_file_stream.h"
#include "puzzle_file_fixture.h"

using namespace pw::foundation;

namespace {

// Where the sections of the sample file lie.
struct Layout {
    // Byte offsets into the unscrambled sample; they are not updated when a case appends bytes, so
    // size then marks where the appended data starts.
    long tag = 0;
    long fieldLength = 0;
    long giftLength = 0;
    long record = 0;
    long picture = 0;
    long size = 0;
};

// Low byte first, with higher bits dropped: 331 is stored as 0x4B, 0x01. The caller must make sure
// that both bytes exist.
void Put16(Bytes& bytes, long at, std::uint32_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(Bytes& bytes, long at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

struct MalformedCase {
    const char* name;
    // Damages a copy of the plain file, before any scrambling, by patching bytes in place or
    // adding some at the end, so the offsets it receives stay valid.
    std::function<void(Bytes&, const Layout&)> spoil;
    StatusCode code;
};

class MalformedPuzzleTest : public PuzzleFileTest {
  protected:
    void SetUp() override {
        content = SampleContent();
        content.kind = 0x02;  // stored as it is, so that the tests can patch it
        plain = EncodePuzzleFile(content);
        // With the title "Harbour" this is 4 + 2 + 7 + 3 = 16, and the last of the three bytes
        // after the title, at 15, holds the kind.
        layout.tag = 4 + 2 + static_cast<long>(content.title.size()) + 3;
        layout.fieldLength = layout.tag + 4;
        layout.giftLength = layout.fieldLength + 2 + static_cast<long>(content.fieldText.size());
        // Each text has a 16-bit length in front of it; a further 64 bytes separate the gift
        // message from the record.
        layout.record = layout.giftLength + 2 + static_cast<long>(content.giftMessage.size()) + 64;
        layout.picture = layout.record + PictureRecord::kBytes;
        layout.size = static_cast<long>(plain.size());
        decoder.palette = SomeColours(12);  // tempts the reader into writing
    }

    // The plain bytes as a file of that kind.
    Bytes AsKind(Bytes bytes, std::uint8_t kind) const {
        // The kind lies just before the tag and outside the scrambled range, so it can be read
        // before the key is known.
        bytes[layout.tag - 1] = kind;
        PuzzleKey key = PuzzleKeyForKind(kind);
        // A kind without a key is stored plain, so only its kind byte changes.
        if (key.bytes == nullptr) return bytes;
        ByteBuffer keyBytes(key.bytes, static_cast<std::uint16_t>(key.length));
        // Scrambling runs from the tag to the end of the bytes as they are now, so blocks appended
        // by a case are scrambled too.
        ScrambledFileStream::Scramble(bytes.data() + layout.tag,
                                      static_cast<long>(bytes.size()) - layout.tag, layout.tag,
                                      keyBytes, kPuzzleScrambleStart);
        return bytes;
    }

    // Opens the file as the game does and answers the code; the file must
    // not change whatever happens.
    StatusCode OpenUnchanged(const Bytes& bytes, const std::string& label) {
        std::string path = WriteBytes(bytes);
        // On a 256-colour display the decoder answers a palette, which gives the reader something
        // it could store in the file; the comparison below would show such a write.
        StatusCode code = OpenWhole(path, DisplayColours::kPalette256);
        EXPECT_EQ(ReadBytes(path), bytes) << label;
        return code;
    }

    PuzzleFileContent content;
    Bytes plain;
    Layout layout;
};

TEST_F(MalformedPuzzleTest, TheSampleItselfOpens) {
    for (std::uint8_t kind : {0x02, 0x01, 0x10, 0x04}) {
        std::string path = WriteBytes(AsKind(plain, kind));
        EXPECT_EQ(OpenWhole(path, DisplayColours::kFull), kStatusOk) << int(kind);
        // Checks the offsets worked out in SetUp against the reader, since the damaging cases
        // would patch the wrong bytes if the two disagreed.
        EXPECT_EQ(document.recordPosition, layout.record);
        EXPECT_EQ(decoder.last.bytes, content.picture);
    }
}

TEST_F(MalformedPuzzleTest, TruncatedAnywhereIsRefused) {
    for (std::uint8_t kind : {0x02, 0x01}) {
        Bytes whole = AsKind(plain, kind);
        // Runs from an empty file to one that lacks only its last byte.
        for (long length = 0; length < layout.size; ++length) {
            // The cut is made after scrambling, as when the stored file itself is shortened.
            Bytes cut(whole.begin(), whole.begin() + length);
            EXPECT_EQ(OpenUnchanged(cut, std::to_string(length)), kStatusBadFileKind)
                << "kind " << int(kind) << ", " << length << " of " << layout.size << " bytes";
        }
    }
}

// The patches show the record's layout: picture offset at 4, picture length at 8, picture kind at
// 12, palette block offset at 13 and 16-colour picture offset at 17.
const MalformedCase kCases[] = {
    {"wrong tag", [](Bytes& b, const Layout& l) { b[l.tag + 2] = 'X'; }, kStatusBadFileKind},
    {"field text past the end", [](Bytes& b, const Layout& l) { Put16(b, l.fieldLength, 0xFFFF); },
     kStatusBadFileKind},
    {"gift message past the end",
     [](Bytes& b, const Layout& l) { Put16(b, l.giftLength, static_cast<std::uint32_t>(l.size)); },
     kStatusBadFileKind},
    {"too new", [](Bytes& b, const Layout&) { Put16(b, 2, 331); }, kStatusNeedsNewerVersion},
    {"picture kind 3", [](Bytes& b, const Layout& l) { b[l.record + 12] = 3; }, kStatusBadFileKind},
    {"picture inside the record",
     [](Bytes& b, const Layout& l) {
         // The picture directly follows the record, so this offset overlaps the record by a single
         // byte.
         Put32(b, l.record + 4, static_cast<std::uint32_t>(l.picture - 1));
     },
     kStatusBadFileKind},
    {"picture offset past the end",
     [](Bytes& b, const Layout& l) { Put32(b, l.record + 4, static_cast<std::uint32_t>(l.size)); },
     kStatusBadFileKind},
    {"picture offset that wraps",
     [](Bytes& b, const Layout& l) { Put32(b, l.record + 4, 0xFFFFFFF0u); }, kStatusBadFileKind},
    {"picture length past the end",
     [](Bytes& b, const Layout& l) { Put32(b, l.record + 8, static_cast<std::uint32_t>(l.size)); },
     kStatusBadFileKind},
    {"picture length 4 GB", [](Bytes& b, const Layout& l) { Put32(b, l.record + 8, 0xFFFFFFFFu); },
     kStatusBadFileKind},
    {"picture length 0", [](Bytes& b, const Layout& l) { Put32(b, l.record + 8, 0); },
     kStatusBadFileKind},
    {"palette kind without room for its block",
     [](Bytes& b, const Layout& l) { b[l.record + 12] = kPicturePaletteJpeg; }, kStatusBadFileKind},
    {"palette block inside the picture",
     [](Bytes& b, const Layout& l) {
         // The sample picture is 2 + 40 + 2 = 44 bytes long, so an offset of 3 falls well inside
         // it.
         Put32(b, l.record + 13, static_cast<std::uint32_t>(l.picture + 3));
     },
     kStatusBadFileKind},
    {"palette block past the end",
     [](Bytes& b, const Layout& l) { Put32(b, l.record + 13, static_cast<std::uint32_t>(l.size)); },
     kStatusBadFileKind},
    {"16-colour picture inside the picture",
     [](Bytes& b, const Layout& l) {
         Put32(b, l.record + 17, static_cast<std::uint32_t>(l.picture + 1));
     },
     kStatusBadFileKind},
    {"16-colour picture in the header",
     [](Bytes& b, const Layout& l) { Put32(b, l.record + 17, 5); }, kStatusBadFileKind},
    {"16-colour picture past the end",
     [](Bytes& b, const Layout& l) {
         Put32(b, l.record + 17, static_cast<std::uint32_t>(l.size + 100));
     },
     kStatusBadFileKind},
    {"BMP kind without BM", [](Bytes& b, const Layout& l) { b[l.record + 12] = kPictureBmp; },
     kStatusBadFileKind},
    {"absurd grid option",
     [](Bytes& b, const Layout&) {
         // The bytes are copied to a string only to find the grid option. Its replacement has the
         // same length, so every length field stays right and only the value is bad.
         std::string text(b.begin(), b.end());
         std::size_t at = text.find("6#8");
         std::memcpy(&b[at], "9e9", 3);
     },
     kStatusBadFileKind},
    {"appended block cut short",
     [](Bytes& b, const Layout& l) {
         // The old size is the offset of the first byte appended next.
         Put32(b, l.record + 13, static_cast<std::uint32_t>(l.size));
         // The data stops after the first byte of the two-byte colour count.
         b.insert(b.end(), {kPaletteBlockMode, 0, 0, 0, 0, 1});
     },
     kStatusBadFileKind},
    {"appended block with more colours than the file holds",
     [](Bytes& b, const Layout& l) {
         Put32(b, l.record + 13, static_cast<std::uint32_t>(l.size));
         // The count reads 0xFFFF, or 65535 colours, but only four bytes follow it.
         b.insert(b.end(), {kPaletteBlockMode, 0, 0, 0, 0, 0xFF, 0xFF, 1, 2, 3, 0});
     },
     kStatusBadFileKind},
    {"16-colour picture after the appended block",
     [](Bytes& b, const Layout& l) {
         Put32(b, l.record + 13, static_cast<std::uint32_t>(l.size));
         // Two bytes into the appended data, where the JPEG start marker 0xFF, 0xD8 stands.
         Put32(b, l.record + 17, static_cast<std::uint32_t>(l.size + 2));
         b.insert(b.end(), {0, 0, 0xFF, 0xD8, 0xFF, 0xD9});
     },
     kStatusBadFileKind},
};

TEST_F(MalformedPuzzleTest, EachMalformedFileIsRefusedWithItsCode) {
    for (const MalformedCase& c : kCases) {
        // Each case starts from a fresh copy, so the damage does not add up.
        Bytes spoilt = plain;
        c.spoil(spoilt, layout);
        for (std::uint8_t kind : {0x02, 0x08}) {
            // The decoder is shared by all cases, so its count is cleared to show that this file
            // was refused before any decoding.
            decoder.calls = 0;
            EXPECT_EQ(OpenUnchanged(AsKind(spoilt, kind), c.name), c.code)
                << c.name << ", kind " << int(kind);
            EXPECT_EQ(decoder.calls, 0) << c.name;
        }
    }
}

// A stored palette's count is limited to the 235 colours a block holds; more
// is not read.
TEST_F(MalformedPuzzleTest, PaletteCountsAboveTheBlockAreLimited) {
    content.pictureKind = kPicturePaletteJpeg;
    content.palette = SomeColours(2);
    Bytes bytes = EncodePuzzleFile(content);
    // With a palette kind the block comes where the picture was, starting with its count. The
    // offsets from SetUp still hold, because neither the texts nor the record changed size.
    Put16(bytes, layout.picture, 60000);
    ASSERT_EQ(OpenUnchanged(bytes, "kind 2, count 60000"), kStatusOk);
    EXPECT_EQ(decoder.last.palette.size(), 235u);
    // The oversized count must not shift the picture that is read along with the palette.
    EXPECT_EQ(decoder.last.bytes, content.picture);
}

}  // namespace
