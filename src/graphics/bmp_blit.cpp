/*
 * Combines pixel surfaces, choosing in each masking or blending operation between loops over pixel
 * memory and block copies with raster codes. The loops need the surfaces' pixels in the current
 * format. On that path Prepare settles the destination and cuts the rectangle, the row function
 * runs only if something is left, and Finish follows in either case, because it delivers and
 * releases the temporary surface. The block copies skip both steps and work on the record as it
 * stands.
 */
#include "graphics/bmp_blit.h"

#include <algorithm>

#include "graphics/bmp_blit_rows.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc_mem.h"
#include "graphics/layer_namespace.h"
#include "graphics/pack_colour.h"

namespace pw::gfx {

namespace {

win::HDC HandleOf(const DC* dc) {
    return dc != nullptr ? dc->Handle() : nullptr;
}

win::HDC HandleOf(const BmpBuf* buf) {
    return buf != nullptr && buf->IsComplete() ? buf->Context()->Handle() : nullptr;
}

void Blt(win::HDC dest, int x, int y, int w, int h, win::HDC src, int sx, int sy, win::DWORD rop) {
    // A null handle makes the copy do nothing, so the fallbacks can pass on what HandleOf gives
    // for a missing or incomplete surface without testing it.
    if (dest == nullptr || src == nullptr) return;
    win::BitBlt(dest, x, y, w, h, src, sx, sy, rop);
}

int WidthOf(const BmpBuf* buf) {
    return buf != nullptr ? buf->Width() : 0;
}

int HeightOf(const BmpBuf* buf) {
    return buf != nullptr ? buf->Height() : 0;
}

// The direct surface of buf when its pixels are in the current format; the
// loops read every surface of an operation with the same pixel size.
BmpBufDIB* DirectInFormat(BmpBuf* buf) {
    BmpBufDIB* direct = DirectSurface(buf);
    if (direct == nullptr || direct->BytesPerPixel() != gPixelFormat.bytesPerPixel) return nullptr;
    return direct;
}

// Rows of a direct surface from pixel (x, y) down.
Rows RowsAt(const BmpBuf* buf, int x, int y) {
    // The cast is unchecked: callers first make sure that the surface is a direct one. The stride
    // is negated because the next row down lies at a lower address.
    const auto* direct = static_cast<const BmpBufDIB*>(buf);
    return Rows{direct->PixelAt(x, y), -static_cast<std::ptrdiff_t>(direct->Stride())};
}

}  // namespace

BmpBlit::BmpBlit() = default;
BmpBlit::~BmpBlit() = default;

BmpBlit::BmpBlit(const BmpBlit& other) {
    CopyFields(other);
}

BmpBlit& BmpBlit::operator=(const BmpBlit& other) {
    if (this != &other) CopyFields(other);
    return *this;
}

void BmpBlit::CopyFields(const BmpBlit& other) {
    // The temporary surface belongs to the other record and dies with it, so a dest that points
    // there is not copied; the copy would be left with a dangling pointer.
    dest = other.dest == other.temporary_.get() ? nullptr : other.dest;
    destDC = other.destDC;
    destX = other.destX;
    destY = other.destY;
    width = other.width;
    height = other.height;
    src = other.src;
    reserved1 = other.reserved1;
    srcX = other.srcX;
    srcY = other.srcY;
    second = other.second;
    reserved2 = other.reserved2;
    secondX = other.secondX;
    secondY = other.secondY;
    savedX = other.savedX;
    savedY = other.savedY;
    mask = other.mask;
    maskX = other.maskX;
    maskY = other.maskY;
}

// All four positions move together, so that each destination pixel keeps its source, second and
// mask pixel. The caller must take the same amount off the width.
void BmpBlit::ShiftX(int dx) {
    destX += dx;
    srcX += dx;
    secondX += dx;
    maskX += dx;
}

void BmpBlit::ShiftY(int dy) {
    destY += dy;
    srcY += dy;
    secondY += dy;
    maskY += dy;
}

// Has to run before the clipping, which measures every position from pixel 0 of its surface.
void BmpBlit::ApplyOrigins() {
    if (dest != nullptr) {
        destX += dest->Bmp().X();
        destY += dest->Bmp().Y();
    }
    if (src != nullptr) {
        srcX += src->Bmp().X();
        srcY += src->Bmp().Y();
    }
    if (second != nullptr) {
        secondX += second->Bmp().X();
        secondY += second->Bmp().Y();
    }
}

// Cuts only the right and bottom; ClipToDestination handles a negative start later. With srcX =
// -3, a source 10 wide and width 20, this leaves 13, and the later cut leaves 10 from column 0.
// Without a source the size counts as 0.
void BmpBlit::ClipToSource() {
    width = std::min(width, WidthOf(src) - srcX);
    height = std::min(height, HeightOf(src) - srcY);
}

void BmpBlit::ClipToDestination() {
    // A start left of the surface is cut off: destX = -5 with width 20 becomes destX 0 with width
    // 15, and the other positions move on by 5.
    if (destX < 0) {
        width += destX;
        ShiftX(-destX);
    }
    if (destY < 0) {
        height += destY;
        ShiftY(-destY);
    }
    width = std::min(width, WidthOf(dest) - destX);
    height = std::min(height, HeightOf(dest) - destY);
    // Tested only now, since the shifts above may already have brought the source position up to
    // 0. This shift keeps the right edge where it was, so the limits set before still hold.
    if (srcX < 0) {
        width += srcX;
        ShiftX(-srcX);
    }
    if (srcY < 0) {
        height += srcY;
        ShiftY(-srcY);
    }
}

// The loops also read the second destination and the mask; a rectangle that
// reaches outside either is cut the same way as for the source.
void BmpBlit::ClipToSecondAndMask() {
    struct Extra {
        BmpBuf* buf;
        std::int32_t* x;
        std::int32_t* y;
    };
    const Extra extras[] = {{second, &secondX, &secondY}, {mask, &maskX, &maskY}};
    // Each shift adds to the positions what it takes off the size, so cutting for the mask cannot
    // undo the limits of the second surface or the earlier ones.
    for (const Extra& e : extras) {
        if (e.buf == nullptr) continue;
        if (*e.x < 0) {
            width += *e.x;
            ShiftX(-*e.x);
        }
        if (*e.y < 0) {
            height += *e.y;
            ShiftY(-*e.y);
        }
        width = std::min(width, e.buf->Width() - *e.x);
        height = std::min(height, e.buf->Height() - *e.y);
    }
}

bool BmpBlit::Prepare() {
    // An empty rectangle gets no temporary surface; the clipping below then answers false and
    // Finish has nothing to release.
    if (destDC != nullptr && width > 0 && height > 0) {
        temporary_ = NewBmpBuf(*destDC, width, height);
        dest = temporary_.get();
        // The temporary surface holds just the block, so drawing starts at its corner, and the
        // place on the context is kept for Finish.
        savedX = destX;
        savedY = destY;
        destX = 0;
        destY = 0;
    }
    ApplyOrigins();
    ClipToSource();
    ClipToDestination();
    ClipToSecondAndMask();
    return width > 0 && height > 0;
}

void BmpBlit::Finish() {
    if (destDC == nullptr || temporary_ == nullptr) return;
    // The block may have moved inside the temporary surface while clipping.
    if (width > 0 && height > 0) {
        // Both sides use the clipped position: if clipping moved destX from 0 to 2 and savedX is
        // 40, the block goes from temporary column 2 to column 42.
        Blt(destDC->Handle(), savedX + destX, savedY + destY, width, height,
            HandleOf(temporary_.get()), destX, destY, win::SRCCOPY);
    }
    // Cleared before the surface is released, so that the record keeps no pointer to freed memory.
    if (dest == temporary_.get()) dest = nullptr;
    temporary_.reset();
}

// A destination context gets a temporary surface of the display's format,
// which has direct pixels only in direct mode.
bool BmpBlit::DirectDestination() const {
    if (destDC != nullptr) return gPixelFormat.surfaceMode == kSurfaceDirect;
    return DirectInFormat(dest) != nullptr;
}

DC* BmpBlit::TargetContext() const {
    if (destDC != nullptr) return destDC;
    return dest != nullptr && dest->IsComplete() ? dest->Context() : nullptr;
}

void BmpBlit::Copy() {
    Blt(HandleOf(TargetContext()), destX, destY, width, height, HandleOf(src), srcX, srcY,
        win::SRCCOPY);
}

void BmpBlit::And() {
    // The test looks at dest itself and not at destDC, unlike DirectDestination, which Tint, Alpha
    // and CutOut use.
    if (DirectInFormat(dest) == nullptr || DirectInFormat(src) == nullptr) {
        Blt(HandleOf(TargetContext()), destX, destY, width, height, HandleOf(src), srcX, srcY,
            win::SRCAND);
        return;
    }
    if (Prepare()) {
        // Size and rows are read only after Prepare, which may have changed both the extent and
        // the positions.
        const Block block{width, height, gPixelFormat.bytesPerPixel};
        AndRows(block, RowsAt(dest, destX, destY), RowsAt(src, srcX, srcY));
    }
    Finish();
}

void BmpBlit::Masked() {
    if (DirectInFormat(dest) == nullptr || DirectInFormat(src) == nullptr ||
        DirectInFormat(mask) == nullptr) {
        const win::HDC target = HandleOf(TargetContext());
        // The AND must come first: it clears the pixels where the mask is 0, and the XOR then puts
        // the source there. Where the mask is all ones and the source 0, the destination survives
        // both steps.
        Blt(target, destX, destY, width, height, HandleOf(mask), maskX, maskY, win::SRCAND);
        Blt(target, destX, destY, width, height, HandleOf(src), srcX, srcY, win::SRCINVERT);
        return;
    }
    if (Prepare()) {
        const Block block{width, height, gPixelFormat.bytesPerPixel};
        MaskedRows(block, RowsAt(dest, destX, destY), RowsAt(mask, maskX, maskY),
                   RowsAt(src, srcX, srcY));
    }
    Finish();
}

void BmpBlit::Masked2() {
    if (DirectInFormat(dest) == nullptr || DirectInFormat(src) == nullptr ||
        DirectInFormat(mask) == nullptr || DirectInFormat(second) == nullptr) {
        const win::HDC target = HandleOf(TargetContext());
        Blt(HandleOf(second), destX, destY, width, height, HandleOf(mask), maskX, maskY,
            win::SRCAND);
        Blt(target, destX, destY, width, height, HandleOf(mask), maskX, maskY, win::SRCAND);
        Blt(target, destX, destY, width, height, HandleOf(src), srcX, srcY, win::SRCINVERT);
        return;
    }
    if (Prepare()) {
        const Block block{width, height, gPixelFormat.bytesPerPixel};
        Masked2Rows(block, RowsAt(dest, destX, destY), RowsAt(second, secondX, secondY),
                    RowsAt(mask, maskX, maskY), RowsAt(src, srcX, srcY));
    }
    Finish();
}

void BmpBlit::Tint(win::COLORREF colour) {
    // Block copies have no raster code for a mean, so without direct pixels the destination stays
    // as it is.
    if (DirectInFormat(src) == nullptr || !DirectDestination()) return;
    if (Prepare()) {
        const Block block{width, height, gPixelFormat.bytesPerPixel};
        TintRows(block, gPixelFormat, RowsAt(dest, destX, destY), RowsAt(src, srcX, srcY),
                 PackColour(colour));
    }
    Finish();
}

// Raster codes cannot weigh two pixels, so this stands in for the blend: mask 0 gives the source,
// and a full mask keeps the second where the source is black. The second must be copied first,
// because the other two steps work on top of it.
void BmpBlit::AlphaFallback() {
    const win::HDC target = HandleOf(TargetContext());
    if (second != nullptr) {
        Blt(target, destX, destY, width, height, HandleOf(second), secondX, secondY, win::SRCCOPY);
    }
    Blt(target, destX, destY, width, height, HandleOf(mask), maskX, maskY, win::SRCAND);
    Blt(target, destX, destY, width, height, HandleOf(src), srcX, srcY, win::SRCINVERT);
}

void BmpBlit::Alpha() {
    const bool direct = DirectInFormat(src) != nullptr && DirectInFormat(mask) != nullptr &&
                        (second == nullptr || DirectInFormat(second) != nullptr) &&
                        DirectDestination();
    if (!direct) {
        AlphaFallback();
        return;
    }
    if (Prepare()) {
        const Block block{width, height, gPixelFormat.bytesPerPixel};
        const Rows destRows = RowsAt(dest, destX, destY);
        // With the destination as its own second, the blend runs in place, and a full mask leaves
        // the pixel as it was.
        const Rows secondRows = second != nullptr ? RowsAt(second, secondX, secondY) : destRows;
        AlphaRows(block, gPixelFormat, destRows, RowsAt(src, srcX, srcY), secondRows,
                  RowsAt(mask, maskX, maskY));
    }
    Finish();
}

void BmpBlit::CutOut() {
    const bool direct =
        DirectInFormat(src) != nullptr && DirectInFormat(mask) != nullptr && DirectDestination();
    if (!direct) {
        const win::HDC target = HandleOf(TargetContext());
        // The inverted mask replaces whatever was there, and the AND then lets the source through:
        // mask 0x00 becomes 0xFF and keeps the source byte, 0xFF becomes 0x00 and gives black.
        Blt(target, destX, destY, width, height, HandleOf(mask), maskX, maskY, win::NOTSRCCOPY);
        Blt(target, destX, destY, width, height, HandleOf(src), srcX, srcY, win::SRCAND);
        return;
    }
    if (Prepare()) {
        const Block block{width, height, gPixelFormat.bytesPerPixel};
        CutOutRows(block, gPixelFormat, RowsAt(dest, destX, destY), RowsAt(src, srcX, srcY),
                   RowsAt(mask, maskX, maskY));
    }
    Finish();
}

}  // namespace pw::gfx
