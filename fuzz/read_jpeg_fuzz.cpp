// JPEG data is outside data: any file must decode or fail without faults, in
// every colour mode, into a Dib and into a BMP file.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/error_reporter.h"
#include "foundation/file_stream.h"
#include "graphics/bmp_file.h"
#include "graphics/dib.h"
#include "graphics/jpeg_reader.h"

using namespace pw::gfx;

namespace {

// Larger pictures decode correctly but too slowly for fuzzing.
constexpr long kMaxPixels = 1L << 21;

int Quiet(const ErrorBox&) {
    return 1;
}

const std::string& Folder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/pw-jpeg-fuzz-XXXXXX";
        if (mkdtemp(pattern) == nullptr) std::abort();
        return std::string(pattern);
    }();
    return folder;
}

// The size in the first frame header, or 0 when none is found.
long FramePixels(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i + 9 < size; ++i) {
        const std::uint8_t code = data[i + 1];
        if (data[i] != 0xFF || code < 0xC0 || code > 0xCF) continue;
        if (code == 0xC4 || code == 0xC8 || code == 0xCC) continue;
        const long height = (data[i + 5] << 8) | data[i + 6];
        const long width = (data[i + 7] << 8) | data[i + 8];
        return height * width;
    }
    return 0;
}

// The BMP conversion holds the rows of the Dib decode, byte for byte.
void CheckSameRows(const Dib& d, FileStream& bmp) {
    Dib back;
    Status read = ReadBmp(back, bmp, 0);
    if (read.Failed() || back.BitsSize() != d.BitsSize()) std::abort();
    if (std::memcmp(back.Bits(), d.Bits(), d.BitsSize()) != 0) std::abort();
    if (std::memcmp(back.Header(), d.Header(), 40) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetErrorSink(Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || FramePixels(data, size) > kMaxPixels) return 0;
    const std::string path = Folder() + "/in.jpg";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    static const int kColours[] = {kJpegFullColour, kJpegReduced, kJpegSixteen};
    const int colours = kColours[data[0] % 3];
    const unsigned flags = (data[0] & 0x10) ? kJpegFastTransform : 0;
    FileStream in(path.c_str());
    Dib d;
    Status status = ReadJpeg(d, in, 1, colours, flags);
    if (status.Ok() && d.BitsSize() < d.RowBytes() * d.Rows()) std::abort();
    status.Text();

    FileStream bmp((Folder() + "/out.bmp").c_str());
    Status converted = JpegToBmp(in, 1, bmp, 0, colours, flags);
    if (status.Ok() && converted.Ok()) CheckSameRows(d, bmp);
    converted.Text();
    return 0;
}
