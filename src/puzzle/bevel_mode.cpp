/*
 * Picks how bevel pixels are written and keeps the pick in one variable, so CurrentBevelMode
 * answers the latest choice or SetBevelMode.
 */
#include "puzzle/bevel_mode.h"

#include "graphics/bmp_buf.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

namespace {

BevelMode gBevelMode = BevelMode::kSimple;

bool PictureLoaded(const BmpBuf* picture) {
    return picture != nullptr && picture->Bmp().Handle() != nullptr;
}

}  // namespace

BevelMode ChooseBevelMode(bool lowMemory, bool sixteenColourDisplay, const BmpBuf* picture) {
    // A null picture ends here, so HasDirectPixels below is called only on a loaded one.
    if (sixteenColourDisplay || lowMemory || !PictureLoaded(picture)) {
        gBevelMode = BevelMode::kSimple;
    } else if (picture->HasDirectPixels()) {
        gBevelMode = BevelMode::kDirect;
    } else {
        gBevelMode = BevelMode::kDevice;
    }
    return gBevelMode;
}

BevelMode CurrentBevelMode() {
    return gBevelMode;
}

void SetBevelMode(BevelMode mode) {
    gBevelMode = mode;
}

}  // namespace pw::puzzle
