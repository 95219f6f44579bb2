/*
 * Holds at most one icon handle; Load and the destructor both go through Destroy, so a failed Load
 * leaves the holder empty.
 */
#include "graphics/icon_holder.h"

#include "foundation/status.h"
#include "graphics/layer_namespace.h"
#include "platform/kernel/last_error.h"
#include "platform/user/system_info.h"

namespace pw::gfx {

IconHolder::~IconHolder() {
    Destroy();
}

bool IconHolder::Load(win::HMODULE module, int id) {
    Destroy();
    icon_ = win::LoadIconA(module, win::MAKEINTRESOURCEA(static_cast<win::WORD>(id)));
    return icon_ != nullptr;
}

Rect IconHolder::IconSize() {
    return MakeRect(0, 0, win::GetSystemMetrics(win::SM_CXICON),
                    win::GetSystemMetrics(win::SM_CYICON));
}

void IconHolder::Destroy() {
    if (icon_ == nullptr) return;
    if (!win::DestroyIcon(icon_)) {
        Status refused = Status::FromWinError(win::GetLastError(), "DestroyIcon");
        refused.Report();
    }
    // Forgotten even after a refusal, so a later Destroy does not try and report the same handle
    // again.
    icon_ = nullptr;
}

}  // namespace pw::gfx
