// The default glyphs of framework buttons, by control id: a cell of the
// small strip (101) for buttons at most 32 pixels wide or high, else of the
// large strip (102), with a few ids taking the other strip.
#pragma once

#include "ui/layer_namespace.h"

namespace pw::ui {

struct GlyphChoice {
    int strip = 0;  // the bitmap resource; 0: no glyph
    int index = 0;
};

// The default glyph of id; set: the control's value is not 0 (the Exit
// button shows its "set" glyph then).
GlyphChoice DefaultGlyph(int id, bool small, bool set);

// Buttons of these ids show their caption alone, even with a glyph chosen.
bool CaptionOnlyId(int id);

// The glyph of a check box (checked or not) and of a radio button (chosen
// or not) in the check strip (104).
GlyphChoice CheckGlyph(bool radio, bool checked);

// The cell width of a glyph strip; 0 for an unknown strip.
int GlyphCellWidth(int strip);
// The index of a strip among the application's bitmaps; -1 for another one.
int GlyphStripIndex(int strip);

}  // namespace pw::ui
