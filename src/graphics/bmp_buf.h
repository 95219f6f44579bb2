// BmpBuf: an off-screen surface whose pixels the program combines itself.
// It holds a BmpMem with its own DCMem, so every surface can also be drawn on
// and copied with the platform's operations.
//
// In direct mode (graphics_init.h) every surface is a BmpBufDIB: a bitmap
// section in the display's pixel format with its rows in memory, bottom-up.
// Otherwise it is a BmpBufDDB, an ordinary device-dependent bitmap.
//
//     DCScreen screen;
//     std::unique_ptr<BmpBuf> buf = NewBmpBuf(screen, 64, 64);
//     if (!buf->IsComplete()) return Status(kStatusNoMemory);
//     buf->Clear(BmpBuf::kWhite);
#pragma once

#include <cstdint>
#include <memory>

#include "graphics/bmp_mem.h"
#include "graphics/layer_namespace.h"

namespace pw::gfx {

class DC;

class BmpBuf {
  public:
    virtual ~BmpBuf();
    // The fill bytes of the two clears every surface makes exactly.
    static constexpr std::uint8_t kBlack = 0x00;
    static constexpr std::uint8_t kWhite = 0xFF;

    // Clear (kBlack) makes the surface black and Clear (kWhite) white; other values
    // fill the bytes of a direct surface and make a palette one white.
    virtual void Clear(std::uint8_t value) = 0;

    BmpBuf(const BmpBuf&) = delete;
    BmpBuf& operator=(const BmpBuf&) = delete;

    BmpMem& Bmp() { return bmp_; }
    const BmpMem& Bmp() const { return bmp_; }
    // The surface's own memory context; null when the bitmap was not made.
    DCMem* Context() const { return bmp_.Context(); }
    int Width() const { return bmp_.Width(); }
    int Height() const { return bmp_.Height(); }
    // The bitmap and its context both exist.
    bool IsComplete() const { return bmp_.HasDC(); }
    bool HasDirectPixels() const { return (bmp_.Flags() & BmpMem::kDirectPixels) != 0; }

  protected:
    BmpBuf() = default;

    BmpMem bmp_;
};

class BmpBufDIB : public BmpBuf {
  public:
    // A w x h section in the display's format (w or h <= 0: ref's size).
    BmpBufDIB(const DC& ref, int w, int h);
    ~BmpBufDIB() override;

    // Every byte of the pixel memory becomes value.
    void Clear(std::uint8_t value) override;

    std::uint8_t* Pixels() const { return pixels_; }
    int Rows() const { return rows_; }
    int Stride() const { return stride_; }
    int BytesPerPixel() const { return bytesPerPixel_; }
    // Row y counted from the top; the next row down lies at RowAt(y) - Stride().
    std::uint8_t* RowAt(int y) const {
        return pixels_ + static_cast<std::ptrdiff_t>(rows_ - 1 - y) * stride_;
    }
    std::uint8_t* PixelAt(int x, int y) const { return RowAt(y) + x * bytesPerPixel_; }
    bool ContainsPixel(int x, int y) const {
        return pixels_ != nullptr && x >= 0 && y >= 0 && x < Width() && y < rows_;
    }

  private:
    std::uint8_t* pixels_ = nullptr;
    int rows_ = 0;
    int stride_ = 0;
    int bytesPerPixel_ = 0;
};

class BmpBufDDB : public BmpBuf {
  public:
    // BmpMem::Create with mode (BmpMem::kMonochrome: one bit per pixel).
    BmpBufDDB(const DC& ref, int w, int h, int mode);
    ~BmpBufDDB() override;

    // Filled with the white standard brush when value is not 0, the black one otherwise.
    void Clear(std::uint8_t value) override;
};

// A surface for ref: a BmpBufDIB in direct mode (mode is ignored), else a
// BmpBufDDB made with mode. w or h <= 0 takes ref's width or height. Never
// null, but its bitmap or context may be missing (see IsComplete).
std::unique_ptr<BmpBuf> NewBmpBuf(const DC& ref, int w, int h, int mode = BmpMem::kCompatible);

// The direct surface behind buf, or null when it has no direct pixels.
BmpBufDIB* DirectSurface(BmpBuf* buf);

// Writes the colour (r, g, b) at pixel (x, y) of the surface (y from the
// top); pixels outside the surface are left alone.
void PutPixel(BmpBufDIB& surface, int x, int y, int r, int g, int b);

}  // namespace pw::gfx
