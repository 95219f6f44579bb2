// JPEG pictures: the JPEG data at an offset of a stream decoded into a Dib,
// or written out as a complete BMP file into another stream.
//
// colours: kJpegFullColour keeps full colour (24 bits per pixel), kJpegReduced
// reduces to at most 235 colours, kJpegSixteen maps to the fixed 20-colour table
// (both 8 bits per pixel).
// flags: kJpegFastTransform (the decoder's fast integer inverse transform),
// kJpegSystemPalette (map to the system palette's colours on a palette
// display). palette: when given, the picture is mapped to exactly its
// colours. progress: receives the percentage done, at most every 150 ms.
// target: when given, the decoder works at the smallest of 1/8, 1/4, 1/2 and
// the full size that still covers the target's width and height (a large
// picture shown smaller is never held at full size); otherwise full size.
//
// A decoder error is kStatusJpegError with the decoder's error number as detail;
// out of memory is kStatusNoMemory. Only one decode may run at a time.
#pragma once

#include "foundation/file_stream.h"
#include "foundation/rect.h"
#include "foundation/status.h"
#include "graphics/jpeg_decode.h"
#include "graphics/jpeg_progress.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

class Dib;
class Pal;

// Decodes into d; whatever d held is freed first. After a failure d may hold
// a header and part of its rows.
Status ReadJpeg(Dib& d, FileStream& s, long offset, int colours, unsigned flags,
                Pal* palette = nullptr, JpegProgress* progress = nullptr,
                const Rect* target = nullptr);

// The full width and height of the JPEG picture at offset of s, from its header
// alone.
Status JpegPictureSize(FileStream& s, long offset, int& width, int& height);

// Writes the BMP file at outOffset of out (opened, created when missing,
// when it is not open). out may be the same stream as in.
Status JpegToBmp(FileStream& in, long inOffset, FileStream& out, long outOffset, int colours,
                 unsigned flags, Pal* palette = nullptr, JpegProgress* progress = nullptr,
                 const Rect* target = nullptr);

// The Status of a decoder error number (kJpegOutOfMemory: kStatusNoMemory; others:
// kStatusJpegError).
Status JpegErrorStatus(const JpegError& error);

}  // namespace pw::gfx
