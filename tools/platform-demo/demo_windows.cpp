/*
 * Builds the demo's windows and answers their messages, printing events on standard output.
 * CreateDemoWindows must run first: it registers the classes, fills the shared handles and starts
 * the timer. From then on the main window's procedure moves the inverted frame with the mouse,
 * while the pop-up's procedure hands control notifications to Command and timer ticks to the clock
 * label. Quitting from the pop-up destroys the main window, whose WM_DESTROY posts the quit
 * message that ends the loop.
 */
#include "demo_windows.h"

#include <cstdio>

#include "platform/gdi/icon.h"
#include "platform/gdi/shape.h"
#include "platform/kernel/clock.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/controls/dialog.h"
#include "platform/user/message_box.h"
#include "screen_probe.h"

namespace demo {
namespace {

using namespace win;

constexpr UINT_PTR kClockTimer = 1;
constexpr int kMarkWidth = 60;
constexpr int kMarkHeight = 40;

DemoWindows windows;
int clicks = 0;
DWORD started = 0;

// The XOR mark: drawing it twice in the same place leaves the screen as it was.
struct Mark {
    bool shown = false;
    POINT at{0, 0};
};
Mark mark;

// The four strips must not overlap, or the shared corner pixels would be inverted twice and
// vanish. Top and bottom take rows 0 to 2 and 37 to 39, the sides rows 3 to 36.
void InvertFrame(HDC dc, POINT at) {
    PatBlt(dc, at.x, at.y, kMarkWidth, 3, DSTINVERT);
    PatBlt(dc, at.x, at.y + kMarkHeight - 3, kMarkWidth, 3, DSTINVERT);
    PatBlt(dc, at.x, at.y + 3, 3, kMarkHeight - 6, DSTINVERT);
    PatBlt(dc, at.x + kMarkWidth - 3, at.y + 3, 3, kMarkHeight - 6, DSTINVERT);
}

void MoveMark(HWND hwnd, POINT to) {
    HDC dc = GetDC(hwnd);
    // Erases the old frame before its position is overwritten. The new one is centred on the
    // pointer: a move to 100,100 puts its corner at 70,80.
    if (mark.shown) InvertFrame(dc, mark.at);
    mark.at = POINT{to.x - kMarkWidth / 2, to.y - kMarkHeight / 2};
    InvertFrame(dc, mark.at);
    mark.shown = true;
    ReleaseDC(hwnd, dc);
}

void ShowClock() {
    // Unsigned subtraction stays right when the tick count wraps. 83500 ms become 83 seconds and
    // show as 01:23; minutes run on past 59.
    DWORD seconds = (GetTickCount() - started) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "Clock: %02u:%02u", seconds / 60, seconds % 60);
    SetWindowTextA(windows.clock, text);
}

std::string EditText() {
    char text[128];
    GetWindowTextA(windows.edit, text, sizeof text);
    return text;
}

LRESULT MainProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_MOUSEMOVE:
            MoveMark(hwnd, POINT{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            // If it stayed true, the next move would invert the old place and draw a frame there
            // instead of erasing one.
            mark.shown = false;  // the background was painted over it
            return 0;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

void Command(WORD id, WORD code) {
    if (id == kButtonId && code == BN_CLICKED) {
        ++clicks;
        char caption[32];
        std::snprintf(caption, sizeof caption, "Clicked %d", clicks);
        SetWindowTextA(windows.button, caption);
        Report("button clicked " + std::to_string(clicks));
    } else if (id == kEditId && code == EN_CHANGE) {
        Report("edit changed: " + EditText());
    } else if (id == IDCANCEL) {
        DestroyWindow(windows.main);
    }
}

LRESULT PopupProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            Command(LOWORD(wparam), HIWORD(wparam));
            return 0;
        case WM_TIMER:
            if (wparam == kClockTimer) ShowClock();
            return 0;
        case WM_CLOSE:
            // Closing the pop-up ends the whole demo; the pop-up goes with the main window that
            // owns it.
            DestroyWindow(windows.main);
            return 0;
        default:
            return DefDlgProcA(hwnd, message, wparam, lparam);
    }
}

bool RegisterDemoClass(const char* name, WNDPROC proc, int background) {
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = GetSysColorBrush(background);
    wc.lpszClassName = name;
    return RegisterClassA(&wc) != 0;
}

HWND Control(const char* cls, const char* text, DWORD style, int id, int x, int y, int w, int h) {
    // For a child window the menu argument carries the control id, which comes back in the low
    // word of WM_COMMAND's wparam.
    return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, windows.popup,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

std::string Where(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    char text[64];
    // Gives the centre: edges 60 to 180 and 90 to 120 yield "120,105".
    std::snprintf(text, sizeof text, "%d,%d", static_cast<int>((r.left + r.right) / 2),
                  static_cast<int>((r.top + r.bottom) / 2));
    return text;
}

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

}  // namespace

bool CreateDemoWindows(DemoWindows& out) {
    if (!RegisterDemoClass("DemoMain", MainProc, COLOR_APPWORKSPACE) ||
        !RegisterDemoClass("DemoPopup", PopupProc, COLOR_BTNFACE))
        return false;
    // Set before the timer starts, because ShowClock measures from it.
    started = GetTickCount();
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    windows.main = CreateWindowExA(0, "DemoMain", "Platform demo", WS_POPUP | WS_VISIBLE, 0, 0,
                                   width, height, nullptr, nullptr, nullptr, nullptr);
    windows.popup =
        CreateWindowExA(0, "DemoPopup", "Platform demo",
                        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_VISIBLE, 40, 40,
                        360, 190, windows.main, nullptr, nullptr, nullptr);
    // The pop-up must exist before Control is called, as it is the parent. On failure out keeps
    // its old contents.
    if (windows.main == nullptr || windows.popup == nullptr) return false;
    windows.button =
        Control("Button", "Press me", BS_DEFPUSHBUTTON | WS_TABSTOP, kButtonId, 20, 20, 120, 30);
    windows.edit = Control("Edit", "", WS_BORDER | WS_TABSTOP, kEditId, 160, 22, 170, 26);
    windows.clock = Control("Static", "Clock: 00:00", SS_LEFT, kClockId, 20, 80, 200, 20);
    Control("Static", "", SS_ETCHEDHORZ, 0, 20, 110, 310, 2);
    Control("Button", "Quit", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, 230, 120, 100, 28);
    SetTimer(windows.popup, kClockTimer, 1000, nullptr);
    SetFocus(windows.edit);
    out = windows;
    return true;
}

const DemoWindows& Windows() {
    return windows;
}

void Report(const std::string& line) {
    std::printf("%s\n", line.c_str());
    // Without the flush, output into a pipe would wait in the buffer and reach a reader late.
    std::fflush(stdout);
}

void ReportState(const std::string& label) {
    // The watched area lies clear of the pop-up, which spans 40 to 400 by 40 to 230, so the mark
    // can show there: centred at 520,360 it falls wholly inside.
    Report(label + " button=" + Where(windows.button) + " edit=" + Where(windows.edit) +
           " button_pixels=" + Hex(ClientFingerprint(windows.button)) +
           " edit_pixels=" + Hex(ClientFingerprint(windows.edit)) +
           " area_pixels=" + Hex(ScreenFingerprint(kWatchedArea)));
}

}  // namespace demo
