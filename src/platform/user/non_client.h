// The non-client area drawn by the window system: the frame (thin border,
// dialog frame, sizing frame, client edge) and the caption bar with its
// system-menu box and buttons.
#pragma once

#include "platform/user/window_object.h"

namespace win {

struct FrameMetrics {
    int frame = 0;    // width of the frame on each side
    int caption = 0;  // height of the caption bar (and its bottom line)
};

FrameMetrics FrameMetricsFor(DWORD style, DWORD ex_style);
// The client rectangle of a window rectangle (same coordinates).
RECT ClientRectFor(const RECT& window, DWORD style, DWORD ex_style);

// Parts of the caption, in window coordinates (empty when absent).
struct CaptionLayout {
    RECT bar{0, 0, 0, 0};
    RECT system_box{0, 0, 0, 0};
    RECT close_button{0, 0, 0, 0};
    RECT max_button{0, 0, 0, 0};
    RECT min_button{0, 0, 0, 0};
};
CaptionLayout CaptionLayoutFor(const Window& w);

// The hit code of a screen point (WM_NCHITTEST default processing).
int NonClientHitTest(HWND hwnd, POINT screen);
// Draws the frame and caption (WM_NCPAINT default processing); `clip` is
// the region handle of WM_NCPAINT (1: everything).
void PaintFrame(HWND hwnd, HRGN clip);
// Runs the press of a caption button until the button is released; true
// when released over it.
bool TrackCaptionButton(HWND hwnd, int hit);

}  // namespace win
