// PlainTableWindow: the program's main window until the table window (WPuz)
// takes its place: a borderless framework window over the whole screen
// (class style CS_DBLCLKS, the arrow cursor, WS_POPUP | WS_SYSMENU) that
// shows the table background. As the application's main window, its end
// ends the message loop (Alt+F4, the close request of the real screen).
#pragma once

#include "app/layer_namespace.h"
#include "play/table_background.h"
#include "play/table_background_window.h"
#include "ui/window.h"

namespace pw::app {

class PlainTableWindow : public Window, public BackgroundWindow {
  public:
    PlainTableWindow();

    bool IsA(const char* name, bool exact = false) const override;

    // Makes the hidden system window over the whole screen; false when the
    // system cannot.
    bool Make(const char* title);
    // Null: nothing is painted.
    void SetBackground(TableBackground* background) { background_ = background; }

    // BackgroundWindow.
    win::HWND SystemWindow() const override { return Window::SystemWindow(); }
    int ColourDepth() const override;
    Pal* FramePalette() const override { return nullptr; }
    bool HasController() const override { return false; }
    bool IsMainTable() const override { return true; }
    bool FramedPreviewArea(Rect&) const override { return false; }

  protected:
    void OnPaint(PaintEvent& event) override;

  private:
    TableBackground* background_ = nullptr;
};

}  // namespace pw::app
