// ObjectSwap: selects platform objects of one kind straight into a context
// (not through the program's SelectPen/SelectBrush bookkeeping) and puts
// back the object that was there first when it goes out of scope. The
// drawing helpers use it for pens and brushes they make for one call.
#pragma once

#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class ObjectSwap {
  public:
    explicit ObjectSwap(win::HDC dc) : dc_(dc) {}
    ~ObjectSwap();

    ObjectSwap(const ObjectSwap&) = delete;
    ObjectSwap& operator=(const ObjectSwap&) = delete;

    // A null object changes nothing.
    void Use(win::HGDIOBJ object);

  private:
    win::HDC dc_;
    win::HGDIOBJ original_ = nullptr;
};

}  // namespace pw::gfx
