/*
 * Keeps a system menu as a list of command ids with a state for each window that has asked for
 * one. The window holds the handle and the map behind Menus holds the contents, so the two must be
 * made and dropped together. Disabling SC_CLOSE also repaints the window's frame.
 */
#include "platform/user/system_menu.h"

#include <map>
#include <vector>

#include "platform/kernel/last_error.h"
#include "platform/user/non_client.h"
#include "platform/user/user_errors.h"
#include "platform/user/window.h"

namespace win {
namespace {

struct MenuItem {
    UINT id;
    UINT state;
};

struct SystemMenu {
    HWND owner;
    std::vector<MenuItem> items;
};

std::map<HMENU, SystemMenu>& Menus() {
    static std::map<HMENU, SystemMenu> menus;
    return menus;
}

std::vector<MenuItem> StandardItems() {
    return {{static_cast<UINT>(SC_RESTORE), 0},  {static_cast<UINT>(SC_MOVE), 0},
            {static_cast<UINT>(SC_SIZE), 0},     {static_cast<UINT>(SC_MINIMIZE), 0},
            {static_cast<UINT>(SC_MAXIMIZE), 0}, {static_cast<UINT>(SC_CLOSE), 0}};
}

HMENU NewMenuHandle() {
    static ULONG_PTR next = 0x5000;
    // The first handle is 0x5004 and each later one is 4 higher, so a handle is not given out
    // again after its menu is erased.
    next += 4;
    return reinterpret_cast<HMENU>(next);
}

MenuItem* FindItem(SystemMenu& menu, UINT id, UINT flags) {
    // `id` is an index from 0 with MF_BYPOSITION, otherwise a command id. The pointer is good only
    // until the item list is replaced.
    if ((flags & MF_BYPOSITION) != 0) {
        return id < menu.items.size() ? &menu.items[id] : nullptr;
    }
    for (MenuItem& item : menu.items) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

}  // namespace

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
    Window* w = WinOrFail(hwnd);
    if (w == nullptr) return nullptr;
    if (revert) {
        // Reverting resets the states but keeps the handle, so one the caller already holds goes
        // on working.
        if (w->system_menu != nullptr) Menus()[w->system_menu].items = StandardItems();
        return nullptr;
    }
    if (w->system_menu == nullptr) {
        w->system_menu = NewMenuHandle();
        Menus()[w->system_menu] = SystemMenu{hwnd, StandardItems()};
    }
    return w->system_menu;
}

int EnableMenuItem(HMENU menu, UINT id, UINT flags) {
    auto it = Menus().find(menu);
    if (it == Menus().end()) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return -1;
    }
    MenuItem* item = FindItem(it->second, id, flags);
    if (item == nullptr) return -1;
    const UINT previous = item->state;
    item->state = flags & (MF_GRAYED | MF_DISABLED);
    if (previous != item->state && item->id == SC_CLOSE) {
        // The region value 1 stands for the whole frame, as in WM_NCPAINT.
        PaintFrame(it->second.owner, reinterpret_cast<HRGN>(1));
    }
    return static_cast<int>(previous);
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags) {
    auto it = Menus().find(menu);
    if (it == Menus().end()) return 0xFFFFFFFF;
    MenuItem* item = FindItem(it->second, id, flags);
    return item != nullptr ? item->state : 0xFFFFFFFF;
}

bool SystemCommandEnabled(HWND hwnd, WPARAM command) {
    const Window* w = FindWin(hwnd);
    if (w == nullptr) return false;
    if (command == SC_CLOSE && (w->cls->style & CS_NOCLOSE) != 0) return false;
    // No menu was ever asked for, so nothing can have been disabled.
    if (w->system_menu == nullptr) return true;
    const UINT state = GetMenuState(w->system_menu, static_cast<UINT>(command), MF_BYCOMMAND);
    // A command that the menu lacks counts as enabled. It needs its own test, since 0xFFFFFFFF has
    // the greyed and disabled bits set too.
    return state == 0xFFFFFFFF || (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

void ForgetSystemMenu(HWND hwnd) {
    const Window* w = FindWin(hwnd);
    // The handle is read from the window, so this has to run while the window can still be found.
    if (w != nullptr && w->system_menu != nullptr) Menus().erase(w->system_menu);
}

}  // namespace win
