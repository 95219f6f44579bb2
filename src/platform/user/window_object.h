// The window system's own records: window classes, windows and the
// process-wide state (desktop, active, focus and capture windows).
//
// A window is known by its handle only; the records live in one table and
// every call looks its window up again after calling out to a window
// procedure, since the window may have been destroyed meanwhile.
//
// Coordinates: `rect` is the window rectangle in its parent's client
// coordinates (screen coordinates for top-level windows, whose parent is the
// desktop); `client` is the client rectangle relative to the window's own
// top-left corner; update regions are relative to that corner as well.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/gdi/region.h"
#include "platform/user/user_constants.h"
#include "platform/user/user_structs.h"

namespace win {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int window_extra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON small_icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::string menu_name;
    ULONG_PTR menu_id = 0;  // the menu given as a resource number
    std::vector<BYTE> extra;
    int windows = 0;
};

struct Window {
    HWND handle = nullptr;
    WindowClass* cls = nullptr;
    HWND parent = nullptr;  // the desktop for top-level windows
    HWND owner = nullptr;
    std::vector<HWND> children;  // z-order: topmost first
    DWORD style = 0;
    DWORD ex_style = 0;
    LONG_PTR id = 0;
    HINSTANCE instance = nullptr;
    WNDPROC proc = nullptr;
    LONG_PTR user_data = 0;
    std::vector<BYTE> extra;
    RECT rect{0, 0, 0, 0};
    RECT client{0, 0, 0, 0};
    RECT normal_rect{0, 0, 0, 0};  // where SW_RESTORE puts it
    std::string text;
    DWORD thread = 0;
    HMENU system_menu = nullptr;

    Region update;  // window coordinates
    bool erase_pending = false;
    bool frame_pending = false;
    bool internal_paint = false;
    bool caption_active = false;  // drawn active (WM_NCACTIVATE)
    bool destroying = false;
    bool created = false;            // WM_CREATE answered
    bool restore_maximized = false;  // minimised from the maximised state

    bool Visible() const { return (style & WS_VISIBLE) != 0; }
    bool Child() const { return (style & WS_CHILD) != 0; }
    LONG Width() const { return rect.right - rect.left; }
    LONG Height() const { return rect.bottom - rect.top; }
    RECT LocalRect() const { return RECT{0, 0, Width(), Height()}; }
};

struct UserState {
    HWND desktop = nullptr;
    HWND active = nullptr;
    HWND last_active = nullptr;  // active before the program lost the screen's focus
    HWND focus = nullptr;
    HWND capture = nullptr;
    bool app_active = true;      // the real screen gives us the keyboard
    bool app_announced = false;  // WM_ACTIVATEAPP (TRUE) was sent
    DWORD ui_thread = 0;
    int activation_depth = 0;  // guards against activation loops
};

UserState& User();
// Guards the window table and geometry against drawing threads (GetDC).
// Never held while a window procedure runs.
std::recursive_mutex& WindowTableMutex();

// The record behind a handle, or null (no error is set).
Window* FindWin(HWND hwnd);
// The same, setting ERROR_INVALID_WINDOW_HANDLE for an unknown handle.
Window* WinOrFail(HWND hwnd);
// Adds a record and answers its new handle.
HWND AddWindowRecord(std::unique_ptr<Window> window);
void RemoveWindowRecord(HWND hwnd);
// Every live window in creation order (handles; look them up before use).
std::vector<HWND> AllWindowHandles();

// The desktop window, made on first use.
HWND DesktopHandle();
bool IsDesktop(HWND hwnd);
bool IsTopLevel(const Window& w);
// The top-level ancestor (the window itself when top-level).
HWND TopLevelOf(HWND hwnd);
// The window and every ancestor up to the desktop are visible.
bool ReallyVisible(HWND hwnd);
// Neither the window nor any ancestor is disabled.
bool ReallyEnabled(HWND hwnd);

// Tree links (the caller holds WindowTableMutex).
void LinkChild(Window& parent, HWND child, HWND insert_after);
void UnlinkChild(Window& parent, HWND child);
// Puts a top-level window at the top of its band (topmost windows first).
void RaiseInSiblings(Window& w);

// Geometry in screen coordinates.
POINT WindowOrigin(const Window& w);  // top-left corner of the window
POINT ClientOrigin(const Window& w);
RECT WindowScreenRect(const Window& w);
RECT ClientScreenRect(const Window& w);

LRESULT SendTo(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Forgets all windows (without messages), classes, queues and state.
void ResetWindowSystem();

}  // namespace win
