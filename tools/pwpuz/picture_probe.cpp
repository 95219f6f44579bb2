/*
 * Recognises a picture by its leading bytes and takes its size from the header without decoding
 * pixels. ProbePicture matches the signature, records the format and then hands the same buffer to
 * that format's prober. Because the format is set first, a short or implausible header gives a
 * known format with a size of 0. The byte readers do no bounds checks, so each prober must compare
 * the offsets it needs with the buffer's size beforehand.
 */
#include "picture_probe.h"

#include <algorithm>
#include <cstdlib>

namespace {

int BigEndian16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (b[at] << 8) | b[at + 1];
}

long LittleEndian32(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t value = b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
                          (static_cast<std::uint32_t>(b[at + 3]) << 24);
    return static_cast<std::int32_t>(value);
}

bool IsFrameMarker(int marker) {
    // C4, C8 and CC lie inside the range but do not start a frame: C4 and CC carry coding tables
    // and C8 is reserved.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsStandalone(int marker) {
    // These markers have no length field, so the walk must go straight on to the next marker.
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Walks the marker segments up to the first frame header.
void ProbeJpeg(const std::vector<std::uint8_t>& b, ProbedPicture& picture) {
    std::size_t at = 2;
    while (at + 1 < b.size()) {
        if (b[at] != 0xFF) return;
        int marker = b[at + 1];
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        at += 2;
        if (IsStandalone(marker)) continue;
        // After the end of the image or the start of scan data no frame header can be expected, so
        // the size stays 0.
        if (marker == 0xD9 || marker == 0xDA || at + 2 > b.size()) return;
        int length = BigEndian16(b, at);
        if (IsFrameMarker(marker)) {
            // Counted from the length field, the height is at 3, the width at 5 and the component
            // count at 7, hence eight bytes.
            if (length < 8 || at + 8 > b.size()) return;
            picture.height = BigEndian16(b, at + 3);
            picture.width = BigEndian16(b, at + 5);
            picture.components = b[at + 7];
            return;
        }
        if (length < 2) return;
        // The length counts its own two bytes: a length of 16 read at offset 4 puts the next
        // marker at 20.
        at += static_cast<std::size_t>(length);
    }
}

void ProbeBmp(const std::vector<std::uint8_t>& b, ProbedPicture& picture) {
    if (b.size() < 26) return;
    long headerSize = LittleEndian32(b, 14);
    // The 12-byte header holds 16-bit sides, unlike the later ones with 32-bit signed sides.
    if (headerSize == 12) {
        picture.width = b[18] | (b[19] << 8);
        picture.height = b[20] | (b[21] << 8);
        return;
    }
    if (headerSize < 40) return;
    long width = LittleEndian32(b, 18);
    // A negative height marks rows stored from the top down; the size is its magnitude.
    long height = std::labs(LittleEndian32(b, 22));
    if (width <= 0 || width > 0xFFFF || height > 0xFFFF) return;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
}

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(const std::vector<std::uint8_t>& b) {
    return b.size() >= sizeof kPngSignature &&
           std::equal(kPngSignature, kPngSignature + sizeof kPngSignature, b.begin());
}

long BigEndian32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<long>((std::uint32_t(b[at]) << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) |
                             b[at + 3]);
}

// The IHDR chunk comes first: length, "IHDR", width, height.
void ProbePng(const std::vector<std::uint8_t>& b, ProbedPicture& picture) {
    if (b.size() < 24 || !std::equal(b.begin() + 12, b.begin() + 16, "IHDR")) return;
    const long width = BigEndian32(b, 16);
    const long height = BigEndian32(b, 20);
    if (width <= 0 || width > 0xFFFF || height <= 0 || height > 0xFFFF) return;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
}

}  // namespace

ProbedPicture ProbePicture(const std::vector<std::uint8_t>& bytes) {
    ProbedPicture picture;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        picture.format = ProbedFormat::kJpeg;
        ProbeJpeg(bytes, picture);
    } else if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        picture.format = ProbedFormat::kBmp;
        ProbeBmp(bytes, picture);
    } else if (IsPng(bytes)) {
        picture.format = ProbedFormat::kPng;
        ProbePng(bytes, picture);
    }
    return picture;
}
