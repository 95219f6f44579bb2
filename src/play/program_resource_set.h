// ProgramResourceSet: the game's own resources as start-up loads them once
// for the play interface: the icon, the button strip (a glyph strip of
// 20-pixel cells) and the two table cursors. The icon and the cursors are
// the platform's shared ones; the strip is owned and released with the set.
//
//     ProgramResourceSet resources;
//     resources.Load(instance);   // registers the compiled-in data first
//     SetCursor(resources.GrabCursor());
#pragma once

#include "graphics/bmp_mem.h"
#include "platform/gdi/icon.h"
#include "play/layer_namespace.h"

namespace pw::play {

class ProgramResourceSet {
  public:
    // A resource that cannot be loaded stays null (its holder has no handle).
    void Load(win::HINSTANCE module);
    // True when every resource loaded.
    bool Complete() const;

    win::HICON Icon() const { return icon_; }
    BmpMem& Strip() { return strip_; }
    win::HCURSOR GrabCursor() const { return grab_; }
    win::HCURSOR CoversOthersCursor() const { return coversOthers_; }

  private:
    win::HICON icon_ = nullptr;
    BmpMem strip_;
    win::HCURSOR grab_ = nullptr;
    win::HCURSOR coversOthers_ = nullptr;
};

}  // namespace pw::play
