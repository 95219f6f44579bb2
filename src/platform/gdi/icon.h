// Icons and cursors: images with a one-bit AND mask, made from bitmaps or
// loaded from the resource table, the system icons and standard cursors
// (drawn by this platform), and drawing them on a DC.
//
// An icon or cursor owns copies of its bitmaps. A colour icon has a mask
// and a colour bitmap of the same size; a monochrome one (hbmColor null) has
// a mask of twice the height: AND rows first, then XOR rows. Where the mask
// is 1 the destination shows through (XORed with the image).
#pragma once

#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/resource.h"

namespace win {

struct ICONINFO {
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
};
using PICONINFO = ICONINFO*;

inline const LPCSTR IDI_APPLICATION = MAKEINTRESOURCEA(32512);
inline const LPCSTR IDI_HAND = MAKEINTRESOURCEA(32513);
inline const LPCSTR IDI_QUESTION = MAKEINTRESOURCEA(32514);
inline const LPCSTR IDI_EXCLAMATION = MAKEINTRESOURCEA(32515);
inline const LPCSTR IDI_ASTERISK = MAKEINTRESOURCEA(32516);
inline const LPCSTR IDI_WINLOGO = MAKEINTRESOURCEA(32517);
inline const LPCSTR IDI_WARNING = IDI_EXCLAMATION;
inline const LPCSTR IDI_ERROR = IDI_HAND;
inline const LPCSTR IDI_INFORMATION = IDI_ASTERISK;

inline const LPCSTR IDC_ARROW = MAKEINTRESOURCEA(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCEA(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCEA(32514);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCEA(32515);
inline const LPCSTR IDC_UPARROW = MAKEINTRESOURCEA(32516);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCEA(32642);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCEA(32643);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCEA(32644);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCEA(32645);
inline const LPCSTR IDC_SIZEALL = MAKEINTRESOURCEA(32646);
inline const LPCSTR IDC_NO = MAKEINTRESOURCEA(32648);
inline const LPCSTR IDC_HAND = MAKEINTRESOURCEA(32649);
inline const LPCSTR IDC_APPSTARTING = MAKEINTRESOURCEA(32650);
inline const LPCSTR IDC_HELP = MAKEINTRESOURCEA(32651);

inline constexpr UINT DI_MASK = 0x0001;
inline constexpr UINT DI_IMAGE = 0x0002;
inline constexpr UINT DI_NORMAL = 0x0003;
inline constexpr UINT DI_COMPAT = 0x0004;
inline constexpr UINT DI_DEFAULTSIZE = 0x0008;

// The size of icons and cursors (SM_CXICON, SM_CYICON, SM_CXCURSOR, ...).
inline constexpr int kSystemIconSize = 32;

HICON CreateIconIndirect(const ICONINFO* info);
// Answers new copies of the bitmaps; the caller deletes them.
BOOL GetIconInfo(HICON icon, ICONINFO* info);
HICON CopyIcon(HICON icon);
// Shared icons (the system icons, icons loaded from resources) stay valid.
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);

// The image at its own size: the mask with AND, then the image with XOR.
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);
// width/height 0: the icon's own size (with DI_DEFAULTSIZE: the system
// size). A brush first fills the rectangle. step is ignored (no animation).
BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height, UINT step,
                HBRUSH background, UINT flags);

// Module null: the system icons / standard cursors; otherwise the resource
// table (RT_ICON / RT_CURSOR). The result is shared: the same handle for
// the same resource.
HICON LoadIconA(HINSTANCE module, LPCSTR name);
HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name);
// An icon or cursor from RT_ICON / RT_CURSOR data; not shared.
HICON CreateIconFromResource(const BYTE* data, DWORD size, BOOL icon, DWORD version);

// Icons and cursors are the same objects, as on Windows.
inline HCURSOR CursorFromIcon(HICON icon) {
    return reinterpret_cast<HCURSOR>(icon);
}
inline HICON IconFromCursor(HCURSOR cursor) {
    return reinterpret_cast<HICON>(cursor);
}

// For the window system and backends: the IDC_ id of a standard cursor
// (32512 for IDC_ARROW, ...), or 0 for any other cursor.
WORD StandardCursorId(HCURSOR cursor);
// Hot spot and size of an icon or cursor; FALSE for an unknown handle.
BOOL GetIconSize(HICON icon, SIZE* size, POINT* hotspot);
// The picture as 0xAARRGGBB pixels, rows top to bottom, for a backend that
// shows cursors itself: opaque where the mask is 0, transparent where it
// is 1, and opaque black where the screen would be inverted (a colour
// cursor cannot invert). FALSE for an unknown handle.
BOOL GetIconArgb(HICON icon, std::vector<DWORD>* pixels, SIZE* size, POINT* hotspot);

}  // namespace win
