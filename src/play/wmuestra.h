// WMuestra: the preview, a small borderless window that shows the whole puzzle
// picture at the size of the assembled puzzle. The table window owns the one
// preview, places it when a puzzle opens and shows and hides it on command 1104;
// the same key, Escape, a right click, a double click or a loss of focus hide it
// again, and a left press drags it to another place, where it stays.
//
//     WMuestra preview(&frame, [&] { return controller.Picture(); });
//     area = preview.Place(pictureWidth, pictureHeight);   // a puzzle opened
//     preview.ShowPreview(keyCode);                         // command 1104
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/rect.h"
#include "play/layer_namespace.h"
#include "ui/window.h"

namespace pw::gfx {
class BmpMem;
}

namespace pw::play {

// The puzzle's picture at assembled size, asked for at every paint (the window
// keeps no copy); null while there is none.
using PictureSource = std::function<BmpMem*()>;

class WMuestra : public Window {
  public:
    // The border around the picture, on every side.
    static constexpr int kBorder = 2;
    // Escape pressed: always hides the preview.
    static constexpr std::uint32_t kEscapeKeyCode = 0x101B;

    // Creates the hidden system window (10 x 10 at (0, 0)); frame is the table
    // window, which gets every key the preview does not use.
    WMuestra(Window* frame, PictureSource picture);

    bool IsA(const char* name, bool exact = false) const override;

    // Sizes the window to a picture of width x height with its border and keeps it
    // inside the frame; the first placement puts it in the frame's top-right
    // corner, later ones keep the place the player dragged it to. Answers the
    // preview area the table reserves for it.
    Rect Place(int width, int height);
    // The preview area of a picture of width x height on a frame that wide.
    static Rect PreviewArea(int frameWidth, int width, int height);

    // openingKey: the key code that opened it (the same key closes it), or the
    // argument of the command.
    void ShowPreview(std::uint32_t openingKey);
    void HidePreview();
    // Command 1104: hides a shown preview, shows a hidden one.
    void TogglePreview(std::uint32_t openingKey);
    bool IsShown() const;
    std::uint32_t OpeningKey() const { return openingKey_; }

  protected:
    void OnPaint(PaintEvent& event) override;
    void OnKey(KeyEvent& event) override;
    void OnMouse(MouseEvent& event) override;
    void OnFocus(FocusEvent& event) override;

  private:
    void PaintPicture(DC& dc, BmpMem& picture);
    int FrameWidth() const;
    int FrameHeight() const;

    PictureSource picture_;
    std::uint32_t openingKey_ = 0;
    bool placed_ = false;
    bool missingReported_ = false;
};

}  // namespace pw::play
