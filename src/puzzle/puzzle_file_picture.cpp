/*
 * Loads a puzzle's picture, either from a separate file beside the puzzle or from inside the
 * puzzle file, and passes the encoded bytes to the decoder. For embedded JPEG pictures it also
 * looks after the file's palette block: it reads a stored one, removes one without the expected
 * mode bit, and appends one made from the decoded colours. Read resets picture_, writable_ and
 * paletteRead_; later steps set them, and the two flags help decide whether a palette is stored.
 * Writes are ordered so that the record points at a new block only once that block is complete.
 */
#include "puzzle/puzzle_file_picture.h"

#include <algorithm>

#include "platform/kernel/files.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

namespace {

bool StartsWith(const std::vector<std::uint8_t>& bytes, std::uint8_t first, std::uint8_t second) {
    return bytes.size() >= 2 && bytes[0] == first && bytes[1] == second;
}

bool IsMarkedReadOnly(const FileStream& stream) {
    win::DWORD attributes = win::GetFileAttributesA(stream.FullName());
    // A failed query returns a value with every bit set, which would look like the read-only mark,
    // so it is ruled out first.
    return attributes != win::INVALID_FILE_ATTRIBUTES &&
           (attributes & win::FILE_ATTRIBUTE_READONLY) != 0;
}

// Mode byte, 4 unused bytes (written as zeros), count, entries.
std::vector<std::uint8_t> AppendedBlock(const PicturePalette& palette) {
    // The full count is stored, but at most 235 entries follow: 256 colours give the count bytes
    // 0x00 and 0x01 and a block of 5 + 2 + 940 = 947 bytes. ReadStoredPalette applies the same
    // limit when reading.
    std::size_t count = std::min<std::size_t>(palette.size(), 0xFFFF);
    std::size_t used = std::min<std::size_t>(count, kMaxPaletteEntries);
    std::vector<std::uint8_t> block(kAppendedBlockHeaderBytes + 2 + used * 4, 0);
    block[0] = kPaletteBlockMode;
    block[5] = static_cast<std::uint8_t>(count);
    block[6] = static_cast<std::uint8_t>(count >> 8);
    for (std::size_t i = 0; i < used; ++i) {
        std::uint8_t* entry = &block[7 + i * 4];
        entry[0] = palette[i].red;
        entry[1] = palette[i].green;
        entry[2] = palette[i].blue;
    }
    return block;
}

// Shows a failed write; the opening goes on.
void ReportFailure(Status& status) {
    if (status.Failed()) status.Report();
}

// Cuts the file back to what it was before a write that did not complete.
void CutBack(FileStream& stream, long size) {
    Status cut = stream.SetSize(size);
    ReportFailure(cut);
}

}  // namespace

Status PuzzlePictureReader::OpenForUpdate(FileStream& stream) {
    return stream.Open(0);
}

Status PuzzlePictureReader::WriteAt(FileStream& stream, long position, const std::uint8_t* data,
                                    long count, std::uint8_t kind) {
    return WriteScrambledAt(stream, position, data, count, kind);
}

bool PuzzlePictureReader::ReadAt(FileStream& stream, long position, void* buffer, long count,
                                 std::uint8_t kind) {
    return ReadScrambledAt(stream, position, buffer, count, kind);
}

Status PuzzlePictureReader::Read(PuzzleDocument& document, const PuzzleFields& fields,
                                 DisplayColours display, PictureDecoder& decoder) {
    picture_ = EncodedPicture();
    writable_ = false;
    paletteRead_ = false;
    if (fields.pictureFile.Length() == 0) return ReadEmbedded(document, display, decoder);
    Status status = ReadSeparateFile(document, fields);
    if (status.Failed()) return status;
    PicturePalette unused;
    return decoder.Decode(picture_, display, unused);
}

// A "F:" picture: a plain file name, looked for in the puzzle's own folder.
Status PuzzlePictureReader::ReadSeparateFile(const PuzzleDocument& document,
                                             const PuzzleFields& fields) {
    if (!IsPlainFileName(fields.pictureFile)) return Status(kStatusBadFileKind, fields.pictureFile);
    FilePath puzzlePath(document.path);
    FileStream stream(puzzlePath.PathText(FilePath::kDrive | FilePath::kFolder),
                      fields.pictureFile);
    Status opened = stream.Open(FileStream::kReadOnly);
    if (opened.Failed()) return opened;
    long size = stream.Size();
    picture_.bytes.resize(static_cast<std::size_t>(std::max(size, 0L)));
    // An empty file counts as incomplete, because ReadExactly alone would accept a count of 0.
    bool complete = size > 0 && ReadExactly(stream, picture_.bytes.data(), size);
    stream.CloseReporting();
    picture_.source = stream.FullName();
    // The format follows from the first two bytes; the file's extension plays no part.
    if (complete && StartsWith(picture_.bytes, 'B', 'M')) {
        picture_.format = PictureFormat::kBmp;
    } else if (complete && StartsWith(picture_.bytes, 0xFF, 0xD8)) {
        picture_.format = PictureFormat::kJpeg;
    } else {
        return Status(kStatusBadFileKind, stream.FullName());
    }
    return StatusOk;
}

Status PuzzlePictureReader::ReadEmbedded(PuzzleDocument& document, DisplayColours display,
                                         PictureDecoder& decoder) {
    FileStream stream(document.path);
    Status status = stream.Open(FileStream::kReadOnly);
    if (status.Failed()) return status;
    // This refers to the document's own record, so the offset that DropStaleBlock sets to 0 is
    // seen by the lines further down. A copy would still point at the removed block.
    const PictureRecord& record = document.record;
    long size = stream.Size();
    // Checked again against the present size, as the file may have changed since its header was
    // read.
    if (document.recordPosition < 0 ||
        !record.FitsFile(document.recordPosition + PictureRecord::kBytes, size)) {
        return NotAPuzzleFile(stream.FullName());
    }
    bool sixteen = display == DisplayColours::kSixteen && record.sixteenColourOffset != 0;
    long offset = sixteen ? record.sixteenColourOffset : record.pictureOffset;
    long length = sixteen ? record.SixteenColourEnd(size) - offset : record.pictureLength;
    if (record.pictureKind == kPictureBmp) {
        status = ReadPictureBytes(stream, document, offset, length);
        stream.CloseReporting();
        if (status.Failed()) return status;
        PicturePalette unused;
        return decoder.Decode(picture_, display, unused);
    }

    // The mode byte is fetched before the file is opened for writing, as it decides below whether
    // the block is used or removed.
    std::uint8_t mode = 0;
    if (record.paletteOffset != 0 &&
        !ReadAt(stream, record.paletteOffset, &mode, 1, document.kind)) {
        return NotAPuzzleFile(stream.FullName());
    }
    stream.CloseReporting();
    OpenWritable(stream);
    if (!stream.IsOpen()) return stream.Open(FileStream::kReadOnly);
    if (record.paletteOffset != 0 && writable_ && (mode & kPaletteBlockMode) == 0) {
        DropStaleBlock(stream, document);
    }
    // Worked out after a stale block is gone, so the size is the shortened one: with a stale block
    // at 5000 in a file of 6000, the new block goes to 5000.
    long blockPosition =
        record.paletteOffset != 0 ? static_cast<long>(record.paletteOffset) : stream.Size();
    // The palette block sits at the start of this kind's picture, so a picture at 1000 with length
    // 5942 has its JPEG data at 1942, 5000 bytes long. FitsFile has already refused lengths up to
    // 942. The 16-colour picture is read without such a block.
    if (!sixteen && record.pictureKind == kPicturePaletteJpeg) {
        status = ReadStoredPalette(stream, document, record.pictureOffset);
        offset += kPaletteBlockBytes;
        length -= kPaletteBlockBytes;
    } else if (!sixteen && record.paletteOffset != 0 && (mode & kPaletteBlockMode) != 0) {
        status =
            ReadStoredPalette(stream, document, record.paletteOffset + kAppendedBlockHeaderBytes);
    }
    if (status.Ok()) status = ReadPictureBytes(stream, document, offset, length);
    if (status.Failed()) return status;

    PicturePalette decoded;
    status = decoder.Decode(picture_, display, decoded);
    // Stored only for a plain JPEG whose main picture decoded well, with no palette read and a
    // display other than full colour. If the record of a stale block could not be rewritten,
    // writable_ is false and nothing is added.
    bool storePalette = status.Ok() && record.pictureKind == kPictureJpeg && writable_ &&
                        !paletteRead_ && !sixteen && !decoded.empty() &&
                        display != DisplayColours::kFull;
    if (storePalette) StorePalette(stream, document, blockPosition, decoded);
    stream.CloseReporting();
    // The decoder's result counts; a palette that could not be stored has been reported and does
    // not fail the opening.
    return status;
}

Status PuzzlePictureReader::ReadPictureBytes(FileStream& stream, const PuzzleDocument& document,
                                             long offset, long length) {
    picture_.bytes.resize(static_cast<std::size_t>(length));
    picture_.source = stream.FullName();
    picture_.format =
        document.record.pictureKind == kPictureBmp ? PictureFormat::kBmp : PictureFormat::kJpeg;
    bool complete = ReadAt(stream, offset, picture_.bytes.data(), length, document.kind);
    // Only BMP data is checked for its mark here. The bytes are cleared on failure so that no
    // partial picture stays in picture_.
    if (!complete ||
        (picture_.format == PictureFormat::kBmp && !StartsWith(picture_.bytes, 'B', 'M'))) {
        picture_.bytes.clear();
        return NotAPuzzleFile(stream.FullName());
    }
    return StatusOk;
}

// A palette block: a count, then min(count, 235) entries of red, green, blue, 0.
Status PuzzlePictureReader::ReadStoredPalette(FileStream& stream, const PuzzleDocument& document,
                                              long position) {
    std::uint8_t countBytes[2];
    if (!ReadAt(stream, position, countBytes, 2, document.kind)) {
        return NotAPuzzleFile(stream.FullName());
    }
    // A stored count of 256 is read as 235, which keeps the read within the 942 bytes of a full
    // block.
    int count = std::min(countBytes[0] | (countBytes[1] << 8), kMaxPaletteEntries);
    std::vector<std::uint8_t> entries(static_cast<std::size_t>(count) * 4);
    if (!ReadAt(stream, position + 2, entries.data(), static_cast<long>(entries.size()),
                document.kind)) {
        return NotAPuzzleFile(stream.FullName());
    }
    for (int i = 0; i < count; ++i) {
        picture_.palette.push_back({entries[i * 4], entries[i * 4 + 1], entries[i * 4 + 2]});
    }
    paletteRead_ = true;
    return StatusOk;
}

// A file marked read-only loses the mark first; a file that still cannot be
// written (a read-only medium) is read without writing anything and without a
// word about it.
void PuzzlePictureReader::OpenWritable(FileStream& stream) {
    if (IsMarkedReadOnly(stream)) stream.SetWritable(true);
    Status opened = OpenForUpdate(stream);
    // This one flag governs both DropStaleBlock and StorePalette for the rest of the opening.
    writable_ = opened.Ok();
    if (writable_) return;
    opened.Dismiss();
    // A stream that cannot be opened at all is opened again, with its error, by the caller.
    stream.Open(FileStream::kReadOnly).Dismiss();
}

// A block that another program left (its mode byte lacks 0x10) is removed:
// first the record stops pointing at it, then the file is cut there. When the
// record cannot be written nothing more is written in this opening.
void PuzzlePictureReader::DropStaleBlock(FileStream& stream, PuzzleDocument& document) {
    PuzzleDocument updated = document;
    long cutAt = static_cast<long>(document.record.paletteOffset);
    updated.record.paletteOffset = 0;
    std::uint8_t bytes[PictureRecord::kBytes];
    updated.record.Encode(bytes);
    Status written =
        WriteAt(stream, document.recordPosition, bytes, PictureRecord::kBytes, document.kind);
    if (written.Failed()) {
        writable_ = false;
        written.Report();
        return;
    }
    // Record first, cut second: stopping in between leaves unused bytes at the end of the file,
    // whereas the other order would leave an offset at the end of the file, which FitsFile
    // refuses.
    document.record.paletteOffset = 0;
    CutBack(stream, cutAt);
}

// The decoded picture's colours, so that the next opening on a palette display
// uses the same ones: the block goes to the end of the file, and only once it
// is complete does the record point at it.
void PuzzlePictureReader::StorePalette(FileStream& stream, PuzzleDocument& document,
                                       long blockPosition, const PicturePalette& palette) {
    std::vector<std::uint8_t> block = AppendedBlock(palette);
    Status written = WriteAt(stream, blockPosition, block.data(), static_cast<long>(block.size()),
                             document.kind);
    if (written.Failed()) {
        written.Report();
        // Nothing points at the block yet, so cutting it off takes the file back to its former
        // size.
        CutBack(stream, blockPosition);
        return;
    }
    PictureRecord updated = document.record;
    updated.paletteOffset = static_cast<std::uint32_t>(blockPosition);
    std::uint8_t bytes[PictureRecord::kBytes];
    updated.Encode(bytes);
    written = WriteAt(stream, document.recordPosition, bytes, PictureRecord::kBytes, document.kind);
    if (written.Failed()) {
        written.Report();
        CutBack(stream, blockPosition);
        return;
    }
    // The document follows only once the file has the new record, so both name the same block.
    document.record = updated;
}

}  // namespace pw::puzzle
