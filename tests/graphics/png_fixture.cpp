/*
 * Turns a recipe, whose pixel function supplies the colours, into the bytes of a PNG held in
 * memory. EncodePng packs every row before it starts libpng's writer: for palette pictures the
 * packing also collects the colour table, and that table has to be written ahead of the pixels.
 * libpng then hands its output piece by piece to AppendData, which gathers it in the result.
 */
#include "png_fixture.h"

#include <png.h>

#include <cstdlib>
#include <vector>

namespace picture_test {

namespace {

// The io pointer is the Bytes object whose address EncodePng gave to png_set_write_fn, so it must
// outlive the writing.
void AppendData(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

void NoFlush(png_structp) {}

int ChannelsOf(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY:
        case PNG_COLOR_TYPE_PALETTE:
            return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        default:
            return 4;
    }
}

// A sample of the recipe's depth from an 8-bit value.
unsigned Scaled(std::uint8_t value, int depth) {
    // Multiplying by 257 repeats the byte in both halves, so 255 becomes 65535. Smaller depths
    // keep the top bits: 170 at 2 bits is 170 >> 6 = 2.
    if (depth == 16) return value * 257u;
    return value >> (8 - depth);
}

void PutSample(std::vector<png_byte>& row, std::size_t index, unsigned sample, int depth) {
    if (depth == 16) {
        row[2 * index] = static_cast<png_byte>(sample >> 8);
        row[2 * index + 1] = static_cast<png_byte>(sample);
    } else if (depth == 8) {
        row[index] = static_cast<png_byte>(sample);
    } else {
        // Small samples fill a byte from its high end: at 2 bits, index 1 starts at bit 2 and
        // shifts by 4. The OR relies on a zeroed row and one write per sample.
        const std::size_t bit = index * depth;
        row[bit / 8] |= static_cast<png_byte>(sample << (8 - depth - bit % 8));
    }
}

struct Palette {
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;

    // Alpha is part of the match, so one colour with two alphas takes two entries. Entries are
    // numbered in order of first use.
    int IndexOf(const Rgba& c) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            if (colours[i].red == c.r && colours[i].green == c.g && colours[i].blue == c.b &&
                alphas[i] == c.a)
                return static_cast<int>(i);
        }
        colours.push_back(png_color{c.r, c.g, c.b});
        alphas.push_back(c.a);
        return static_cast<int>(colours.size() - 1);
    }
};

std::vector<png_byte> RowOf(const PngRecipe& r, int y, Palette& palette) {
    const int channels = ChannelsOf(r.colourType);
    // Rounds up to whole bytes: 7 pixels of 1 bit need (7 + 7) / 8 = 1 byte.
    std::vector<png_byte> row((std::size_t(r.width) * channels * r.bitDepth + 7) / 8, 0);
    for (int x = 0; x < r.width; ++x) {
        const Rgba c = r.pixel(x, y);
        const std::uint8_t all[4] = {c.r, c.g, c.b, c.a};
        const std::size_t at = std::size_t(x) * channels;
        if (r.colourType == PNG_COLOR_TYPE_PALETTE) {
            PutSample(row, at, static_cast<unsigned>(palette.IndexOf(c)), r.bitDepth);
        } else if (channels <= 2) {
            PutSample(row, at, Scaled(c.r, r.bitDepth), r.bitDepth);
            if (channels == 2) PutSample(row, at + 1, Scaled(c.a, r.bitDepth), r.bitDepth);
        } else {
            for (int k = 0; k < channels; ++k)
                PutSample(row, at + k, Scaled(all[k], r.bitDepth), r.bitDepth);
        }
    }
    return row;
}

}  // namespace

Bytes EncodePng(const PngRecipe& r) {
    Palette palette;
    std::vector<std::vector<png_byte>> rows;
    for (int y = 0; y < r.height; ++y)
        rows.push_back(RowOf(r, y, palette));
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());

    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here with a non-zero value; aborting ends the test
    // program instead of returning half a file.
    if (setjmp(png_jmpbuf(png)) != 0) std::abort();
    png_set_write_fn(png, &out, AppendData, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(r.width), static_cast<png_uint_32>(r.height),
                 r.bitDepth, r.colourType, r.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (r.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.colours.data(), static_cast<int>(palette.colours.size()));
        bool seeThrough = false;
        for (png_byte alpha : palette.alphas)
            seeThrough = seeThrough || alpha != 255;
        if (seeThrough) {
            png_set_tRNS(png, info, palette.alphas.data(), static_cast<int>(palette.alphas.size()),
                         nullptr);
        }
    }
    png_write_info(png, info);
    // Takes complete rows even for an interlaced picture, as libpng splits them into the passes
    // itself.
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace picture_test
