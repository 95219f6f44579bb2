/*
 * Reads the header of a puzzle file into a PuzzleDocument and writes its picture record back in
 * place. ReadPuzzleHeader runs the leading part, the tagged part and then the text fields on a
 * local document, which reaches the caller only at the end. HeaderReader carries the key between
 * the parts: it is empty until the kind byte has been read, so the sections must be read in file
 * order. Scrambling takes the absolute file position, so the helpers that read and write single
 * pieces are given one.
 */
#include "puzzle/puzzle_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/byte_buffer.h"
#include "foundation/format.h"
#include "foundation/scrambled_file_stream.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/puzzle_file_fields.h"
#include "puzzle/puzzle_keys.h"

namespace pw::puzzle {

namespace {

// The dictionary text of a missing puzzle file, formatted with its name twice.
constexpr int kMissingFileText = 990;

// The top byte is widened before the shift because p[3] << 24 as an int would overflow from 0x80
// up.
std::uint32_t Get32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void Put32(std::uint8_t* p, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

ByteBuffer KeyBuffer(std::uint8_t kind) {
    PuzzleKey key = PuzzleKeyForKind(kind);
    if (key.bytes == nullptr) return ByteBuffer();
    return ByteBuffer(key.bytes, static_cast<std::uint16_t>(key.length));
}

// Reads the header's sections in order from a plain stream, unscrambling
// what comes after the kind byte once the key is known.
class HeaderReader {
  public:
    explicit HeaderReader(FileStream& stream) : stream_(stream) {}

    void InstallKey(std::uint8_t kind) { key_ = KeyBuffer(kind); }

    // The position is taken before the read, which moves the stream, because Scramble needs the
    // place of the first byte. WriteScrambledAt makes the same call for writing, so a second pass
    // at the same position gives the plain bytes again.
    bool Bytes(void* buffer, long count) {
        long position = stream_.Position();
        if (!ReadExactly(stream_, buffer, count)) return false;
        ScrambledFileStream::Scramble(static_cast<std::uint8_t*>(buffer), count, position, key_,
                                      kPuzzleScrambleStart);
        return true;
    }

    bool Word(std::uint16_t& value) {
        std::uint8_t bytes[2];
        if (!Bytes(bytes, 2)) return false;
        value = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
        return true;
    }

    // A whole counted text, also when it is longer than a VString holds (the
    // text is cut, the stream still moves past all of it).
    bool Counted(VString& text) {
        std::uint16_t length = 0;
        if (!Word(length)) return false;
        // One zero byte more than the length, so the text is terminated even when all 65535 bytes
        // are used.
        std::vector<char> bytes(length + 1u, '\0');
        if (!Bytes(bytes.data(), length)) return false;
        text = bytes.data();
        return true;
    }

  private:
    FileStream& stream_;
    ByteBuffer key_;
};

Status MissingFile(const FileStream& stream) {
    VString nameAndExtension = stream.Path().PathText(FilePath::kName | FilePath::kExtension);
    return Status(kStatusPuzzleMissing,
                  FormatText(kMissingFileText, nameAndExtension.c_str(), nameAndExtension.c_str()));
}

Status TooNew(std::uint16_t requiredVersion) {
    return Status(kStatusNeedsNewerVersion, ProgramVersionText(requiredVersion));
}

// The part of the header read as stored (versions, title, reserved word and the kind
// byte, which chooses the key for everything after it), then the tag. The tag is
// looked at before the required version, so that a file that is no puzzle at all
// (whose first bytes happen to read as a high version) is called what it is rather
// than a puzzle for a newer program.
Status ReadLeadingHeader(HeaderReader& reader, PuzzleDocument& document, const char* path) {
    if (!reader.Word(document.version) || !reader.Word(document.requiredVersion)) {
        return NotAPuzzleFile(path);
    }
    bool complete = true;
    if (document.version >= kHeaderTitleVersion) complete = reader.Counted(document.title);
    complete = complete && reader.Word(document.reserved) && reader.Bytes(&document.kind, 1);
    if (!complete) return NotAPuzzleFile(path);
    // The key has to be in place before the tag is read, as the tag is the first scrambled
    // section.
    reader.InstallKey(document.kind);
    char tag[4];
    if (!reader.Bytes(tag, 4) || std::memcmp(tag, kPuzzleTag, 4) != 0) return NotAPuzzleFile(path);
    if (document.requiredVersion > kProgramVersion) {
        // ReadPuzzleHeader passes this document on despite the failure, so the caller sees the 1
        // together with both versions. The record has not been read at this point, and
        // recordPosition stays -1.
        document.reserved = 1;
        return TooNew(document.requiredVersion);
    }
    return StatusOk;
}

// The scrambled rest of the header after the tag: texts, blocks and the picture record.
Status ReadTaggedHeader(HeaderReader& reader, FileStream& stream, PuzzleDocument& document,
                        const char* path) {
    if (!reader.Counted(document.fieldText)) return NotAPuzzleFile(path);
    if (document.version >= kGiftMessageVersion && !reader.Counted(document.giftMessage)) {
        return NotAPuzzleFile(path);
    }
    if (!reader.Bytes(document.block1, kPuzzleBlockBytes) ||
        !reader.Bytes(document.block2, kPuzzleBlockBytes)) {
        return NotAPuzzleFile(path);
    }
    long recordPosition = stream.Position();
    std::uint8_t record[PictureRecord::kBytes];
    if (!reader.Bytes(record, PictureRecord::kBytes)) return NotAPuzzleFile(path);
    PictureRecord decoded = PictureRecord::Decode(record);
    if (!decoded.FitsFile(recordPosition + PictureRecord::kBytes, stream.Size())) {
        return NotAPuzzleFile(path);
    }
    document.record = decoded;
    document.recordPosition = recordPosition;
    return StatusOk;
}

}  // namespace

// Packed by hand because the one-byte kind at 12 puts the later numbers at 13 and 17. Decode must
// use the same places.
void PictureRecord::Encode(std::uint8_t* bytes) const {
    Put32(bytes, reserved);
    Put32(bytes + 4, pictureOffset);
    Put32(bytes + 8, pictureLength);
    bytes[12] = pictureKind;
    Put32(bytes + 13, paletteOffset);
    Put32(bytes + 17, sixteenColourOffset);
}

PictureRecord PictureRecord::Decode(const std::uint8_t* bytes) {
    PictureRecord record;
    record.reserved = Get32(bytes);
    record.pictureOffset = Get32(bytes + 4);
    record.pictureLength = Get32(bytes + 8);
    record.pictureKind = bytes[12];
    record.paletteOffset = Get32(bytes + 13);
    record.sixteenColourOffset = Get32(bytes + 17);
    return record;
}

bool PictureRecord::FitsFile(long recordEnd, long fileSize) const {
    if (pictureKind > kPicturePaletteJpeg || pictureLength == 0) return false;
    // The palette block counts as part of this kind's length, and the reader subtracts its 942
    // bytes. A length of 942 would leave no JPEG data, so 943 is the least accepted.
    if (pictureKind == kPicturePaletteJpeg && pictureLength <= kPaletteBlockBytes) return false;
    // PictureEnd adds in 64 bits so that the sum cannot wrap: offset 0xFFFFFFF0 with length 0x20
    // gives 0x100000010 and is refused, where 32 bits would give 0x10.
    if (pictureOffset < recordEnd || PictureEnd() > fileSize) return false;
    if (paletteOffset != 0 && (paletteOffset < PictureEnd() || paletteOffset >= fileSize)) {
        return false;
    }
    if (sixteenColourOffset == 0) return true;
    // The 16-colour picture may lie before or after the main one, but has to start ahead of the
    // palette block, because cutting the file at that block must not remove it.
    bool insidePicture = sixteenColourOffset >= pictureOffset && sixteenColourOffset < PictureEnd();
    bool afterBlock = paletteOffset != 0 && sixteenColourOffset >= paletteOffset;
    return sixteenColourOffset >= recordEnd && sixteenColourOffset < fileSize && !insidePicture &&
           !afterBlock;
}

// The record holds no length for this picture, so the nearest later offset bounds it. For one at
// 3000 with the main picture at 1000, a palette block at 5000 and a file of 6000, the end is 5000.
long PictureRecord::SixteenColourEnd(long fileSize) const {
    long end = fileSize;
    if (pictureOffset > sixteenColourOffset) end = std::min<long>(end, pictureOffset);
    if (paletteOffset > sixteenColourOffset) end = std::min<long>(end, paletteOffset);
    return end;
}

void PuzzleDocument::Reset() {
    *this = PuzzleDocument();
}

std::uint32_t PuzzleDocument::KeptValue() const {
    return Get32(block1 + 1);
}

// A count of 0 succeeds without touching the stream, which makes an empty counted text valid.
bool ReadExactly(FileStream& stream, void* buffer, long count) {
    return count <= 0 || stream.Read(buffer, count) == count;
}

Status NotAPuzzleFile(const char* path) {
    return Status(kStatusBadFileKind, path);
}

// A last digit of 0 in the minor part is dropped: 310 has minor 10 and gives "3.1", 312 keeps
// "3.12", and 300 gives "3.0".
VString ProgramVersionText(std::uint16_t version) {
    int minor = version % 100;
    if (minor % 10 == 0) minor /= 10;
    return Format("%d.%d", version / 100, minor);
}

Status ReadPuzzleHeader(const char* path, PuzzleDocument& document) {
    FileStream stream(path);
    if (!stream.Exists()) return MissingFile(stream);
    Status opened = stream.Open(FileStream::kReadOnly);
    if (opened.Failed()) {
        opened.AddDetail(Format(" (%s)", path));
        return opened;
    }
    VString fullName = stream.FullName();
    PuzzleDocument read;
    read.path = document.path.Length() > 0 ? document.path : VString(path);
    HeaderReader reader(stream);
    Status status = ReadLeadingHeader(reader, read, fullName);
    if (status.Ok()) status = ReadTaggedHeader(reader, stream, read, fullName);
    stream.CloseReporting();
    if (status.Ok()) status = ReadHeaderFields(read, fullName);
    // headerLoaded is still false here, which tells this document from one read in full. After
    // other failures the caller's document is left as it was.
    if (status == kStatusNeedsNewerVersion) document = read;  // versions kept, reserved word 1
    if (status.Failed()) return status;
    read.headerLoaded = true;
    document = read;
    return StatusOk;
}

Status WriteScrambledAt(FileStream& stream, long position, const std::uint8_t* data, long count,
                        std::uint8_t kind) {
    std::vector<std::uint8_t> bytes(data, data + count);
    ScrambledFileStream::Scramble(bytes.data(), count, position, KeyBuffer(kind),
                                  kPuzzleScrambleStart);
    Status status = stream.Seek(position);
    if (status.Failed()) return status;
    return stream.Write(bytes.data(), count);
}

bool ReadScrambledAt(FileStream& stream, long position, void* buffer, long count,
                     std::uint8_t kind) {
    if (position < 0) return false;
    Status sought = stream.Seek(position);
    if (sought.Failed()) {
        sought.Dismiss();  // answered as a short read
        return false;
    }
    // After a short read the buffer may hold part of the data, still scrambled, so callers must
    // not use it on a no.
    if (!ReadExactly(stream, buffer, count)) return false;
    ScrambledFileStream::Scramble(static_cast<std::uint8_t*>(buffer), count, position,
                                  KeyBuffer(kind), kPuzzleScrambleStart);
    return true;
}

Status WritePuzzleRecord(const PuzzleDocument& document, FileStream& stream) {
    if (document.recordPosition < 0)
        return Status(kStatusBadArgument, "no picture record was read");
    long recordEnd = document.recordPosition + PictureRecord::kBytes;
    // The file may have shrunk since the header was read; the write must replace an existing
    // record and not lengthen the file.
    if (stream.Size() < recordEnd) {
        return NotAPuzzleFile(stream.FullName());
    }
    std::uint8_t bytes[PictureRecord::kBytes];
    document.record.Encode(bytes);
    return WriteScrambledAt(stream, document.recordPosition, bytes, PictureRecord::kBytes,
                            document.kind);
}

}  // namespace pw::puzzle
