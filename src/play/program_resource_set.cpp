/*
 * Loads the play interface's icon, button strip and two cursors, and reports whether all four
 * arrived.
 */
#include "play/program_resource_set.h"

#include "play/program_resources.h"

namespace pw::play {

void ProgramResourceSet::Load(win::HINSTANCE module) {
    // Must come first, as the loads below find the compiled-in data only once it is registered.
    RegisterProgramResources();
    icon_ = win::LoadIconA(module, win::MAKEINTRESOURCEA(kProgramIcon));
    strip_.Load(module, kProgramStrip);
    grab_ = win::LoadCursorA(module, win::MAKEINTRESOURCEA(kCursorGrab));
    coversOthers_ = win::LoadCursorA(module, win::MAKEINTRESOURCEA(kCursorCoversOthers));
}

bool ProgramResourceSet::Complete() const {
    return icon_ != nullptr && strip_.Handle() != nullptr && grab_ != nullptr &&
           coversOthers_ != nullptr;
}

}  // namespace pw::play
