// Dib: a device-independent bitmap in memory. The header block holds the
// 40-byte information header followed by the colour table (blue, green, red,
// 0 per entry); the bits are the pixel rows, bottom row first, each padded
// with zeros to a multiple of 4 bytes. Both blocks and the palette made from
// the colour table belong to the Dib.
//
//     Dib picture(&referenceDc);
//     Status status = ReadJpeg(picture, stream, 0, 0, 0);   // jpeg_reader.h
//     if (status.Ok()) DrawDib(picture, dc, 0, 0);           // dib_draw.h
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class DC;
class DrawableWindow;
class Pal;

class Dib {
  public:
    static constexpr std::size_t kInfoHeaderSize = 40;
    // The largest pixel block a picture may have; bigger ones are refused.
    static constexpr std::size_t kMaxBitsSize = std::size_t{512} << 20;

    explicit Dib(DC* reference = nullptr);
    Dib(DrawableWindow* owner, DC* reference);
    ~Dib();

    Dib(const Dib&) = delete;
    Dib& operator=(const Dib&) = delete;

    // The header's colours-used field when it is not 0, else 2 to the power
    // of its bit count (0 without a header).
    long ColourCount() const;
    // Makes the palette from the colour table (see dib.cpp); false when a
    // palette was due and could not be made.
    bool MakePalette();
    // Deletes the palette and frees the header and the bits.
    void Destroy();

    // A new zeroed header block of at least bytes (room for the colour table);
    // replaces the old one. Null when it cannot be allocated.
    win::BITMAPINFOHEADER* AllocateHeader(std::size_t bytes);
    // A new zeroed pixel block; replaces the old one. Null when it cannot be
    // allocated or is larger than kMaxBitsSize.
    win::BYTE* AllocateBits(std::size_t bytes);

    win::BITMAPINFOHEADER* Header() const { return header_.get(); }
    const win::BITMAPINFO* Info() const {
        return reinterpret_cast<const win::BITMAPINFO*>(header_.get());
    }
    // The colour table after the information header, or null.
    win::RGBQUAD* ColourTable() const;
    // The entries the header block has room for after the information header.
    long TableCapacity() const;
    std::size_t HeaderSize() const { return headerSize_; }
    win::BYTE* Bits() const { return bits_.get(); }
    std::size_t BitsSize() const { return bitsSize_; }
    Pal* Palette() const { return palette_; }
    DrawableWindow* Owner() const { return owner_; }
    DC* Reference() const { return reference_; }

    int Width() const;
    // The number of rows (the header's height without its sign).
    int Rows() const;
    int BitCount() const;
    // Bytes per stored row: width x bit count, padded to a multiple of 4.
    std::size_t RowBytes() const;

  private:
    struct FreeBlock {
        void operator()(void* block) const;
    };

    void DeletePalette();

    DrawableWindow* owner_ = nullptr;
    DC* reference_ = nullptr;
    std::unique_ptr<win::BITMAPINFOHEADER, FreeBlock> header_;
    std::size_t headerSize_ = 0;
    std::unique_ptr<win::BYTE, FreeBlock> bits_;
    std::size_t bitsSize_ = 0;
    Pal* palette_ = nullptr;
};

}  // namespace pw::gfx
