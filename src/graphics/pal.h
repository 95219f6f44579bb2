// Pal: a platform palette made from colour entries, with the window it
// belongs to. The library remembers the Pal most recently selected into a
// context (the current palette); RealizeAll answers the platform's palette
// notifications by telling or repainting every window with a palette.
#pragma once

#include "graphics/gdi_obj.h"
#include "graphics/layer_namespace.h"
#include "graphics/pal_entries.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class DC;
class DrawableWindow;

class Pal : public GdiObj {
  public:
    // Without entries: no platform palette; the owner is marked as having one.
    explicit Pal(DrawableWindow* owner = nullptr);
    Pal(DrawableWindow* owner, int n, const win::RGBQUAD* quads);
    Pal(DrawableWindow* owner, const PalEntries& entries);
    // Tells a still registered owner (PaletteGone), stops being the
    // current palette and deletes the platform palette.
    ~Pal();

    Pal(const Pal&) = delete;
    Pal& operator=(const Pal&) = delete;

    // Replaces the platform palette by one made from entries (none for 0
    // entries) and records and marks the owner.
    void Assign(DrawableWindow* owner, const PalEntries& entries);
    // The standard palette for the owner's device (see StandardEntries).
    void Standard();
    // Changes one entry of the platform palette (flags 0).
    void SetEntry(int index, win::COLORREF colour);
    // Selects as foreground palette and becomes the current palette.
    void Select(DC& dc);
    void Realize(DC& dc);
    // Select then Realize; nothing for a null pal.
    static void SelectAndRealize(Pal* pal, DC& dc);

    win::HPALETTE Handle() const { return handle_; }
    int Count() const { return count_; }
    DrawableWindow* Owner() const { return owner_; }

    // The Pal most recently selected into any context, or null.
    static Pal* Current();
    // The standard palette of n entries: the 6 x 6 x 6 colour cube, 20 greys,
    // then black; n <= 0 stands for 236.
    static PalEntries StandardEntries(int n);

  private:
    void DeleteHandle();

    DrawableWindow* owner_ = nullptr;
    win::HPALETTE handle_ = nullptr;
    int count_ = 0;
};

// The reaction to "the program may realise its palette" and "the system
// palette changed": every registered window with a palette, except the one
// being painted, is offered PaletteRealize and, unless it realised, is
// invalidated without erasing. Calls made while one runs return at once.
void RealizeAll();

}  // namespace pw::gfx
