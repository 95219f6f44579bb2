// BackgroundRing: a drag sprite's saved background kept as a ring. Sprite
// pixel (x, y) lies at ((x + phase x) mod w, (y + phase y) mod h) of the
// w x h surface, so a move turns the phase instead of shifting the part that
// the old and the new place share: only the strips that change are written.
// Phase (0, 0) is the plain layout every other user of the surface expects.
#pragma once

#include <cstdint>

#include "graphics/layer_namespace.h"
#include "graphics/pixel_rows.h"

namespace pw::gfx {

class BackgroundRing {
  public:
    void Reset() { phaseX_ = phaseY_ = 0; }
    bool IsPlain() const { return phaseX_ == 0 && phaseY_ == 0; }
    // After a move by (dx, dy) of a w x h sprite.
    void Turn(int dx, int dy, int w, int h);
    int PhaseX() const { return phaseX_; }
    int PhaseY() const { return phaseY_; }

    // The ring's memory, w x h.
    struct View {
        PixelRows surface;
        int width;
        int height;
        int phaseX;
        int phaseY;

        // The stored row of sprite row y; sprite columns [0, Seam()) lie
        // from phase x on, the rest from its start.
        std::uint8_t* StoredRow(int y) const {
            const int stored = y + phaseY >= height ? y + phaseY - height : y + phaseY;
            return surface.At(0, stored);
        }
        int Seam() const { return width - phaseX; }
    };
    View Over(const PixelRows& surface, int w, int h) const {
        return View{surface, w, h, phaseX_, phaseY_};
    }

    // Plain copies of the sprite area (x, y, w, h): out of the ring to (0, 0)
    // of to, and from (0, 0) of from into the ring.
    static void Read(const View& ring, int x, int y, int w, int h, const PixelRows& to);
    static void Write(const View& ring, int x, int y, int w, int h, const PixelRows& from);

  private:
    int phaseX_ = 0;
    int phaseY_ = 0;
};

}  // namespace pw::gfx
