#include "ui/application.h"

#include "ui/layer_namespace.h"

namespace pw::ui {

namespace {
Application* gApplication = nullptr;
}

Application::Application() {
    gApplication = this;
}

Application::~Application() {
    if (gApplication == this) gApplication = nullptr;
}

Application* Application::Current() {
    return gApplication;
}

}  // namespace pw::ui
