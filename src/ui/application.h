// Application: the one object that owns the framework's shared state (the
// window registry, the modal stack, the posted events, fonts, cursors,
// bitmaps, resource slots and the hidden utility window) and runs the
// message loop with its idle processing.
#pragma once

#include "ui/layer_namespace.h"
#include "ui/post_queue.h"

namespace pw::ui {

class Application {
  public:
    Application();
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application of the process, or null.
    static Application* Current();

    PostQueue& Posted() { return posted_; }

  private:
    PostQueue posted_;
};

}  // namespace pw::ui
