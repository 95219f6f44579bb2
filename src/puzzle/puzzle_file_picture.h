// The picture of a puzzle file: finding its bytes and stored palette, handing
// them to a decoder, and the write-back of the palette block and the record.
//
// The only writes into a puzzle file happen here, and only of the record and
// of the appended palette block. Each write is ordered so that a failure
// leaves a file that still opens: the record stops pointing at a block before
// the block is cut off, and a new block is complete before the record points
// at it. A failed write is reported and the opening goes on.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/file_stream.h"
#include "foundation/status.h"
#include "foundation/vstring.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_file_fields.h"

namespace pw::puzzle {

// The colours the display shows, which decide how a picture is decoded.
enum class DisplayColours { kSixteen, kPalette256, kFull };

struct PictureColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const PictureColour&) const = default;
};
using PicturePalette = std::vector<PictureColour>;

enum class PictureFormat { kBmp, kJpeg };

// A picture as stored: its format, its bytes, the palette stored with it
// (empty when there is none) and the file it was read from (for messages).
struct EncodedPicture {
    PictureFormat format = PictureFormat::kJpeg;
    std::vector<std::uint8_t> bytes;
    PicturePalette palette;
    VString source;
};

// Turns the stored picture into the bitmap the puzzle is cut from
// (DibPictureDecoder) and keeps what it decodes.
class PictureDecoder {
  public:
    virtual ~PictureDecoder() = default;
    // Decodes for the display. On a 16- or 256-colour display decodedPalette
    // receives the colours the picture was decoded with (left empty otherwise).
    virtual Status Decode(const EncodedPicture& picture, DisplayColours display,
                          PicturePalette& decodedPalette) = 0;
};

class PuzzlePictureReader {
  public:
    virtual ~PuzzlePictureReader() = default;

    // Reads the document's picture (from the puzzle file, or from the "F:"
    // file beside it), decodes it and writes back what the file should keep.
    // The document's record is updated when it was written back.
    Status Read(PuzzleDocument& document, const PuzzleFields& fields, DisplayColours display,
                PictureDecoder& decoder);

    // The picture handed to the decoder by the last Read.
    const EncodedPicture& Picture() const { return picture_; }
    // Whether the last Read could open the file for writing.
    bool Writable() const { return writable_; }

  protected:
    // Opens the stream for reading and writing.
    virtual Status OpenForUpdate(FileStream& stream);
    // Writes count plain bytes at the position, scrambled with the key.
    virtual Status WriteAt(FileStream& stream, long position, const std::uint8_t* data, long count,
                           std::uint8_t kind);

  private:
    Status ReadSeparateFile(const PuzzleDocument& document, const PuzzleFields& fields);
    Status ReadEmbedded(PuzzleDocument& document, DisplayColours display, PictureDecoder& decoder);
    Status ReadPictureBytes(FileStream& stream, const PuzzleDocument& document, long offset,
                            long length);
    Status ReadStoredPalette(FileStream& stream, const PuzzleDocument& document, long position);
    void OpenWritable(FileStream& stream);
    void DropStaleBlock(FileStream& stream, PuzzleDocument& document);
    void StorePalette(FileStream& stream, PuzzleDocument& document, long blockPosition,
                      const PicturePalette& palette);
    bool ReadAt(FileStream& stream, long position, void* buffer, long count, std::uint8_t kind);

    EncodedPicture picture_;
    bool writable_ = false;
    bool paletteRead_ = false;
};

}  // namespace pw::puzzle
