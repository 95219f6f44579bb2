// Get/SetWindowLongPtrA and the 32-bit forms.
#include <cstring>

#include "platform/kernel/last_error.h"
#include "platform/user/update_region.h"
#include "platform/user/user_errors.h"
#include "platform/user/window.h"

namespace win {
namespace {

// Testing the sign first matters: a negative index cast to size_t would become huge and could wrap
// round in the sum.
bool ExtraFits(const Window& w, int index, size_t size) {
    return index >= 0 && static_cast<size_t>(index) + size <= w.extra.size();
}

// Reports an unknown index through ok, because 0 is also a legitimate field value.
LONG_PTR ReadField(const Window& w, int index, bool& ok) {
    ok = true;
    switch (index) {
        case GWLP_WNDPROC:
            return reinterpret_cast<LONG_PTR>(w.proc);
        case GWLP_HINSTANCE:
            return reinterpret_cast<LONG_PTR>(w.instance);
        case GWLP_HWNDPARENT:
            return reinterpret_cast<LONG_PTR>(w.Child() ? w.parent : w.owner);
        case GWLP_ID:
            return w.id;
        case GWL_STYLE:
            // Going through LONG sign-extends the 32-bit style, so a style with WS_POPUP
            // (0x80000000) comes back as a negative LONG_PTR.
            return static_cast<LONG>(w.style);
        case GWL_EXSTYLE:
            return static_cast<LONG>(w.ex_style);
        case GWLP_USERDATA:
            return w.user_data;
        default:
            ok = false;
            return 0;
    }
}

// The window's procedure sees the change before it is stored and may edit styleNew, which is why
// the stored value is taken from the struct and not from the argument.
void ChangeStyle(HWND hwnd, int index, DWORD value) {
    Window* w = FindWin(hwnd);
    STYLESTRUCT change{index == GWL_STYLE ? w->style : w->ex_style, value};
    SendTo(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
    // The procedure may have destroyed the window during WM_STYLECHANGING, so the old pointer
    // cannot be used again.
    if ((w = FindWin(hwnd)) == nullptr) return;
    if (index == GWL_STYLE) {
        w->style = change.styleNew;
    } else {
        w->ex_style = change.styleNew;
    }
    SendTo(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
}

// The handle must belong to a live window, since the record is used without a null check; both the
// lookup and ReadField in SetWindowLongPtrA come first. Returns false for an index it does not
// know.
bool WriteField(HWND hwnd, int index, LONG_PTR value) {
    Window* w = FindWin(hwnd);
    switch (index) {
        case GWLP_WNDPROC:
            w->proc = reinterpret_cast<WNDPROC>(value);
            return true;
        case GWLP_HINSTANCE:
            w->instance = reinterpret_cast<HINSTANCE>(value);
            return true;
        case GWLP_HWNDPARENT:
            if (!w->Child()) w->owner = reinterpret_cast<HWND>(value);
            return true;
        case GWLP_ID:
            w->id = value;
            return true;
        case GWL_STYLE:
        case GWL_EXSTYLE:
            ChangeStyle(hwnd, index, static_cast<DWORD>(value));
            return true;
        case GWLP_USERDATA:
            w->user_data = value;
            return true;
        default:
            return false;
    }
}

template <typename T>
T ReadExtra(const Window& w, int index) {
    T value{};
    // Offsets into the extra bytes may be unaligned, so the value is copied out bytewise.
    std::memcpy(&value, w.extra.data() + index, sizeof(T));
    return value;
}

template <typename T>
void WriteExtra(Window& w, int index, T value) {
    std::memcpy(w.extra.data() + index, &value, sizeof(T));
}

}  // namespace

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
    const Window* w = WinOrFail(hwnd);
    if (w == nullptr) return 0;
    if (index >= 0) {
        if (ExtraFits(*w, index, sizeof(LONG_PTR))) return ReadExtra<LONG_PTR>(*w, index);
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    bool ok = false;
    const LONG_PTR value = ReadField(*w, index, ok);
    if (!ok) SetLastError(ERROR_INVALID_INDEX);
    return value;
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    Window* w = WinOrFail(hwnd);
    if (w == nullptr) return 0;
    if (index >= 0) {
        if (!ExtraFits(*w, index, sizeof(LONG_PTR))) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        const LONG_PTR old = ReadExtra<LONG_PTR>(*w, index);
        WriteExtra(*w, index, value);
        return old;
    }
    bool ok = false;
    // The old value has to be read before WriteField, which overwrites it and, for styles, also
    // runs the window's procedure.
    const LONG_PTR old = ReadField(*w, index, ok);
    if (!ok || !WriteField(hwnd, index, value)) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    return old;
}

LONG GetWindowLongA(HWND hwnd, int index) {
    const Window* w = WinOrFail(hwnd);
    if (w == nullptr) return 0;
    if (index >= 0) {
        // Only four bytes are needed here: a window with 4 extra bytes can be read at index 0,
        // where the pointer form fails if LONG_PTR takes 8.
        if (ExtraFits(*w, index, sizeof(LONG))) return ReadExtra<LONG>(*w, index);
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    // Only the low 32 bits survive, so a pointer kept in GWLP_USERDATA needs the Ptr form.
    return static_cast<LONG>(GetWindowLongPtrA(hwnd, index));
}

LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
    Window* w = WinOrFail(hwnd);
    if (w == nullptr) return 0;
    if (index >= 0) {
        if (!ExtraFits(*w, index, sizeof(LONG))) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        const LONG old = ReadExtra<LONG>(*w, index);
        // T is deduced as LONG from value, so exactly four bytes change and the neighbouring ones
        // are left alone.
        WriteExtra(*w, index, value);
        return old;
    }
    if (index == GWLP_WNDPROC || index == GWLP_HINSTANCE || index == GWLP_HWNDPARENT) {
        // Pointers do not fit in 32 bits here; those fields need the Ptr form.
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    // The value is sign-extended on the way in: -1 stored as user data reads back as -1 through
    // either form.
    return static_cast<LONG>(SetWindowLongPtrA(hwnd, index, value));
}

}  // namespace win
