// A headless screen with the window framework started and one application
// object, and a window that logs the events it receives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/error_capture.h"
#include "platform/startup/headless_start.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/window.h"

namespace ui_test {

using namespace pw::ui;

// One logged event: the window's name and the event code.
struct Logged {
    std::string window;
    EventCode code;
    bool operator==(const Logged&) const = default;
};

class FrameworkFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The events logged by every LogWindow, in order.
    std::vector<Logged>& Log() { return log_; }
    // The codes logged by one window.
    std::vector<EventCode> CodesOf(const std::string& window) const;
    int Count(const std::string& window, EventCode code) const;

    win::HeadlessBackend* screen_ = nullptr;
    std::unique_ptr<Application> app_;
    std::unique_ptr<ErrorCapture> errors_;
    std::vector<Logged> log_;
};

// Logs every event, then lets a test's reaction run, then the base class.
class LogWindow : public Window {
  public:
    LogWindow(std::vector<Logged>& log, std::string name, Window* parent = nullptr,
              std::uint16_t flags = 0)
        : Window(parent, flags), log_(log), name_(std::move(name)) {}

    // Creates the system window at rect (a visible popup unless told otherwise).
    win::HWND Make(Rect rect, win::DWORD style = win::WS_POPUP | win::WS_VISIBLE);

    void HandleEvent(Event& event) override {
        log_.push_back({name_, event.code});
        LifeGuard guard(this);
        if (react) react(event);
        if (guard.Alive() && !event.Handled()) Window::HandleEvent(event);
    }

    const std::string& Name() const { return name_; }
    std::function<void(Event&)> react;

  private:
    std::vector<Logged>& log_;
    std::string name_;
};

}  // namespace ui_test
