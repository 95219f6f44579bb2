// Decoding a 1600 x 1200 JPEG into a Dib against the decoder's own decode of
// the same file into a buffer (goal: at most 1.3 times as long), timed in the
// same run (bench_support.h: TimeAgainst): "x_library" is the ratio of the
// means.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_support.h"
#include "foundation/file_stream.h"
#include "graphics/dib.h"
#include "graphics/jpeg_lib.h"
#include "graphics/jpeg_reader.h"

using namespace pw::gfx;

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

// A smooth picture with some detail, compressed as a camera would (quality 85, 2 x 2 chroma).
void FillPictureRow(int y, std::vector<JSAMPLE>& row) {
    for (int x = 0; x < kWidth; ++x) {
        const double wave = std::sin(x * 0.013) * std::cos(y * 0.017);
        row[3 * x] = static_cast<JSAMPLE>(127 + 100 * wave + (x * y) % 23);
        row[3 * x + 1] = static_cast<JSAMPLE>((x / 7 + y / 5) % 256);
        row[3 * x + 2] = static_cast<JSAMPLE>(255 * y / kHeight);
    }
}

const std::string& PicturePath() {
    static const std::string path = [] {
        char folder[] = "/tmp/pw-jpeg-bench-XXXXXX";
        if (mkdtemp(folder) == nullptr) std::abort();
        std::string file = std::string(folder) + "/picture.jpg";
        bench::WriteJpeg(file, kWidth, kHeight, 85, FillPictureRow);
        return file;
    }();
    return path;
}

// The decoder's own decode of the picture into rows of RGB samples.
void LibraryDecode(std::vector<JSAMPLE>& pixels) {
    FILE* in = std::fopen(PicturePath().c_str(), "rb");
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, in);
    jpeg_read_header(&cinfo, kJpegTrue);
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels.data() + std::size_t{cinfo.output_scanline} * kWidth * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(in);
    benchmark::DoNotOptimize(pixels.data());
}

void BM_LibraryDecodeToBuffer(benchmark::State& state) {
    std::vector<JSAMPLE> pixels(std::size_t{kWidth} * kHeight * 3);
    for (auto _ : state)
        LibraryDecode(pixels);
}
BENCHMARK(BM_LibraryDecodeToBuffer)->Unit(benchmark::kMillisecond);

void BM_ReadJpegIntoDib(benchmark::State& state) {
    FileStream stream(PicturePath().c_str());
    std::vector<JSAMPLE> pixels(std::size_t{kWidth} * kHeight * 3);
    bench::TimeAgainst(state,
                       [&] {
                           Dib d;
                           Status status = ReadJpeg(d, stream, 0, static_cast<int>(state.range(0)),
                                                    static_cast<unsigned>(state.range(1)));
                           if (status.Failed()) state.SkipWithError("decode failed");
                           benchmark::DoNotOptimize(d.Bits());
                       },
                       {{"x_library", [&] { LibraryDecode(pixels); }}});
}
// Full colour as textures are read; 235 colours with the fast transform as
// puzzle pictures are on a palette display.
BENCHMARK(BM_ReadJpegIntoDib)
    ->Args({kJpegFullColour, 0})
    ->Args({kJpegFullColour, kJpegFastTransform})
    ->Args({kJpegReduced, kJpegFastTransform})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
