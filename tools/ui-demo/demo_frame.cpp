/*
 * Assembles the demo's main window and reports its state as text lines a test can read. Make
 * creates the frame before its children, since each child is placed inside it. Keys open a modal,
 * take a shot or close the window. ReadyLine has to run before TakeShot, because it stores the
 * token's first square, which later shots are compared with.
 */
#include "demo_frame.h"

#include <string>

#include "demo_modal.h"
#include "demo_report.h"
#include "graphics/dc.h"
#include "graphics/fills.h"
#include "platform/user/painting.h"
#include "platform/user/user.h"
#include "screen_probe.h"
#include "ui/bocadillo.h"
#include "ui/key_translator.h"

using namespace pw::ui;

namespace {

constexpr win::COLORREF kBackground = 0x808080;
constexpr std::uint32_t kModalKey = KeyCode(kKeyPress, 0, 'M');
constexpr std::uint32_t kQuitKey = KeyCode(kKeyPress, 0, win::VK_ESCAPE);
constexpr std::uint32_t kShotKey = KeyCode(kKeyPress, 0, win::VK_F12);

std::string CentreText(const Rect& r) {
    // The centre gives a point to click: a rectangle at 10,10 of 210x110 yields "115,65".
    return std::to_string(r.x + r.width / 2) + "," + std::to_string(r.y + r.height / 2);
}

}  // namespace

DemoFrame::DemoFrame() : Window(nullptr) {}

void DemoFrame::Make(int x, int y) {
    const Rect rect = MakeRect(x, y, kWidth, kHeight);
    Create(kBackgroundNone, win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU | win::WS_VISIBLE, 0,
           &rect);
    SetTitle("Piecewrangler UI demo");
    left_ = new DemoPanel(this, "left", 0x80C0FF);
    left_->Make(MakeRect(10, 10, 210, 110));
    right_ = new DemoPanel(this, "right", 0xFFC080);
    right_->Make(MakeRect(230, 10, 210, 110));
    animation_ = new DemoAnimation(this);
    animation_->Make(MakeRect(10, 130, 430, 130));
    drag_ = new DemoDrag(this);
    drag_->Make(MakeRect(10, 270, 430, 190));
    form_ = new DemoForm(this);
    form_->Make(MakeRect(10, 468, 430, 40));
}

void DemoFrame::HandleEvent(Event& event) {
    // Tip events are only watched; they still go on to the base class like the rest.
    if (auto* tip = As<TipStateEvent>(event)) {
        Report(std::string(tip->shown != 0 ? "tip shown " : "tip hidden ") +
               std::to_string(tip->id));
    }
    Window::HandleEvent(event);
}

void DemoFrame::OnKey(KeyEvent& event) {
    const std::uint32_t code = KeyCodeOf(event);
    if (code == kModalKey) {
        event.SetHandled();
        Report("modal open");
        auto* modal = new DemoModal(this);
        // Run answers once the modal has closed, so the two reports bracket its whole life.
        const int result = modal->Run();
        Report("modal closed " + std::to_string(result));
    } else if (code == kShotKey) {
        event.SetHandled();
        TakeShot();
    } else if (code == kQuitKey) {
        event.SetHandled();
        Destroy(0);
    }
}

// Paints what waits to be painted, so that the screen shows the windows as they are.
void DemoFrame::PaintNow() {
    // Nothing is invalidated here, so areas that are already up to date are not painted again; the
    // child flag takes in the panels, the animation, the token window and the form.
    win::RedrawWindow(SystemWindow(), nullptr, nullptr, win::RDW_UPDATENOW | win::RDW_ALLCHILDREN);
}

Rect DemoFrame::TokenOnScreen() const {
    const Rect area = drag_->GetRect(kClientOnScreen);
    const Rect token = drag_->Token();
    // Token gives client coordinates of the drag window, so that window's place on the screen is
    // added.
    return MakeRect(area.x + token.x, area.y + token.y, token.width, token.height);
}

std::uint32_t DemoFrame::PixelsAt(const Rect& r) const {
    // Rect holds a width and a height, while the fingerprint wants right and bottom edges.
    return demo::ScreenFingerprint(win::RECT{r.x, r.y, r.x + r.width, r.y + r.height});
}

std::string DemoFrame::ReadyLine() {
    PaintNow();
    // The square is remembered after painting, and its fingerprint is the reference for the token
    // at rest.
    home_ = TokenOnScreen();
    return "ready left=" + CentreText(left_->GetRect(kClientOnScreen)) +
           " right=" + CentreText(right_->GetRect(kClientOnScreen)) +
           " token=" + CentreText(home_) + " token_pixels=" + std::to_string(PixelsAt(home_));
}

// The line tells what is now on the token's first square and on its square now.
void DemoFrame::TakeShot() {
    PaintNow();
    const Rect token = TokenOnScreen();
    // If the token has moved away, home_pixels should differ from the value in the ready line,
    // while an unmoved token gives the same place twice. Both are read before the file is written.
    const std::string where = " home_pixels=" + std::to_string(PixelsAt(home_)) +
                              " token=" + CentreText(token) +
                              " token_pixels=" + std::to_string(PixelsAt(token));
    Report(demo::SaveScreen(shotPath_) ? "shot " + shotPath_ + where : "shot failed");
}

void DemoFrame::OnPaint(PaintEvent& event) {
    FillColour(*event.dc, kBackground);
    event.SetHandled();
}
