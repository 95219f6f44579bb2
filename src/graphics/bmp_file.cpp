#include "graphics/bmp_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "graphics/bmp_file_header.h"
#include "graphics/dib.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

namespace {

constexpr long kPieceSize = 32768;
// Bit counts above 8 keep the 4 bytes after the information header; the
// block has room for the three colour masks of a bit-field bitmap as well.
constexpr std::size_t kDirectHeaderBytes = kBmpInfoHeaderSize + 4;
constexpr std::size_t kDirectHeaderRoom = kBmpInfoHeaderSize + 12;
constexpr std::uint32_t kMaxDirectColoursUsed = 1u << 24;
constexpr std::int64_t kMaxWidth = 1 << 24;

Status NotABitmap(Dib& d, const FileStream& s) {
    d.Destroy();
    return Status(kStatusBadFileKind, s.FullName());
}

Status OutOfMemory(Dib& d) {
    d.Destroy();
    return Status(kStatusNoMemory);
}

bool ValidBitCount(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

std::int64_t RowsOf(const win::BITMAPINFOHEADER& h) {
    const std::int64_t height = h.biHeight;
    return height < 0 ? -height : height;
}

std::int64_t RequiredBits(const win::BITMAPINFOHEADER& h) {
    const std::int64_t rowBytes = (std::int64_t{h.biWidth} * h.biBitCount + 31) / 32 * 4;
    return rowBytes * RowsOf(h);
}

bool PlausibleHeader(const win::BITMAPINFOHEADER& h) {
    if (h.biSize != kBmpInfoHeaderSize || !ValidBitCount(h.biBitCount)) return false;
    if (h.biWidth <= 0 || h.biWidth > kMaxWidth || h.biHeight == 0) return false;
    if (RequiredBits(h) > static_cast<std::int64_t>(Dib::kMaxBitsSize)) return false;
    if (h.biBitCount <= 8) return h.biClrUsed <= (1u << h.biBitCount);
    return h.biClrUsed <= kMaxDirectColoursUsed;
}

// The header block's size as the file lays it out (information header and
// colour table, or the 4 bytes after the header for direct colours).
std::size_t FileHeaderBlockSize(const win::BITMAPINFOHEADER& h) {
    if (h.biBitCount > 8) return kDirectHeaderBytes;
    const std::size_t n = h.biClrUsed != 0 ? h.biClrUsed : (std::size_t{1} << h.biBitCount);
    return kBmpInfoHeaderSize + 4 * n;
}

// The bytes of the information header and the colour table in the file.
std::int64_t HeaderAndTableBytes(const win::BITMAPINFOHEADER& h) {
    if (h.biBitCount > 8) return kBmpInfoHeaderSize + 4 * std::int64_t{h.biClrUsed};
    return static_cast<std::int64_t>(FileHeaderBlockSize(h));
}

// The image size of the header, or, when it has none, the rest of the file
// after the headers and the colour table.
std::int64_t ImageSize(const win::BITMAPINFOHEADER& h, const BmpFileHeader& file) {
    const auto declared = static_cast<std::int32_t>(h.biSizeImage);
    if (declared > 0) return declared;
    return std::int64_t{file.fileSize} - HeaderAndTableBytes(h) - kBmpFileHeaderSize;
}

void ReadPieces(FileStream& s, win::BYTE* to, std::int64_t count) {
    while (count > 0) {
        const long got = s.Read(to, static_cast<long>(std::min<std::int64_t>(count, kPieceSize)));
        if (got <= 0) return;
        to += got;
        count -= got;
    }
}

// Positions s right after the 40-byte header and the colour table of a
// bitmap with direct colours, 4 bytes of which have been read already.
void SkipDirectColourTable(FileStream& s, const win::BITMAPINFOHEADER& h) {
    const long here = s.Position();
    const long delta = h.biClrUsed == 0 ? -4 : 4 * static_cast<long>(h.biClrUsed) - 4;
    Status skipped = s.Seek(here + delta);
}

Status ReadBmpAt(Dib& d, FileStream& s, long offset) {
    { Status positioned = s.Seek(offset); }
    std::uint8_t fileBytes[kBmpFileHeaderSize];
    if (s.Read(fileBytes, kBmpFileHeaderSize) != kBmpFileHeaderSize) return NotABitmap(d, s);
    const BmpFileHeader file = UnpackBmpFileHeader(fileBytes);
    if (!file.isBitmap) return NotABitmap(d, s);

    std::uint8_t first[kDirectHeaderBytes] = {};
    if (s.Read(first, kDirectHeaderBytes) < kBmpInfoHeaderSize) return NotABitmap(d, s);
    const win::BITMAPINFOHEADER info = UnpackBmpInfoHeader(first);
    if (!PlausibleHeader(info)) return NotABitmap(d, s);
    const std::int64_t imageSize = ImageSize(info, file);
    if (imageSize < RequiredBits(info) || imageSize > static_cast<std::int64_t>(Dib::kMaxBitsSize))
        return NotABitmap(d, s);

    const std::size_t blockSize = FileHeaderBlockSize(info);
    win::BITMAPINFOHEADER* header = d.AllocateHeader(std::max(blockSize, kDirectHeaderRoom));
    if (header == nullptr) return OutOfMemory(d);
    *header = info;
    // A negative image size would make a later WriteBmp write gigabytes.
    if (static_cast<std::int32_t>(info.biSizeImage) < 0) {
        header->biSizeImage = static_cast<win::DWORD>(imageSize);
    }
    std::memcpy(d.ColourTable(), first + kBmpInfoHeaderSize, 4);
    if (info.biBitCount <= 8) {
        ReadPieces(s, reinterpret_cast<win::BYTE*>(d.ColourTable()) + 4,
                   static_cast<std::int64_t>(blockSize - kDirectHeaderBytes));
    }

    win::BYTE* bits = d.AllocateBits(static_cast<std::size_t>(imageSize));
    if (bits == nullptr) return OutOfMemory(d);
    if (info.biBitCount > 8) SkipDirectColourTable(s, info);
    ReadPieces(s, bits, imageSize);
    if (!d.MakePalette()) return OutOfMemory(d);
    return StatusOk;
}

// The image size of d's header, computed and stored when it is 0.
std::size_t EnsureImageSize(Dib& d) {
    win::BITMAPINFOHEADER& h = *d.Header();
    if (h.biSizeImage == 0) {
        const std::size_t bytesPerPixel = h.biBitCount / 8 == 0 ? 1 : h.biBitCount / 8;
        const std::size_t width = h.biWidth > 0 ? static_cast<std::size_t>(h.biWidth) : 0;
        const std::size_t rowSize = (width * bytesPerPixel + 3) / 4 * 4;
        h.biSizeImage = static_cast<win::DWORD>(rowSize * static_cast<std::size_t>(d.Rows()));
    }
    return h.biSizeImage;
}

// Writes count bytes of block in pieces; the bytes past the block's size
// are written as zeros.
Status WritePieces(FileStream& s, const win::BYTE* block, std::size_t blockSize,
                   std::size_t count) {
    static const win::BYTE zeros[kPieceSize] = {};
    Status result;
    for (std::size_t done = 0; done < count;) {
        const std::size_t piece = std::min<std::size_t>(count - done, kPieceSize);
        const std::size_t fromBlock = done < blockSize ? std::min(piece, blockSize - done) : 0;
        const win::BYTE* from = fromBlock > 0 ? block + done : zeros;
        const std::size_t length = fromBlock > 0 ? fromBlock : piece;
        result = s.Write(from, static_cast<long>(length));
        done += length;
    }
    return result;
}

Status WriteBmpAt(Dib& d, FileStream& s, long offset) {
    Status result = s.Seek(offset + kBmpFileHeaderSize);
    if (result.Failed()) return result;
    const std::size_t imageSize = EnsureImageSize(d);
    std::uint8_t infoBytes[kBmpInfoHeaderSize];
    PackBmpInfoHeader(*d.Header(), infoBytes);
    result = s.Write(infoBytes, kBmpInfoHeaderSize);
    if (result.Failed()) return result;

    // An indexed picture without a colours-used count has the full table,
    // which the reader expects to find.
    const std::size_t coloursUsed =
        d.BitCount() <= 8 ? static_cast<std::size_t>(d.ColourCount()) : d.Header()->biClrUsed;
    if (coloursUsed > 0) {
        result = WritePieces(s, reinterpret_cast<const win::BYTE*>(d.ColourTable()),
                             static_cast<std::size_t>(d.TableCapacity()) * 4, coloursUsed * 4);
    }
    const long bitsOffset = s.Position() - offset;
    result = WritePieces(s, d.Bits(), d.BitsSize(), imageSize);
    const long end = s.Position();

    std::uint8_t fileBytes[kBmpFileHeaderSize];
    PackBmpFileHeader(static_cast<std::uint32_t>(end - offset),
                      static_cast<std::uint32_t>(bitsOffset), fileBytes);
    { Status positioned = s.Seek(offset); }
    result = s.Write(fileBytes, kBmpFileHeaderSize);
    { Status positioned = s.Seek(end); }
    return result;
}

}  // namespace

Status ReadBmp(Dib& d, FileStream& s, long offset) {
    d.Destroy();
    const bool openedHere = !s.IsOpen();
    if (openedHere) {
        Status opened = s.Open(FileStream::kReadOnly);
        if (opened.Failed()) return opened;
    }
    Status result = ReadBmpAt(d, s, offset);
    if (openedHere) s.CloseReporting();
    return result;
}

Status WriteBmp(Dib& d, FileStream& s, long offset) {
    if (d.Header() == nullptr) return Status(kStatusBadArgument, "the picture is empty");
    const bool openedHere = !s.IsOpen();
    if (openedHere) {
        Status opened = s.Open(offset == 0 ? FileStream::kCreateIfMissing : 0u);
        if (opened.Failed()) return opened;
    }
    Status result = WriteBmpAt(d, s, offset);
    if (!openedHere) return result;
    // A close that fails after the writes may have lost them: answered like a write.
    Status closed = s.Close();
    return result.Failed() ? result : closed;
}

}  // namespace pw::gfx
