// The framework's glyph strips: bitmaps of two rows of cells, the glyphs in
// the upper row (on the button face colour) and their masks below them
// (black where the glyph is, white elsewhere). A glyph fills its cell less
// the cell's last column.
#pragma once

#include <vector>

#include "resource_canvas.h"

struct GlyphStrip {
    int id;          // the bitmap resource
    int cellWidth;   // pixels per cell
    int cellHeight;  // the glyph height: half the bitmap's
    int margin;      // pixels left free around each glyph
    std::vector<void (*)(ResourceCanvas&)> glyphs;
};

// Strip 101: small buttons and menu items (20 x 18 cells); strip 102:
// large buttons (44 x 32); strip 104: check boxes and radio buttons
// (15 x 15: checked box, empty box, chosen radio button, empty one).
const std::vector<GlyphStrip>& GlyphStrips();

// The whole strip: the glyph row above the mask row.
ResourceCanvas DrawStrip(const GlyphStrip& strip);
