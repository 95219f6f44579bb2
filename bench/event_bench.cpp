// The window framework's costs, each against the platform doing the same job
// in the same run (mean per operation for both):
//   BM_SendCommandThroughParent  EV_COMMAND sent to a child window that passes
//       it to its parent, against WM_COMMAND sent to a plain child window
//       procedure that passes it to its parent's; "x_platform" is the ratio.
//   BM_IdleTurn  one turn of Application::Run with nothing queued (idle pass,
//       rest, one dispatched wake-up message), against the same turn of a
//       plain Peek/Get/Dispatch loop; "x_platform" is the ratio.
//   BM_MouseMove  one mouse move dispatched to a framework window (tracking,
//       classification, EV_MOUSE) against the same move dispatched to a plain
//       window procedure; "framework_us" is the difference in microseconds
//       (the goal is under 2), "x_platform" the ratio.
// All run on the headless screen, whose rests advance a virtual clock.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "platform/startup/headless_start.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/framework.h"
#include "ui/mouse_tracker.h"
#include "ui/wcontrol.h"
#include "ui/window.h"

using namespace pw::ui;

namespace {

using bench::Clock;
using bench::SecondsSince;

constexpr int kCommandId = 1234;
// Turns of Run measured per benchmark iteration.
constexpr int kTurnsPerRun = 1000;

// The headless screen, the framework and an application.
struct Framework {
    Framework() {
        win::StartHeadless(800, 600);
        FrameworkInit(nullptr);
        app = std::make_unique<Application>();
        win::WNDCLASSA wc{};
        wc.lpfnWndProc = PlainProc;
        wc.lpszClassName = "BenchPlain";
        win::RegisterClassA(&wc);
    }
    ~Framework() {
        app.reset();
        FrameworkDone();
        win::PlatformShutdown();
    }

    // A plain window procedure: a command goes on to the parent, the rest
    // is answered at once.
    static win::LRESULT PlainProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                                  win::LPARAM lParam) {
        if (message == win::WM_COMMAND) {
            const win::HWND parent = win::GetParent(hwnd);
            if (parent != nullptr) return win::SendMessageA(parent, message, wParam, lParam);
            return 1;
        }
        if (message == win::WM_MOUSEMOVE || message == win::WM_NULL) return 0;
        return win::DefWindowProcA(hwnd, message, wParam, lParam);
    }

    static win::HWND Plain(win::HWND parent, int x, int y) {
        const win::DWORD style =
            parent != nullptr ? win::WS_CHILD | win::WS_VISIBLE : win::WS_POPUP | win::WS_VISIBLE;
        const win::HWND hwnd = win::CreateWindowExA(0, "BenchPlain", "", style, x, y, 200, 200,
                                                    parent, nullptr, nullptr, nullptr);
        win::PumpMessages();
        return hwnd;
    }

    std::unique_ptr<Application> app;
};

// A framework window: commands go on to the parent (when there is one) or
// are handled; mouse events are handled.
class BenchWindow : public Window {
  public:
    explicit BenchWindow(Window* parent) : Window(parent) {}
    void Make(int x, int y) {
        const Rect rect = MakeRect(x, y, 200, 200);
        const win::DWORD style =
            Parent() != nullptr ? win::WS_CHILD | win::WS_VISIBLE : win::WS_POPUP | win::WS_VISIBLE;
        Create(0, style, 0, &rect);
        win::PumpMessages();
    }
    int commands = 0;
    int moves = 0;

  protected:
    void OnCommand(CommandEvent& event) override {
        if (Parent() != nullptr) {
            Send(event, Parent());
            return;
        }
        ++commands;
        event.SetHandled();
    }
    void OnMouse(MouseEvent& event) override {
        moves += event.action != kMouseNone;
        event.SetHandled();
    }
};

void BM_SendCommandThroughParent(benchmark::State& state) {
    Framework screen;
    auto* parent = new BenchWindow(nullptr);
    parent->Make(0, 0);
    auto* child = new BenchWindow(parent);
    child->Make(10, 10);
    const win::HWND plainParent = Framework::Plain(nullptr, 300, 0);
    const win::HWND plainChild = Framework::Plain(plainParent, 10, 10);

    const auto started = Clock::now();
    for (auto _ : state) {
        CommandEvent command(kCommandId, 0);
        Send(command, child);
        benchmark::DoNotOptimize(command.flags);
    }
    const double withFramework = SecondsSince(started) / state.iterations();
    const auto baseStarted = Clock::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
        benchmark::DoNotOptimize(win::SendMessageA(plainChild, win::WM_COMMAND, kCommandId, 0));
    }
    const double platform = SecondsSince(baseStarted) / state.iterations();
    if (parent->commands != state.iterations()) state.SkipWithError("commands lost");
    state.counters["x_platform"] = withFramework / platform;
}
BENCHMARK(BM_SendCommandThroughParent);

// The plain loop's turn with nothing queued: the wake-up post, the rest, and
// the dispatch of what was posted.
void PlainTurn(win::HWND hwnd) {
    win::MSG msg{};
    if (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_NOREMOVE) == 0) {
        win::PostMessageA(hwnd, win::WM_NULL, 0, 0);
        win::Sleep(Application::kNormalRest);
    }
    if (win::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        win::TranslateMessage(&msg);
        win::DispatchMessageA(&msg);
    }
}

void BM_IdleTurn(benchmark::State& state) {
    Framework screen;
    Application& app = *screen.app;
    // Something for the new window to be: the loop ends with its main window.
    auto* main = new BenchWindow(nullptr);
    main->Make(0, 0);
    app.SetMainWindow(main);
    const win::HWND wake = app.UtilityWindow(true)->SystemWindow();
    int turns = 0;
    // Each idle pass posts the message that lets the loop come round again.
    app.SetIdleRoutine([&] {
        if (++turns % kTurnsPerRun == 0) {
            win::PostQuitMessage(0);
        } else {
            win::PostMessageA(wake, win::WM_NULL, 0, 0);
        }
    });

    const auto started = Clock::now();
    for (auto _ : state)
        app.Run();
    const double withFramework = SecondsSince(started) / (state.iterations() * kTurnsPerRun);
    app.SetIdleRoutine(nullptr);

    const win::HWND plain = Framework::Plain(nullptr, 300, 0);
    const auto baseStarted = Clock::now();
    for (benchmark::IterationCount i = 0; i < state.iterations() * kTurnsPerRun; ++i) {
        PlainTurn(plain);
    }
    const double platform = SecondsSince(baseStarted) / (state.iterations() * kTurnsPerRun);
    state.counters["turn_us"] = withFramework * 1e6;
    state.counters["x_platform"] = withFramework / platform;
}
BENCHMARK(BM_IdleTurn)->Unit(benchmark::kMillisecond);

win::MSG MoveTo(win::HWND hwnd, int x, int y, win::DWORD time) {
    win::MSG msg{};
    msg.hwnd = hwnd;
    msg.message = win::WM_MOUSEMOVE;
    msg.wParam = win::MK_LBUTTON;
    msg.lParam = win::MAKELPARAM(static_cast<win::WORD>(x), static_cast<win::WORD>(y));
    msg.time = time;
    return msg;
}

void BM_MouseMove(benchmark::State& state) {
    Framework screen;
    auto* window = new BenchWindow(nullptr);
    window->Make(0, 0);
    const win::HWND hwnd = window->SystemWindow();
    const win::HWND plain = Framework::Plain(nullptr, 300, 0);
    // A left press first, so that the moves are drags past the threshold.
    win::SendMessageA(hwnd, win::WM_LBUTTONDOWN, win::MK_LBUTTON, win::MAKELPARAM(10, 10));
    const win::MSG moves[2] = {MoveTo(hwnd, 60, 60, 1), MoveTo(hwnd, 64, 61, 2)};
    const win::MSG plainMoves[2] = {MoveTo(plain, 60, 60, 1), MoveTo(plain, 64, 61, 2)};

    int step = 0;
    const auto started = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(win::DispatchMessageA(&moves[step++ & 1]));
    const double withFramework = SecondsSince(started) / state.iterations();
    const auto baseStarted = Clock::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
        benchmark::DoNotOptimize(win::DispatchMessageA(&plainMoves[i & 1]));
    }
    const double platform = SecondsSince(baseStarted) / state.iterations();
    if (window->moves != state.iterations() + 1) state.SkipWithError("moves lost");
    state.counters["framework_us"] = (withFramework - platform) * 1e6;
    state.counters["x_platform"] = withFramework / platform;
}
BENCHMARK(BM_MouseMove);

}  // namespace
