// The PNG writer: what it writes reads back as the bitmap's colours.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "gdi_test_support.h"
#include "scratch_folder.h"

namespace {

using namespace win;

// Returns tightly packed RGB rows, top row first. On failure the result is empty and the sizes are
// left alone, so the caller's zeros then fail its size checks.
std::vector<BYTE> ReadRgb(const std::string& path, png_uint_32* width, png_uint_32* height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // The output format must be set between the two calls: the first fills in the image header,
    // and both the buffer size and the conversion depend on the format.
    image.format = PNG_FORMAT_RGB;
    std::vector<BYTE> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    *width = image.width;
    *height = image.height;
    return pixels;
}

TEST(PngWriter, WritesTheColoursOfAnyFormat) {
    ScratchFolder folder;
    for (int bits : {32, 16, 8, 1}) {
        // The bitmap is bottom-up, so the writer has to reverse the rows to put the top one first.
        const gdi_test::DibRecipe recipe = gdi_test::SizedDib(3, 2, bits, false);
        gdi_test::MemoryDC dc(recipe);
        SetPixel(dc.dc(), 2, 0, RGB(255, 255, 255));
        SetPixel(dc.dc(), 0, 1, RGB(255, 255, 255));
        const std::string path = folder.TempDir() + "/shot" + std::to_string(bits) + ".png";
        ASSERT_TRUE(WriteDCPng(dc.dc(), path.c_str()));
        png_uint_32 width = 0, height = 0;
        const std::vector<BYTE> rgb = ReadRgb(path, &width, &height);
        ASSERT_EQ(width, 3u);
        ASSERT_EQ(height, 2u);
        // The expected value is read back from the DC, since a low-depth format may not hold the
        // exact colour that was asked for.
        const COLORREF white = GetPixel(dc.dc(), 2, 0);
        EXPECT_EQ(rgb[2 * 3], GetRValue(white)) << bits << " bits, top row first";
        EXPECT_EQ(rgb[0], 0);
        // Three pixels of three bytes make a row, so 3 * 3 + 1 is the green byte of pixel (0, 1).
        EXPECT_EQ(rgb[3 * 3 + 1], GetGValue(white));
    }
}

TEST(PngWriter, FailsOnAnUnwritablePath) {
    gdi_test::MemoryDC dc{gdi_test::DibRecipe{}};
    EXPECT_FALSE(WriteDCPng(dc.dc(), "/nonexistent-folder/x.png"));
    EXPECT_FALSE(WriteBitmapPng(nullptr, "x.png"));
}

}  // namespace
