// PNG data is outside data: any file must decode or fail without faults;
// what decodes is a 24-bit Dib holding every row its header describes, and a
// failure leaves the Dib empty. The chunks' checksums are put right before
// the decode, so that mutations reach the chunks' contents.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <zlib.h>

#include "foundation/error_reporter.h"
#include "foundation/file_stream.h"
#include "graphics/dib.h"
#include "graphics/png_reader.h"

using namespace pw::gfx;

namespace {

// Larger pictures decode correctly but too slowly for fuzzing.
constexpr std::uint64_t kMaxPixels = 1u << 21;

int Quiet(const ErrorBox&) {
    return 1;
}

const std::string& Folder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/pw-png-fuzz-XXXXXX";
        if (mkdtemp(pattern) == nullptr) std::abort();
        return std::string(pattern);
    }();
    return folder;
}

std::uint32_t BigEndian32(const std::uint8_t* at) {
    return (std::uint32_t(at[0]) << 24) | (at[1] << 16) | (at[2] << 8) | at[3];
}

// The size in the IHDR chunk, or 0 when the data is too short to have one.
std::uint64_t HeaderPixels(const std::uint8_t* data, std::size_t size) {
    if (size < 24) return 0;
    return std::uint64_t{BigEndian32(data + 16)} * BigEndian32(data + 20);
}

void PutBigEndian32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// Every whole chunk after the signature: length, type, data, checksum.
void FixChecksums(std::vector<std::uint8_t>& png) {
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = BigEndian32(png.data() + at);
        if (length > png.size() - at - 12) return;
        const auto crc = crc32(0, png.data() + at + 4, static_cast<uInt>(length + 4));
        PutBigEndian32(png.data() + at + 8 + length, static_cast<std::uint32_t>(crc));
        at += 12 + length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetErrorSink(Quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (HeaderPixels(data, size) > kMaxPixels) return 0;
    const std::string path = Folder() + "/in.png";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return 0;
    std::vector<std::uint8_t> png(data, data + size);
    FixChecksums(png);
    std::fwrite(png.data(), 1, png.size(), out);
    std::fclose(out);

    FileStream in(path.c_str());
    Dib d;
    Status status = ReadPng(d, in, 0);
    if (status.Ok()) {
        if (d.BitCount() != 24 || d.BitsSize() < d.RowBytes() * d.Rows()) std::abort();
    } else if (d.Header() != nullptr || d.Bits() != nullptr) {
        std::abort();
    }
    status.Text();
    return 0;
}
