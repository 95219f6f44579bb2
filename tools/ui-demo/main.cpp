// ui-demo: a small program on the window framework. A frame holds two panels
// that take the focus when clicked, a double-buffered area with a bouncing
// ball and a token to drag (button held) or carry (click, move, click); M
// opens a modal window (Enter or Escape closes it), a strip of framework
// controls takes a number from 1 to 100 (Enter or Apply), Escape ends the
// program. A right press on a panel opens its menu; a panel shows a tip when
// the pointer rests on it.
// Every action prints one line.
//
// Options: the platform's (--headless, --window WxH, --depth N, --screen WxH)
// and --shot PATH, where F12 writes its screenshot (default ui-demo.png).
// On the headless screen the demo tours itself and exits with 0 when every
// step had its effect; on a real screen it first prints where its windows are
// (DemoFrame::ReadyLine) for whoever drives it.
#include <cstdio>
#include <cstring>
#include <string>

#include "demo_frame.h"
#include "demo_report.h"
#include "demo_tour.h"
#include "foundation/error_reporter.h"
#include "platform/backend/current_backend.h"
#include "platform/kernel/module.h"
#include "platform/startup/headless_start.h"
#include "tool_dictionary.h"
#include "tool_messages.h"
#include "ui/application.h"
#include "ui/framework.h"

using namespace pw::ui;
using pw::foundation::ErrorBox;
using pw::foundation::SetErrorSink;

namespace {

constexpr const char* kUsage =
    "usage: ui-demo [--headless] [--window WxH] [--depth N] [--screen WxH] [--shot PATH]\n"
    "  on the headless screen the demo tours itself and exits 0 when every step worked\n"
    "  F12 writes a screenshot to PATH (default ui-demo.png)\n";

constexpr int kFrameX = 40;
constexpr int kFrameY = 40;

// Message boxes (a refused entry's, say) become report lines.
int ReportBox(const ErrorBox& box) {
    Report(std::string("box: ") + (box.text != nullptr ? box.text : ""));
    return win::IDOK;
}

int RunDemo(const char* shotPath) {
    const win::HINSTANCE instance = win::GetModuleHandleA(nullptr);
    FrameworkInit(instance);
    LoadToolDictionary();  // the captions and tips of the menu
    bool passed = true;
    {
        Application app(instance);
        SetErrorSink(&ReportBox);
        auto* frame = new DemoFrame;
        frame->Make(kFrameX, kFrameY);
        if (shotPath != nullptr) frame->SetShotPath(shotPath);
        app.SetMainWindow(frame);
        if (auto* headless = dynamic_cast<win::HeadlessBackend*>(win::CurrentBackend())) {
            (new DemoTour(*frame, *headless, &passed))->Start();
        } else {
            Report(frame->ReadyLine());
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
    const char* shotPath = nullptr;
    if (argc == 3 && std::strcmp(argv[1], "--shot") == 0) {
        shotPath = argv[2];
    } else if (argc > 1) {
        std::fprintf(stderr, "ui-demo: unknown option %s\n", argv[1]);
        win::PlatformShutdown();
        return 2;
    }
    const int status = RunDemo(shotPath);
    Report("bye");
    win::PlatformShutdown();
    return status;
}
