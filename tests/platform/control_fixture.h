// A headless screen with the standard controls registered and a host
// window that records what its controls tell it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_screen_fixture.h"
#include "platform/user/clipboard.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/controls/dialog.h"
#include "platform/user/user.h"

namespace win {

// One message as the host received it. For WM_COMMAND, id and code are the control's id and
// notification code; for scroll messages, id holds the position and code the scroll action.
struct Notice {
    UINT message;
    int id;
    WORD code;
    HWND from;
    bool operator==(const Notice& other) const {
        return message == other.message && id == other.id && code == other.code &&
               from == other.from;
    }
};

// A static inside an inline function is one list for the whole program. It outlives each test,
// which is why SetUp clears it.
inline std::vector<Notice>& Notices() {
    static std::vector<Notice> notices;
    return notices;
}

inline std::vector<DRAWITEMSTRUCT>& DrawItems() {
    static std::vector<DRAWITEMSTRUCT> items;
    return items;
}

inline LRESULT HostProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_COMMAND:
            Notices().push_back(
                {message, LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam)});
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL:
            // The high word is the thumb position and goes into id; the low word is the action. A
            // line-down click at position 0 is stored as {WM_VSCROLL, 0, SB_LINEDOWN, bar}.
            Notices().push_back({message, static_cast<int>(HIWORD(wparam)), LOWORD(wparam),
                                 reinterpret_cast<HWND>(lparam)});
            return 0;
        case WM_DRAWITEM:
            // Copied because the structure belongs to the sender and may be gone once the message
            // returns. The device context in the copy is not for use afterwards.
            DrawItems().push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lparam));
            return TRUE;
        default:
            return DefDlgProcA(hwnd, message, wparam, lparam);
    }
}

class ControlTest : public HeadlessScreenTest {
  protected:
    ControlTest() : HeadlessScreenTest(640, 480) {}
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        RegisterControlClasses();
        // Done here and in TearDown, so clipboard contents do not pass from one test to another.
        ResetClipboard();
        RegisterTestClass("ControlHost", HostProc, GetSysColorBrush(COLOR_BTNFACE));
        host_ = CreateWindowExA(0, "ControlHost", "host", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400,
                                nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(host_, nullptr);
        // Cleared last, to drop what the host recorded while it was being created as well as what
        // earlier tests left.
        Notices().clear();
        DrawItems().clear();
    }
    void TearDown() override {
        ResetClipboard();
        HeadlessScreenTest::TearDown();
    }

    // Makes a child control; the z-order (the tab order) is the order of
    // creation.
    HWND Make(const char* cls, const char* text, DWORD style, int id, int x, int y, int w, int h,
              HWND parent = nullptr) {
        // For a child window the menu argument carries the control id.
        return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h,
                               parent != nullptr ? parent : host_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }

    // Clicks the middle of a control with the injected mouse.
    void ClickOn(HWND control, int dx = -1, int dy = -1) {
        // dx and dy count from the control's top left corner, and a negative value means the
        // middle on that axis. A control at (10, 10) sized 80 by 24 in the host is clicked at (50,
        // 22).
        RECT r{};
        GetWindowRect(control, &r);
        int x = dx >= 0 ? r.left + dx : (r.left + r.right) / 2;
        int y = dy >= 0 ? r.top + dy : (r.top + r.bottom) / 2;
        screen_->Click(x, y);
        PumpMessages();
    }

    // Keeps the order of arrival and leaves out scroll messages, which share the same list.
    std::vector<Notice> CommandsFrom(HWND control) const {
        std::vector<Notice> out;
        for (const Notice& n : Notices())
            if (n.from == control && n.message == WM_COMMAND) out.push_back(n);
        return out;
    }

    std::vector<WORD> CodesFrom(HWND control) const {
        std::vector<WORD> out;
        for (const Notice& n : CommandsFrom(control))
            out.push_back(n.code);
        return out;
    }

    // Text beyond 255 characters is cut, since the buffer also holds the null.
    std::string Text(HWND control) {
        char text[256];
        GetWindowTextA(control, text, sizeof text);
        return text;
    }

    void Key(UINT vk) {
        screen_->TypeKey(vk);
        PumpMessages();
    }

    // The modifier goes down before the key and up after it, so that the key is struck while it is
    // held.
    void KeyWith(UINT modifier, UINT vk) {
        screen_->PressKey(modifier);
        screen_->TypeKey(vk);
        screen_->ReleaseKey(modifier);
        PumpMessages();
    }

    void Type(const std::string& text) {
        screen_->TypeText(text);
        PumpMessages();
    }

    HWND host_ = nullptr;
};

}  // namespace win
