// TableWindow: everything the play asks of the table window in one interface: the
// piece rules' PlayTable (which is also the pause lock of the animations), and what
// the invalidation of piece areas and the painting of the table background need. The
// table window (WSPuz) implements it; a tool or a test may implement it for a window
// of its own.
#pragma once

#include "foundation/rect.h"
#include "platform/kernel/win_types.h"
#include "play/layer_namespace.h"
#include "puzzle/play_table.h"

namespace pw::gfx {
class Pal;
}

namespace pw::play {

class TableWindow : public PlayTable {
  public:
    // The system window; null when there is none.
    virtual win::HWND SystemWindow() const = 0;
    // The screen's colour depth: bits per pixel x planes.
    virtual int ColourDepth() const = 0;
    // The frame's palette, or null.
    virtual Pal* FramePalette() const = 0;
    // A puzzle controller exists.
    virtual bool HasController() const = 0;
    // The main table: the only window that holds pieces and frames the preview area
    // and the solved picture.
    virtual bool IsMainTable() const = 0;
    // The preview area, when the puzzle wants it framed (option 0x02) and has pieces;
    // false otherwise.
    virtual bool FramedPreviewArea(Rect& area) const = 0;
};

}  // namespace pw::play
