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
#pragma once

#include <memory>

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

    // The palette made from the colours stored with the picture on a
    // 256-colour display (the table window takes it as its own); null
    // otherwise.
    Pal* StoredPalette() const { return storedPalette_.get(); }

  private:
    Status DecodeJpeg(const EncodedPicture& picture, FileStream& stream, DisplayColours display);

    Dib& dib_;
    std::unique_ptr<Pal> storedPalette_;
};

}  // namespace pw::puzzle
