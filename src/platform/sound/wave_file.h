// Reading RIFF wave files: PCM, 8 or 16 bits, mono or stereo, any rate.
// Every size and offset is checked against the data, so a damaged or hostile
// file is refused rather than read past its end.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/kernel/win_types.h"

namespace win {

// Fills `sound` from a whole wave file image; false when it is not a PCM
// wave of a supported kind. A data chunk that claims more bytes than the
// image holds is cut to what is there (whole sample frames only).
bool ParseWave(const BYTE* image, size_t size, PcmSound& sound);

// Reads and parses a file of at most 64 MiB.
bool LoadWaveFile(const std::string& path, PcmSound& sound);

// The size of the RIFF image at `image` as its header states it (8 + the
// RIFF size), or 0 when the header is not a RIFF wave header.
size_t WaveImageSize(const BYTE* image);

}  // namespace win
