/*
 * Brings the platform up and takes it down again. PlatformStartup runs the whole path: the options
 * are parsed out of argv, PlatformStartupWith opens a backend from them, and PlatformStartupOn
 * installs that backend and prepares the window system around it. Callers that already hold a
 * backend enter at the last step. PlatformShutdown undoes this in a fixed order, and a new start
 * expects the state it leaves behind.
 */
#include "platform/startup/platform_startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend/backend_list.h"
#include "platform/backend/current_backend.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/thread_id.h"
#include "platform/user/clipboard.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/input_queue.h"
#include "platform/user/message_queue.h"
#include "platform/user/timer_table.h"
#include "platform/user/update_region.h"
#include "platform/user/window_class.h"
#include "platform/user/window_dc.h"
#include "platform/user/window_destruction.h"
#include "platform/user/window_object.h"

namespace win {
namespace {

// Reads "800x600": strtol stops at the x, and the second number must then run to the end of the
// text. Both must lie in 1 to 16384, which also refuses the clamped result of a number too large
// for long. The outputs are written only on success, so defaults survive a bad value.
bool ParseSize(const char* text, int& width, int& height) {
    if (text == nullptr) return false;
    char* end = nullptr;
    const long w = std::strtol(text, &end, 10);
    if (end == text || (*end != 'x' && *end != 'X')) return false;
    const char* rest = end + 1;
    const long h = std::strtol(rest, &end, 10);
    if (end == rest || *end != '\0' || w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool ParseDepth(const char* text, int& depth) {
    if (text == nullptr) return false;
    // Compared as whole strings, so "032" or "16 " is refused although atoi would take it.
    const std::string value = text;
    if (value != "32" && value != "16" && value != "8" && value != "4") return false;
    depth = std::atoi(text);
    return true;
}

// Closes the gap in place. With argc 4, at 1 and count 2, argv[3] moves to argv[1], argc becomes 2
// and argv[2] becomes null.
void RemoveArgs(int& argc, char** argv, int at, int count) {
    for (int i = at; i + count < argc; ++i)
        argv[i] = argv[i + count];
    argc -= count;
    argv[argc] = nullptr;  // the list stays terminated as main() got it
}

}  // namespace

bool ParsePlatformOptions(int& argc, char** argv, PlatformOptions& options) {
    for (int i = 1; i < argc;) {
        const char* arg = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        bool ok = true;
        int used = 0;
        if (std::strcmp(arg, "--headless") == 0) {
            options.headless = true;
            used = 1;
        } else if (std::strcmp(arg, "--window") == 0) {
            ok = ParseSize(next, options.window_width, options.window_height);
            // Counts the value as well. When the value is missing, ParseSize gets null and fails,
            // so RemoveArgs is never asked to take more than the list holds.
            used = 2;
        } else if (std::strcmp(arg, "--screen") == 0) {
            ok = ParseSize(next, options.headless_width, options.headless_height);
            used = 2;
        } else if (std::strcmp(arg, "--depth") == 0) {
            ok = ParseDepth(next, options.depth);
            used = 2;
        }
        if (!ok) {
            std::fprintf(stderr, "%s: bad value for %s (%s)\n", argv[0], arg,
                         next != nullptr ? next : "missing");
            return false;
        }
        if (used == 0) {
            ++i;
        } else {
            // i stays where it is, because the next argument has just moved into this slot.
            RemoveArgs(argc, argv, i, used);
        }
    }
    return true;
}

BOOL PlatformStartupOn(std::unique_ptr<Backend> backend, int depth) {
    if (!backend) return FALSE;
    if (!SetDisplayDepth(depth)) return FALSE;
    // Read now, because `backend` is empty once it has been moved into InstallBackend.
    const SIZE size = backend->ScreenSize();
    if (!SetDisplaySize(size.cx, size.cy)) return FALSE;
    User().ui_thread = GetCurrentThreadId();
    InstallBackend(std::move(backend));
    InstallWindowDCProvider();
    const HWND desktop = DesktopHandle();
    // The desktop window covers the whole screen and belongs to the thread that called the
    // startup.
    if (Window* d = FindWin(desktop)) {
        d->rect = d->client = RECT{0, 0, size.cx, size.cy};
        d->thread = User().ui_thread;
    }
    InvalidateWholeTree(desktop);
    User().app_active = CurrentBackend()->HasFocus();
    ResetCursorState();
    RegisterControlClasses();
    return TRUE;
}

BOOL PlatformStartupWith(const PlatformOptions& options) {
    BackendConfig config;
    config.window_width = options.window_width;
    config.window_height = options.window_height;
    config.screen_width = options.headless_width;
    config.screen_height = options.headless_height;
    std::unique_ptr<Backend> backend =
        OpenBackend(BackendList(), options.headless ? "headless" : "", config);
    if (!backend) {
        std::fputs("No screen available\n", stderr);
        return FALSE;
    }
    return PlatformStartupOn(std::move(backend), options.depth);
}

BOOL PlatformStartup(int& argc, char** argv) {
    PlatformOptions options;
    if (!ParsePlatformOptions(argc, argv, options)) return FALSE;
    return PlatformStartupWith(options);
}

void PlatformShutdown() {
    // Windows go first, while the queues, timers, classes and backend they may still use are in
    // place. The backend goes last, so the resets before it run with it still installed.
    DestroyAllWindows();
    ResetTimers();
    ResetQueues();
    ResetInput();
    ResetClipboard();
    ResetWindowSystem();
    ResetClasses();
    InstallBackend(nullptr);
}

}  // namespace win
