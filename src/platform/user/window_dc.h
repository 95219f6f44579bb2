// The DCs handed out for windows: screen-surface DCs whose origin is the
// window's client (or window) corner and whose visible region is the
// window's visible region.
#pragma once

#include "platform/gdi/region.h"
#include "platform/user/window_object.h"

namespace win {

// `limit` (screen coordinates) further cuts the visible region.
HDC MakeWindowDC(HWND hwnd, DWORD dcx_flags, const Region* limit);
// Moves the screen pixels of `area` (screen coordinates) by dx, dy.
void CopyScreenPixels(const Region& area, int dx, int dy);
// Puts the provider for GetDC / ReleaseDC in place (once).
void InstallWindowDCProvider();

}  // namespace win
