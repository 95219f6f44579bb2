// The puzzle file ("*.puz"): a binary header, the tagged field text, the gift
// message, two kept blocks, the picture record and the picture data.
//
//   version(2) required(2) [title: counted, version >= 199] reserved(2) kind(1)
//   "PUZZ" fieldText(counted) [gift: counted, version >= 260] block1(32)
//   block2(32) record(21) ... picture data ... [appended palette block]
//
// Numbers are little-endian; a counted text is a 16-bit length and that many
// bytes. Every byte after the kind byte is scrambled with the key the kind byte
// selects (puzzle_keys.h). The program writes back only the record and an
// appended palette block (puzzle_file_picture.h).
//
// Everything in the file is outside data: a truncated section, a length or an
// offset that points outside the file, or a record that would make a write
// land inside the picture data refuses the file with kStatusBadFileKind.
#pragma once

#include <cstdint>

#include "foundation/file_stream.h"
#include "foundation/status.h"
#include "foundation/vstring.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

// The program version a file's required version is compared with.
inline constexpr std::uint16_t kProgramVersion = 330;
// The version a fresh puzzle document carries.
inline constexpr std::uint16_t kDefaultPuzzleFileVersion = 300;
// Files from this version on have a title in the header...
inline constexpr std::uint16_t kHeaderTitleVersion = 199;
// ...and from this one on a gift message after the field text.
inline constexpr std::uint16_t kGiftMessageVersion = 260;

inline constexpr char kPuzzleTag[4] = {'P', 'U', 'Z', 'Z'};
inline constexpr int kPuzzleBlockBytes = 32;
inline constexpr int kPuzzleGridOptions = 5;  // "Med0:" to "Med4:"

// Picture kinds of the record.
enum PictureKind : std::uint8_t {
    kPictureBmp = 0,
    kPictureJpeg = 1,
    kPicturePaletteJpeg = 2,  // a 942-byte palette block, then JPEG data
};

// A palette block: a 16-bit count, then entries of red, green, blue, 0.
inline constexpr int kMaxPaletteEntries = 235;
inline constexpr long kPaletteBlockBytes = 2 + kMaxPaletteEntries * 4;  // 942
// An appended palette block starts with a mode byte and 4 unused bytes.
inline constexpr std::uint8_t kPaletteBlockMode = 0x10;
inline constexpr long kAppendedBlockHeaderBytes = 5;

struct PictureRecord {
    static constexpr int kBytes = 21;

    std::uint32_t reserved = 0;
    std::uint32_t pictureOffset = 0;
    std::uint32_t pictureLength = 0;
    std::uint8_t pictureKind = kPictureJpeg;
    std::uint32_t paletteOffset = 0;        // the appended palette block, 0 when none
    std::uint32_t sixteenColourOffset = 0;  // a second picture for 16 colours, 0 when none

    void Encode(std::uint8_t* bytes) const;
    static PictureRecord Decode(const std::uint8_t* bytes);

    long long PictureEnd() const { return static_cast<long long>(pictureOffset) + pictureLength; }
    // Yes when every offset lies inside a file of that size, after the record,
    // and an appended palette block lies after every picture (so that cutting
    // the file there never cuts picture data).
    bool FitsFile(long recordEnd, long fileSize) const;
    // Where the 16-colour picture ends: at the next thing after it in the file.
    long SixteenColourEnd(long fileSize) const;
};

enum DocumentFlag : std::uint32_t {
    kDocumentNoPreview = 0x01,
    kDocumentNoCustom = 0x200,
};

// The header data of an opened puzzle file.
struct PuzzleDocument {
    VString path;
    std::uint16_t version = kDefaultPuzzleFileVersion;
    std::uint16_t requiredVersion = 0;
    VString title;
    std::uint16_t reserved = 0;
    std::uint8_t kind = 0;
    VString fieldText;
    VString giftMessage;
    std::uint8_t block1[kPuzzleBlockBytes] = {};
    std::uint8_t block2[kPuzzleBlockBytes] = {};
    // Where the record was read; -1 until one was, and nothing is ever
    // written back without it.
    long recordPosition = -1;
    PictureRecord record;
    // From "Med0:" ... "Med4:"; a missing option has 0 rows and 0 columns.
    int gridRows[kPuzzleGridOptions] = {};
    int gridColumns[kPuzzleGridOptions] = {};
    std::uint32_t flags = 0;  // DocumentFlag bits
    bool headerLoaded = false;

    void Reset();
    // Block 1 byte 0: a non-zero value cuts plain rectangular pieces.
    std::uint8_t DeformValue() const { return block1[0]; }
    // Block 1 bytes 1-4.
    std::uint32_t KeptValue() const;
};

// Fills the document from the file at path and leaves the file closed:
// kStatusPuzzleMissing when it does not exist, the open error (with " (path)"),
// kStatusBadFileKind for a wrong tag (whatever versions its first bytes claim)
// or any malformed section, kStatusNeedsNewerVersion when a tagged file needs a
// newer program.
Status ReadPuzzleHeader(const char* path, PuzzleDocument& document);

// Writes the document's record back at the position it was read from, on a
// plain stream opened for reading and writing on the document's file (the
// record is scrambled here). Refuses (code
// 20) when no record was read or the file no longer reaches past it.
Status WritePuzzleRecord(const PuzzleDocument& document, FileStream& stream);

// Writes count plain bytes at the position of the puzzle file, scrambled with
// the key of the kind byte, through a plain stream open for writing.
Status WriteScrambledAt(FileStream& stream, long position, const std::uint8_t* data, long count,
                        std::uint8_t kind);

// Reads count bytes at the position and unscrambles them; no when fewer are
// there.
bool ReadScrambledAt(FileStream& stream, long position, void* buffer, long count,
                     std::uint8_t kind);

// A required version as the user reads it: 305 is "3.5", 310 "3.1", 330 "3.3".
VString ProgramVersionText(std::uint16_t version);

// kStatusBadFileKind with the file's name: the file is not a puzzle file we can read.
Status NotAPuzzleFile(const char* path);

// Reads exactly count bytes; no when fewer are there.
bool ReadExactly(FileStream& stream, void* buffer, long count);

}  // namespace pw::puzzle
