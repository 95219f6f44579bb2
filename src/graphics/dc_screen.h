// DCScreen: a DC on the whole screen; its size is the screen resolution.
#pragma once

#include "graphics/dc.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

class DCScreen : public DC {
  public:
    DCScreen();
    ~DCScreen() override;
};

}  // namespace pw::gfx
