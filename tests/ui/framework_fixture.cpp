/*
 * Brings up a headless screen, the window framework, one application object and an error capture
 * around each test, and tears them down in reverse order, so that the capture and the application
 * are gone before FrameworkDone runs. Tests share one event log: windows opened through
 * LogWindow::Make append to it, and CodesOf and Count read it back.
 */
#include "framework_fixture.h"

#include <algorithm>

#include "platform/startup/platform_startup.h"
#include "ui/framework.h"

namespace ui_test {

void FrameworkFixture::SetUp() {
    screen_ = win::StartHeadless(640, 480);
    ASSERT_NE(screen_, nullptr);
    FrameworkInit(nullptr);
    app_ = std::make_unique<Application>();
    errors_ = std::make_unique<ErrorCapture>();
}

void FrameworkFixture::TearDown() {
    errors_.reset();
    app_.reset();
    FrameworkDone();
    win::PlatformShutdown();
}

std::vector<EventCode> FrameworkFixture::CodesOf(const std::string& window) const {
    std::vector<EventCode> codes;
    for (const Logged& entry : log_) {
        if (entry.window == window) codes.push_back(entry.code);
    }
    return codes;
}

int FrameworkFixture::Count(const std::string& window, EventCode code) const {
    return static_cast<int>(std::count(log_.begin(), log_.end(), Logged{window, code}));
}

win::HWND LogWindow::Make(Rect rect, win::DWORD style) {
    const win::HWND hwnd = Create(0, style, 0, &rect);
    // Handles the messages that creation left in the queue, so the log is settled when the caller
    // gets the handle.
    win::PumpMessages();
    return hwnd;
}

}  // namespace ui_test
