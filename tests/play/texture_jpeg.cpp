/*
 * Encodes a picture as JPEG through libjpeg, asking the callback for one colour per texel, row by
 * row from the top.
 */
#include "texture_jpeg.h"

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace play_test {

bool WriteTextureJpeg(const std::string& path, int w, int h,
                      const std::function<Texel(int x, int y)>& pixel) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // through it.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    // jpeg_set_defaults halves the chroma resolution, so these factors come after it; 1 by 1 keeps
    // a colour per texel.
    for (int c = 0; c < 3; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Texel t = pixel(x, y);
            row[x * 3] = t.r;
            row[x * 3 + 1] = t.g;
            row[x * 3 + 2] = t.b;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // fclose flushes what stdio still buffers, so a late write failure shows here.
    return std::fclose(file) == 0;
}

}  // namespace play_test
