/*
 * Computes, stores and compares a digest of a program image that lies, enciphered, inside that
 * same image. FindSealValue locates the slot for both sides: SealImage and WriteSealValue put the
 * value there, ImageSealed and CheckProgramSeal compare it. Both sides use the same digest seed,
 * key stream and marker, so a change to one of these makes seals stored earlier fail.
 */
#include "app/program_seal.h"

#include <algorithm>

#include "foundation/digest64.h"
#include "foundation/file_stream.h"
#include "foundation/whole_file.h"

namespace pw::app {

// The slot: the marker, then the enciphered digest, zero until sealed. It is
// volatile so that its bytes are always read from memory, never folded into
// the code as constants (which would put a second copy of the marker into
// the program's file).
volatile std::uint8_t gProgramSealSlot[kSealMarkerBytes + kSealValueBytes] = {
    'P',  'W',  'S',  'E',  'A', 'L', 0x3C, 0x91, 0x5E, 0xA7, 0x02, 0xD8,
    0x6B, 0xF4, 0x17, 0xC3, 0,   0,   0,    0,    0,    0,    0,    0};

namespace {

constexpr std::uint64_t kDigestSeed = 0x50575345414C3330ULL;
constexpr std::uint64_t kCipherKey = 0xA5C3E1F02D4B6987ULL;

// The key stream that hides the digest: one step of SplitMix64 from a key
// mixed with the marker.
std::uint64_t KeyStream() {
    // The result depends only on constants and the marker, so sealing and checking get the same
    // stream, and a second xor with it undoes the first.
    const std::array<std::uint8_t, kSealMarkerBytes> marker = SealMarker();
    std::uint64_t z = kCipherKey;
    for (std::uint8_t byte : marker)
        z = (z ^ byte) * 0x100000001B3ULL;
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The value is stored with its lowest byte first, whatever the machine's own order: the bytes 01
// 02 followed by six zeros read as 0x0201, which is 513. WriteValue must keep the same order.
std::uint64_t ReadValue(std::span<const std::uint8_t> image, long offset) {
    std::uint64_t value = 0;
    for (int i = static_cast<int>(kSealValueBytes) - 1; i >= 0; --i)
        value = (value << 8) | image[static_cast<std::size_t>(offset + i)];
    return value;
}

void WriteValue(std::span<std::uint8_t> image, long offset, std::uint64_t value) {
    for (std::size_t i = 0; i < kSealValueBytes; ++i)
        image[static_cast<std::size_t>(offset) + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

std::array<std::uint8_t, kSealMarkerBytes> SealMarker() {
    std::array<std::uint8_t, kSealMarkerBytes> marker{};
    // Volatile bytes are copied singly into a plain array, which std::search can then take.
    for (std::size_t i = 0; i < kSealMarkerBytes; ++i)
        marker[i] = gProgramSealSlot[i];
    return marker;
}

long FindSealValue(std::span<const std::uint8_t> image) {
    const std::array<std::uint8_t, kSealMarkerBytes> marker = SealMarker();
    const auto first = std::search(image.begin(), image.end(), marker.begin(), marker.end());
    if (first == image.end()) return -1;
    // Starting one byte after the first find also catches a second marker that overlaps it.
    const auto second = std::search(first + 1, image.end(), marker.begin(), marker.end());
    if (second != image.end()) return -1;
    const long value = static_cast<long>(first - image.begin()) + kSealMarkerBytes;
    // The value must fit whole: a marker at 4096 puts it at 4112, so the image needs at least 4120
    // bytes.
    if (static_cast<std::size_t>(value) + kSealValueBytes > image.size()) return -1;
    return value;
}

// valueOffset must come from a successful FindSealValue; with less than eight bytes after it, the
// subtraction below would wrap round. Leaving the value out lets SealImage store it without
// changing the digest, so sealing twice gives the same bytes.
std::uint64_t ImageDigest(std::span<const std::uint8_t> image, long valueOffset) {
    const std::size_t before = static_cast<std::size_t>(valueOffset);
    const std::size_t after = before + kSealValueBytes;
    Digest64 digest(kDigestSeed);
    digest.Add(image.data(), before);
    digest.Add(image.data() + after, image.size() - after);
    return digest.Value();
}

bool SealImage(std::span<std::uint8_t> image) {
    const long offset = FindSealValue(image);
    if (offset < 0) return false;
    WriteValue(image, offset, ImageDigest(image, offset) ^ KeyStream());
    return true;
}

bool ImageSealed(std::span<const std::uint8_t> image) {
    const long offset = FindSealValue(image);
    if (offset < 0) return false;
    return (ReadValue(image, offset) ^ KeyStream()) == ImageDigest(image, offset);
}

// Only the eight value bytes are written, at the offset found in the image, so the file must have
// the same layout. SealImage has to come first, or the value written is the old one.
Status WriteSealValue(const char* path, std::span<const std::uint8_t> image) {
    const long offset = FindSealValue(image);
    if (offset < 0) return Status(kStatusBadArgument, path);
    FileStream file(path);
    Status status = file.Open(0);
    if (status.Ok()) status = file.Seek(offset);
    if (status.Ok()) status = file.Write(image.data() + offset, kSealValueBytes);
    if (status.Failed()) {
        // The file is closed here too, but the answer stays the first failure.
        file.CloseReporting();
        return status;
    }
    return file.Close();
}

Status CheckProgramSeal(const char* path) {
    std::vector<std::uint8_t> image;
    Status status = ReadWholeFile(path, image);
    if (status.Failed()) return status;
    if (!ImageSealed(image)) return Status(kStatusDamagedProgram, path);
    return StatusOk;
}

}  // namespace pw::app
