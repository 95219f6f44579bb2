// The seal of the program's own file. After linking, tools/pwseal stores a
// digest of the built program (the whole file except the seal's value)
// enciphered in the seal slot: a block of the program's data that starts
// with a marker found nowhere else in the file. At start-up CheckProgramSeal
// reads the program's file and compares; any change after the build (a
// damaged copy, a changed byte, a file cut short or lengthened, a program
// that was never sealed) is refused.
//
//     Status status = CheckProgramSeal(programPath);   // kStatusDamagedProgram
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "app/layer_namespace.h"
#include "foundation/status.h"

namespace pw::app {

inline constexpr std::size_t kSealMarkerBytes = 16;
inline constexpr std::size_t kSealValueBytes = 8;

// The marker, read from this program's own slot (so that a program file
// holds it only once).
std::array<std::uint8_t, kSealMarkerBytes> SealMarker();

// The offset of the seal value in a program image (just after the marker),
// or -1 when the marker is missing or there more than once.
long FindSealValue(std::span<const std::uint8_t> image);
// The digest of the image with the seal value's bytes left out.
std::uint64_t ImageDigest(std::span<const std::uint8_t> image, long valueOffset);
// Stores the enciphered digest in the image's slot; false without one slot.
bool SealImage(std::span<std::uint8_t> image);
// True when the image has one slot and its value is the seal of the rest.
bool ImageSealed(std::span<const std::uint8_t> image);

// Writes the seal value of a sealed image (SealImage) into the file the
// image was read from.
Status WriteSealValue(const char* path, std::span<const std::uint8_t> image);
// kStatusDamagedProgram (detail: the file) unless the file carries its seal;
// the failure to read it is answered as it is.
Status CheckProgramSeal(const char* path);

}  // namespace pw::app
