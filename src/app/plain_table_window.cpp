/*
 * Provides a full-screen popup window that leaves its painting to a table background set from
 * outside. Construction makes only the object; Make creates the system window. The background is
 * held by plain pointer and not deleted here, so it must outlive its use or be reset to null.
 */
#include "app/plain_table_window.h"

#include <cstring>

#include "graphics/dc.h"
#include "graphics/dc_screen.h"
#include "platform/user/system_info.h"
#include "platform/user/user_constants.h"
#include "ui/event.h"

namespace pw::app {
namespace {

constexpr char kClassName[] = "PlainTableWindow";
constexpr std::uint32_t kKind = win::CS_DBLCLKS | kBackgroundNone;
constexpr win::DWORD kStyle = win::WS_POPUP | win::WS_SYSMENU;

}  // namespace

PlainTableWindow::PlainTableWindow() : Window(nullptr) {}

bool PlainTableWindow::IsA(const char* name, bool exact) const {
    // An exact query matches this class name only; otherwise the base classes are asked too.
    return std::strcmp(name, kClassName) == 0 || (!exact && Window::IsA(name, false));
}

bool PlainTableWindow::Make(const char* title) {
    const Rect screen = MakeRect(0, 0, win::GetSystemMetrics(win::SM_CXSCREEN),
                                 win::GetSystemMetrics(win::SM_CYSCREEN));
    if (Create(kKind, kStyle, 0, &screen) == nullptr) return false;
    SetTitle(title);
    return true;
}

int PlainTableWindow::ColourDepth() const {
    DCScreen screen;
    // Bits per pixel count for one plane, so both factors are needed: 1 bit on 4 planes is a depth
    // of 4.
    return win::GetDeviceCaps(screen.Handle(), win::BITSPIXEL) *
           win::GetDeviceCaps(screen.Handle(), win::PLANES);
}

void PlainTableWindow::OnPaint(PaintEvent& event) {
    if (background_ != nullptr) background_->PaintTableBackground(*event.dc, *this, nullptr);
    // Marked as handled even when there is no background to paint.
    event.SetHandled();
}

}  // namespace pw::app
