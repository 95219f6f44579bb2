// BmpBlit: one raster operation between pixel surfaces (bmp_buf.h). The
// caller fills the record and calls one operation. In direct mode the
// operations run as loops over the surfaces' pixel memory; otherwise they
// use the platform's block copies with raster codes on the surfaces'
// contexts, at the record's coordinates as given.
//
// Coordinates are pixels of the named surface, y from the top. Fields an
// operation does not use stay 0. A direct-mode operation clips the record in
// place (Prepare), so each operation gets a freshly filled record.
//
//     BmpBlit blit;
//     blit.dest = &table;  blit.destX = x;  blit.destY = y;
//     blit.width = w;  blit.height = h;
//     blit.src = &image;  blit.mask = &shadow;
//     blit.Alpha();
#pragma once

#include <cstdint>
#include <memory>

#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"

namespace pw::gfx {

class BmpBuf;
class DC;

struct ShadowParams {
    int length = 0;        // how far the shadow reaches right and down
    int firstValue = 0;    // the grey written farthest from the shape's edge pixel
    int step = 0;          // added to the grey at each step towards the pixel
    bool pattern = false;  // forces the stippled method
};

class BmpBlit {
  public:
    BmpBlit();
    ~BmpBlit();
    // Copies the fields; a temporary destination stays with its record.
    BmpBlit(const BmpBlit& other);
    BmpBlit& operator=(const BmpBlit& other);

    // Direct mode: makes the temporary destination for a destination
    // context, applies the surfaces' logical origins and clips the
    // rectangle to the surfaces. False when no pixel is left to change.
    bool Prepare();
    // Copies the temporary destination of Prepare to the destination
    // context at the saved position, and releases it.
    void Finish();

    // Plain copy of the source to the destination (always the platform's copy).
    void Copy();
    // destination = destination AND source.
    void And();
    // destination = (destination AND mask) XOR source.
    void Masked();
    // Masked, and second = second AND mask.
    void Masked2();
    // Each channel of the destination becomes the mean of the colour's and
    // the source's (direct mode only).
    void Tint(win::COLORREF colour);
    // Blends source and second destination (the destination itself when
    // none) by the mask: 0 takes the source, full takes the second.
    void Alpha();
    // The source where the mask is not full, black where it is.
    void CutOut();
    // Makes a shadow mask for Alpha from a shape mask (0 inside the shape).
    void ShadowMask(const ShadowParams& params);

    BmpBuf* dest = nullptr;
    DC* destDC = nullptr;
    std::int32_t destX = 0;
    std::int32_t destY = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    BmpBuf* src = nullptr;
    std::int32_t reserved1 = 0;
    std::int32_t srcX = 0;
    std::int32_t srcY = 0;
    BmpBuf* second = nullptr;
    std::int32_t reserved2 = 0;
    std::int32_t secondX = 0;
    std::int32_t secondY = 0;
    std::int32_t savedX = 0;
    std::int32_t savedY = 0;
    BmpBuf* mask = nullptr;
    std::int32_t maskX = 0;
    std::int32_t maskY = 0;

  private:
    void CopyFields(const BmpBlit& other);
    void ApplyOrigins();
    void ClipToSource();
    void ClipToDestination();
    void ClipToSecondAndMask();
    void ShiftX(int dx);
    void ShiftY(int dy);

    // The context the fallback draws on: the destination context, or the
    // destination surface's own.
    DC* TargetContext() const;
    bool DirectDestination() const;
    void AlphaFallback();
    void ShadowDirect(const ShadowParams& params);
    void ShadowPattern(const ShadowParams& params);

    // The destination Prepare made for a destination context.
    std::unique_ptr<BmpBuf> temporary_;
};

}  // namespace pw::gfx
