/*
 * Turns icon and cursor resources into registered icon objects and answers the load calls. A null
 * module leads to the built-in system icons or standard cursors; any other module leads to a
 * resource lookup, directly or through a group directory, whose image is decoded by IconFromImage.
 * Resource icons are cached by the address of their data and marked shared, whereas
 * CreateIconFromResource makes a new, unshared icon on each successful call.
 */
#include <cstring>
#include <map>
#include <mutex>

#include "platform/gdi/icon.h"
#include "platform/gdi/icon_table.h"
#include "platform/gdi/resource_dib.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

constexpr DWORD kErrorResourceDataNotFound = 1812;

// Answers null on bad data or a failed bitmap without setting the last error itself; both callers
// choose their own code.
HICON IconFromImage(const BYTE* data, DWORD size, bool is_icon, bool shared) {
    POINT hotspot{0, 0};
    if (!is_icon) {
        // Cursor data starts with the hot spot as two WORDs, x then y, ahead of the bitmap header.
        // These four bytes must be skipped before parsing. The memcpy avoids assuming that the
        // data is aligned.
        if (!data || size < 4) return nullptr;
        WORD spot[2];
        std::memcpy(spot, data, sizeof spot);
        hotspot = POINT{spot[0], spot[1]};
        data += 4;
        size -= 4;
    }
    PackedDib dib;
    if (!dib.Parse(data, size, true)) return nullptr;
    IconObject icon;
    icon.is_icon = is_icon;
    icon.width = dib.width;
    icon.height = dib.height;
    icon.hotspot = is_icon ? POINT{dib.width / 2, dib.height / 2} : hotspot;
    icon.shared = shared;
    icon.colour = BitmapFromRows(dib, dib.bits, dib.height, false);
    icon.mask = MaskBitmapOf(dib);
    // One bitmap may exist without the other, so each is released separately; after AddIcon both
    // belong to the table.
    if (!icon.colour || !icon.mask) {
        if (icon.colour) DeleteObject(icon.colour);
        if (icon.mask) DeleteObject(icon.mask);
        return nullptr;
    }
    return AddIcon(icon);
}

// A group directory (RT_GROUP_ICON / RT_GROUP_CURSOR): a 6-byte header
// whose third WORD is the count, then 14-byte entries ending with the WORD
// id of the image. Answers the id of the image nearest to the system size.
bool BestImageInGroup(const BYTE* data, DWORD size, bool is_icon, WORD* id) {
    if (!data || size < 6) return false;
    WORD count = 0;
    std::memcpy(&count, data + 4, sizeof count);
    // Checks the whole directory before any entry is read: two entries need 6 + 28 = 34 bytes.
    if (count == 0 || size < 6 + 14u * count) return false;
    int best_distance = 1 << 30;
    for (WORD i = 0; i < count; ++i) {
        const BYTE* entry = data + 6 + 14 * i;
        // An icon entry stores its width in one byte, a cursor entry in a WORD.
        int width = entry[0];
        if (!is_icon) {
            WORD w = 0;
            std::memcpy(&w, entry, sizeof w);
            width = w;
        }
        // Width 0 stands for 256, which does not fit in an icon's byte.
        if (width == 0) width = 256;
        int distance = width > kSystemIconSize ? width - kSystemIconSize : kSystemIconSize - width;
        // The strict comparison keeps the first entry on a tie: 16 and 48 are both 16 away from
        // 32, so whichever comes first wins, unless a 32 follows with distance 0.
        if (distance < best_distance) {
            best_distance = distance;
            std::memcpy(id, entry + 12, sizeof *id);
        }
    }
    return true;
}

// The image resource for a name: the image itself, or the best image of a
// group directory of that name (as a module compiled by a resource
// compiler stores icons).
HRSRC FindImage(LPCSTR name, LPCSTR type, bool is_icon) {
    HRSRC found = FindResourceA(nullptr, name, type);
    if (found) return found;
    HRSRC group = FindResourceA(nullptr, name, is_icon ? RT_GROUP_ICON : RT_GROUP_CURSOR);
    if (!group) return nullptr;
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, group)));
    WORD id = 0;
    if (!BestImageInGroup(data, SizeofResource(nullptr, group), is_icon, &id)) return nullptr;
    return FindResourceA(nullptr, MAKEINTRESOURCEA(id), type);
}

// Icons loaded from the resource table, one per resource.
HICON SharedResourceIcon(LPCSTR name, LPCSTR type, bool is_icon) {
    static std::mutex lock;
    static std::map<const void*, HICON> loaded;
    HRSRC found = FindImage(name, type, is_icon);
    if (!found) return nullptr;
    // The data's address serves as the key, so a name and an id that lead to the same image share
    // one handle.
    const void* data = LockResource(LoadResource(nullptr, found));
    DWORD size = SizeofResource(nullptr, found);
    std::lock_guard<std::mutex> guard(lock);
    auto it = loaded.find(data);
    // A remembered handle is reused only while the icon table still knows it; otherwise the icon
    // is built again and the entry replaced. The lock covers this check and the creation, so one
    // resource is not loaded twice at once.
    if (it != loaded.end() && FindIcon(it->second)) return it->second;
    HICON icon = IconFromImage(static_cast<const BYTE*>(data), size, is_icon, true);
    if (!icon) {
        SetLastError(kErrorResourceDataNotFound);
        return nullptr;
    }
    loaded[data] = icon;
    return icon;
}

// A string name gives 0, an id that neither SystemIcon nor StandardCursor has a picture for.
WORD IdOf(LPCSTR name) {
    return IS_INTRESOURCE(name) ? static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)) : 0;
}

}  // namespace

HICON CreateIconFromResource(const BYTE* data, DWORD size, BOOL icon, DWORD version) {
    (void)version;
    HICON result = IconFromImage(data, size, icon != FALSE, false);
    if (!result) SetLastError(ERROR_INVALID_PARAMETER);
    return result;
}

HICON LoadIconA(HINSTANCE module, LPCSTR name) {
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!module) {
        HICON icon = SystemIcon(IdOf(name));
        if (!icon) SetLastError(kErrorResourceDataNotFound);
        return icon;
    }
    // The module's value is not passed on, so every non-null module searches the same resource
    // table.
    return SharedResourceIcon(name, RT_ICON, true);
}

HCURSOR LoadCursorA(HINSTANCE module, LPCSTR name) {
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!module) {
        HCURSOR cursor = StandardCursor(IdOf(name));
        if (!cursor) SetLastError(kErrorResourceDataNotFound);
        return cursor;
    }
    return CursorFromIcon(SharedResourceIcon(name, RT_CURSOR, false));
}

}  // namespace win
