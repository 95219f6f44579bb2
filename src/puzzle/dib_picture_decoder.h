// DibPictureDecoder: the puzzle picture decoder the game opens its puzzles
// with. It decodes the bytes the puzzle file reader hands it where they lie
// in memory, into a Dib in the colours of the display:
//
//   BMP pictures        read as they are stored;
//   JPEG, 16 colours    the fixed 20-colour table (kJpegSystemPalette);
//   JPEG, 256 colours   at most 235 colours, or exactly the colours stored
//                       with the picture (kJpegFastTransform);
//   JPEG, full colour   24 bits per pixel (kJpegFastTransform).
//
// On the 16- and 256-colour displays the reader is given the colours the
// picture was decoded with, so that it can store them in the puzzle file.
// Errors name the file the picture came from.
//
// A decoder told the size the picture will be shown at (ShowAt) decodes a JPEG
// picture straight at the smallest of 1/8, 1/4, 1/2 or its full size that still
// covers it, so that a large picture is never held at full size.
#pragma once

#include <functional>
#include <memory>

#include "foundation/rect.h"
#include "graphics/dib.h"
#include "graphics/pal.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/puzzle_file_picture.h"

namespace pw::puzzle {

class DibPictureDecoder : public PictureDecoder {
  public:
    // Decodes into dib; give it a reference context (or an owner window) when
    // an 8-bit picture needs a palette object.
    explicit DibPictureDecoder(Dib& dib) : dib_(dib) {}

    Status Decode(const EncodedPicture& picture, DisplayColours display,
                  PicturePalette& decodedPalette) override;

    // The size the picture will be shown at, from its full size.
    using ShownSize = std::function<Rect(int fullWidth, int fullHeight)>;
    void ShowAt(ShownSize shown) { shown_ = std::move(shown); }
    // The full size of the last picture decoded (its header's, for JPEG).
    int FullWidth() const { return fullWidth_; }
    int FullHeight() const { return fullHeight_; }

    // The palette made from the colours stored with the picture on a
    // 256-colour display (the table window takes it as its own); null
    // otherwise.
    Pal* StoredPalette() const { return storedPalette_.get(); }

  private:
    Status DecodeJpeg(const EncodedPicture& picture, FileStream& stream, DisplayColours display);

    Status DecodeJpegAt(FileStream& stream, int colours, unsigned flags, Pal* palette);

    Dib& dib_;
    std::unique_ptr<Pal> storedPalette_;
    ShownSize shown_;
    int fullWidth_ = 0;
    int fullHeight_ = 0;
};

}  // namespace pw::puzzle
