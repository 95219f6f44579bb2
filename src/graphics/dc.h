// DC: a drawing context (a window's client area, the screen, or a memory
// context, see DCMem). It remembers the pen, brush and font that were in the
// context before the program selected its own and puts them back before the
// context is released; it never owns the objects selected into it.
//
//     DC dc(window);               // the window's client-area context
//     SelectPen(dc, &pen);         // pen.h; dc restores the old pen on close
//     win::Rectangle(dc.Handle(), 0, 0, 10, 10);
#pragma once

#include <cstdint>

#include "foundation/rect.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user_structs.h"

namespace pw::gfx {

class Brush;
class DrawableWindow;
class Font;
class Pen;

class DC {
  public:
    // Open modes.
    static constexpr std::uint16_t kClientArea = 0x0000;
    static constexpr std::uint16_t kBeginPaint = 0x0800;
    static constexpr std::uint16_t kScreenWhenNoWindow = 0x2000;

    // State bits.
    static constexpr std::uint8_t kReleaseDC = 0x01;
    static constexpr std::uint8_t kEndPaint = 0x02;
    static constexpr std::uint8_t kDeleteDC = 0x08;
    static constexpr std::uint8_t kPaletteDevice = 0x20;

    // Open: with a handle, adopts it; without one, mode kBeginPaint begins
    // painting the window, otherwise the window's client-area context is
    // obtained (the screen's with kScreenWhenNoWindow and no window); with
    // neither window nor kScreenWhenNoWindow the handle stays null.
    explicit DC(win::HDC handle = nullptr, win::HWND window = nullptr,
                std::uint16_t mode = kClientArea);
    explicit DC(const DrawableWindow* window, std::uint16_t mode = kClientArea);
    // Close: puts back the initial pen, brush and font, then deletes,
    // releases or ends painting as the state says.
    virtual ~DC();

    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

    win::HDC Handle() const { return handle_; }
    win::HWND Window() const { return window_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint8_t State() const { return state_; }
    bool IsPaletteDevice() const { return (state_ & kPaletteDevice) != 0; }
    const win::PAINTSTRUCT& PaintRecord() const { return paint_; }

    Pen* CurrentPen() const { return pen_; }
    Brush* CurrentBrush() const { return brush_; }
    Font* CurrentFont() const { return font_; }
    win::HPEN InitialPen() const { return initialPen_; }
    win::HBRUSH InitialBrush() const { return initialBrush_; }
    win::HFONT InitialFont() const { return initialFont_; }

    // The platform's save and restore of the context's state.
    int Save();
    bool Restore(int level);

    // The paint record's rectangle; the result is one static Rect that the
    // next call overwrites.
    const Rect& PaintRect() const;
    // True when the paint rectangle is empty or meets r.
    bool InPaintRect(const Rect& r) const;
    // A clip region of exactly r, or no clipping when r is null.
    void ClipToRect(const Rect* r);
    // (0, 0, width, height).
    Rect FullRect() const;

  protected:
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void AddState(std::uint8_t bits) { state_ |= bits; }
    win::PAINTSTRUCT& MutablePaintRecord() { return paint_; }

  private:
    friend void SelectPen(DC& dc, Pen* pen);
    friend void SelectBrush(DC& dc, Brush* brush);
    friend Font* SelectFont(DC& dc, Font* font);

    void Open(win::HDC handle, win::HWND window, std::uint16_t mode);
    void Obtain(win::HWND window, std::uint16_t mode);
    void MeasureSize(win::HWND window, std::uint16_t mode);
    void PutBackObjects();

    win::HDC handle_ = nullptr;
    win::HWND window_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    win::PAINTSTRUCT paint_{};
    win::HPEN initialPen_ = nullptr;
    win::HBRUSH initialBrush_ = nullptr;
    win::HFONT initialFont_ = nullptr;
    Pen* pen_ = nullptr;
    Brush* brush_ = nullptr;
    Font* font_ = nullptr;
    std::uint8_t state_ = 0;
};

}  // namespace pw::gfx
