/*
 * Shows the puzzle's picture in a popup that is sized to the picture plus a border on each side.
 * Place fits the window to a new puzzle and reports the area to reserve, while showing and hiding
 * only change its visibility. The picture is fetched through picture_ at each paint, so a changed
 * or vanished picture is noticed there and not before. Keys the preview has no use for travel on
 * to its parent.
 */
#include "play/wmuestra.h"

#include <algorithm>

#include "foundation/status.h"
#include "graphics/bevel.h"
#include "graphics/bmp_copy.h"
#include "graphics/bmp_mem.h"
#include "graphics/dc.h"
#include "graphics/mouse_action.h"
#include "platform/user/user.h"
#include "play/layer_namespace.h"
#include "play/pause_hold.h"
#include "ui/key_translator.h"
#include "ui/window_class.h"

namespace pw::play {

namespace {

constexpr int kInitialSide = 10;

}  // namespace

WMuestra::WMuestra(Window* frame, PictureSource picture)
    : Window(frame), picture_(std::move(picture)) {
    const Rect initial{0, 0, kInitialSide, kInitialSide};
    Create(win::CS_DBLCLKS | win::CS_SAVEBITS | kBackgroundNone, win::WS_POPUP, 0, &initial);
}

bool WMuestra::IsA(const char* name, bool exact) const {
    return SameName(name, "WMuestra") || (!exact && Window::IsA(name, exact));
}

// The area in the frame's top-right corner, border included. On a frame 800 wide, a 200 x 150
// picture gives x = 800 - 200 - 4 = 596, y = 0 and a size of 204 x 154.
Rect WMuestra::PreviewArea(int frameWidth, int width, int height) {
    const int side = 2 * kBorder;
    return Rect{static_cast<std::int16_t>(frameWidth - width - side), 0,
                static_cast<std::int16_t>(width + side), static_cast<std::int16_t>(height + side)};
}

Rect WMuestra::Place(int width, int height) {
    const Rect area = PreviewArea(FrameWidth(), width, height);
    Rect now = GetRect(kWindowOnScreen);
    // Only the first placement takes the corner; later ones start from where the window stands
    // now.
    if (!placed_) {
        now.x = area.x;
        now.y = area.y;
        placed_ = true;
    }
    // The maximum is taken last, so a preview larger than the frame starts at 0 and runs over the
    // right or bottom edge, keeping its top-left part in view.
    const int x = std::max(0, std::min<int>(now.x, FrameWidth() - area.width));
    const int y = std::max(0, std::min<int>(now.y, FrameHeight() - area.height));
    Resize(area.width, area.height);
    MovePos(x, y);
    // The area in the corner, even when the window itself stands elsewhere after a drag.
    return area;
}

void WMuestra::ShowPreview(std::uint32_t openingKey) {
    openingKey_ = openingKey;
    // A new opening may report a missing picture once more.
    missingReported_ = false;
    Show(win::SW_SHOW);
}

void WMuestra::HidePreview() {
    Show(win::SW_HIDE);
}

void WMuestra::TogglePreview(std::uint32_t openingKey) {
    if (IsShown()) {
        HidePreview();
    } else {
        ShowPreview(openingKey);
    }
}

bool WMuestra::IsShown() const {
    return SystemWindow() != nullptr && win::IsWindowVisible(SystemWindow());
}

void WMuestra::OnPaint(PaintEvent& event) {
    event.SetHandled();
    BmpMem* picture = picture_ ? picture_() : nullptr;
    if (picture == nullptr || picture->Handle() == nullptr) {
        // Reported once per opening: a box raised from every paint would never end.
        if (!missingReported_) {
            missingReported_ = true;
            Status(kStatusNoMemory).Report(SystemWindow());
        }
        return;
    }
    PauseHold hold;
    PaintPicture(*event.dc, *picture);
}

void WMuestra::PaintPicture(DC& dc, BmpMem& picture) {
    const int width = picture.Width() + 2 * kBorder;
    const int height = picture.Height() + 2 * kBorder;
    // The picture may have changed size since Place; the window follows it before the frames are
    // drawn.
    if (Width() != width || Height() != height) Resize(width, height);
    const Rect outer{0, 0, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height)};
    const Rect inner{1, 1, static_cast<std::int16_t>(width - 2),
                     static_cast<std::int16_t>(height - 2)};
    // Two frames, each 1 pixel thick, fill the border of kBorder = 2, so the picture starts right
    // inside them at (2, 2).
    Bevel(dc, &outer, 1, 0);
    Bevel(dc, &inner, 1, kBevelSunken);
    Copy(dc, kBorder, kBorder, picture);
}

void WMuestra::OnKey(KeyEvent& event) {
    const std::uint32_t code = KeyCodeOf(event);
    // openingKey_ holds what the last ShowPreview was given, so the key that closes the window can
    // differ from one opening to the next.
    if (code == openingKey_ || code == kEscapeKeyCode) {
        HidePreview();
        event.SetHandled();
        return;
    }
    if (Parent() != nullptr) Send(event, Parent());
}

void WMuestra::OnMouse(MouseEvent& event) {
    switch (event.action) {
        case kMousePressLeft:
            event.SetHandled();
            DragMove();
            break;
        case kMousePressRight:
        case kMouseDoubleClickLeft:
            event.SetHandled();
            HidePreview();
            break;
        default:
            Window::OnMouse(event);
    }
}

void WMuestra::OnFocus(FocusEvent& event) {
    if (!event.gained) HidePreview();
    Window::OnFocus(event);
}

int WMuestra::FrameWidth() const {
    return Parent() != nullptr ? Parent()->ClientWidth() : win::GetSystemMetrics(win::SM_CXSCREEN);
}

int WMuestra::FrameHeight() const {
    return Parent() != nullptr ? Parent()->ClientHeight() : win::GetSystemMetrics(win::SM_CYSCREEN);
}

}  // namespace pw::play
