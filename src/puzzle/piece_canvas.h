// PieceCanvas: the bitmaps a piece's shape and bevel are drawn with. The puzzle
// controller owns them; the drawing only borrows them.
#pragma once
#include "puzzle/layer_namespace.h"

namespace pw::gfx {
class BmpBuf;
class Pal;
}  // namespace pw::gfx

namespace pw::puzzle {

struct PieceCanvas {
    // Black where a piece is opaque, white elsewhere (a monochrome bitmap will do).
    BmpBuf* maskAtlas = nullptr;
    // The pieces' pictures with their bevels.
    BmpBuf* imageAtlas = nullptr;
    // The picture at the size it was cut at; null once it has been released.
    BmpBuf* picture = nullptr;
    // The main window's palette; null when it has none.
    Pal* palette = nullptr;
};

}  // namespace pw::puzzle
