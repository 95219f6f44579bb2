// The framework's own resources, compiled into the program: the cursors, the
// glyph strips of buttons and menus, and the marker resource that tells that
// the program holds them. The data is made at build time by gen-resources.
#pragma once

#include "ui/layer_namespace.h"

namespace pw::ui {

// Cursors.
inline constexpr int kCursorPointingHand = 100;  // links, buttons
inline constexpr int kCursorClosedHand = 101;    // carrying something
inline constexpr int kCursorLeftRight = 103;     // moving a vertical split or border
inline constexpr int kCursorUpDown = 104;        // moving a horizontal split or border

// Glyph strips: two rows of cells, glyphs above their masks.
inline constexpr int kSmallGlyphStrip = 101;  // small buttons and menu items
inline constexpr int kLargeGlyphStrip = 102;  // large buttons
inline constexpr int kCheckGlyphStrip = 104;  // check boxes and radio buttons
inline constexpr int kSmallGlyphWidth = 20;
inline constexpr int kSmallGlyphHeight = 18;
inline constexpr int kLargeGlyphWidth = 44;
inline constexpr int kLargeGlyphHeight = 32;
inline constexpr int kCheckGlyphWidth = 15;
inline constexpr int kCheckGlyphHeight = 15;

// The marker resource: type 1010, id 1.
inline constexpr int kMarkerResourceType = 1010;
inline constexpr int kMarkerResourceId = 1;

// Adds the resources to the program's resource table (again after the
// table was cleared); LoadCursorA and LoadBitmapA then find them.
void RegisterFrameworkResources();

}  // namespace pw::ui
