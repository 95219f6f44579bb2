#include "demo_frame.h"

#include <string>

#include "demo_modal.h"
#include "demo_report.h"
#include "graphics/dc.h"
#include "graphics/fills.h"
#include "platform/user/user.h"
#include "ui/key_translator.h"

using namespace pw::ui;

namespace {

constexpr win::COLORREF kBackground = 0x808080;
constexpr std::uint32_t kModalKey = KeyCode(kKeyPress, 0, 'M');
constexpr std::uint32_t kQuitKey = KeyCode(kKeyPress, 0, win::VK_ESCAPE);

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
}

void DemoFrame::OnKey(KeyEvent& event) {
    const std::uint32_t code = KeyCodeOf(event);
    if (code == kModalKey) {
        event.SetHandled();
        Report("modal open");
        auto* modal = new DemoModal(this);
        const int result = modal->Run();
        Report("modal closed " + std::to_string(result));
    } else if (code == kQuitKey) {
        event.SetHandled();
        Destroy(0);
    }
}

void DemoFrame::OnPaint(PaintEvent& event) {
    FillColour(*event.dc, kBackground);
    event.SetHandled();
}
