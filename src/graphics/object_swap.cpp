/*
 * Selects objects into a context and restores the first displaced one on destruction.
 */
#include "graphics/object_swap.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

ObjectSwap::~ObjectSwap() {
    if (original_ != nullptr) win::SelectObject(dc_, original_);
}

void ObjectSwap::Use(win::HGDIOBJ object) {
    if (object == nullptr) return;
    win::HGDIOBJ displaced = win::SelectObject(dc_, object);
    // Later calls displace objects selected here, which must not be restored.
    if (original_ == nullptr && displaced != win::HGDI_ERROR) original_ = displaced;
}

}  // namespace pw::gfx
