// DragSprite: the image that floats over a window while the player drags a
// piece, a group or the board. Not a window of its own but three surfaces
// (picture, saved background, shadow mask) drawn straight into the window's
// client area: each move restores what the sprite covered, saves what it
// will cover and draws the sprite with its shadow in one block copy to the
// window. While a sprite exists the process runs in the real-time priority
// class.
//
//     DragSprite sprite(window, rect, &atlas, cell);
//     if (!sprite.IsComplete()) return Status(kStatusNoMemory);
//     sprite.SetShadow(maskAtlas, cell, shadow);
//     sprite.SaveBackground(true);
//     ... sprite.MoveSprite(x, y) for every pointer move ...
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/rect.h"
#include "foundation/status.h"
#include "graphics/background_ring.h"
#include "graphics/drag_sprite_runs.h"
#include "graphics/layer_namespace.h"
#include "graphics/mouse_action.h"

namespace win {
struct DCPixels;
}

namespace pw::gfx {

class AlphaBlender;
class BmpBuf;
class DC;
class DrawableWindow;

// The shadow of a drag sprite.
struct ShadowSpec {
    std::int32_t offset = 0;         // how far it lies right of and below the shape
    std::int32_t startStrength = 0;  // darkness next to the shape, 0 to 255
    std::int32_t step = 0;           // change of darkness per pixel away from it
    std::uint8_t plain = 0;          // no per-pixel strengths
};

// The board's checker area: where the table last drew the board's half
// picture with the checkerboard stipple. The table clears the flag whenever
// it starts drawing the board and sets it with the area it stippled.
class CheckerArea {
  public:
    static void Set(const Rect& area);
    static void Clear();
    static bool IsSet();
    static Rect Area();
};

class DragSprite {
  public:
    // Flags.
    static constexpr std::uint32_t kHidden = 0x02;
    static constexpr std::uint32_t kFresh = 0x10;
    static constexpr std::uint32_t kChecker = 0x20;
    static constexpr std::uint32_t kMovedWhileHidden = 0x800;

    // The sprite at r over window (null: the screen), hidden. With a
    // picture, its area s is copied into the image's top-left corner.
    DragSprite(DrawableWindow* window, const Rect& r, BmpBuf* picture, const Rect& s);
    // A visible sprite makes the window repaint its rectangle (with the
    // dropped pieces in place); without a window it is hidden first.
    ~DragSprite();

    DragSprite(const DragSprite&) = delete;
    DragSprite& operator=(const DragSprite&) = delete;

    // The image, background and shadow all have a bitmap and a context.
    bool IsComplete() const;
    // Builds the shadow from the shape mask in area m of mask (0 inside the
    // shape, white outside).
    void SetShadow(BmpBuf& mask, const Rect& m, const ShadowSpec& shadow);
    // Makes the window paint the area under the sprite into the background
    // (the caller has already marked the dragged pieces so that the window
    // leaves them out); with show, ShowSprite follows.
    void SaveBackground(bool show);
    void ShowSprite();
    void HideSprite();
    // Moves the sprite's top-left corner to (x - grab x, y - grab y). Fails
    // with kStatusNoMemory when there is no scratch surface for the move (or the sprite
    // is incomplete); then nothing is drawn and the sprite stays.
    Status MoveSprite(int x, int y);
    // The mouse actions of a drag (MouseAction): a move or a left drag moves the
    // sprite; the left release answers 1, the drag is over; others answer 0.
    int SpriteMouse(int action, int x, int y);

    void SetGrab(int x, int y) {
        grabX_ = static_cast<std::int16_t>(x);
        grabY_ = static_cast<std::int16_t>(y);
    }
    const Rect& SpriteRect() const { return rect_; }
    std::uint32_t Flags() const { return flags_; }
    bool IsHidden() const { return (flags_ & kHidden) != 0; }
    // The last move: its target (relative to the union after an overlapping
    // move), the rectangle it redrew, and whether it was a far move.
    const Rect& NewRect() const { return newRect_; }
    const Rect& UnionRect() const { return unionRect_; }
    bool WasFarMove() const { return farMove_ != 0; }
    BmpBuf* Image() const { return image_.get(); }
    // In the plain layout (a move in the window may leave it as a ring).
    BmpBuf* Background();
    BmpBuf* Shadow() const { return shadow_.get(); }

    // The scratch surface all sprites share; graphics start-up releases it
    // so that it is made again in the new display format.
    static BmpBuf* ScratchSurface();
    static void ReleaseScratch();

  private:
    bool EnsureScratch(int w, int h);
    bool OpenContext();
    bool Move(int x, int y);
    void MoveFar(int x, int y);
    void MoveOverlapping(int x, int y);
    bool MoveInWindow(int dx, int dy);
    static bool InDisplayFormat(const win::DCPixels& pixels);
    void RestoreLeftBands(const BackgroundRing::View& ring, const PixelRows& window, int dx,
                          int dy);
    void ReadNewStrips(const BackgroundRing::View& ring, const PixelRows& window, int dx, int dy);
    void PlainBackground();
    void ComposeFromRing(const BackgroundRing::View& ring, const PixelRows& out);
    const MaskRuns& ShadowRuns();
    void ReadUncoveredStrips(int dx, int dy);
    void SwapThroughScratch();
    void ShiftBackground(int dx, int dy);
    bool EnsureSpare();
    void Draw();
    void Compose(BmpBuf& target, const Rect& d, int px, int py, bool copyBackground);
    void ComposeChecker(BmpBuf& target, const Rect& d, int px, int py, bool copyBackground);
    bool ComposesDirectly() const;
    void ComposeShifted(const PixelRows& out);
    static void ComposeRow(const AlphaBlender& blender, std::uint8_t* out,
                           const std::uint8_t* picture, const SplitRow& under,
                           const std::uint8_t* mask, const MaskRuns::Run* run,
                           const MaskRuns::Run* end, int bytesPerPixel);
    void RestoreBackground();
    void ReadBackground();

    Rect rect_;
    DrawableWindow* window_;
    std::unique_ptr<DC> context_;
    std::unique_ptr<BmpBuf> image_;
    std::unique_ptr<BmpBuf> background_;
    std::unique_ptr<BmpBuf> shadow_;
    // The next background of an overlapping move, made at the first one.
    std::unique_ptr<BmpBuf> spare_;
    std::uint32_t flags_ = kHidden;
    std::int16_t grabX_ = 0;
    std::int16_t grabY_ = 0;
    std::int32_t shadowOffset_ = 0;
    Rect newRect_{};
    Rect unionRect_{};
    std::uint32_t farMove_ = 0;
    // The scratch holds the background at the new place (else the
    // composition copies it in).
    bool scratchHoldsBackground_ = true;
    // The shared part of the old background (now spare_) still has to go
    // into the new one, shifted by (shiftX_, shiftY_); the composition does
    // it row by row.
    bool sharedPending_ = false;
    int shiftX_ = 0;
    int shiftY_ = 0;
    // The last move was drawn straight in the window's pixels.
    bool composedInWindow_ = false;
    // How the background is laid out; the moves in the window turn it.
    BackgroundRing ring_;
    // The shadow's runs, made at the first composition that uses them.
    MaskRuns shadowRuns_;
};

}  // namespace pw::gfx
