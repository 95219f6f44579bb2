// PlainTableWindow: the program's main window until the table window (WPuz)
// takes its place: a borderless window over the whole screen (class style
// CS_DBLCLKS, the arrow cursor, WS_POPUP | WS_SYSMENU) that shows the table
// background and ends the message loop when it is destroyed (Alt+F4, or the
// close request of the real screen).
#pragma once

#include "app/layer_namespace.h"
#include "platform/user/user_structs.h"
#include "play/table_background.h"
#include "play/table_background_window.h"

namespace pw::app {

class PlainTableWindow : public BackgroundWindow {
  public:
    static constexpr char kClassName[] = "WPlainTable";

    PlainTableWindow() = default;
    // Destroys the system window when it is still there.
    ~PlainTableWindow() override;
    PlainTableWindow(const PlainTableWindow&) = delete;
    PlainTableWindow& operator=(const PlainTableWindow&) = delete;

    // Makes the hidden window; false when the system cannot.
    bool Create(const char* title);
    void SetBackground(TableBackground* background) { background_ = background; }
    // Shows the window without activating it.
    void Show();
    // The window's place on the screen (all zeros without a window).
    Rect ScreenRect() const;

    // BackgroundWindow.
    win::HWND SystemWindow() const override { return hwnd_; }
    int ColourDepth() const override;
    Pal* FramePalette() const override { return nullptr; }
    bool HasController() const override { return false; }
    bool IsMainTable() const override { return true; }
    bool FramedPreviewArea(Rect&) const override { return false; }

  private:
    static win::LRESULT Procedure(win::HWND hwnd, win::UINT message, win::WPARAM wparam,
                                  win::LPARAM lparam);
    void Paint();

    win::HWND hwnd_ = nullptr;
    TableBackground* background_ = nullptr;
};

}  // namespace pw::app
