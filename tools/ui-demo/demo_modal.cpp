/*
 * Places a small popup over its owner and runs it modally; Enter and Escape each hand their own
 * number to Destroy, which is how Run comes to answer it.
 */
#include "demo_modal.h"

#include "graphics/dc.h"
#include "graphics/draw_text.h"
#include "graphics/fills.h"
#include "platform/user/user.h"
#include "ui/key_translator.h"

using namespace pw::ui;

namespace {

constexpr int kWidth = 260;
constexpr int kHeight = 100;
constexpr win::COLORREF kFace = 0xC0C0C0;
constexpr std::uint32_t kEnterPressed = KeyCode(kKeyPress, 0, win::VK_RETURN);
constexpr std::uint32_t kEscapePressed = KeyCode(kKeyPress, 0, win::VK_ESCAPE);

}  // namespace

// The base gets no parent. The owner is kept only to centre on, and must still exist when Run is
// called.
DemoModal::DemoModal(Window* owner) : Window(nullptr), owner_(owner) {}

int DemoModal::Run() {
    const Rect around = owner_->GetRect(kWindowOnScreen);
    // An owner at 40,40 measuring 460 by 540 puts the window at 140,260.
    const Rect rect = MakeRect(around.x + (around.width - kWidth) / 2,
                               around.y + (around.height - kHeight) / 2, kWidth, kHeight);
    Create(kBackgroundNone, win::WS_POPUP | win::WS_BORDER, 0, &rect);
    return RunModal(true);
}

void DemoModal::OnKey(KeyEvent& event) {
    const std::uint32_t code = KeyCodeOf(event);
    if (code == kEnterPressed) {
        Destroy(kOk);
    } else if (code == kEscapePressed) {
        Destroy(kCancel);
    }
    // Keys other than these two are swallowed as well.
    event.SetHandled();
}

void DemoModal::OnPaint(PaintEvent& event) {
    DC& dc = *event.dc;
    FillColour(dc, kFace);
    Rect text = MakeRect(0, 0, ClientWidth(), ClientHeight());
    win::SetBkMode(dc.Handle(), win::TRANSPARENT);
    DrawText(dc, "Modal window: Enter or Escape closes it", text,
             win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE);
    event.SetHandled();
}
