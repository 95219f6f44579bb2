// Update regions, painting and the DCs of windows.
#pragma once

#include "platform/gdi/gdi.h"
#include "platform/user/user_constants.h"
#include "platform/user/user_structs.h"

namespace win {

// A window's update region is the shared state here: the Invalidate calls add to it and the
// Validate calls take from it.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL ValidateRgn(HWND hwnd, HRGN rgn);
BOOL GetUpdateRect(HWND hwnd, LPRECT out, BOOL erase);
// The area goes into a region that the caller has already made, and the int names the kind of
// region, not success.
int GetUpdateRgn(HWND hwnd, HRGN out, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags);
BOOL LockWindowUpdate(HWND hwnd);

// Each BeginPaint needs one EndPaint with the same PAINTSTRUCT, which carries the DC from one call
// to the other.
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// GetDC and ReleaseDC are declared with the drawing calls.
HDC GetDCEx(HWND hwnd, HRGN clip, DWORD flags);
HDC GetWindowDC(HWND hwnd);
HWND WindowFromDC(HDC hdc);

int ScrollWindowEx(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
                   LPRECT update_rect, UINT flags);
BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scroll, const RECT* clip);
BOOL ScrollDC(HDC hdc, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
              LPRECT update_rect);

}  // namespace win
