/*
 * Carries the play layer's bevel calls over to the puzzle layer, and picks the painting mode from
 * free memory, display colours and the picture.
 */
#include "play/canvas_bevel.h"

#include "platform/kernel/global_memory.h"
#include "play/layer_namespace.h"
#include "puzzle/bevel_mode.h"
#include "puzzle/piece_bevel.h"

namespace pw::play {

namespace {

bool LowMemory() {
    win::MEMORYSTATUS status{};
    status.dwLength = sizeof status;
    win::GlobalMemoryStatus(&status);
    // A band, not a lower limit: 450000 gives true, while 399999 and 500000 both give false.
    return status.dwAvailVirtual >= 400000 && status.dwAvailVirtual < 500000;
}

}  // namespace

void CanvasBevel::DrawBevel(SPuz& piece) {
    pw::puzzle::DrawBevel(piece, canvas_, kAllSides);
}

void ChooseBevelModeForCut(const PieceCanvas& canvas) {
    ChooseBevelMode(LowMemory(), SixteenColourDisplay(), canvas.picture);
}

}  // namespace pw::play
