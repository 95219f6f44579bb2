/*
 * Turns an encoded picture into a bitmap of the assembled size and sorts the screen's colour depth
 * into three classes. Decode runs the decoder into a temporary Dib, records the palette and full
 * size, derives the scale from them, and hands the Dib to MakePicture, which draws or stretches it
 * into a new bitmap. ScaleFor serves both the decoder's callback and the final scale, so both
 * follow the same client size and limits. TakePicture moves the bitmap out, so a second call
 * without a new Decode returns null.
 */
#include "play/picture_loader.h"

#include "graphics/bmp_buf.h"
#include "graphics/dc.h"
#include "graphics/dc_mem.h"
#include "graphics/dib.h"
#include "graphics/dib_draw.h"
#include "graphics/drawable_window.h"
#include "play/layer_namespace.h"
#include "puzzle/dib_picture_decoder.h"

namespace pw::play {

namespace {

constexpr int kSixteenColourBits = 4;
constexpr int kPaletteBits = 8;

int ScreenBits() {
    DC screen(nullptr, nullptr, DC::kScreenWhenNoWindow);
    // Colour depth is bits per pixel times planes: 1 bit in 4 planes gives 4 and counts as sixteen
    // colours, while 8 bits in 1 plane gives 8 and counts as a palette display.
    return win::GetDeviceCaps(screen.Handle(), win::BITSPIXEL) *
           win::GetDeviceCaps(screen.Handle(), win::PLANES);
}

}  // namespace

DisplayColours ScreenColours() {
    const int bits = ScreenBits();
    if (bits <= kSixteenColourBits) return DisplayColours::kSixteen;
    if (bits <= kPaletteBits) return DisplayColours::kPalette256;
    return DisplayColours::kFull;
}

PictureLoader::PictureLoader(DrawableWindow* window, int clientWidth, int clientHeight,
                             bool imgFull, float maxScale)
    : window_(window),
      clientWidth_(clientWidth),
      clientHeight_(clientHeight),
      imgFull_(imgFull),
      maxScale_(maxScale) {}

PictureLoader::~PictureLoader() = default;

std::unique_ptr<BmpBuf> PictureLoader::TakePicture() {
    return std::move(picture_);
}

PictureScale PictureLoader::ScaleFor(int fullWidth, int fullHeight) const {
    return ScalePicture(fullWidth, fullHeight, clientWidth_, clientHeight_, imgFull_, maxScale_);
}

Status PictureLoader::Decode(const EncodedPicture& picture, DisplayColours display,
                             PicturePalette& decodedPalette) {
    // The old picture goes first, so after a failed decode TakePicture returns null and not the
    // previous picture.
    picture_.reset();
    DC reference(window_, DC::kScreenWhenNoWindow);
    Dib dib(window_, &reference);
    DibPictureDecoder decoder(dib);
    if (reduced_) {
        // The callback gives the decoder the assembled size for a full size of w x h; without it
        // no target size is passed on.
        decoder.ShowAt([this](int w, int h) {
            const PictureScale shown = ScaleFor(w, h);
            return MakeRect(0, 0, shown.width, shown.height);
        });
    }
    Status status = decoder.Decode(picture, display, decodedPalette);
    if (status.Failed()) return status;
    // An empty result is refused even when the decoder reports success, before the sizes and
    // colours of this loader change.
    if (dib.Width() <= 0 || dib.Rows() <= 0) return Status(kStatusBadFileKind, picture.source);
    colours_ = decodedPalette;
    fullWidth_ = decoder.FullWidth();
    fullHeight_ = decoder.FullHeight();
    scale_ = ScaleFor(fullWidth_, fullHeight_);
    return MakePicture(dib);
}

Status PictureLoader::MakePicture(Dib& dib) {
    DC reference(window_, DC::kScreenWhenNoWindow);
    std::unique_ptr<BmpBuf> made = NewBmpBuf(reference, scale_.width, scale_.height);
    if (!made->IsComplete()) return Status(kStatusNoMemory);
    decodedWidth_ = dib.Width();
    // Equal sizes are drawn one to one; a difference in either direction needs the stretch.
    if (dib.Width() == scale_.width && dib.Rows() == scale_.height) {
        DrawDib(dib, *made->Context(), 0, 0);
    } else {
        StretchDibTo(dib, *made->Context(), 0, 0, scale_.width, scale_.height);
    }
    // The member is set only once the bitmap has been made and drawn into.
    picture_ = std::move(made);
    return StatusOk;
}

}  // namespace pw::play
