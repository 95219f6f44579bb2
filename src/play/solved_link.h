// SolvedLink: the puzzle's link as a clickable area on the solved picture.
// The table window feeds it the pointer and does what the answers ask:
//
//     link.SetLink(puzzle.linkText, puzzle.linkRect);
//     link.Place(solved, firstPieceOrigin);        // whenever either changes
//     unsigned r = link.Press(point);              // before the pieces see the press
//     if (r & SolvedLink::kTaken) ...              // the press is the link's
//     if (r & SolvedLink::kRepaint) InvalidateRect(link.Area());
//     if (r & SolvedLink::kShowTip) ShowTip(link.TipAnchor(), link.TipText());
//     if (r & SolvedLink::kOpen) OpenLink(link.Text(), frame);
//     link.Paint(dc);                              // at the end of every table paint
//
// The area is live only while the puzzle is solved and its link passes
// CheckLink; it is hovered only while the table has the focus.
#pragma once

#include "foundation/rect.h"
#include "foundation/vstring.h"
#include "play/layer_namespace.h"

namespace pw::gfx {
class DC;
}

namespace pw::play {

class SolvedLink {
  public:
    // What the table window is to do after an event.
    enum Reaction : unsigned {
        kNothing = 0,
        kRepaint = 0x01,  // invalidate Area()
        kShowTip = 0x02,  // the tip bubble with TipText() beside TipAnchor()
        kHideTip = 0x04,
        kOpen = 0x08,   // OpenLink(Text(), frame)
        kTaken = 0x10,  // the link used the mouse event: the pieces do not get it
    };

    // The puzzle's link and its rectangle, relative to the picture's top-left
    // corner. Clears hover and press.
    void SetLink(const char* text, const Rect& area);
    // Where the assembled picture lies on the table, and whether the puzzle is solved.
    void Place(bool solved, Point pictureOrigin);

    bool Active() const { return active_; }
    const VString& Text() const { return text_; }
    // On the table.
    const Rect& Area() const { return area_; }
    // The area grown by 2 pixels on every side: the tip bubble goes next to it.
    Rect TipAnchor() const;
    // Dictionary text 1021 with the link.
    VString TipText() const;

    // On gaining the focus and on every mouse move without a drag.
    unsigned Hover(Point point, bool focused);
    // A left press; taken when inside the area.
    unsigned Press(Point point);
    // A move with the left button still down after a press on the link.
    unsigned Drag(Point point);
    // The left release; opens the link when the press and the release were inside.
    unsigned Release(Point point);

    // Pressed: the area's content again, 2 pixels right and down. Hovered: a
    // 2-pixel edge inside the area, sunken while pressed.
    void Paint(gfx::DC& dc);

  private:
    enum HoverState : int { kOff = 0, kEntered = 1, kFramed = 2 };
    enum PressState : int { kReleased = 0, kPressedInside = 1, kPressedOutside = 2 };

    bool Inside(Point point) const { return active_ && area_.Contains(point.x, point.y); }

    VString text_;
    Rect linkRect_{0, 0, 0, 0};
    Rect area_{0, 0, 0, 0};
    bool active_ = false;
    int hover_ = kOff;
    int press_ = kReleased;
};

}  // namespace pw::play
