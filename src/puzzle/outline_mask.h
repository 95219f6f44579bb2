// DrawOutlineMask: a piece's shape in its cell of the mask atlas, black where the piece
// is opaque: its body, plus every knob of an outward tab, less every hole of an inward
// tab, at the piece's current rotation.
#pragma once

class BmpBuf;
struct SPuz;

// fillCell whitens the whole cell first; a freshly prepared cell is white already.
void DrawOutlineMask(const SPuz& piece, BmpBuf& maskAtlas, bool fillCell);
