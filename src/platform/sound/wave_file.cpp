/*
 * Turns RIFF wave images into a PcmSound. LoadWaveFile reads a whole file into memory and hands it
 * to ParseWave, which walks the chunk list, keeps what the fmt chunk says and copies the samples
 * once it reaches a data chunk. The format has to come before the data, because it decides whether
 * the data is accepted and how long one sample frame is. A refusal is a plain false, with no
 * reason given.
 */
#include "platform/sound/wave_file.h"

#include <cstring>
#include <fstream>

namespace win {
namespace {

constexpr size_t kMaxFileSize = 64u << 20;
constexpr WORD kFormatPcm = 1;
constexpr WORD kFormatExtensible = 0xFFFE;

// Little-endian whatever the host is. Each byte is widened to DWORD before its shift, since p[3]
// << 24 done as an int could run into the sign bit. The bytes 44 AC 00 00 give 0xAC44, which is
// 44100.
DWORD Read32(const BYTE* p) {
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) |
           (static_cast<DWORD>(p[2]) << 16) | (static_cast<DWORD>(p[3]) << 24);
}

WORD Read16(const BYTE* p) {
    return static_cast<WORD>(p[0] | (p[1] << 8));
}

bool IsTag(const BYTE* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

struct WaveFormat {
    WORD tag = 0;
    WORD channels = 0;
    DWORD rate = 0;
    WORD block_align = 0;
    WORD bits = 0;
};

bool ReadFormat(const BYTE* chunk, DWORD size, WaveFormat& format) {
    if (size < 16) return false;
    format.tag = Read16(chunk);
    format.channels = Read16(chunk + 2);
    format.rate = Read32(chunk + 4);
    format.block_align = Read16(chunk + 12);
    format.bits = Read16(chunk + 14);
    // The extensible form names its real format in the first word of its GUID.
    if (format.tag == kFormatExtensible && size >= 26) format.tag = Read16(chunk + 24);
    return true;
}

bool IsSupported(const WaveFormat& format) {
    // The frame size must agree with the other fields: 16-bit stereo needs 2 * (16 / 8) = 4. A
    // format that passes therefore has a non-zero block_align, which ParseWave divides by.
    return format.tag == kFormatPcm && (format.channels == 1 || format.channels == 2) &&
           (format.bits == 8 || format.bits == 16) && format.rate >= 1000 &&
           format.rate <= 384000 && format.block_align == format.channels * (format.bits / 8);
}

}  // namespace

// No length is passed in, so the caller must have at least 12 readable bytes at `image`.
size_t WaveImageSize(const BYTE* image) {
    if (image == nullptr || !IsTag(image, "RIFF") || !IsTag(image + 8, "WAVE")) return 0;
    return static_cast<size_t>(Read32(image + 4)) + 8;
}

bool ParseWave(const BYTE* image, size_t size, PcmSound& sound) {
    if (image == nullptr || size < 12 || !IsTag(image, "RIFF") || !IsTag(image + 8, "WAVE"))
        return false;
    WaveFormat format;
    bool have_format = false;
    for (size_t pos = 12; pos + 8 <= size;) {
        const BYTE* header = image + pos;
        size_t chunk_size = Read32(header + 4);
        // Cannot wrap below zero: the loop condition has just shown that 8 bytes follow pos.
        size_t available = size - pos - 8;
        if (IsTag(header, "fmt ")) {
            if (chunk_size > available ||
                !ReadFormat(header + 8, static_cast<DWORD>(chunk_size), format))
                return false;
            have_format = true;
        } else if (IsTag(header, "data")) {
            if (!have_format || !IsSupported(format)) return false;
            size_t length = std::min(chunk_size, available);
            // With 4-byte frames, a chunk that claims 5000 bytes where 4098 are left is cut to
            // 4098 and then to 4096.
            length -= length % format.block_align;
            sound.rate = static_cast<int>(format.rate);
            sound.channels = format.channels;
            sound.bits = format.bits;
            sound.samples.assign(header + 8, header + 8 + length);
            return true;
        }
        if (chunk_size > available) return false;
        pos += 8 + chunk_size + (chunk_size & 1);  // chunks are padded to even sizes
    }
    return false;
}

bool LoadWaveFile(const std::string& path, PcmSound& sound) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    std::streamoff length = in.tellg();
    if (length <= 0 || static_cast<size_t>(length) > kMaxFileSize) return false;
    std::vector<BYTE> image(static_cast<size_t>(length));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(image.data()), length)) return false;
    // Set before parsing, so the path is filled in even when ParseWave then answers false.
    sound.source = path;
    return ParseWave(image.data(), image.size(), sound);
}

}  // namespace win
