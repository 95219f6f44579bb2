// Acts on the scripted box that runs modally: an action runs once, from the
// application's idle routine, while the box is shown. A box still running long after
// is closed with -1, so that a test fails instead of hanging.
#pragma once

#include <functional>

#include "platform/backend/headless/headless_backend.h"
#include "ui/application.h"
#include "ui/mubox.h"

class BoxDriver {
  public:
    BoxDriver(pw::ui::Application& app, win::HeadlessBackend& screen)
        : app_(app), screen_(screen) {}
    ~BoxDriver() { app_.SetIdleRoutine(nullptr); }
    BoxDriver(const BoxDriver&) = delete;
    BoxDriver& operator=(const BoxDriver&) = delete;

    void WhileShown(std::function<void(pw::ui::MUBox&)> action);
    // The key pressed once the box shows.
    void PressWhileShown(win::UINT key);
    // The close box pressed once the box shows.
    void CloseWhileShown();

  private:
    pw::ui::Application& app_;
    win::HeadlessBackend& screen_;
};
