// The bevel painting mode: how each bevel pixel of a piece is written. One choice for
// the whole program, made anew by every cut.
#pragma once
#include "puzzle/layer_namespace.h"

namespace pw::gfx {
class BmpBuf;
}

namespace pw::puzzle {

enum class BevelMode {
    // Greys and black; the picture is not read.
    kSimple,
    // The picture's pixel memory is read and the image atlas's written.
    kDirect,
    // The picture's drawing context is read and the image atlas's written.
    kDevice,
};

// Simple on a display of at most 16 colours, when memory is low or no picture is
// loaded; otherwise direct when the picture has direct pixel access, else device.
// lowMemory is true when the free virtual memory is at least 400000 and below 500000
// bytes. The choice becomes the current mode and is answered.
BevelMode ChooseBevelMode(bool lowMemory, bool sixteenColourDisplay, const BmpBuf* picture);

BevelMode CurrentBevelMode();
void SetBevelMode(BevelMode mode);

}  // namespace pw::puzzle
