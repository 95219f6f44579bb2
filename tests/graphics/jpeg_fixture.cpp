/*
 * Builds picture data in memory for tests and decodes it again independently of the reader under
 * test. EncodeJpeg asks the recipe's pixel function for one row at a time through RowOf and feeds
 * the rows to libjpeg, while EncodeBmp lays out its headers and rows by hand. FindMarker locates a
 * marker so that a test can patch the bytes after it. ScratchFiles puts such data on disk behind
 * optional filler, so that reading from an offset can be tested.
 */
#include "jpeg_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "graphics/jpeg_lib.h"

using namespace pw::gfx;

namespace picture_test {

namespace {

// Must agree with the samples RowOf pushes per pixel: one, four, or three for any other count.
J_COLOR_SPACE SpaceOf(int components) {
    if (components == 1) return JCS_GRAYSCALE;
    if (components == 4) return JCS_CMYK;
    return JCS_RGB;
}

Bytes RowOf(const JpegRecipe& recipe, int y) {
    Bytes row;
    for (int x = 0; x < recipe.width; ++x) {
        const Rgb c = recipe.pixel(x, y);
        if (recipe.components == 1) {
            row.push_back(c.r);
        } else if (recipe.components == 4) {
            row.insert(row.end(), {c.r, c.g, c.b, recipe.fourth});
        } else {
            row.insert(row.end(), {c.r, c.g, c.b});
        }
    }
    return row;
}

}  // namespace

Bytes EncodeJpeg(const JpegRecipe& recipe) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    // The standard handler ends the process on a fatal error, so a bad recipe does not come back
    // as a return value.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows the buffer itself; buffer and size are final only after
    // jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(recipe.width);
    cinfo.image_height = static_cast<JDIMENSION>(recipe.height);
    cinfo.input_components = recipe.components;
    cinfo.in_color_space = SpaceOf(recipe.components);
    // Reads in_color_space, so that must be set first, and resets quality, sampling and density,
    // so the recipe's own values have to follow.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, recipe.quality, kJpegTrue);
    // For colour pictures the defaults store chroma at half size both ways, which would blend
    // neighbouring 8 x 8 blocks.
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    if (recipe.components == 4) {
        if (recipe.ycck) jpeg_set_colorspace(&cinfo, JCS_YCCK);
        // Comes after jpeg_set_colorspace, which turns the Adobe marker on for YCCK and would undo
        // the recipe's choice.
        cinfo.write_Adobe_marker = recipe.adobeMarker ? kJpegTrue : kJpegFalse;
    }
    // The scan script depends on the component count and colour space, so both must be settled by
    // now.
    if (recipe.progressive) jpeg_simple_progression(&cinfo);
    cinfo.density_unit = static_cast<UINT8>(recipe.densityUnit);
    cinfo.X_density = static_cast<UINT16>(recipe.xDensity);
    cinfo.Y_density = static_cast<UINT16>(recipe.yDensity);
    jpeg_start_compress(&cinfo, kJpegTrue);
    for (int y = 0; y < recipe.height; ++y) {
        Bytes row = RowOf(recipe, y);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor does not free the memory destination's buffer, so it is copied and
    // then released with free.
    Bytes data(buffer, buffer + size);
    std::free(buffer);
    return data;
}

Bytes EncodeBmp(int width, int height, const std::function<Rgb(int x, int y)>& pixel) {
    // Rounds up to a multiple of four: width 3 gives 9 bytes of pixels and a row of 12.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const std::size_t imageSize = rowBytes * static_cast<std::size_t>(height);
    Bytes b(54 + imageSize, 0);
    // Writes the lowest byte first, as BMP headers need on any host: 54 in four bytes becomes 54,
    // 0, 0, 0.
    auto put = [&b](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, static_cast<std::uint32_t>(b.size()), 4);
    // The pixels start after the 14-byte file header and the 40-byte info header; 24-bit data has
    // no colour table between.
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, static_cast<std::uint32_t>(imageSize), 4);
    for (int y = 0; y < height; ++y) {
        // With height 16, picture row 0 goes to stored row 15. Padding bytes keep the zero from
        // the vector's construction.
        std::uint8_t* row = &b[54 + static_cast<std::size_t>(height - 1 - y) * rowBytes];
        for (int x = 0; x < width; ++x) {
            const Rgb c = pixel(x, y);
            row[x * 3] = c.b;
            row[x * 3 + 1] = c.g;
            row[x * 3 + 2] = c.r;
        }
    }
    return b;
}

// A plain byte search that does not follow segment lengths; the first matching pair wins. Empty or
// one-byte data gives -1, because i + 1 is compared instead of size() - 1, which would wrap.
long FindMarker(const Bytes& data, std::uint8_t code) {
    for (std::size_t i = 0; i + 1 < data.size(); ++i) {
        if (data[i] == 0xFF && data[i + 1] == code) return static_cast<long>(i);
    }
    return -1;
}

Bytes DecodeWithLibrary(const Bytes& data, int* width, int* height, int* components) {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, kJpegTrue);
    // The output size and component count are read only after this call, which settles them.
    jpeg_start_decompress(&cinfo);
    *width = static_cast<int>(cinfo.output_width);
    *height = static_cast<int>(cinfo.output_height);
    *components = cinfo.output_components;
    const std::size_t stride = std::size_t(*width) * *components;
    Bytes pixels(stride * *height);
    while (cinfo.output_scanline < cinfo.output_height) {
        // jpeg_read_scanlines advances output_scanline, which both ends the loop and places the
        // next row.
        JSAMPROW row = pixels.data() + cinfo.output_scanline * stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return pixels;
}

std::string ScratchFiles::Write(const std::string& name, const Bytes& data, long offset) {
    // A negative offset counts as 0. The filler holds no 0xFF, so it cannot look like a JPEG
    // marker.
    std::string content(static_cast<std::size_t>(std::max(offset, 0L)), static_cast<char>(0xA5));
    content.append(data.begin(), data.end());
    return folder_.Write(name, content);
}

Bytes ScratchFiles::Read(const std::string& path) {
    const std::string content = ScratchFolder::Contents(path);
    return Bytes(content.begin(), content.end());
}

}  // namespace picture_test
