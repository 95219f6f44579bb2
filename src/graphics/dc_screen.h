// DCScreen: a DC on the whole screen; its size is the screen resolution.
#pragma once

#include "graphics/dc.h"

class DCScreen : public DC {
  public:
    DCScreen();
    ~DCScreen() override;
};
