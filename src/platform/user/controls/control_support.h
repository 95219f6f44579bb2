// What every standard control shares: its private state kept beside the
// window (so that a framework may use the window's extra bytes and subclass
// the procedure freely), notifications to the parent, the font, the colours
// the parent chooses, and a few classic-look drawing helpers.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"

namespace win {

// One state record per control window, made on first use and dropped at
// WM_NCDESTROY (call Forget).
template <typename State>
class ControlTable {
  public:
    State& Of(HWND hwnd) {
        auto& slot = states_[hwnd];
        if (!slot) slot = std::make_unique<State>();
        return *slot;
    }
    void Forget(HWND hwnd) { states_.erase(hwnd); }

  private:
    std::map<HWND, std::unique_ptr<State>> states_;
};

DWORD StyleOf(HWND hwnd);
int ControlId(HWND hwnd);
// WM_COMMAND(MAKEWPARAM(id, code), hwnd) to the parent; answers its answer.
LRESULT NotifyParent(HWND hwnd, WORD code);

// WM_SETFONT / WM_GETFONT for any control; true when the message was one of them.
bool HandleFontMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
// The control's font (the default GUI font until WM_SETFONT), selected into dc.
HFONT SelectControlFont(HWND hwnd, HDC dc);
void ForgetControlFont(HWND hwnd);
// The height of a line in the control's font (at least 1; 16 when no DC can be had).
int FontLineHeight(HWND hwnd);

// The text a message's lparam points to; empty for null.
std::string TextArgument(LPARAM lparam);

// Asks the parent for the colours with a WM_CTLCOLOR* message; when it does
// not answer a brush, sets the given system colours on the DC and answers
// the system brush of the background.
HBRUSH ControlColours(HWND hwnd, HDC dc, UINT ctlcolor_message, int background_index,
                      int text_index);

void FillSolid(HDC dc, const RECT& rect, COLORREF colour);
void FillWithBrush(HDC dc, const RECT& rect, HBRUSH brush);
// One-pixel edges: top and left in one colour, bottom and right in another.
void DrawEdges(HDC dc, const RECT& rect, COLORREF top_left, COLORREF bottom_right);
// The classic raised (or sunken) two-pixel 3-D frame.
void DrawRaised(HDC dc, const RECT& rect);
void DrawSunken(HDC dc, const RECT& rect);
RECT Inset(const RECT& rect, int by);
RECT ClientRectOf(HWND hwnd);
bool HasFocus(HWND hwnd);

}  // namespace win
