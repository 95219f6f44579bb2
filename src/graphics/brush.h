// Brush: a platform brush that remembers the one DC it is selected into.
// Brushes made here own their handle; an adopted one (a stock object) does not.
#pragma once

#include <cstdint>

#include "graphics/gdi_obj.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class DC;

class Brush : public GdiObj {
  public:
    // No handle yet (see Set, Pattern, Adopt).
    Brush();
    // A solid brush.
    explicit Brush(win::COLORREF colour);
    ~Brush();

    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;

    // A solid brush for style 0, else a brush of that platform style
    // (BS_HATCHED ...) with colour and hatch. Replaces the current handle.
    void Set(win::COLORREF colour, int style = 0, int hatch = 0);
    // A pattern brush from a one-bit w x h bitmap given as rows of 16-bit
    // words (most significant bit of each row's first byte leftmost).
    void Pattern(const std::uint16_t* bits, int w, int h);
    // Takes a handle without owning it.
    void Adopt(win::HBRUSH handle);
    // Sets dc's brush origin to (x mod 8, y mod 8) for this brush (the
    // remainder keeps the sign of x and y).
    void Align(DC& dc, int x, int y);

    win::HBRUSH Handle() const { return handle_; }
    DC* Context() const { return context_; }
    bool Owned() const { return owned_ != 0; }

  private:
    friend void SelectBrush(DC& dc, Brush* brush);

    void Destroy();
    void Take(win::HBRUSH handle, bool owned);

    win::HBRUSH handle_ = nullptr;
    DC* context_ = nullptr;
    std::uint8_t owned_ = 0;
};

// Selects brush into dc; null puts the context's initial brush back.
void SelectBrush(DC& dc, Brush* brush);

}  // namespace pw::gfx
