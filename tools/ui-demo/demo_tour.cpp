/*
 * Drives the demo through a list of steps, each pairing an input action with the report it should
 * cause. Plan builds the list once, and a timer then walks it: a tick either finds the last step's
 * report and starts the next step, or counts towards the patience limit. The only link back from
 * the demo's windows is the list of reported lines, so the awaited texts must match the wording
 * used there. Success, a timeout and a missing menu all end in Finish.
 */
#include "demo_tour.h"

#include "demo_frame.h"
#include "demo_modal.h"
#include "demo_report.h"
#include "platform/user/user.h"
#include "ui/xpop_menu.h"

using namespace pw::ui;

namespace {

constexpr win::UINT_PTR kTimerId = 1;
// The token is dragged by this much with the button held, then carried by
// this much more.
constexpr int kDragX = 60;
constexpr int kDragY = 30;
constexpr int kCarryX = 100;
constexpr int kCarryY = 20;

std::string At(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts)
        all += (all.empty() ? "" : ", ") + text;
    return all;
}

}  // namespace

// The outcome starts as failure, so a program that ends before Finish runs does not count as
// passed. The flag must outlive the tour.
DemoTour::DemoTour(DemoFrame& frame, win::HeadlessBackend& screen, bool* passed)
    : Window(nullptr), frame_(frame), screen_(screen), passed_(passed) {
    *passed_ = false;
}

void DemoTour::Start() {
    Create(kKindUtility, win::WS_POPUP);
    // Plan reads the token's position, so the frame must have been made before Start is called.
    // The timer comes last because its first tick needs the steps.
    Plan();
    win::SetTimer(SystemWindow(), kTimerId, kTick, nullptr);
}

// The rectangle is in the window's client coordinates; the answer is in screen coordinates, as the
// headless mouse calls expect.
win::POINT DemoTour::Centre(const Window& window, const Rect& inside) const {
    win::POINT p{inside.x + inside.width / 2, inside.y + inside.height / 2};
    win::ClientToScreen(window.SystemWindow(), &p);
    return p;
}

win::POINT DemoTour::ControlCentre(win::HWND control) const {
    win::RECT r{0, 0, 0, 0};
    win::GetClientRect(control, &r);
    win::POINT p{r.right / 2, r.bottom / 2};
    win::ClientToScreen(control, &p);
    return p;
}

void DemoTour::Erase(int characters) {
    for (int i = 0; i < characters; ++i)
        screen_.TypeKey(win::VK_BACK);
}

win::POINT DemoTour::TokenCentre() const {
    return Centre(frame_.Drag(), frame_.Drag().Token());
}

void DemoTour::ClickAt(win::POINT p) {
    screen_.Click(p.x, p.y);
}

// Samples every second pixel in both directions. Multiplying by 31 before each addition makes the
// order of the pixels count, so a ball that merely changes place alters the sum; overflow just
// wraps.
unsigned long DemoTour::AnimationFingerprint() const {
    const Rect area = frame_.Animation().GetRect(kClientOnScreen);
    unsigned long sum = 0;
    for (int y = area.y; y < area.y + area.height; y += 2) {
        for (int x = area.x; x < area.x + area.width; x += 2) {
            sum = sum * 31 + screen_.ScreenPixel(x, y);
        }
    }
    return sum;
}

void DemoTour::Plan() {
    // The expected positions are worked out from where the token stands now, before any step has
    // moved it. A token at 20,30 should be dropped at 80,60 and, after the carry, at 180,80.
    const Rect token = frame_.Drag().Token();
    const int draggedX = token.x + kDragX;
    const int draggedY = token.y + kDragY;
    steps_ = {
        {[this] { ClickAt(Centre(frame_.Left(), frame_.Left().GetRect(kClient))); }, "focus left"},
        {[this] { ClickAt(Centre(frame_.Right(), frame_.Right().GetRect(kClient))); },
         "focus right"},
        {[this] { screen_.TypeKey('M'); }, "modal open"},
        {[this] { screen_.TypeKey(win::VK_RETURN); },
         "modal closed " + std::to_string(DemoModal::kOk)},
        {[this] {
             const win::POINT p = TokenCentre();
             screen_.MoveMouse(p.x, p.y);
             screen_.PressButton();
             // Half of the way is covered here and half in the next step, with the button held
             // across the tick between them. The drag distances must be even, or the halves would
             // not add up to the expected drop.
             screen_.MoveMouse(p.x + kDragX / 2, p.y + kDragY / 2);
         },
         "drag start " + At(token.x, token.y)},
        {[this] {
             const win::POINT p = screen_.PointerPosition();
             screen_.MoveMouse(p.x + kDragX / 2, p.y + kDragY / 2);
             screen_.ReleaseButton();
         },
         "drag drop " + At(draggedX, draggedY)},
        {[this] { ClickAt(TokenCentre()); }, "carry start " + At(draggedX, draggedY)},
        {[this] {
             const win::POINT p = screen_.PointerPosition();
             screen_.MoveMouse(p.x + kCarryX, p.y + kCarryY);
         },
         ""},
        {[this] { screen_.Click(screen_.PointerPosition().x, screen_.PointerPosition().y); },
         "carry drop " + At(draggedX + kCarryX, draggedY + kCarryY)},
        {[this] {
             const win::POINT p = Centre(frame_.Left(), frame_.Left().GetRect(kClient));
             screen_.MoveMouse(p.x, p.y);
             screen_.PressButton(kRightButton);
         },
         ""},
        {[this] { ChooseFirstItem(); },
         "menu chose " + std::to_string(DemoPanel::kPaintRed) + " on left"},
        {[this] {
             const win::POINT p = Centre(frame_.Right(), frame_.Right().GetRect(kClient));
             screen_.MoveMouse(p.x, p.y);
         },
         "tip shown " + std::to_string(DemoPanel::kPanelTip)},
        {[this] {
             const win::POINT p = screen_.PointerPosition();
             // From the centre, a full client height down ends half a height below the panel: with
             // a height of 100, from 50 to 150.
             screen_.MoveMouse(p.x, p.y + frame_.Right().ClientHeight());
         },
         "tip hidden " + std::to_string(DemoPanel::kPanelTip)},
        {[this] {
             ClickAt(ControlCentre(frame_.Form().Amount()));
             Erase(2);
             screen_.TypeText("42");
             screen_.TypeKey(win::VK_RETURN);
         },
         "apply 42"},
        {[this] {
             // Removes the 42 typed by the step before; there is no click first, so the field must
             // still have the focus.
             Erase(2);
             screen_.TypeText("4x");
             ClickAt(ControlCentre(frame_.Form().Apply()));
         },
         "box: Type a number from 1 to 100."},
        {[this] {
             screen_.TypeText("500");          // replaces the refused entry, which is selected
             screen_.TypeKey(win::VK_RETURN);  // corrected to the maximum: no command yet
             screen_.TypeKey(win::VK_RETURN);
         },
         "apply 100"},
        {[this] { firstFingerprint_ = AnimationFingerprint(); }, ""},
        {[this] {
             // The first sum was taken in the step before, at least one tick ago. This comparison
             // is made once: if the sums are equal nothing is reported, and the tour fails when
             // its patience runs out.
             if (AnimationFingerprint() != firstFingerprint_) Report("animation moved");
             if (frame_.Animation().BufferedFrames() >= kAnimationFrames) {
                 Report("animation frames double-buffered");
             }
         },
         "animation moved"},
    };
}

void DemoTour::ChooseFirstItem() {
    // The menu is looked up a tick after the right press, because that step awaits no report.
    XPopMenu* menu = OpenMenu();
    if (menu == nullptr) {
        Finish(false, "the right press opened no menu");
        return;
    }
    if (const auto texts = OpenMenuItemTexts()) Report("menu " + Joined(*texts));
    const Rect item = menu->ItemRect(0);
    const win::POINT p = Centre(*menu, item);
    // The button is still held from the press: this drags onto the item.
    screen_.MoveMouse(p.x - item.width / 4, p.y);
    screen_.MoveMouse(p.x, p.y);
    screen_.ReleaseButton(kRightButton);
}

void DemoTour::OnTimer(TimerEvent& event) {
    event.SetHandled();
    // The step before next_ is the one being waited for; an empty text lets the tour go on at the
    // next tick.
    if (next_ > 0 && !steps_[next_ - 1].awaited.empty() && !Reported(steps_[next_ - 1].awaited)) {
        // The 41st tick without the report fails the tour, after about two seconds.
        if (++waited_ > kPatience) Finish(false, "no \"" + steps_[next_ - 1].awaited + "\"");
        return;
    }
    if (next_ == steps_.size()) {
        const bool buffered = Reported("animation frames double-buffered");
        Finish(buffered, buffered ? "" : "the animation was not painted off-screen");
        return;
    }
    waited_ = 0;
    // next_ moves on before the action runs, so a tick arriving while the action is still busy
    // waits for its report instead of starting it again.
    steps_[next_++].act();
}

void DemoTour::Finish(bool passed, const std::string& why) {
    // The timer stops first so that no further step starts while the frame is being destroyed.
    win::KillTimer(SystemWindow(), kTimerId);
    *passed_ = passed;
    Report(passed ? "tour passed" : "tour failed: " + why);
    frame_.Destroy(0);
}
