#include "graphics/bmp_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "foundation/status_codes.h"
#include "graphics/bmp_file_header.h"
#include "graphics/bmp_rle.h"
#include "graphics/dib.h"
#include "graphics/layer_namespace.h"
#include "graphics/stream_reading.h"
#include "platform/gdi/surface.h"

namespace pw::gfx {

namespace {

constexpr long kPieceSize = 32768;
// The three colour masks that follow the header of a bit-field bitmap.
constexpr std::size_t kMaskBytes = 12;
// The header block of a picture with direct colours: the information header
// and room for the masks (or the first entries of an optional colour table).
constexpr std::size_t kDirectHeaderRoom = kBmpInfoHeaderSize + kMaskBytes;
constexpr std::uint32_t kMaxDirectColoursUsed = 1u << 24;
// The longer information headers that editors write (BITMAPV4HEADER and
// BITMAPV5HEADER): the 40-byte header, then the masks and colour-space fields.
constexpr std::uint32_t kV4HeaderSize = 108;
constexpr std::uint32_t kV5HeaderSize = 124;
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

bool IsRunLength(const win::BITMAPINFOHEADER& h) {
    return h.biCompression == win::BI_RLE8 || h.biCompression == win::BI_RLE4;
}

bool HasMasks(const win::BITMAPINFOHEADER& h) {
    return h.biCompression == win::BI_BITFIELDS;
}

// Each compression belongs to certain bit counts; any other one is refused.
bool CompressionFits(const win::BITMAPINFOHEADER& h) {
    switch (h.biCompression) {
        case win::BI_RGB:
            return true;
        case win::BI_RLE8:
            return h.biBitCount == 8;
        case win::BI_RLE4:
            return h.biBitCount == 4;
        case win::BI_BITFIELDS:
            return h.biBitCount == 16 || h.biBitCount == 32;
        default:
            return false;
    }
}

std::int64_t RowsOf(const win::BITMAPINFOHEADER& h) {
    const std::int64_t height = h.biHeight;
    return height < 0 ? -height : height;
}

std::int64_t RowBytesOf(const win::BITMAPINFOHEADER& h) {
    return (std::int64_t{h.biWidth} * h.biBitCount + 31) / 32 * 4;
}

std::int64_t RequiredBits(const win::BITMAPINFOHEADER& h) {
    return RowBytesOf(h) * RowsOf(h);
}

bool IsLongHeader(std::uint32_t size) {
    return size == kV4HeaderSize || size == kV5HeaderSize;
}

// The header as this reader keeps it: a 40-byte one.
bool PlausibleHeader(const win::BITMAPINFOHEADER& h) {
    if (h.biSize != kBmpInfoHeaderSize || !ValidBitCount(h.biBitCount)) return false;
    if (!CompressionFits(h)) return false;
    if (h.biWidth <= 0 || h.biWidth > kMaxWidth || h.biHeight == 0) return false;
    if (RequiredBits(h) > static_cast<std::int64_t>(Dib::kMaxBitsSize)) return false;
    if (h.biBitCount <= 8) return h.biClrUsed <= (1u << h.biBitCount);
    return h.biClrUsed <= kMaxDirectColoursUsed;
}

// The entries of the colour table in the file.
std::int64_t TableEntries(const win::BITMAPINFOHEADER& h) {
    if (h.biBitCount > 8 || h.biClrUsed != 0) return h.biClrUsed;
    return std::int64_t{1} << h.biBitCount;
}

// The bytes the file has after the information header and before the pixels:
// the masks of a bit-field bitmap, then the colour table.
std::int64_t BytesAfterHeader(const win::BITMAPINFOHEADER& h) {
    return (HasMasks(h) ? kMaskBytes : 0) + 4 * TableEntries(h);
}

// The size of d's header block: the information header and the colour table
// of an indexed picture, or room for the masks.
std::size_t HeaderBlockSize(const win::BITMAPINFOHEADER& h) {
    if (h.biBitCount > 8) return kDirectHeaderRoom;
    return kBmpInfoHeaderSize + static_cast<std::size_t>(BytesAfterHeader(h));
}

// The image size of the header (for run-length data the size of the encoded
// data), or, when it has none, the rest of the file after the headers, the
// masks and the colour table.
std::int64_t ImageSize(const win::BITMAPINFOHEADER& h, const BmpFileHeader& file,
                       std::int64_t pixelStart) {
    const auto declared = static_cast<std::int32_t>(h.biSizeImage);
    if (declared > 0) return declared;
    return std::int64_t{file.fileSize} - pixelStart;
}

bool PlausibleImageSize(const win::BITMAPINFOHEADER& h, std::int64_t imageSize) {
    if (imageSize > static_cast<std::int64_t>(Dib::kMaxBitsSize)) return false;
    return IsRunLength(h) ? imageSize > 0 : imageSize >= RequiredBits(h);
}

// Reads up to count bytes; answers how many were read.
std::int64_t ReadPieces(FileStream& s, win::BYTE* to, std::int64_t count) {
    std::int64_t done = 0;
    while (done < count) {
        const long piece = static_cast<long>(std::min<std::int64_t>(count - done, kPieceSize));
        const long got = s.Read(to + done, piece);
        if (got <= 0) break;
        done += got;
    }
    return done;
}

// Reads what follows the information header into d's header block: the
// colour table of an indexed picture, the masks of a bit-field bitmap, or the
// entries of an optional table that fit. Answers false for masks that do not
// describe three separate channels of the pixel.
bool ReadAfterHeader(Dib& d, FileStream& s, const win::BYTE* headerMasks) {
    const win::BITMAPINFOHEADER& h = *d.Header();
    const std::int64_t room = static_cast<std::int64_t>(d.HeaderSize()) - kBmpInfoHeaderSize;
    auto* after = reinterpret_cast<win::BYTE*>(d.ColourTable());
    if (headerMasks != nullptr && HasMasks(h)) {
        std::memcpy(after, headerMasks, kMaskBytes);
        const std::int64_t wanted = std::min(BytesAfterHeader(h), room) - std::int64_t{kMaskBytes};
        ReadPieces(s, after + kMaskBytes, std::max<std::int64_t>(wanted, 0));
    } else {
        const std::int64_t wanted = std::min(BytesAfterHeader(h), room);
        ReadPieces(s, after, wanted);
    }
    if (!HasMasks(h)) return true;
    const win::RGBQUAD* table = d.ColourTable();
    win::ChannelMasks masks;
    std::memcpy(&masks.red, table, 4);
    std::memcpy(&masks.green, table + 1, 4);
    std::memcpy(&masks.blue, table + 2, 4);
    return win::ValidChannelMasks(masks, h.biBitCount);
}

// Where the information header ends and what it carries beyond the first 40
// bytes: the masks of a long header (its colour-space fields are not used).
struct HeaderExtent {
    std::int64_t bytes = kBmpInfoHeaderSize;
    bool hasMaskFields = false;
    win::BYTE masks[kMaskBytes] = {};
};

// Reads the rest of a long header; a 40-byte one has none. False when the
// header is cut short.
bool ReadHeaderRest(FileStream& s, std::uint32_t size, HeaderExtent& extent) {
    if (!IsLongHeader(size)) return true;
    win::BYTE rest[kV5HeaderSize - kBmpInfoHeaderSize];
    const long count = static_cast<long>(size - kBmpInfoHeaderSize);
    if (s.Read(rest, count) != count) return false;
    extent.bytes = size;
    extent.hasMaskFields = true;
    std::memcpy(extent.masks, rest, kMaskBytes);
    return true;
}

// The file position of the first row: the one the file header gives for a
// long header (an embedded profile may sit before the rows), else right after
// the colour table.
std::int64_t PixelStart(const win::BITMAPINFOHEADER& h, const BmpFileHeader& file,
                        const HeaderExtent& extent) {
    const bool tableMasks = HasMasks(h) && !extent.hasMaskFields;
    const std::int64_t afterTable =
        kBmpFileHeaderSize + extent.bytes + (tableMasks ? kMaskBytes : 0) + 4 * TableEntries(h);
    if (extent.hasMaskFields && file.bitsOffset >= afterTable) return file.bitsOffset;
    return afterTable;
}

// Reads count bytes of run-length data from s (no more than the file has) and
// decodes them into d's rows.
Status ReadRunLengthBits(Dib& d, FileStream& s, std::int64_t count) {
    count = std::min<std::int64_t>(count, std::max<long>(s.Size() - s.Position(), 0));
    std::unique_ptr<win::BYTE[]> data(new (std::nothrow) win::BYTE[count == 0 ? 1 : count]);
    win::BYTE* bits = d.AllocateBits(static_cast<std::size_t>(RequiredBits(*d.Header())));
    if (!data || bits == nullptr) return OutOfMemory(d);
    const std::int64_t got = ReadPieces(s, data.get(), count);
    const BmpRleRows rows{bits, d.RowBytes(), d.Width(), d.Rows(), d.BitCount()};
    if (!DecodeBmpRle(data.get(), static_cast<std::size_t>(got), rows)) return NotABitmap(d, s);
    return StatusOk;
}

Status ReadBmpAt(Dib& d, FileStream& s, long offset) {
    { Status positioned = s.Seek(offset); }
    std::uint8_t fileBytes[kBmpFileHeaderSize];
    if (s.Read(fileBytes, kBmpFileHeaderSize) != kBmpFileHeaderSize) return NotABitmap(d, s);
    const BmpFileHeader file = UnpackBmpFileHeader(fileBytes);
    if (!file.isBitmap) return NotABitmap(d, s);

    std::uint8_t infoBytes[kBmpInfoHeaderSize];
    if (s.Read(infoBytes, kBmpInfoHeaderSize) != kBmpInfoHeaderSize) return NotABitmap(d, s);
    win::BITMAPINFOHEADER info = UnpackBmpInfoHeader(infoBytes);
    HeaderExtent extent;
    if (!ReadHeaderRest(s, info.biSize, extent)) return NotABitmap(d, s);
    if (extent.hasMaskFields) info.biSize = kBmpInfoHeaderSize;
    if (!PlausibleHeader(info)) return NotABitmap(d, s);
    const std::int64_t pixelStart = PixelStart(info, file, extent);
    const std::int64_t imageSize = ImageSize(info, file, pixelStart);
    if (!PlausibleImageSize(info, imageSize)) return NotABitmap(d, s);

    win::BITMAPINFOHEADER* header = d.AllocateHeader(HeaderBlockSize(info));
    if (header == nullptr) return OutOfMemory(d);
    *header = info;
    if (!ReadAfterHeader(d, s, extent.hasMaskFields ? extent.masks : nullptr))
        return NotABitmap(d, s);
    { Status positioned = s.Seek(offset + static_cast<long>(pixelStart)); }

    if (IsRunLength(info)) {
        // The rows are kept decoded, as a plain picture of their size.
        header->biCompression = win::BI_RGB;
        header->biSizeImage = static_cast<win::DWORD>(RequiredBits(info));
        Status decoded = ReadRunLengthBits(d, s, imageSize);
        if (decoded.Failed()) return decoded;
    } else {
        // A negative image size would make a later WriteBmp write gigabytes.
        if (static_cast<std::int32_t>(info.biSizeImage) < 0)
            header->biSizeImage = static_cast<win::DWORD>(imageSize);
        win::BYTE* bits = d.AllocateBits(static_cast<std::size_t>(imageSize));
        if (bits == nullptr) return OutOfMemory(d);
        ReadPieces(s, bits, imageSize);
    }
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
    // which the reader expects to find; a bit-field picture has its masks
    // before the table.
    const std::size_t coloursUsed =
        d.BitCount() <= 8 ? static_cast<std::size_t>(d.ColourCount()) : d.Header()->biClrUsed;
    const std::size_t afterHeader = (HasMasks(*d.Header()) ? kMaskBytes : 0) + 4 * coloursUsed;
    if (afterHeader > 0) {
        result = WritePieces(s, reinterpret_cast<const win::BYTE*>(d.ColourTable()),
                             static_cast<std::size_t>(d.TableCapacity()) * 4, afterHeader);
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
    return ReadFromStream(s, [&] { return ReadBmpAt(d, s, offset); });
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
