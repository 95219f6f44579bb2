/*
 * Decodes an encoded picture from memory into the caller's Dib, either as a BMP or along one of
 * three JPEG routes chosen by the display's colours. Decode wraps the bytes in a stream and picks
 * the route. The JPEG route reads the picture's size first, turns it into a target rectangle when
 * ShowAt has been given a callback, and only then reads the pixels. The full size and any palette
 * made from stored colours stay in the decoder until the next Decode.
 */
#include "puzzle/dib_picture_decoder.h"

#include <algorithm>
#include <vector>

#include "foundation/memory_stream.h"
#include "graphics/bmp_file.h"
#include "graphics/jpeg_decode.h"
#include "graphics/jpeg_reader.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

namespace {

std::unique_ptr<Pal> PalOf(const PicturePalette& colours) {
    std::vector<win::RGBQUAD> quads;
    // RGBQUAD holds blue first, so the channels are passed in the reverse of their usual order.
    for (const PictureColour& c : colours)
        quads.push_back(win::RGBQUAD{c.blue, c.green, c.red, 0});
    return std::make_unique<Pal>(nullptr, static_cast<int>(quads.size()), quads.data());
}

// The colour table of an 8-bit (or smaller) picture; nothing for direct colour.
PicturePalette ColoursOf(const Dib& dib) {
    PicturePalette colours;
    const win::RGBQUAD* table = dib.ColourTable();
    if (table == nullptr || dib.BitCount() > 8) return colours;
    // The smaller count bounds the loop, so a colour count beyond the table's capacity never reads
    // past its end.
    const long count = std::min(dib.ColourCount(), dib.TableCapacity());
    for (long i = 0; i < count; ++i)
        colours.push_back({table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue});
    return colours;
}

}  // namespace

Status DibPictureDecoder::Decode(const EncodedPicture& picture, DisplayColours display,
                                 PicturePalette& decodedPalette) {
    // Destroys the previous picture's palette: a pointer got from StoredPalette must not be used
    // after another Decode.
    storedPalette_.reset();
    MemoryStream stream(picture.bytes.data(), static_cast<long>(picture.bytes.size()),
                        picture.source);
    fullWidth_ = 0;
    fullHeight_ = 0;
    Status status = picture.format == PictureFormat::kBmp ? ReadBmp(dib_, stream, 0)
                                                          : DecodeJpeg(picture, stream, display);
    if (picture.format == PictureFormat::kBmp && status.Ok()) {
        fullWidth_ = dib_.Width();
        fullHeight_ = dib_.Rows();
    }
    // On a full-colour display decodedPalette is left as the caller passed it; otherwise it is
    // replaced, with an empty one for direct colour.
    if (status.Ok() && display != DisplayColours::kFull) decodedPalette = ColoursOf(dib_);
    return status;
}

Status DibPictureDecoder::DecodeJpegAt(FileStream& stream, int colours, unsigned flags,
                                       Pal* palette) {
    Status status = JpegPictureSize(stream, 0, fullWidth_, fullHeight_);
    if (status.Failed()) return status;
    if (!shown_) return ReadJpeg(dib_, stream, 0, colours, flags, palette);
    const Rect target = shown_(fullWidth_, fullHeight_);
    return ReadJpeg(dib_, stream, 0, colours, flags, palette, nullptr, &target);
}

Status DibPictureDecoder::DecodeJpeg(const EncodedPicture& picture, FileStream& stream,
                                     DisplayColours display) {
    switch (display) {
        case DisplayColours::kSixteen:
            return DecodeJpegAt(stream, kJpegSixteen, kJpegSystemPalette, nullptr);
        case DisplayColours::kPalette256:
            // The member keeps ownership and the reader borrows the raw pointer; without stored
            // colours that pointer is null.
            if (!picture.palette.empty()) storedPalette_ = PalOf(picture.palette);
            return DecodeJpegAt(stream, kJpegReduced, kJpegFastTransform, storedPalette_.get());
        case DisplayColours::kFull:
            break;
    }
    return DecodeJpegAt(stream, kJpegFullColour, kJpegFastTransform, nullptr);
}

}  // namespace pw::puzzle
