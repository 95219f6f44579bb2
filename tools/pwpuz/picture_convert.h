// Pictures the game cannot read as they are, turned into a BMP file that it
// can: PNG pictures, and CMYK or YCCK JPEGs, which the game's own reader
// decodes but older ones refuse. The graphics layer has no JPEG encoder, so
// the stored form is always the full-colour BMP.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/status.h"
#include "picture_probe.h"

// Whether the picture is stored converted rather than as it is.
bool NeedsConversion(const ProbedPicture& picture);

// Decodes the picture file at path with the game's readers and answers the
// bytes of a 24-bit BMP file of it.
pw::foundation::Status ConvertToBmp(const char* path, const ProbedPicture& picture,
                                    std::vector<std::uint8_t>& bmp);
