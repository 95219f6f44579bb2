// Pen: a platform pen that remembers the one DC it is selected into, so that
// destroying it first takes it out of that context. A pen owns its handle.
#pragma once

#include "graphics/gdi_obj.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class DC;

class Pen : public GdiObj {
  public:
    // style 0 is solid; width in pixels.
    explicit Pen(win::COLORREF colour, int width = 1, int style = 0);
    ~Pen();

    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

    win::HPEN Handle() const { return handle_; }
    DC* Context() const { return context_; }

  private:
    friend void SelectPen(DC& dc, Pen* pen);

    win::HPEN handle_ = nullptr;
    DC* context_ = nullptr;
};

// Selects pen into dc; null puts the context's initial pen back. The pen
// that was current forgets the context.
void SelectPen(DC& dc, Pen* pen);

}  // namespace pw::gfx
