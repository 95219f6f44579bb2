/*
 * Decodes a PNG from a stream into a 24-bit Dib through libpng. ReadPng empties the Dib and hands
 * ReadPngAt to ReadFromStream. ReadPngAt checks the signature, reads the header, sizes the Dib and
 * decodes the rows, either straight into it or, with alpha, through a temporary image. A PngJob
 * carries the libpng structs, the stream and the picture's size through these steps, and the
 * failure helpers empty the Dib before returning a status.
 */
#include "graphics/png_reader.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "foundation/status_codes.h"
#include "graphics/dib.h"
#include "graphics/layer_namespace.h"
#include "graphics/stream_reading.h"

namespace pw::gfx {

// libpng leaves through its error function with longjmp. The functions that
// call into libpng (ReadPngHeader, ReadPngRows and the read callback) keep no
// object with a destructor alive across such a call, and each jump lands in
// the frame of the function that set it.

namespace {

constexpr std::uint32_t kMaxWidth = 1u << 24;
constexpr int kSignatureBytes = 8;

struct PngJob {
    png_structp png = nullptr;
    png_infop info = nullptr;
    FileStream* stream = nullptr;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int channels = 0;  // after the transforms: 3 (blue, green, red) or 4 (and alpha)
};

// libpng requires that its error function does not return. The jump makes the setjmp of the
// running read function yield 1, so that function returns false; the message is dropped.
void RaiseError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

void ReadData(png_structp png, png_bytep to, png_size_t count) {
    auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
    // A short read becomes a libpng error, so decoding never goes on with a partly filled buffer.
    const long got = job->stream->Read(to, static_cast<long>(count));
    if (got != static_cast<long>(count)) png_error(png, "the file ends early");
}

// Everything becomes 8-bit blue, green, red, with alpha when the file has any
// transparency.
void SetTransforms(PngJob& job) {
    png_set_expand(job.png);
    png_set_strip_16(job.png);
    png_set_gray_to_rgb(job.png);
    png_set_bgr(job.png);
    png_set_interlace_handling(job.png);
    // Must follow the transforms: it updates info, so that the channel count read afterwards
    // describes the converted rows and not the file's own format.
    png_read_update_info(job.png, job.info);
}

bool ReadPngHeader(PngJob& job) {
    if (setjmp(png_jmpbuf(job.png)) != 0) return false;
    png_set_read_fn(job.png, &job, ReadData);
    png_set_user_limits(job.png, kMaxWidth, kMaxWidth);
    png_read_info(job.png, job.info);
    SetTransforms(job);
    job.width = png_get_image_width(job.png, job.info);
    job.height = png_get_image_height(job.png, job.info);
    job.channels = png_get_channels(job.png, job.info);
    return true;
}

bool ReadPngRows(PngJob& job, png_bytepp rows) {
    // The jump target set in ReadPngHeader ended with that call, so a new one is needed before
    // libpng runs again.
    if (setjmp(png_jmpbuf(job.png)) != 0) return false;
    png_read_image(job.png, rows);
    // Reads the chunks after the pixels; an error there also counts as a damaged file.
    png_read_end(job.png, nullptr);
    return true;
}

// Frees the libpng structs on every return from ReadPngAt after its creation. It refers to the job
// rather than copying handles, so it also sees the info struct, which is created later.
struct PngStructs {
    PngJob& job;
    ~PngStructs() { png_destroy_read_struct(&job.png, &job.info, nullptr); }
};

Status Damaged(Dib& d, const FileStream& s) {
    d.Destroy();
    return Status(kStatusBadFileKind, s.FullName());
}

Status OutOfMemory(Dib& d) {
    d.Destroy();
    return Status(kStatusNoMemory);
}

// Dib rows are padded to a multiple of 4 bytes: width 5 needs 15 and takes 16.
std::size_t DibRowBytes(png_uint_32 width) {
    return (std::size_t{width} * 3 + 3) / 4 * 4;
}

bool FitsADib(const PngJob& job) {
    if (job.channels != 3 && job.channels != 4) return false;
    if (job.width == 0 || job.height == 0 || job.width > kMaxWidth) return false;
    // Worked out in 64 bits, as a 32-bit product could wrap and pass the test. Both sizes count:
    // with alpha, a 100 x 10 picture needs 4000 bytes decoded but only 3000 in the Dib.
    const std::uint64_t decoded = std::uint64_t{job.width} * job.channels * job.height;
    const std::uint64_t kept = std::uint64_t{DibRowBytes(job.width)} * job.height;
    return decoded <= Dib::kMaxBitsSize && kept <= Dib::kMaxBitsSize;
}

bool MakeHeader(Dib& d, const PngJob& job) {
    win::BITMAPINFOHEADER* header = d.AllocateHeader(Dib::kInfoHeaderSize);
    if (header == nullptr) return false;
    header->biSize = Dib::kInfoHeaderSize;
    header->biWidth = static_cast<win::LONG>(job.width);
    // A positive height means the bottom row comes first in memory, which is why the row functions
    // count from height - 1 - y.
    header->biHeight = static_cast<win::LONG>(job.height);
    header->biPlanes = 1;
    header->biBitCount = 24;
    header->biCompression = win::BI_RGB;
    header->biSizeImage = static_cast<win::DWORD>(DibRowBytes(job.width) * job.height);
    return true;
}

// A pixel over white: c x a + 255 x (1 - a).
win::BYTE OverWhite(unsigned colour, unsigned alpha) {
    // Adding 127 rounds to the nearest value: colour 100 at alpha 128 gives 45312 / 255 = 177.
    // Alpha 255 returns the colour itself, alpha 0 gives 255.
    return static_cast<win::BYTE>((colour * alpha + 255u * (255u - alpha) + 127u) / 255u);
}

void CompositeRow(const png_byte* bgra, png_uint_32 width, win::BYTE* bgr) {
    for (png_uint_32 x = 0; x < width; ++x, bgra += 4, bgr += 3) {
        for (int c = 0; c < 3; ++c)
            bgr[c] = OverWhite(bgra[c], bgra[3]);
    }
}

// Rows without alpha are decoded straight into the Dib, top row last.
Status ReadOpaqueRows(Dib& d, PngJob& job) {
    // The vector lives here and not in ReadPngRows, where a jump out of libpng could skip its
    // destructor.
    std::vector<png_bytep> rows(job.height);
    const std::size_t rowBytes = DibRowBytes(job.width);
    for (png_uint_32 y = 0; y < job.height; ++y)
        rows[y] = d.Bits() + std::size_t{job.height - 1 - y} * rowBytes;
    if (!ReadPngRows(job, rows.data())) return Damaged(d, *job.stream);
    return StatusOk;
}

Status ReadTransparentRows(Dib& d, PngJob& job) {
    const std::size_t decodedRow = std::size_t{job.width} * 4;
    // The whole picture is decoded before blending, because interlaced passes return to the same
    // rows. A failed allocation gives null here and becomes a status.
    std::unique_ptr<png_byte[]> image(new (std::nothrow) png_byte[decodedRow * job.height]);
    if (!image) return OutOfMemory(d);
    std::vector<png_bytep> rows(job.height);
    for (png_uint_32 y = 0; y < job.height; ++y)
        rows[y] = image.get() + y * decodedRow;
    if (!ReadPngRows(job, rows.data())) return Damaged(d, *job.stream);
    const std::size_t rowBytes = DibRowBytes(job.width);
    for (png_uint_32 y = 0; y < job.height; ++y)
        CompositeRow(rows[y], job.width, d.Bits() + std::size_t{job.height - 1 - y} * rowBytes);
    return StatusOk;
}

Status ReadPngAt(Dib& d, FileStream& s, long offset) {
    { Status positioned = s.Seek(offset); }
    png_byte signature[kSignatureBytes];
    if (s.Read(signature, kSignatureBytes) != kSignatureBytes ||
        !IsPngSignature(signature, kSignatureBytes)) {
        return Damaged(d, s);
    }
    PngJob job;
    job.stream = &s;
    job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, RaiseError, IgnoreWarning);
    if (job.png == nullptr) return OutOfMemory(d);
    PngStructs structs{job};
    job.info = png_create_info_struct(job.png);
    if (job.info == nullptr) return OutOfMemory(d);
    // The signature has already been taken from the stream, so libpng must not expect it again.
    png_set_sig_bytes(job.png, kSignatureBytes);
    // The size check comes before the Dib is allocated, so the sizes computed below are within its
    // limit.
    if (!ReadPngHeader(job) || !FitsADib(job)) return Damaged(d, s);
    if (!MakeHeader(d, job)) return OutOfMemory(d);
    if (d.AllocateBits(DibRowBytes(job.width) * job.height) == nullptr) return OutOfMemory(d);
    Status rows = job.channels == 4 ? ReadTransparentRows(d, job) : ReadOpaqueRows(d, job);
    if (rows.Failed()) return rows;
    if (!d.MakePalette()) return OutOfMemory(d);
    return StatusOk;
}

}  // namespace

bool IsPngSignature(const unsigned char* bytes, long count) {
    // The count is tested first, so a shorter buffer is never read past its end.
    return count >= kSignatureBytes && png_sig_cmp(bytes, 0, kSignatureBytes) == 0;
}

Status ReadPng(Dib& d, FileStream& s, long offset) {
    d.Destroy();
    return ReadFromStream(s, [&] { return ReadPngAt(d, s, offset); });
}

}  // namespace pw::gfx
