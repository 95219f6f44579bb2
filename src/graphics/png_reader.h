// PNG pictures: the PNG data at an offset of a stream decoded into a 24-bit
// Dib (rows bottom-up, blue, green, red). Every colour type and bit depth is
// read: palettes and grey are expanded, 16-bit samples cut to 8 bits,
// interlaced pictures assembled, and transparency composited over white.
//
// A damaged file, or a picture larger than a Dib may hold, is
// kStatusBadFileKind with the file's name; out of memory is kStatusNoMemory.
#pragma once

#include "foundation/file_stream.h"
#include "foundation/status.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

class Dib;

// True when the bytes start with the PNG signature (at least 8 bytes).
bool IsPngSignature(const unsigned char* bytes, long count);

// Decodes into d; whatever d held is freed first, and again on failure.
Status ReadPng(Dib& d, FileStream& s, long offset);

}  // namespace pw::gfx
