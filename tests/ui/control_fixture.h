// A headless screen with the framework, the English dictionary of the
// program and one panel window that records what its controls tell it:
// notifications, commands, help requests and the button under the pointer.
// Tests shape the panel's answers through its hooks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dix_fixture.h"
#include "framework_fixture.h"
#include "ui/info_ctl.h"
#include "ui/traductor.h"

namespace ui_test {

struct Notice {
    int kind;
    int id;
    bool operator==(const Notice&) const = default;
};

struct Issued {
    int id;
    int argument;
    bool operator==(const Issued&) const = default;
};

class Panel : public Window {
  public:
    explicit Panel(std::uint16_t flags = Window::kDialogKeys) : Window(nullptr, flags) {}

    std::vector<Notice> notices;
    std::vector<Issued> commands;
    std::vector<int> pointedAt;             // EV_MENUSELECT ids
    std::vector<int> scrolledTo;            // thumb positions of EV_SCROLL
    std::vector<std::uint16_t> drawStates;  // EV_DRAWITEM states
    win::COLORREF drawFill = 0;             // not 0: EV_DRAWITEM fills its rectangle
    int helps = 0;
    // Fills descriptions; unset: nothing described.
    std::function<void(InfoCtl&)> describe;
    // Answers notifications (veto, handle); unset: plain answers.
    std::function<void(CtlNotifyEvent&)> answer;
    // Answers commands; unset: every command is handled.
    std::function<void(CommandEvent&)> onCommand;
    // Key codes of the EV_KEY events the panel got; handled when takeKeys.
    std::vector<std::uint32_t> keys;
    bool takeKeys = false;
    // Answers the colour request of a control; unset: unanswered.
    std::function<void(CtlColourEvent&)> controlColour;
    // Changes the colour record; unset: the defaults, unanswered.
    std::function<void(ColourRecord&)> colours;

    // The kinds notified for one control.
    std::vector<int> KindsOf(int id) const;

  protected:
    void OnDescribeControl(DescribeCtlEvent& event) override;
    void OnControlNotify(CtlNotifyEvent& event) override;
    void OnCommand(CommandEvent& event) override;
    void OnKey(KeyEvent& event) override;
    void OnColours(ColoursEvent& event) override;
    void OnCtlColour(CtlColourEvent& event) override;
    void OnHelp(HelpEvent& event) override;
    void OnMenuSelect(MenuSelectEvent& event) override;
    void OnScroll(ScrollEvent& event) override;
    void OnDrawItem(DrawItemEvent& event) override;
    void OnPaint(PaintEvent& event) override;
};

class ControlFixture : public FrameworkFixture {
  protected:
    static constexpr win::COLORREF kPanelColour = 0xC0C0C0;

    void SetUp() override;
    void TearDown() override;

    // Controls of the panel, made by the framework.
    win::HWND Edit(int id, Rect rect, const char* text = "", win::DWORD style = 0);
    win::HWND Button(int id, Rect rect, const char* text, win::DWORD style = 0);
    // A standard control of the class with the framework's procedure put on it.
    win::HWND Standard(const char* className, int id, win::DWORD style, Rect rect,
                       const char* text = "");

    // Dispatches what is queued as the message loop does (dialog keys included).
    void Drain();
    void ClickOn(win::HWND control);
    void Type(const std::string& text);
    void Key(win::UINT vk);
    // The screen position of a point of a control's client area.
    win::POINT At(win::HWND control, int x, int y) const;

    Panel* panel_ = nullptr;
    Traductor dictionary_;
    DixFolder dixFolder_;
};

// The text of a file of the source tree, by its path from the top.
std::string SourceFile(const std::string& relative);

}  // namespace ui_test
