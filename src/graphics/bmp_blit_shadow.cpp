// ShadowMask: from a shape mask (0 inside the shape, anything else outside)
// a mask for Alpha: 0 inside the shape, a ramp of greys where the shape's
// shadow falls, the destination left as it was elsewhere.
#include "graphics/bmp_blit.h"
#include "graphics/bmp_buf.h"
#include "graphics/brush.h"
#include "graphics/dc_mem.h"
#include "graphics/layer_namespace.h"
#include "graphics/pack_colour.h"
#include "graphics/raster_ops.h"
#include "graphics/standard_objects.h"

namespace pw::gfx {

namespace {

// The operation's block of the shape mask and of the destination, in
// coordinates relative to the block's top-left pixel.
class ShadowBlock {
  public:
    ShadowBlock(const BmpBlit& blit, const BmpBufDIB& shape, const BmpBufDIB& target)
        : shape_(shape),
          target_(target),
          srcX_(blit.srcX),
          srcY_(blit.srcY),
          destX_(blit.destX),
          destY_(blit.destY),
          width_(blit.width),
          height_(blit.height),
          bytes_(target.BytesPerPixel()) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool InBlock(int j, int i) const { return j >= 0 && i >= 0 && j < width_ && i < height_; }

    // The first byte of the shape pixel; outside the shape mask counts as outside the shape.
    bool Inside(int j, int i) const {
        const int x = srcX_ + j;
        const int y = srcY_ + i;
        if (!shape_.ContainsPixel(x, y)) return false;
        return *shape_.PixelAt(x, y) == 0;
    }

    void Put(int j, int i, std::uint32_t value) const {
        const int x = destX_ + j;
        const int y = destY_ + i;
        if (target_.ContainsPixel(x, y)) StorePixel(target_.PixelAt(x, y), value, bytes_);
    }

  private:
    const BmpBufDIB& shape_;
    const BmpBufDIB& target_;
    int srcX_;
    int srcY_;
    int destX_;
    int destY_;
    int width_;
    int height_;
    int bytes_;
};

bool IsEdge(const ShadowBlock& b, int j, int i) {
    return j == b.Width() - 1 || i == b.Height() - 1 || !b.Inside(j + 1, i + 1);
}

// The shadow cast by edge pixel (j, i): walks from (j + d, i + d) back
// towards the pixel while the shape reaches as far up-left of it.
void CastShadow(const ShadowBlock& b, int j, int i, const ShadowParams& p) {
    int k = p.firstValue;
    if (!b.Inside(j + 1, i) && !b.Inside(j, i + 1)) k -= p.step;
    for (int s = 0; s < p.length; ++s) {
        const int tj = j + p.length - s;
        const int ti = i + p.length - s;
        const bool onShape = b.InBlock(tj, ti) && b.Inside(tj, ti);
        if (k < 256 && !onShape) b.Put(tj, ti, PackColour(k, k, k));
        k += p.step;
        const int uj = j - s - 1;
        const int ui = i - s - 1;
        if (!b.InBlock(uj, ui) || !b.Inside(uj, ui)) break;
    }
}

}  // namespace

void BmpBlit::ShadowDirect(const ShadowParams& params) {
    if (Prepare()) {
        const ShadowBlock block(*this, *DirectSurface(src), *DirectSurface(dest));
        for (int i = 0; i < block.Height(); ++i) {
            for (int j = 0; j < block.Width(); ++j) {
                if (!block.Inside(j, i)) continue;
                block.Put(j, i, 0);
                if (IsEdge(block, j, i)) CastShadow(block, j, i, params);
            }
        }
    }
    Finish();
}

void BmpBlit::ShadowPattern(const ShadowParams& params) {
    DC* target = TargetContext();
    if (target == nullptr || target->Handle() == nullptr) return;
    const win::HDC shape = src != nullptr && src->IsComplete() ? src->Context()->Handle() : nullptr;
    if (shape == nullptr) return;
    Brush* before = target->CurrentBrush();
    SelectBrush(*target,
                params.pattern ? StandardObjects::BlackBrush() : StandardObjects::CheckerBrush());
    win::BitBlt(target->Handle(), destX, destY, width, height, shape, srcX, srcY, win::SRCCOPY);
    win::BitBlt(target->Handle(), destX + params.length, destY + params.length, width, height,
                shape, srcX, srcY, kRopDestAndPatternOrSource);
    SelectBrush(*target, before);
}

void BmpBlit::ShadowMask(const ShadowParams& params) {
    const BmpBufDIB* shape = DirectSurface(src);
    const BmpBufDIB* target = DirectSurface(dest);
    const bool direct = !params.pattern && destDC == nullptr && shape != nullptr &&
                        target != nullptr && shape->BytesPerPixel() == gPixelFormat.bytesPerPixel &&
                        target->BytesPerPixel() == gPixelFormat.bytesPerPixel;
    if (direct) {
        ShadowDirect(params);
    } else {
        ShadowPattern(params);
    }
}

}  // namespace pw::gfx
