#include "graphics/object_swap.h"

ObjectSwap::~ObjectSwap() {
    if (original_ != nullptr) win::SelectObject(dc_, original_);
}

void ObjectSwap::Use(win::HGDIOBJ object) {
    if (object == nullptr) return;
    win::HGDIOBJ displaced = win::SelectObject(dc_, object);
    if (original_ == nullptr && displaced != win::HGDI_ERROR) original_ = displaced;
}
