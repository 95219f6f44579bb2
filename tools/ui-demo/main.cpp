// ui-demo: a small program on the window framework. A frame holds two panels
// that take the focus when clicked, a double-buffered area with a bouncing
// ball and a token to drag (button held) or carry (click, move, click); M
// opens a modal window (Enter or Escape closes it), Escape ends the program.
// Every action prints one line.
//
// Options: the platform's (--headless, --window WxH, --depth N, --screen WxH).
// On the headless screen the demo tours itself and exits with 0 when every
// step had its effect.
#include <cstdio>

#include "demo_frame.h"
#include "demo_report.h"
#include "demo_tour.h"
#include "platform/backend/current_backend.h"
#include "platform/kernel/module.h"
#include "platform/startup/headless_start.h"
#include "tool_messages.h"
#include "ui/application.h"
#include "ui/framework.h"

using namespace pw::ui;

namespace {

constexpr const char* kUsage =
    "usage: ui-demo [--headless] [--window WxH] [--depth N] [--screen WxH]\n"
    "  on the headless screen the demo tours itself and exits 0 when every step worked\n";

constexpr int kFrameX = 40;
constexpr int kFrameY = 40;

int RunDemo() {
    const win::HINSTANCE instance = win::GetModuleHandleA(nullptr);
    FrameworkInit(instance);
    bool passed = true;
    {
        Application app(instance);
        auto* frame = new DemoFrame;
        frame->Make(kFrameX, kFrameY);
        app.SetMainWindow(frame);
        if (auto* headless = dynamic_cast<win::HeadlessBackend*>(win::CurrentBackend())) {
            (new DemoTour(*frame, *headless, &passed))->Start();
        }
        app.Run();
    }
    FrameworkDone();
    return passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && IsHelpRequest(argv[1])) {
        std::printf("%s", kUsage);
        return 0;
    }
    if (!win::PlatformStartup(argc, argv)) {
        std::fprintf(stderr, "ui-demo: no screen\n");
        return 1;
    }
    if (argc > 1) {
        std::fprintf(stderr, "ui-demo: unknown option %s\n", argv[1]);
        win::PlatformShutdown();
        return 2;
    }
    const int status = RunDemo();
    Report("bye");
    win::PlatformShutdown();
    return status;
}
