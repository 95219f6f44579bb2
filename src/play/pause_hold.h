// PauseHold: holds the table's pause lock for one scope, so that no animation
// draws meanwhile; the clock keeps running (pausing it is the score keeper's).
// Nothing is held while no lock is installed.
#pragma once

#include "graphics/animations.h"
#include "play/layer_namespace.h"

namespace pw::play {

class PauseHold {
  public:
    PauseHold();
    ~PauseHold();
    PauseHold(const PauseHold&) = delete;
    PauseHold& operator=(const PauseHold&) = delete;

  private:
    PauseLock* lock_;
};

}  // namespace pw::play
