/*
 * Writes single bevel pixels of a piece into the image atlas. The constructor gathers the drawing
 * contexts and direct surfaces, then lowers the mode until what it needs is there. WriteColumn and
 * WriteRow go through Write, which picks a writer by that mode. The direct and device writers ask
 * SourceOf for the picture pixel, shade it and store it; the simple one needs only the intensity.
 */
#include "puzzle/bevel_pixel_writer.h"

#include "graphics/bmp_buf.h"
#include "graphics/colour_values.h"
#include "graphics/dc_mem.h"
#include "graphics/pack_colour.h"
#include "graphics/pal.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/shade_pixel.h"
#include "puzzle/spuz.h"

namespace pw::puzzle {

namespace {

win::HDC ContextOf(BmpBuf* buf) {
    if (buf == nullptr || !buf->IsComplete()) return nullptr;
    return buf->Context()->Handle();
}

// The grey of the simple mode: 128 for the light, black for the dark, 64 between.
int SimpleGrey(int intensity) {
    // Both limits belong to the outer greys, so only 65 to 127 give 64.
    if (intensity >= 128) return 128;
    if (intensity <= 64) return 0;
    return 64;
}

}  // namespace

BevelPixelWriter::BevelPixelWriter(const SPuz& piece, const PieceCanvas& canvas, BevelMode mode)
    : piece_(piece), mode_(mode) {
    atlasDC_ = ContextOf(canvas.imageAtlas);
    atlasPixels_ = atlasDC_ != nullptr ? DirectSurface(canvas.imageAtlas) : nullptr;
    pictureDC_ = ContextOf(canvas.picture);
    if (pictureDC_ != nullptr) {
        picturePixels_ = DirectSurface(canvas.picture);
        pictureWidth_ = canvas.picture->Width();
        pictureHeight_ = canvas.picture->Height();
    }
    paletteColours_ = canvas.palette != nullptr && canvas.palette->Handle() != nullptr;
    // Without a picture context the direct mode also becomes simple here and so passes by the next
    // test; the device mode thus has a context to read whenever it is left standing.
    if (mode_ != BevelMode::kSimple && pictureDC_ == nullptr) mode_ = BevelMode::kSimple;
    if (mode_ == BevelMode::kDirect && (picturePixels_ == nullptr || atlasPixels_ == nullptr)) {
        mode_ = BevelMode::kDevice;
    }
}

void BevelPixelWriter::Write(int x, int y, int intensity) {
    if (atlasDC_ == nullptr) return;
    switch (mode_) {
        case BevelMode::kSimple:
            WriteSimple(x, y, intensity);
            break;
        case BevelMode::kDirect:
            WriteDirect(x, y, intensity);
            break;
        case BevelMode::kDevice:
            WriteDevice(x, y, intensity);
            break;
    }
}

void BevelPixelWriter::WriteColumn(int x, int first, int last, int intensity) {
    for (int y = first; y <= last; ++y)
        Write(x, y, intensity);
}

void BevelPixelWriter::WriteRow(int y, int first, int last, int intensity) {
    for (int x = first; x <= last; ++x)
        Write(x, y, intensity);
}

void BevelPixelWriter::WriteSimple(int x, int y, int intensity) {
    const int grey = SimpleGrey(intensity);
    // With a direct surface a pixel outside the atlas is dropped, and SetPixel is reached only
    // when there is no such surface.
    if (atlasPixels_ != nullptr) {
        if (atlasPixels_->ContainsPixel(x, y)) {
            StorePixel(atlasPixels_->PixelAt(x, y), PackColour(grey, grey, grey));
        }
        return;
    }
    const auto g = static_cast<win::BYTE>(grey);
    win::SetPixel(atlasDC_, x, y, win::RGB(g, g, g));
}

void BevelPixelWriter::WriteDirect(int x, int y, int intensity) {
    int px = 0;
    int py = 0;
    // Both surfaces are non-null, since the constructor keeps the direct mode only when it has
    // both. The first test guards the store, the second the read.
    if (!atlasPixels_->ContainsPixel(x, y) || !SourceOf(x, y, &px, &py)) return;
    const win::COLORREF source = UnpackPixel(picturePixels_->PixelAt(px, py));
    StorePixel(atlasPixels_->PixelAt(x, y), PackColour(ShadePixel(source, intensity)));
}

void BevelPixelWriter::WriteDevice(int x, int y, int intensity) {
    int px = 0;
    int py = 0;
    if (!SourceOf(x, y, &px, &py)) return;
    const win::COLORREF source = win::GetPixel(pictureDC_, px, py) & kColourChannels;
    win::COLORREF shaded = ShadePixel(source, intensity);
    // The flag goes on after shading, so that ShadePixel gets colour channels alone.
    if (paletteColours_) shaded |= kNearestPaletteColour;
    win::SetPixel(atlasDC_, x, y, shaded);
}

bool BevelPixelWriter::SourceOf(int x, int y, int* px, int* py) const {
    // Atlas coordinates are made relative to the body first: with body.x 100, x 103 asks for
    // offset 3, and an answer of 3 with pictureOrigin.x 40 gives picture column 43.
    const Point offset = piece_.PictureOffsetAt(x - piece_.body.x, y - piece_.body.y);
    *px = piece_.pictureOrigin.x + offset.x;
    *py = piece_.pictureOrigin.y + offset.y;
    // The outputs are filled in even when the answer is false, so callers must test it before
    // reading the picture.
    return *px >= 0 && *py >= 0 && *px < pictureWidth_ && *py < pictureHeight_;
}

}  // namespace pw::puzzle
