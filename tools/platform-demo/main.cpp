// A small program written against the platform layer alone: it opens the
// demo windows and runs the message loop. Besides the platform options
// (--headless, --window WxH, --depth N) it takes:
//   --shot PATH      where F12 writes its screenshot (default platform-demo.png)
//   --quit-after MS  ends by itself after that many milliseconds
// F12 also prints the state line (positions and pixel fingerprints of the
// button and the edit field); Escape or the Quit button ends the program.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "demo_windows.h"
#include "platform/startup/platform_startup.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/controls/dialog.h"
#include "screen_probe.h"

namespace {

using namespace win;

constexpr const char* kUsage =
    "usage: platform-demo [--headless] [--window WxH] [--depth N] [--shot PATH] "
    "[--quit-after MS]\n"
    "  F12 takes a screenshot and prints the state line; Escape or Quit ends the demo\n";

struct DemoOptions {
    std::string shot = "platform-demo.png";
    long quitAfter = 0;
};

bool ParseDemoOptions(int argc, char** argv, DemoOptions& options) {
    for (int i = 1; i < argc; ++i) {
        bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--shot") == 0 && hasValue) {
            options.shot = argv[++i];
        } else if (std::strcmp(argv[i], "--quit-after") == 0 && hasValue) {
            options.quitAfter = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "platform-demo: unknown option %s\n%s", argv[i], kUsage);
            return false;
        }
    }
    return true;
}

void TakeShot(const DemoOptions& options) {
    bool saved = demo::SaveScreen(options.shot);
    demo::ReportState(saved ? "shot " + options.shot : std::string("shot failed"));
}

// Keys the demo answers itself, before dialog navigation sees them.
bool DemoKey(const MSG& msg, const DemoOptions& options) {
    if (msg.message != WM_KEYDOWN) return false;
    if (msg.wParam == VK_F12) {
        TakeShot(options);
        return true;
    }
    if (msg.wParam == VK_ESCAPE) {
        DestroyWindow(demo::Windows().main);
        return true;
    }
    return false;
}

int RunLoop(const DemoOptions& options) {
    const DWORD start = GetTickCount();
    if (options.quitAfter > 0) SetTimer(nullptr, 0, static_cast<UINT>(options.quitAfter), nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.hwnd == nullptr &&
            GetTickCount() - start >= static_cast<DWORD>(options.quitAfter)) {
            demo::Report("quit after timeout");
            DestroyWindow(demo::Windows().main);
            continue;
        }
        if (DemoKey(msg, options)) continue;
        if (IsDialogMessageA(demo::Windows().popup, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<int>(msg.wParam);
}

bool AsksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (AsksForHelp(argc, argv)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!PlatformStartup(argc, argv)) return 2;
    DemoOptions options;
    if (!ParseDemoOptions(argc, argv, options)) {
        PlatformShutdown();
        return 2;
    }
    RegisterControlClasses();
    demo::DemoWindows windows;
    if (!demo::CreateDemoWindows(windows)) {
        std::fprintf(stderr, "platform-demo: cannot make the windows\n");
        PlatformShutdown();
        return 1;
    }
    UpdateWindow(windows.main);
    UpdateWindow(windows.popup);
    demo::ReportState("ready");
    int code = RunLoop(options);
    demo::Report("bye");
    PlatformShutdown();
    return code;
}
