// DemoDrag: a child window with a token that can be dragged with the button
// held, or picked up with a quick click, carried with no button held and put
// down with the next click (click-and-carry).
#pragma once

#include "ui/window.h"

class DemoDrag : public pw::ui::Window {
  public:
    static constexpr int kTokenSize = 40;

    explicit DemoDrag(pw::ui::Window* parent);

    void Make(const pw::ui::Rect& rect);
    // The token's rectangle in client coordinates.
    pw::ui::Rect Token() const;

  protected:
    void OnMouse(pw::ui::MouseEvent& event) override;
    void OnSetCursor(pw::ui::SetCursorEvent& event) override;
    void OnAppActivate(pw::ui::StateEvent& event) override;
    void OnPaint(pw::ui::PaintEvent& event) override;

  private:
    enum class State { kIdle, kPressed, kDragging, kCarrying };

    void Pick(const pw::ui::MouseEvent& event);
    void Follow(const pw::ui::MouseEvent& event);
    void Release(const pw::ui::MouseEvent& event);
    void Drop(const char* how);
    void MoveTokenTo(int x, int y);
    void UseCursor(int index);

    State state_ = State::kIdle;
    int tokenX_ = 20;
    int tokenY_ = 40;
    int grabX_ = 0;  // the pointer's offset from the token's corner
    int grabY_ = 0;
};
