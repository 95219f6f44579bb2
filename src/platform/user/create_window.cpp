// CreateWindowExA: the record, the links, and the creation sequence
// WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE,
// WM_PARENTNOTIFY, and the first show.
#include <algorithm>

#include "platform/kernel/last_error.h"
#include "platform/kernel/thread_id.h"
#include "platform/user/non_client.h"
#include "platform/user/system_info.h"
#include "platform/user/user_errors.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "platform/user/window_dc.h"
#include "platform/user/window_destruction.h"
#include "platform/user/window_geometry.h"

namespace win {
namespace {

bool IsOverlapped(DWORD style) {
    return (style & (WS_POPUP | WS_CHILD)) == 0;
}

// CW_USEDEFAULT positions: cascaded from the top-left corner, three
// quarters of the screen.
void ApplyDefaults(DWORD style, int& x, int& y, int& width, int& height) {
    // Popups and children have no default placement. The marker in x settles y as well, and the
    // one in width settles height, so a y given along with a default x is ignored.
    if (!IsOverlapped(style)) {
        if (x == CW_USEDEFAULT) x = y = 0;
        if (width == CW_USEDEFAULT) width = height = 0;
        return;
    }
    static int cascade = 0;
    if (x == CW_USEDEFAULT) {
        const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
        // The offset grows by one caption plus one frame per window and starts over after eight:
        // the first window is at 0, the second at one step, the ninth at 0 again.
        x = y = (cascade++ % 8) * step;
    }
    if (width == CW_USEDEFAULT) {
        width = GetSystemMetrics(SM_CXSCREEN) * 3 / 4;
        height = GetSystemMetrics(SM_CYSCREEN) * 3 / 4;
    }
}

// The caller's arguments after defaults are applied. The strings and param are plain pointers, so
// a request must not outlive the CreateWindowExA call that built it.
struct CreateRequest {
    DWORD ex_style;
    LPCSTR class_name;
    LPCSTR window_name;
    DWORD style;
    RECT rect;
    HWND parent;
    HMENU menu;
    HINSTANCE instance;
    LPVOID param;
};

// An owner must be a top-level window, so a child given as parent is replaced by the top-level
// window above it.
HWND OwnerOf(HWND given) {
    if (given == nullptr) return nullptr;
    return TopLevelOf(given);
}

HWND MakeRecord(WindowClass* cls, const CreateRequest& req) {
    auto w = std::make_unique<Window>();
    w->cls = cls;
    w->proc = cls->proc;
    // WS_VISIBLE is held back until FirstShow, so that the window is not shown while its procedure
    // is still handling the creation messages.
    w->style = req.style & ~WS_VISIBLE;
    w->ex_style = req.ex_style;
    if (IsOverlapped(req.style)) w->style |= WS_CAPTION | WS_CLIPSIBLINGS;
    if ((req.style & WS_CHILD) != 0) {
        w->parent = req.parent;
        // For a child the menu argument carries the control id, not a menu handle.
        w->id = reinterpret_cast<LONG_PTR>(req.menu);
    } else {
        w->parent = DesktopHandle();
        w->owner = OwnerOf(req.parent);
    }
    w->instance = req.instance;
    w->extra.assign(static_cast<size_t>(cls->window_extra), 0);
    w->rect = req.rect;
    w->normal_rect = req.rect;
    // A provisional client area covering the whole window, in window coordinates; CalculateClient
    // replaces it after WM_NCCREATE.
    w->client = RECT{0, 0, req.rect.right - req.rect.left, req.rect.bottom - req.rect.top};
    w->thread = GetCurrentThreadId();
    cls->windows++;
    // Adding the record and linking it to its parent happen under one lock, so no other holder of
    // the lock sees a window without its place among its siblings.
    std::lock_guard lock(WindowTableMutex());
    const HWND hwnd = AddWindowRecord(std::move(w));
    Window* record = FindWin(hwnd);
    // A new child goes below its older siblings (creation order is the tab
    // order); a new top-level window goes on top of its band.
    LinkChild(*FindWin(record->parent), hwnd, record->Child() ? HWND_BOTTOM : HWND_TOP);
    return hwnd;
}

// Position and size come from the record, so the procedure sees the clamped values. The style is
// the caller's own and still has WS_VISIBLE if it was asked for.
CREATESTRUCTA CreateStructOf(const CreateRequest& req, const Window& w) {
    CREATESTRUCTA cs{};
    cs.lpCreateParams = req.param;
    cs.hInstance = req.instance;
    cs.hMenu = req.menu;
    cs.hwndParent = req.parent;
    cs.x = w.rect.left;
    cs.y = w.rect.top;
    cs.cx = w.Width();
    cs.cy = w.Height();
    cs.style = static_cast<LONG>(req.style);
    cs.lpszName = req.window_name;
    cs.lpszClass = req.class_name;
    cs.dwExStyle = req.ex_style;
    return cs;
}

// The size limits a top-level window's procedure asks for.
void ClampToTrackSize(HWND hwnd, const CreateRequest& req, RECT& rect) {
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, and any one of them is enough here to
    // have the limits asked for.
    if ((req.style & WS_CHILD) != 0 || (req.style & (WS_CAPTION | WS_THICKFRAME)) == 0) return;
    MINMAXINFO info = DefaultMinMaxInfo(hwnd);
    SendTo(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // The procedure may have destroyed the window while handling the message, so the record is
    // looked up again.
    Window* w = FindWin(hwnd);
    if (w == nullptr) return;
    const LONG width =
        std::clamp(rect.right - rect.left, info.ptMinTrackSize.x, info.ptMaxTrackSize.x);
    const LONG height =
        std::clamp(rect.bottom - rect.top, info.ptMinTrackSize.y, info.ptMaxTrackSize.y);
    // The top-left corner stays put: a width of 50 with a minimum of 120 moves the right edge to
    // left + 120.
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    w->rect = rect;
    w->normal_rect = rect;
}

void CalculateClient(HWND hwnd) {
    Window* w = FindWin(hwnd);
    if (w == nullptr) return;
    RECT r = w->rect;
    SendTo(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&r));
    w = FindWin(hwnd);
    if (w == nullptr) return;
    std::lock_guard lock(WindowTableMutex());
    // The answer is in the same coordinates as the window rectangle and is stored relative to its
    // corner. A window at (100,100,500,400) answered with (104,123,496,396) gets the client area
    // (4,23,396,296).
    w->client = OffsetRectBy(r, -w->rect.left, -w->rect.top);
}

// A window refused at WM_NCCREATE has not been marked as created and goes straight to
// FinishDestruction; one refused at WM_CREATE takes the full DestroyWindow route.
void FailCreation(HWND hwnd) {
    Window* w = FindWin(hwnd);
    if (w == nullptr) return;
    if (w->created) {
        DestroyWindow(hwnd);
    } else {
        FinishDestruction(hwnd);
    }
}

void SendSizeAndMove(HWND hwnd) {
    const Window* w = FindWin(hwnd);
    if (w == nullptr) return;
    const LONG cw = w->client.right - w->client.left;
    const LONG ch = w->client.bottom - w->client.top;
    // Worked out before WM_SIZE is sent, because its handler may move or destroy the window and
    // leave w dangling.
    const POINT origin = ClientPosInParent(*w);
    SendTo(hwnd, WM_SIZE, SizeKind(*w), MAKELPARAM(static_cast<WORD>(cw), static_cast<WORD>(ch)));
    SendTo(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(origin.x), static_cast<WORD>(origin.y)));
}

void NotifyParentOfCreation(HWND hwnd) {
    const Window* w = FindWin(hwnd);
    if (w == nullptr || !w->Child() || (w->ex_style & WS_EX_NOPARENTNOTIFY) != 0) return;
    // The id shares wParam with the message and keeps just its low 16 bits: 0x12345 arrives as
    // 0x2345.
    SendTo(w->parent, WM_PARENTNOTIFY,
           MAKEWPARAM(static_cast<WORD>(WM_CREATE), static_cast<WORD>(w->id)),
           reinterpret_cast<LPARAM>(hwnd));
}

// Takes the caller's style because the record had WS_VISIBLE removed. With both WS_MAXIMIZE and
// WS_MINIMIZE set, maximising wins.
void FirstShow(HWND hwnd, DWORD style) {
    if ((style & WS_VISIBLE) == 0) return;
    if ((style & WS_MAXIMIZE) != 0) {
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    } else if ((style & WS_MINIMIZE) != 0) {
        ShowWindow(hwnd, SW_SHOWMINIMIZED);
    } else {
        ShowWindow(hwnd, SW_SHOW);
    }
}

}  // namespace

HWND CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
    InstallWindowDCProvider();
    WindowClass* cls = FindClass(class_name);
    if (cls == nullptr) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    if ((style & WS_CHILD) != 0 && parent == nullptr) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    if (parent != nullptr && parent != HWND_MESSAGE && WinOrFail(parent) == nullptr) return nullptr;
    // HWND_MESSAGE is a marker and not a window, so it skips the handle check; a non-child window
    // created with it hangs under the desktop without an owner.
    if (parent == HWND_MESSAGE) parent = nullptr;
    ApplyDefaults(style, x, y, width, height);
    // Negative sizes become 0, which keeps right and bottom from falling before left and top.
    width = std::max(width, 0);
    height = std::max(height, 0);
    const CreateRequest req{
        ex_style, class_name, window_name, style, RECT{x, y, x + width, y + height},
        parent,   menu,       instance,    param};
    const HWND hwnd = MakeRecord(cls, req);
    RECT rect = req.rect;
    ClampToTrackSize(hwnd, req, rect);
    Window* w = FindWin(hwnd);
    if (w == nullptr) return nullptr;
    CREATESTRUCTA cs = CreateStructOf(req, *w);
    if (!SendTo(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        FailCreation(hwnd);
        return nullptr;
    }
    CalculateClient(hwnd);
    if ((w = FindWin(hwnd)) == nullptr) return nullptr;
    // Built again from the record, so edits the WM_NCCREATE handler made to the structure do not
    // reach WM_CREATE.
    cs = CreateStructOf(req, *w);
    const LRESULT created = SendTo(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
    if ((w = FindWin(hwnd)) == nullptr) return nullptr;
    // Set before the result is tested, because FailCreation uses it to choose how to tear the
    // window down.
    w->created = true;
    if (created == -1) {
        FailCreation(hwnd);
        return nullptr;
    }
    SendSizeAndMove(hwnd);
    NotifyParentOfCreation(hwnd);
    if (!IsWindow(hwnd)) return nullptr;
    FirstShow(hwnd, style);
    return IsWindow(hwnd) ? hwnd : nullptr;
}

}  // namespace win
