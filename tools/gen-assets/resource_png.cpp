/*
 * Writes 32-bit pixels as an RGBA PNG through libpng. The data goes to a temporary file beside the
 * target, which is renamed once writing and closing have both succeeded, so a failed write leaves
 * an existing target as it was.
 */
#include "resource_png.h"

#include <png.h>

#include <cstdio>

namespace {

// Moves alpha from the top byte to the end, as PNG expects: 0x80FF0000 becomes FF 00 00 80.
std::vector<png_byte> RgbaBytes(const std::vector<std::uint32_t>& pixels) {
    std::vector<png_byte> bytes(pixels.size() * 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t p = pixels[i];
        bytes[i * 4] = static_cast<png_byte>(p >> 16);
        bytes[i * 4 + 1] = static_cast<png_byte>(p >> 8);
        bytes[i * 4 + 2] = static_cast<png_byte>(p);
        bytes[i * 4 + 3] = static_cast<png_byte>(p >> 24);
    }
    return bytes;
}

// Writes the picture into the open file; false when libpng reports an error.
// Everything with a destructor is made before libpng may jump back.
bool WriteRows(std::FILE* file, int width, int height, const std::vector<std::uint32_t>& pixels) {
    std::vector<png_byte> bytes = RgbaBytes(pixels);
    // These pointers refer into bytes, which must not be resized while they are in use. The pixel
    // list must hold width * height values.
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[y] = &bytes[static_cast<size_t>(y) * width * 4];
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info covers the failure of either allocation.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Volatile because it changes after setjmp; an ordinary local would have an indeterminate
    // value after a jump back.
    volatile bool written = false;
    // A libpng error returns here with a non-zero value, skips the block and still reaches the
    // clean-up.
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                     8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    return written;
}

}  // namespace

bool WriteArgbPng(const std::string& path, int width, int height,
                  const std::vector<std::uint32_t>& pixels) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool written = file != nullptr && WriteRows(file, width, height, pixels);
    // Closing flushes buffered data, so a full disk may show up only here. The file is closed even
    // when writing failed.
    if (file != nullptr && std::fclose(file) != 0) written = false;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "gen-resources: cannot write %s\n", path.c_str());
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
