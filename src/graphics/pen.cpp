/*
 * Creates pens and keeps the link between a pen and its context in step on both sides. SelectPen
 * changes the link together with the platform selection, and the destructor uses it too.
 */
#include "graphics/pen.h"

#include "graphics/dc.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/pen.h"

namespace pw::gfx {

Pen::Pen(win::COLORREF colour, int width, int style)
    : GdiObj(kPen), handle_(win::CreatePen(style, width, colour)) {}

Pen::~Pen() {
    // The platform does not delete a pen that is still selected, so it is swapped out first.
    if (context_ != nullptr) SelectPen(*context_, nullptr);
    if (handle_ != nullptr) win::DeleteObject(handle_);
}

void SelectPen(DC& dc, Pen* pen) {
    if (dc.pen_ == pen) return;
    if (dc.pen_ != nullptr) dc.pen_->context_ = nullptr;
    if (pen == nullptr) {
        if (dc.initialPen_ != nullptr) win::SelectObject(dc.handle_, dc.initialPen_);
        dc.initialPen_ = nullptr;
        dc.pen_ = nullptr;
        return;
    }
    // A pen is recorded in one context at a time: the other one forgets it.
    if (pen->context_ != nullptr) pen->context_->pen_ = nullptr;
    auto* displaced = static_cast<win::HPEN>(win::SelectObject(dc.handle_, pen->handle_));
    // Later selections displace other pens, so only the first is kept for restoring.
    if (dc.initialPen_ == nullptr) dc.initialPen_ = displaced;
    pen->context_ = &dc;
    dc.pen_ = pen;
}

}  // namespace pw::gfx
