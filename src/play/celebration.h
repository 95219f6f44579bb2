// Celebration: the sparkles over the solved picture. Twenty bursts, one per idle
// pass of the application, each on the sparkle thread at a random point of the
// assembled picture (8 pixels inside its edge); a pass is skipped while the pause
// lock is held. Once the puzzle is no longer solved the remaining bursts go
// anywhere on the screen; once it has no pieces the celebration ends.
#pragma once

#include "play/layer_namespace.h"

namespace pw::play {

class WSPuz;

class Celebration {
  public:
    static constexpr int kBursts = 20;
    static constexpr int kBurstMs = 540;
    static constexpr int kPictureMargin = 8;

    void Start() { remaining_ = kBursts; }
    void Stop() { remaining_ = 0; }
    bool Running() const { return remaining_ > 0; }
    int Remaining() const { return remaining_; }

    // One idle pass.
    void Tick(WSPuz& table);

  private:
    int remaining_ = 0;
};

}  // namespace pw::play
