// The program's resource table: the bitmaps, cursors, icons and other data
// compiled into the program register themselves here (generated code calls
// RegisterResource at start-up), and the Windows resource calls find them
// by type and name. Every module handle sees the same table.
//
// Data formats, as Windows stores them in a module:
//   RT_BITMAP  a packed DIB: BITMAPINFOHEADER, colour table (or bit-field
//              masks), pixel rows.
//   RT_ICON    BITMAPINFOHEADER with biHeight = 2 x the icon height, colour
//              table, colour rows, then the one-bit AND mask rows.
//   RT_CURSOR  two WORDs (hot spot x, y) followed by an RT_ICON image.
//   RT_GROUP_ICON / RT_GROUP_CURSOR  optional directories naming images by
//              id, as a resource compiler writes them; LoadIconA and
//              LoadCursorA use the image nearest to 32 x 32.
// Other types (RT_RCDATA, custom names) are handed out as they are.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi.h"

namespace win {

struct HRSRC__ {};
using HRSRC = HRSRC__*;

// Integer resource names and types travel as pointers below 0x10000.
inline LPSTR MAKEINTRESOURCEA(WORD id) {
    return reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(id));
}
inline LPSTR MAKEINTRESOURCE(WORD id) {
    return MAKEINTRESOURCEA(id);
}
inline bool IS_INTRESOURCE(LPCSTR p) {
    return (reinterpret_cast<ULONG_PTR>(p) >> 16) == 0;
}

inline const LPCSTR RT_CURSOR = MAKEINTRESOURCEA(1);
inline const LPCSTR RT_BITMAP = MAKEINTRESOURCEA(2);
inline const LPCSTR RT_ICON = MAKEINTRESOURCEA(3);
inline const LPCSTR RT_MENU = MAKEINTRESOURCEA(4);
inline const LPCSTR RT_DIALOG = MAKEINTRESOURCEA(5);
inline const LPCSTR RT_STRING = MAKEINTRESOURCEA(6);
inline const LPCSTR RT_RCDATA = MAKEINTRESOURCEA(10);
inline const LPCSTR RT_GROUP_CURSOR = MAKEINTRESOURCEA(12);
inline const LPCSTR RT_GROUP_ICON = MAKEINTRESOURCEA(14);

// Adds a resource (the data is not copied and must outlive its use; compiled
// data is static). A later registration of the same type and name replaces
// the earlier one. FALSE for a null type, name or data.
BOOL RegisterResource(LPCSTR type, LPCSTR name, const void* data, DWORD size);
// Removes every registered resource (tests).
void ClearResources();

// Names and types are integer ids, "#123" (the same as id 123) or strings
// compared without regard to case.
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
// As on Windows, the handle LoadResource answers (an HGLOBAL) is the address
// of the data, and LockResource gives it back as a pointer.
HANDLE LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HANDLE data);
DWORD SizeofResource(HMODULE module, HRSRC resource);
BOOL FreeResource(HANDLE data);

// A bitmap compatible with the display (a monochrome bitmap for a one-bit
// resource); the caller deletes it.
HBITMAP LoadBitmapA(HMODULE module, LPCSTR name);

}  // namespace win
