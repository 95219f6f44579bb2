// The JPEG side of the generator: libjpeg's compressor over our rows.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "graphics/jpeg_lib.h"
#include "rgb_image.h"
#include "tool_messages.h"

bool WriteJpeg(const std::string& path, const RgbImage& image, int quality) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        ToolFailure("cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    // The error manager has to be in place before jpeg_create_compress, which already reports
    // through it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; they also set a
    // quality, so ours comes after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, pw::gfx::kJpegTrue);
    jpeg_start_compress(&cinfo, pw::gfx::kJpegTrue);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        // The library moves next_scanline on with each row written, which ends the loop. The cast
        // is needed because its row type is not const, though compressing only reads the row.
        JSAMPROW row = const_cast<JSAMPLE*>(&image.rgb[cinfo.next_scanline * stride]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Closing flushes the last buffered bytes, so a full disk may show only here.
    if (std::fclose(file) != 0) {
        ToolFailure("cannot finish " + path + ": " + std::strerror(errno));
        return false;
    }
    return true;
}
