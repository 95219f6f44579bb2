/*
 * Keeps a picture's header block, pixel block and palette together and frees them as one. The
 * header comes first: colour counts, row sizes and the palette are worked out from its fields, and
 * without it they come out as 0, null or no palette. Each recorded size is reset with its block,
 * so a failed allocation leaves size 0.
 */
#include "graphics/dib.h"

#include <cstdlib>

#include "graphics/layer_namespace.h"
#include "graphics/pal.h"

namespace pw::gfx {

Dib::Dib(DC* reference) : reference_(reference) {}

Dib::Dib(DrawableWindow* owner, DC* reference) : owner_(owner), reference_(reference) {}

Dib::~Dib() {
    Destroy();
}

void Dib::FreeBlock::operator()(void* block) const {
    std::free(block);
}

long Dib::ColourCount() const {
    if (!header_) return 0;
    if (header_->biClrUsed != 0) return static_cast<long>(header_->biClrUsed);
    const int bits = header_->biBitCount;
    // 8 bits give 256 but 24 bits give 16777216, so MakePalette also limits the count to the
    // table's room.
    return bits < 32 ? 1L << bits : 0;
}

bool Dib::MakePalette() {
    DeletePalette();
    // Above 8 bits the pixels hold colours, not table indexes, so having no palette counts as
    // success.
    if (!header_ || header_->biBitCount > 8) return true;
    if (owner_ == nullptr && reference_ == nullptr) return true;
    // Never more entries than the header block really holds.
    long count = ColourCount();
    if (count > TableCapacity()) count = TableCapacity();
    palette_ = new Pal(owner_, static_cast<int>(count), ColourTable());
    return palette_->Handle() != nullptr;
}

void Dib::Destroy() {
    DeletePalette();
    header_.reset();
    headerSize_ = 0;
    bits_.reset();
    bitsSize_ = 0;
}

void Dib::DeletePalette() {
    delete palette_;
    palette_ = nullptr;
}

win::BITMAPINFOHEADER* Dib::AllocateHeader(std::size_t bytes) {
    if (bytes < kInfoHeaderSize) bytes = kInfoHeaderSize;
    header_.reset(static_cast<win::BITMAPINFOHEADER*>(std::calloc(1, bytes)));
    headerSize_ = header_ ? bytes : 0;
    return header_.get();
}

win::BYTE* Dib::AllocateBits(std::size_t bytes) {
    // The old block goes first, so two large ones never coexist; a refused size therefore also
    // leaves no pixels.
    bits_.reset();
    bitsSize_ = 0;
    if (bytes > kMaxBitsSize) return nullptr;
    // At least one byte, so that an empty picture still has a block.
    bits_.reset(static_cast<win::BYTE*>(std::calloc(1, bytes == 0 ? 1 : bytes)));
    if (bits_) bitsSize_ = bytes;
    return bits_.get();
}

win::RGBQUAD* Dib::ColourTable() const {
    if (!header_) return nullptr;
    return reinterpret_cast<win::RGBQUAD*>(reinterpret_cast<win::BYTE*>(header_.get()) +
                                           kInfoHeaderSize);
}

long Dib::TableCapacity() const {
    if (headerSize_ <= kInfoHeaderSize) return 0;
    return static_cast<long>((headerSize_ - kInfoHeaderSize) / sizeof(win::RGBQUAD));
}

int Dib::Width() const {
    return header_ ? header_->biWidth : 0;
}

int Dib::Rows() const {
    if (!header_) return 0;
    const long long height = header_->biHeight;
    return static_cast<int>(height < 0 ? -height : height);
}

int Dib::BitCount() const {
    return header_ ? header_->biBitCount : 0;
}

std::size_t Dib::RowBytes() const {
    if (!header_ || header_->biWidth <= 0) return 0;
    const std::size_t bits = static_cast<std::size_t>(header_->biWidth) * header_->biBitCount;
    // Width 5 at 24 bits is 120 bits: (120 + 31) / 32 = 4 units, so 16 bytes with one of padding.
    return (bits + 31) / 32 * 4;
}

}  // namespace pw::gfx
