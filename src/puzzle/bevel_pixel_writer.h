// BevelPixelWriter: writes the bevel pixels of one piece into the image atlas, each
// with an intensity from 0 to 256, in the way the bevel mode says. The source of a
// shaded pixel is the picture pixel the piece shows there, so writing a pixel twice
// keeps only the last intensity.
#pragma once

#include "platform/gdi/gdi.h"
#include "puzzle/bevel_mode.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/piece_canvas.h"

namespace pw::gfx {
class BmpBufDIB;
}

namespace pw::puzzle {

struct SPuz;

class BevelPixelWriter {
  public:
    // A mode that reads the picture falls back to the simple one when there is no
    // picture to read, and the direct one to the device one when either bitmap lacks
    // direct pixels.
    BevelPixelWriter(const SPuz& piece, const PieceCanvas& canvas, BevelMode mode);

    void Write(int x, int y, int intensity);
    // Rows first down to last of column x; nothing when first > last.
    void WriteColumn(int x, int first, int last, int intensity);
    // Columns first to last of row y.
    void WriteRow(int y, int first, int last, int intensity);

  private:
    void WriteSimple(int x, int y, int intensity);
    void WriteDirect(int x, int y, int intensity);
    void WriteDevice(int x, int y, int intensity);
    // The picture pixel under atlas pixel (x, y); false outside the picture.
    bool SourceOf(int x, int y, int* px, int* py) const;

    const SPuz& piece_;
    BevelMode mode_;
    win::HDC atlasDC_ = nullptr;
    BmpBufDIB* atlasPixels_ = nullptr;
    win::HDC pictureDC_ = nullptr;
    BmpBufDIB* picturePixels_ = nullptr;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    bool paletteColours_ = false;
};

}  // namespace pw::puzzle
