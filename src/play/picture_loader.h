// PictureLoader: decodes a puzzle's stored picture for a table window of a given
// size (with the game's DibPictureDecoder) and makes the picture the puzzle is cut
// from, at its assembled size. The assembled size always follows from the picture's
// full size; a JPEG picture is decoded straight at the smallest of 1/8, 1/4, 1/2 or
// its full size that still covers it, and the rest of the way is a stretch, so a
// large picture is never held at full size and the result looks like the full
// picture scaled down.
//
//     PictureLoader loader(window, clientWidth, clientHeight, imgFull);
//     Status status = reader.Read(document, fields, display, loader);
//     std::unique_ptr<BmpBuf> picture = loader.TakePicture();
#pragma once

#include <memory>

#include "foundation/status.h"
#include "play/layer_namespace.h"
#include "puzzle/picture_scale.h"
#include "puzzle/puzzle_file_picture.h"

namespace pw::gfx {
class BmpBuf;
class Dib;
class DrawableWindow;
}  // namespace pw::gfx

namespace pw::play {

class PictureLoader : public PictureDecoder {
  public:
    // window: the table window the picture belongs to (its contexts are the
    // reference); its client area is clientWidth x clientHeight.
    PictureLoader(DrawableWindow* window, int clientWidth, int clientHeight, bool imgFull,
                  float maxScale = 1.0f);
    ~PictureLoader() override;

    // Also decodes JPEG pictures at full size (to compare the two ways).
    void SetReducedDecode(bool reduced) { reduced_ = reduced; }

    // Decodes for the display (on a palette display with the picture's stored
    // palette when it has one) and makes the picture; the colours it was decoded
    // with go to decodedPalette on 16- and 256-colour displays. kStatusNoMemory
    // when the picture's bitmap cannot be made.
    Status Decode(const EncodedPicture& picture, DisplayColours display,
                  PicturePalette& decodedPalette) override;

    // After a successful Decode: the stored picture's full size, the assembled
    // size, the picture at that size, and the side of the decode it came from.
    int FullWidth() const { return fullWidth_; }
    int FullHeight() const { return fullHeight_; }
    const PictureScale& Scale() const { return scale_; }
    int DecodedWidth() const { return decodedWidth_; }
    // The colours it was decoded with on 16- and 256-colour displays.
    const PicturePalette& DecodedColours() const { return colours_; }
    std::unique_ptr<BmpBuf> TakePicture();

  private:
    PictureScale ScaleFor(int fullWidth, int fullHeight) const;
    Status MakePicture(Dib& dib);

    DrawableWindow* window_;
    int clientWidth_;
    int clientHeight_;
    bool imgFull_;
    float maxScale_;
    bool reduced_ = true;
    int fullWidth_ = 0;
    int fullHeight_ = 0;
    int decodedWidth_ = 0;
    PictureScale scale_;
    PicturePalette colours_;
    std::unique_ptr<BmpBuf> picture_;
};

// The colours the screen shows, as the picture reader distinguishes them.
DisplayColours ScreenColours();

}  // namespace pw::play
