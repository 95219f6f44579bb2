// GdiObj: the common base of the graphics objects (pens, brushes, bitmaps,
// fonts, palettes). It carries only the kind code of the derived class.
#pragma once

#include <cstdint>
#include "graphics/layer_namespace.h"

namespace pw::gfx {

class GdiObj {
  public:
    enum Kind : std::int32_t {
        kPen = 1,
        kBrush = 2,
        kBitmap = 3,
        kFont = 4,
        kPalette = 5,
    };

    std::int32_t ObjKind() const { return kind_; }

  protected:
    explicit GdiObj(Kind kind) : kind_(kind) {}
    // Objects are deleted through their own class, never through GdiObj.
    ~GdiObj() = default;
    GdiObj(const GdiObj&) = default;
    GdiObj& operator=(const GdiObj&) = default;

  private:
    std::int32_t kind_;
};

}  // namespace pw::gfx
