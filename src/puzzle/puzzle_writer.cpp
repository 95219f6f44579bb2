/*
 * Turns a PuzzleFileContent into the bytes of a puzzle file and writes them out in one go.
 * WritePuzzleFile first checks the content, then has EncodePuzzleFile build the whole file in
 * memory, and only then opens the target. The encoder appends plain bytes in file order, works out
 * the record from the position reached so far, and scrambles the tail in place as its last step.
 * FieldTextBuilder is separate: it prepares the field text that a caller puts into the content.
 */
#include "puzzle/puzzle_writer.h"

#include "foundation/byte_buffer.h"
#include "foundation/file_stream.h"
#include "foundation/scrambled_file_stream.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/puzzle_keys.h"

namespace pw::puzzle {

namespace {

constexpr std::size_t kMaxCounted = 0xFFFF;

// Stores the low byte first whatever the machine's byte order: 260 (0x0104) becomes 04 01. Bits
// above the lowest 16 are dropped.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// A 16-bit length followed by the bytes, without a terminator. A text over 65535 bytes would get a
// wrapped count, so PuzzleContentProblem must have accepted the content first.
void PutCounted(std::vector<std::uint8_t>& out, const std::string& text) {
    Put16(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// The block has the same size however few colours it holds, which lets RecordFor add a constant to
// the picture length. After the 16-bit count each colour takes four bytes, the last left zero, so
// colour 1 starts at byte 6. The palette must be within kMaxPaletteEntries, as the block isn't
// enlarged.
void PutPaletteBlock(std::vector<std::uint8_t>& out, const PicturePalette& palette) {
    std::vector<std::uint8_t> block(kPaletteBlockBytes, 0);
    block[0] = static_cast<std::uint8_t>(palette.size());
    block[1] = static_cast<std::uint8_t>(palette.size() >> 8);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        block[2 + i * 4] = palette[i].red;
        block[3 + i * 4] = palette[i].green;
        block[4 + i * 4] = palette[i].blue;
    }
    out.insert(out.end(), block.begin(), block.end());
}

// The header up to and including the kind byte, stored as it is.
void PutLeadingHeader(std::vector<std::uint8_t>& out, const PuzzleFileContent& content) {
    Put16(out, content.version);
    Put16(out, content.requiredVersion);
    if (content.version >= kHeaderTitleVersion) PutCounted(out, content.title);
    Put16(out, content.reserved);
    out.push_back(content.kind);
}

// recordPosition is where the record itself will start; the picture data follows it directly. For
// a palette JPEG the length covers the palette block too, so the 16-colour picture begins at
// offset plus length in every case. Without such a picture its offset keeps the record's default.
PictureRecord RecordFor(const PuzzleFileContent& content, std::size_t recordPosition) {
    PictureRecord record;
    record.reserved = content.recordReserved;
    record.pictureKind = content.pictureKind;
    record.pictureOffset = static_cast<std::uint32_t>(recordPosition + PictureRecord::kBytes);
    std::size_t length = content.picture.size();
    if (content.pictureKind == kPicturePaletteJpeg) length += kPaletteBlockBytes;
    record.pictureLength = static_cast<std::uint32_t>(length);
    if (!content.sixteenColourPicture.empty()) {
        record.sixteenColourOffset = record.pictureOffset + record.pictureLength;
    }
    return record;
}

void Scramble(std::vector<std::uint8_t>& bytes, std::size_t from, std::uint8_t kind) {
    PuzzleKey key = PuzzleKeyForKind(kind);
    if (key.bytes == nullptr || bytes.size() <= from) return;
    ByteBuffer keyBytes(key.bytes, static_cast<std::uint16_t>(key.length));
    // The vector begins at file position 0, so from serves both as index into it and as file
    // position.
    ScrambledFileStream::Scramble(bytes.data() + from, static_cast<long>(bytes.size() - from),
                                  static_cast<long>(from), keyBytes, kPuzzleScrambleStart);
}

}  // namespace

// Reports the first problem found. Texts and palette are checked even when the version or picture
// kind means they won't be written.
const char* PuzzleContentProblem(const PuzzleFileContent& content) {
    if (content.title.size() > kMaxCounted) return "the title is longer than 65535 bytes";
    if (content.fieldText.size() > kMaxCounted) return "the field text is longer than 65535 bytes";
    if (content.giftMessage.size() > kMaxCounted) {
        return "the gift message is longer than 65535 bytes";
    }
    if (content.picture.empty()) return "there is no picture";
    if (content.pictureKind > kPicturePaletteJpeg) return "the picture kind is not 0, 1 or 2";
    if (content.palette.size() > kMaxPaletteEntries) return "the palette has more than 235 colours";
    return nullptr;
}

std::vector<std::uint8_t> EncodePuzzleFile(const PuzzleFileContent& content) {
    std::vector<std::uint8_t> out;
    PutLeadingHeader(out, content);
    // The kind byte has just been written and must stay plain, since a reader needs it to choose
    // the key. The position is 7 without a title and 14 with a title of 5 bytes.
    std::size_t scrambledFrom = out.size();
    out.insert(out.end(), kPuzzleTag, kPuzzleTag + 4);
    PutCounted(out, content.fieldText);
    if (content.version >= kGiftMessageVersion) PutCounted(out, content.giftMessage);
    out.insert(out.end(), content.block1, content.block1 + kPuzzleBlockBytes);
    out.insert(out.end(), content.block2, content.block2 + kPuzzleBlockBytes);
    std::uint8_t record[PictureRecord::kBytes];
    // The size must be taken before the record is appended, because the picture offset is counted
    // from the record's start.
    RecordFor(content, out.size()).Encode(record);
    out.insert(out.end(), record, record + PictureRecord::kBytes);
    if (content.pictureKind == kPicturePaletteJpeg) PutPaletteBlock(out, content.palette);
    out.insert(out.end(), content.picture.begin(), content.picture.end());
    out.insert(out.end(), content.sixteenColourPicture.begin(), content.sixteenColourPicture.end());
    Scramble(out, scrambledFrom, content.kind);
    return out;
}

Status WritePuzzleFile(const char* path, const PuzzleFileContent& content) {
    if (const char* problem = PuzzleContentProblem(content))
        return Status(kStatusBadArgument, problem);
    // Checking and encoding come before the open, which empties an existing file; rejected content
    // therefore leaves that file as it was.
    std::vector<std::uint8_t> bytes = EncodePuzzleFile(content);
    FileStream stream(path);
    Status status = stream.Open(FileStream::kCreate);
    if (status.Failed()) return status;
    status = stream.Write(bytes.data(), static_cast<long>(bytes.size()));
    // The stream is closed even after a failed write, and the write's error takes precedence over
    // the one from closing.
    Status closed = stream.Close();
    if (status.Failed()) return status;
    return closed;
}

void FieldTextBuilder::Flag(const char* word) {
    text_ += '/';
    text_ += word;
}

// Only the value has its slashes doubled, so that they can't be taken for the start of a field:
// key "Tit:" with value "a/b" gives "/Tit:a//b".
void FieldTextBuilder::Field(const char* key, const std::string& value) {
    text_ += '/';
    text_ += key;
    for (char c : value) {
        if (c == '/') text_ += '/';
        text_ += c;
    }
}

}  // namespace pw::puzzle
