// A fixture for the pixel-surface tests: a headless screen of a chosen
// depth with GraphicsInit run on it, and helpers to force a direct pixel
// format (24-bit or 5-5-5 sections on a 32-bit screen) and to read pixels.
#pragma once

#include <gtest/gtest.h>

#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/dc_screen.h"
#include "graphics/graphics_init.h"
#include "graphics/pack_colour.h"
#include "graphics/standard_objects.h"
#include "headless_fixture.h"
#include "platform/gdi/shape.h"

using namespace pw::gfx;

namespace graphics_test {

class SurfaceFixture : public HeadlessFixture {
  protected:
    void SetUp() override { StartDepth(32); }
    void TearDown() override {
        StandardObjects::Release();
        gPixelFormat = PixelFormat{};
        HeadlessFixture::TearDown();
    }

    void StartDepth(int depth) {
        Start(depth);
        GraphicsInit();
    }

    // Direct mode in the format of a section header (masks for bit fields).
    static void UseDirectFormat(int bits, bool bitfields = false, win::DWORD red = 0,
                                win::DWORD green = 0, win::DWORD blue = 0) {
        win::BITMAPINFOHEADER h{};
        h.biSize = sizeof h;
        h.biPlanes = 1;
        h.biBitCount = static_cast<win::WORD>(bits);
        h.biCompression = bitfields ? win::BI_BITFIELDS : win::BI_RGB;
        const win::DWORD masks[3] = {red, green, blue};
        gPixelFormat = PixelFormatOfHeader(h, masks);
        gPixelFormat.surfaceMode = kSurfaceDirect;
    }

    std::unique_ptr<BmpBuf> Surface(int w, int h) {
        DCScreen screen;
        return NewBmpBuf(screen, w, h);
    }

    static BmpBufDIB& Direct(BmpBuf& buf) {
        BmpBufDIB* direct = DirectSurface(&buf);
        EXPECT_NE(direct, nullptr);
        return *direct;
    }

    // The colour of a surface pixel as the platform reads it.
    static win::COLORREF ColourAt(BmpBuf& buf, int x, int y) {
        return PixelAt(buf.Context()->Handle(), x, y);
    }

    static void Fill(BmpBuf& buf, win::COLORREF colour) {
        win::HBRUSH brush = win::CreateSolidBrush(colour);
        const win::RECT all{0, 0, buf.Width(), buf.Height()};
        win::FillRect(buf.Context()->Handle(), &all, brush);
        win::DeleteObject(brush);
    }

    static void SetColour(BmpBuf& buf, int x, int y, win::COLORREF colour) {
        win::SetPixel(buf.Context()->Handle(), x, y, colour);
    }
};

}  // namespace graphics_test
