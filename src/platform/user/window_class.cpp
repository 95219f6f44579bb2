/*
 * Keeps the window classes in one table and answers registration, lookup and class-field calls
 * from it. Both registration forms funnel into Register, which validates, rejects duplicates and
 * stores its own copy of the description; FindClass then resolves names or atoms for later calls.
 * Calls that take a window reach the class through the window's cls pointer, so a class must
 * outlive its windows, and UnregisterClassA refuses while the windows count is above zero.
 */
#include "platform/user/window_class.h"

#include <cstring>
#include <memory>
#include <vector>

#include "platform/kernel/last_error.h"
#include "platform/user/desktop_window.h"
#include "platform/user/text_compare.h"
#include "platform/user/user_errors.h"
#include "platform/user/window.h"

namespace win {
namespace {

constexpr ATOM kFirstClassAtom = 0xC100;

// Holding each class by unique_ptr keeps its address fixed when the vector grows or shifts, which
// the raw cls pointers in windows depend on.
std::vector<std::unique_ptr<WindowClass>>& Classes() {
    static std::vector<std::unique_ptr<WindowClass>> classes;
    return classes;
}

// An atom travels in the low 16 bits of the pointer with the rest zero: 0xC100 >> 16 is 0, while a
// real string address gives a nonzero result. Null passes this test too, so callers check for null
// first.
bool IsAtomName(LPCSTR name) {
    return (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0;
}

ATOM AtomOf(LPCSTR name) {
    return static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
}

// The first class gets 0xC100, the next 0xC101; unregistering a class does not give its atom back.
ATOM NextAtom() {
    static ATOM next = kFirstClassAtom;
    return next++;
}

WindowClass* ClassOfWindow(HWND hwnd) {
    Window* w = WinOrFail(hwnd);
    return w != nullptr ? w->cls : nullptr;
}

ATOM Register(const WNDCLASSEXA& wc) {
    // The null and atom tests must come before the read of the first character, since neither
    // value points to a string.
    if (wc.lpszClassName == nullptr || IsAtomName(wc.lpszClassName) ||
        wc.lpszClassName[0] == '\0' || wc.cbClsExtra < 0 || wc.cbWndExtra < 0 ||
        wc.cbClsExtra > 40000 || wc.cbWndExtra > 40000) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The lookup ignores both case and the module, so "Panel" and "PANEL" collide even when
    // registered by different instances.
    if (FindClass(wc.lpszClassName) != nullptr) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto cls = std::make_unique<WindowClass>();
    cls->name = wc.lpszClassName;
    cls->atom = NextAtom();
    cls->style = wc.style;
    cls->proc = wc.lpfnWndProc != nullptr ? wc.lpfnWndProc : DefWindowProcA;
    cls->window_extra = wc.cbWndExtra;
    cls->instance = wc.hInstance;
    cls->icon = wc.hIcon;
    cls->small_icon = wc.hIconSm;
    cls->cursor = wc.hCursor;
    cls->background = wc.hbrBackground;
    // A menu is kept either as a number or as a name, and FillInfo relies on menu_id being 0 to
    // tell that the name applies.
    if (wc.lpszMenuName != nullptr) {
        if (IsAtomName(wc.lpszMenuName)) {
            cls->menu_id = AtomOf(wc.lpszMenuName);
        } else {
            cls->menu_name = wc.lpszMenuName;
        }
    }
    cls->extra.assign(static_cast<size_t>(wc.cbClsExtra), 0);
    // Read the atom now, because cls is null once it has been moved into the table.
    const ATOM atom = cls->atom;
    Classes().push_back(std::move(cls));
    return atom;
}

// The menu and class names handed out point into the class's own strings, so they are valid only
// while the class stays registered.
void FillInfo(const WindowClass& cls, WNDCLASSEXA& out) {
    out.style = cls.style;
    out.lpfnWndProc = cls.proc;
    out.cbClsExtra = static_cast<int>(cls.extra.size());
    out.cbWndExtra = cls.window_extra;
    out.hInstance = cls.instance;
    out.hIcon = cls.icon;
    out.hIconSm = cls.small_icon;
    out.hCursor = cls.cursor;
    out.hbrBackground = cls.background;
    out.lpszMenuName = cls.menu_id != 0        ? MAKEINTATOM(static_cast<ATOM>(cls.menu_id))
                       : cls.menu_name.empty() ? nullptr
                                               : cls.menu_name.c_str();
    out.lpszClassName = cls.name.c_str();
}

}  // namespace

WindowClass* FindClass(LPCSTR name_or_atom) {
    if (name_or_atom == nullptr) return nullptr;
    for (auto& cls : Classes()) {
        if (IsAtomName(name_or_atom) ? cls->atom == AtomOf(name_or_atom)
                                     : EqualNoCase(cls->name, name_or_atom)) {
            return cls.get();
        }
    }
    return nullptr;
}

void ResetClasses() {
    auto& all = Classes();
    std::erase_if(all, [](const std::unique_ptr<WindowClass>& cls) {
        return (cls->style & CS_GLOBALCLASS) == 0;
    });
    // Classes that stay must drop their old window counts, or UnregisterClassA would go on
    // refusing them for windows already forgotten.
    for (auto& cls : all)
        cls->windows = 0;
}

ATOM RegisterClassA(const WNDCLASSA* wc) {
    if (wc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // WNDCLASSA has no small icon, so hIconSm stays null from the zero initialisation.
    WNDCLASSEXA ex{};
    ex.cbSize = sizeof(ex);
    ex.style = wc->style;
    ex.lpfnWndProc = wc->lpfnWndProc;
    ex.cbClsExtra = wc->cbClsExtra;
    ex.cbWndExtra = wc->cbWndExtra;
    ex.hInstance = wc->hInstance;
    ex.hIcon = wc->hIcon;
    ex.hCursor = wc->hCursor;
    ex.hbrBackground = wc->hbrBackground;
    ex.lpszMenuName = wc->lpszMenuName;
    ex.lpszClassName = wc->lpszClassName;
    return Register(ex);
}

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
    if (wc == nullptr || wc->cbSize != sizeof(WNDCLASSEXA)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return Register(*wc);
}

BOOL GetClassInfoExA(HINSTANCE, LPCSTR class_name, WNDCLASSEXA* out) {
    WindowClass* cls = FindClass(class_name);
    if (cls == nullptr || out == nullptr) {
        SetLastError(cls == nullptr ? ERROR_CLASS_DOES_NOT_EXIST : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    FillInfo(*cls, *out);
    // The atom serves as the true result; it is nonzero for a registered class.
    return cls->atom;
}

BOOL GetClassInfoA(HINSTANCE instance, LPCSTR class_name, WNDCLASSA* out) {
    WNDCLASSEXA ex{};
    if (out == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Copying out of the local ex is enough, because its name pointers refer to the class and not
    // to ex.
    const BOOL found = GetClassInfoExA(instance, class_name, &ex);
    if (!found) return FALSE;
    *out = WNDCLASSA{ex.style, ex.lpfnWndProc, ex.cbClsExtra,    ex.cbWndExtra,   ex.hInstance,
                     ex.hIcon, ex.hCursor,     ex.hbrBackground, ex.lpszMenuName, ex.lpszClassName};
    return found;
}

BOOL UnregisterClassA(LPCSTR class_name, HINSTANCE) {
    WindowClass* cls = FindClass(class_name);
    // The desktop's class is reported as nonexistent, so a program cannot remove it from under the
    // desktop window.
    if (cls == nullptr || cls == DesktopClass()) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (cls->windows > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    auto& all = Classes();
    for (auto it = all.begin(); it != all.end(); ++it) {
        if (it->get() == cls) {
            // Erasing frees the class and invalidates the iterator, so the loop has to stop here.
            all.erase(it);
            break;
        }
    }
    return TRUE;
}

int GetClassNameA(HWND hwnd, LPSTR out, int size) {
    WindowClass* cls = ClassOfWindow(hwnd);
    if (cls == nullptr || out == nullptr || size <= 0) return 0;
    // One byte is kept for the terminator: "Button" with size 4 copies 3 characters, stores "But"
    // and returns 3.
    const size_t n = std::min(cls->name.size(), static_cast<size_t>(size - 1));
    std::memcpy(out, cls->name.data(), n);
    out[n] = '\0';
    return static_cast<int>(n);
}

namespace {

// The whole pointer-sized value must fit. With 16 extra bytes and 8-byte pointers, index 8 is
// accepted (8 + 8 = 16) and index 9 is not.
bool ExtraSlot(const WindowClass& cls, int index) {
    return index >= 0 && static_cast<size_t>(index) + sizeof(LONG_PTR) <= cls.extra.size();
}

}  // namespace

ULONG_PTR GetClassLongPtrA(HWND hwnd, int index) {
    WindowClass* cls = ClassOfWindow(hwnd);
    if (cls == nullptr) return 0;
    if (index >= 0) {
        if (!ExtraSlot(*cls, index)) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        ULONG_PTR value = 0;
        // The index is a byte offset that need not be aligned, hence memcpy instead of a cast and
        // dereference.
        std::memcpy(&value, cls->extra.data() + index, sizeof(value));
        return value;
    }
    switch (index) {
        case GCLP_HBRBACKGROUND:
            return reinterpret_cast<ULONG_PTR>(cls->background);
        case GCLP_HCURSOR:
            return reinterpret_cast<ULONG_PTR>(cls->cursor);
        case GCLP_HICON:
            return reinterpret_cast<ULONG_PTR>(cls->icon);
        case GCLP_HICONSM:
            return reinterpret_cast<ULONG_PTR>(cls->small_icon);
        case GCLP_HMODULE:
            return reinterpret_cast<ULONG_PTR>(cls->instance);
        case GCL_CBWNDEXTRA:
            return static_cast<ULONG_PTR>(cls->window_extra);
        case GCL_CBCLSEXTRA:
            return cls->extra.size();
        case GCLP_WNDPROC:
            return reinterpret_cast<ULONG_PTR>(cls->proc);
        case GCL_STYLE:
            return cls->style;
        case GCW_ATOM:
            return cls->atom;
        default:
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
    }
}

ULONG_PTR SetClassLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    WindowClass* cls = ClassOfWindow(hwnd);
    if (cls == nullptr) return 0;
    // Reading through the getter also sets ERROR_INVALID_INDEX for an unknown or out-of-range
    // index, so the code below need not report it.
    const ULONG_PTR old = GetClassLongPtrA(hwnd, index);
    if (index >= 0) {
        if (ExtraSlot(*cls, index)) std::memcpy(cls->extra.data() + index, &value, sizeof(value));
        return old;
    }
    switch (index) {
        case GCLP_HBRBACKGROUND:
            cls->background = reinterpret_cast<HBRUSH>(value);
            break;
        case GCLP_HCURSOR:
            cls->cursor = reinterpret_cast<HCURSOR>(value);
            break;
        case GCLP_HICON:
            cls->icon = reinterpret_cast<HICON>(value);
            break;
        case GCLP_HICONSM:
            cls->small_icon = reinterpret_cast<HICON>(value);
            break;
        case GCLP_WNDPROC:
            // This changes the class only; SendTo calls the procedure stored in each window, so
            // existing windows keep theirs.
            cls->proc = reinterpret_cast<WNDPROC>(value);
            break;
        case GCL_STYLE:
            cls->style = static_cast<UINT>(value);
            break;
        default:
            break;
    }
    return old;
}

}  // namespace win
