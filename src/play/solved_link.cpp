/*
 * Turns pointer events on the link's rectangle into bit flags that tell the caller what to
 * repaint, show, hide or open. SetLink stores the rectangle relative to the picture; Place moves
 * it onto the table and decides whether it is live. Hover, Press, Drag and Release then step two
 * small states, hover_ and press_, which Paint draws from.
 */
#include "play/solved_link.h"

#include "foundation/format.h"
#include "graphics/bevel.h"
#include "graphics/dc.h"
#include "platform/gdi/gdi.h"
#include "play/layer_namespace.h"
#include "play/puzzle_link.h"
#include "ui/traductor.h"

namespace pw::play {

namespace {

constexpr int kLinkTipText = 1021;
constexpr int kTipMargin = 2;
constexpr int kPressShift = 2;
constexpr unsigned kHoverEdge = kBevelBlackFrame;
constexpr unsigned kPressedEdge = kBevelBlackFrame | kBevelSunken;

}  // namespace

void SolvedLink::SetLink(const char* text, const Rect& area) {
    text_ = text;
    linkRect_ = area;
    active_ = false;
    hover_ = kOff;
    press_ = kReleased;
}

void SolvedLink::Place(bool solved, Point pictureOrigin) {
    VString address;
    // The null window keeps CheckLink from showing its warning: a rejected link just does not go
    // live.
    active_ =
        solved && text_.Length() > 0 && !linkRect_.IsEmpty() && CheckLink(text_, address, nullptr);
    area_ = linkRect_;
    area_.Offset(pictureOrigin.x, pictureOrigin.y);
    if (!active_) {
        hover_ = kOff;
        press_ = kReleased;
    }
}

Rect SolvedLink::TipAnchor() const {
    Rect anchor = area_;
    anchor.Grow(2 * kTipMargin, 2 * kTipMargin, kGrowAboutCentre);
    return anchor;
}

VString SolvedLink::TipText() const {
    return SubstituteText(ui::Text(kLinkTipText), text_);
}

unsigned SolvedLink::Hover(Point point, bool focused) {
    if (focused && Inside(point)) {
        if (hover_ != kOff) return kNothing;
        hover_ = kEntered;
        return kRepaint | kShowTip;
    }
    if (hover_ == kOff) return kNothing;
    // Paint alone sets kFramed, so an edge that was not drawn yet needs no repaint to remove it.
    const unsigned reaction = hover_ == kFramed ? kRepaint | kHideTip : kHideTip;
    hover_ = kOff;
    return reaction;
}

unsigned SolvedLink::Press(Point point) {
    if (!Inside(point)) return kNothing;
    press_ = kPressedInside;
    return kRepaint | kTaken;
}

unsigned SolvedLink::Drag(Point point) {
    if (press_ == kReleased) return kNothing;
    const int now = Inside(point) ? kPressedInside : kPressedOutside;
    if (now == press_) return kTaken;
    press_ = now;
    return kRepaint | kTaken;
}

unsigned SolvedLink::Release(Point point) {
    if (press_ == kReleased) return kNothing;
    // The point is tested again because the pointer may have moved since the last Drag.
    const bool open = press_ == kPressedInside && Inside(point);
    press_ = kReleased;
    return open ? kRepaint | kHideTip | kOpen | kTaken : kRepaint | kTaken;
}

void SolvedLink::Paint(DC& dc) {
    if (!active_) return;
    if (press_ == kPressedInside) {
        // Copies the area onto itself; the size is 2 less each way so that the shifted copy stays
        // inside.
        win::BitBlt(dc.Handle(), area_.x + kPressShift, area_.y + kPressShift,
                    area_.width - kPressShift, area_.height - kPressShift, dc.Handle(), area_.x,
                    area_.y, win::SRCCOPY);
    }
    if (hover_ != kOff) {
        Bevel(dc, &area_, 1, press_ == kPressedInside ? kPressedEdge : kHoverEdge);
        hover_ = kFramed;
    }
}

}  // namespace pw::play
