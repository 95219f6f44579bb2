// BackgroundWindow: what the table background needs of the window it paints
// (the table window, or any window that shows the table behind it).
#pragma once

#include "foundation/rect.h"
#include "platform/kernel/win_types.h"
#include "play/layer_namespace.h"

namespace pw::gfx {
class Pal;
}

namespace pw::play {

class BackgroundWindow {
  public:
    virtual ~BackgroundWindow() = default;

    // The system window; null when there is none.
    virtual win::HWND SystemWindow() const = 0;
    // The screen's colour depth: bits per pixel x planes.
    virtual int ColourDepth() const = 0;
    // The frame's palette, or null.
    virtual Pal* FramePalette() const = 0;
    // A puzzle controller exists.
    virtual bool HasController() const = 0;
    // The main table: the only window that frames the preview area.
    virtual bool IsMainTable() const = 0;
    // The preview area, when the puzzle wants it framed (option 0x02) and has
    // pieces; false otherwise.
    virtual bool FramedPreviewArea(Rect& area) const = 0;
};

}  // namespace pw::play
