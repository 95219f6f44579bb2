// TableBackground: the table under the pieces. A plain colour, a vertical
// gradient of two colours, or a texture picture tinted between two colours and
// repeated over the window. The tile is prepared once and every paint copies
// it, in a phase that depends only on the position, so separate paints join
// without seams.
//
//     TableBackground background;
//     background.SetWindow(&table);
//     background.SetBackground(0x336699, 0xFFFFFF);
//     background.PaintTableBackground(dc, table, &clip);
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/rect.h"
#include "foundation/vstring.h"
#include "graphics/colour_values.h"
#include "platform/gdi/gdi.h"
#include "play/layer_namespace.h"
#include "puzzle/texture.h"

namespace pw::gfx {
class BmpBuf;
class DC;
class Dib;
}  // namespace pw::gfx

namespace pw::play {

class TableWindow;

class TableBackground : public TextureTable {
  public:
    // Flags.
    static constexpr std::uint32_t kTwoColours = 0x01;
    static constexpr std::uint32_t kStretchedStrip = 0x02;
    static constexpr std::uint32_t kPreparationFailed = 0x04;
    static constexpr std::uint32_t kRebuild = 0x80;

    // Colour 2 when there is none.
    // Where the tile offsets start.
    static constexpr int kInitialTileOffset = 9999;

    // Empty: colour 0, no tile; texture files are looked up in the program's folder.
    TableBackground();
    ~TableBackground() override;

    TableBackground(const TableBackground&) = delete;
    TableBackground& operator=(const TableBackground&) = delete;

    // The process-wide object start-up installs; null before.
    static TableBackground* Current();
    static void Install(TableBackground* background);

    // Attaches the table window; without a texture name the tile is rebuilt
    // before the next paint.
    void SetWindow(TableWindow* window);
    void SetTextureFolder(const char* folder) { folder_ = folder; }

    // Drops the tile and the texture name; colour2 kNoColour is a single colour.
    void SetBackground(win::COLORREF colour1, win::COLORREF colour2);
    // Two colours in use, no failed preparation, and at least 16 bits per pixel.
    bool UsesTile() const;
    // Builds the tile; height 0 is the window's client height.
    void PrepareTexture(int height) override;
    // Paints the table into dc over clip (null: dc's paint rectangle, else
    // its whole area), cut to window's client area.
    void PaintTableBackground(DC& dc, TableWindow& window, const Rect* clip);
    // Colour 1, or the channel-wise average of both colours while UsesTile.
    win::COLORREF BackgroundColour() const;

    // TextureTable.
    VString TextureFolder() const override { return folder_; }
    void SetTextureName(const char* name) override;
    bool HasTwoColours() const override { return (flags_ & kTwoColours) != 0; }
    void SetSecondColour(win::COLORREF colour) override;
    void UseSingleColour() override;
    bool HasWindow() const override { return window_ != nullptr; }

    win::COLORREF Colour1() const { return colour1_; }
    win::COLORREF Colour2() const { return colour2_; }
    std::uint32_t Flags() const { return flags_; }
    const VString& TextureName() const { return textureName_; }
    const BmpBuf* Tile() const { return tile_.get(); }
    int TileOffsetX() const { return tileOffsetX_; }
    int TileOffsetY() const { return tileOffsetY_; }

  private:
    bool HasTextureName() const { return !textureName_.IsBlank(); }
    int ColourDepth() const;
    int ClientHeight() const;
    bool PrepareTintedTexture(const DC& ref);
    void PrepareGradientStrip(const DC& ref, int height);
    void PreparationFailed();

    Rect PaintArea(DC& dc, TableWindow& window, const Rect* clip) const;
    void PaintTile(DC& dc, TableWindow& window, const Rect& area);
    void TileArea(DC& dc, const Rect& area, int phaseX, int phaseY);
    void PaintPlain(DC& dc, TableWindow& window, const Rect& area);
    void FramePreviewArea(DC& dc, TableWindow& window);

    std::unique_ptr<BmpBuf> tile_;
    // The tile is the tinted texture, not the gradient strip that replaces an
    // unreadable one; only a texture is laid in the phase of the screen.
    bool tileIsTexture_ = false;
    VString textureName_;
    VString folder_;
    win::COLORREF colour1_ = 0;
    win::COLORREF colour2_ = kNoColour;
    std::uint32_t flags_ = 0;
    TableWindow* window_ = nullptr;
    std::int16_t tileOffsetX_ = kInitialTileOffset;
    std::int16_t tileOffsetY_ = kInitialTileOffset;
};

// The texture picture tinted between the colours: every pixel of luminance
// L = (R + G + B) / 3 becomes, per channel, dark * (256 - L) / 256 + bright * L / 256.
// Null when the surface cannot be made.
std::unique_ptr<BmpBuf> TintTexture(const DC& ref, const Dib& picture, win::COLORREF bright,
                                    win::COLORREF dark);
// The colour of the band starting at row y of a gradient of height rows:
// per channel top + (bottom - top) * y / height.
win::COLORREF GradientRowColour(win::COLORREF top, win::COLORREF bottom, int y, int height);

}  // namespace pw::play
