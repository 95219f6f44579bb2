// The JPEG decode shared by ReadJpeg and JpegToBmp: decoder settings, the
// output module that lays the rows out as a Dib or a BMP file, and the
// decoder's error exit. The decoder's error state is process-wide, so only
// one decode runs at a time.
#pragma once

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"

namespace pw::foundation {
class FileStream;
}

namespace pw::gfx {

class Dib;
class JpegProgress;
class Pal;

// Error numbers raised by our own code (the decoder's own keep its numbers).
inline constexpr int kJpegOutOfMemory = 53;
inline constexpr int kJpegWriteFailed = 36;
inline constexpr int kJpegBadColourSpace = 1005;
inline constexpr int kJpegMapTooLarge = 1027;

// The colours argument.
inline constexpr int kJpegFullColour = 0;
inline constexpr int kJpegReduced = 256;
inline constexpr int kJpegSixteen = 16;
// The flags argument.
inline constexpr unsigned kJpegFastTransform = 0x01;
inline constexpr unsigned kJpegSystemPalette = 0x04;

struct JpegRequest {
    int colours = kJpegFullColour;
    unsigned flags = 0;
    Pal* palette = nullptr;
    JpegProgress* progress = nullptr;
    // When given, the picture is decoded at the smallest of 1/8, 1/4, 1/2 and
    // its full size that still covers the target's width and height.
    const Rect* target = nullptr;
};

struct JpegError {
    int number = 0;  // 0: no error
    bool outOfMemory = false;
};

// Decodes the JPEG data at the current position of in, into d when d is
// given, else as a complete BMP file written at the current position of out.
// The outcome is left in JpegLastError.
void DecodeJpeg(FileStream& in, Dib* d, FileStream* out, const JpegRequest& request);

// Reads the header of the JPEG data at the current position of in only: the
// picture's full width and height. The outcome is left in JpegLastError.
void ReadJpegHeader(FileStream& in, int& width, int& height);

// The side a decode at 1/denominator of the full size gives (rounded up).
int ScaledJpegSide(int fullSide, int denominator);
// The denominator (1, 2, 4 or 8) of the smallest decode that covers target.
int JpegScaleFor(int width, int height, const Rect& target);

void ClearJpegError();
const JpegError& JpegLastError();

}  // namespace pw::gfx
