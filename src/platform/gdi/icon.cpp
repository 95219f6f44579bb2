/*
 * Keeps icons and cursors in one process-wide table and creates, copies, measures, draws and
 * destroys them by handle. Creation copies the source bitmaps and passes them to AddIcon, which
 * yields the handle; later calls turn the handle back into an object with FindIcon, and
 * InvalidIcon reports an unknown one. The table's mutex guards the map, while the GDI work on the
 * bitmaps runs outside it. Drawing and pixel export both combine the AND layer with an image
 * layer, which for a monochrome icon is the lower half of the mask.
 */
#include "platform/gdi/icon.h"

#include <map>
#include <memory>
#include <mutex>

#include "platform/gdi/icon_table.h"
#include "platform/gdi/shape.h"
#include "platform/kernel/error_codes.h"
#include "platform/kernel/last_error.h"

namespace win {

namespace {

constexpr DWORD kErrorInvalidIconHandle = 1414;

// A handle is the address of the stored object. It is unique while the entry exists, because the
// map's shared_ptr keeps that memory in use; after removal the same value can come back for a new
// icon.
class IconTable {
  public:
    static IconTable& Instance() {
        static IconTable table;
        return table;
    }

    HICON Add(const IconObject& icon) {
        std::lock_guard<std::mutex> guard(lock_);
        auto object = std::make_shared<IconObject>(icon);
        HICON handle = reinterpret_cast<HICON>(object.get());
        objects_[handle] = std::move(object);
        return handle;
    }

    // Hands out a shared_ptr rather than a raw pointer, so the IconObject's memory stays valid for
    // a caller even if the entry is removed meanwhile.
    std::shared_ptr<IconObject> Find(HICON handle) {
        std::lock_guard<std::mutex> guard(lock_);
        auto it = objects_.find(handle);
        return it == objects_.end() ? nullptr : it->second;
    }

    bool Remove(HICON handle) {
        std::shared_ptr<IconObject> object;
        {
            std::lock_guard<std::mutex> guard(lock_);
            auto it = objects_.find(handle);
            if (it == objects_.end()) return false;
            // A shared icon reports success but stays registered with its bitmaps, because its
            // loader keeps the handle and gives it out again.
            if (it->second->shared) return true;
            // Moving the pointer out before the erase keeps the object alive, so its bitmaps can
            // be deleted after the lock is released.
            object = std::move(it->second);
            objects_.erase(it);
        }
        if (object->mask) DeleteObject(object->mask);
        if (object->colour) DeleteObject(object->colour);
        return true;
    }

  private:
    std::mutex lock_;
    std::map<HICON, std::shared_ptr<IconObject>> objects_;
};

// Answers FALSE so that a BOOL function can set the error and return in one statement; CopyIcon
// uses it for the error alone.
BOOL InvalidIcon() {
    SetLastError(kErrorInvalidIconHandle);
    return FALSE;
}

}  // namespace

// Stores the structure without duplicating its bitmaps. From here on they belong to the table,
// which deletes them in Remove, so the caller must not delete them itself.
HICON AddIcon(const IconObject& icon) {
    return IconTable::Instance().Add(icon);
}

std::shared_ptr<IconObject> FindIcon(HICON icon) {
    return icon ? IconTable::Instance().Find(icon) : nullptr;
}

HBITMAP CopyBitmap(HBITMAP bitmap) {
    BITMAP bm{};
    // GetObjectA answers 0 when the handle is not a valid bitmap, so a bad handle ends here before
    // any DC is created.
    if (!bitmap || GetObjectA(bitmap, sizeof bm, &bm) == 0) return nullptr;
    HDC screen = GetDC(nullptr);
    // A one-bit source gets a one-bit copy, so a mask stays a mask; any other depth takes the
    // screen's format.
    HBITMAP copy = bm.bmBitsPixel == 1 ? CreateBitmap(bm.bmWidth, bm.bmHeight, 1, 1, nullptr)
                                       : CreateCompatibleBitmap(screen, bm.bmWidth, bm.bmHeight);
    HDC from = CreateCompatibleDC(screen);
    HDC to = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    if (copy) {
        HGDIOBJ old_from = SelectObject(from, bitmap);
        HGDIOBJ old_to = SelectObject(to, copy);
        BitBlt(to, 0, 0, bm.bmWidth, bm.bmHeight, from, 0, 0, SRCCOPY);
        // Both bitmaps must leave their DCs before the return: GDI allows a bitmap in one memory
        // DC at a time and refuses to delete one that is still selected.
        SelectObject(from, old_from);
        SelectObject(to, old_to);
    }
    DeleteDC(from);
    DeleteDC(to);
    return copy;
}

HICON CreateIconIndirect(const ICONINFO* info) {
    BITMAP mask{};
    if (!info || !info->hbmMask || GetObjectA(info->hbmMask, sizeof mask, &mask) == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    IconObject icon;
    icon.is_icon = info->fIcon != FALSE;
    icon.width = mask.bmWidth;
    // Without a colour bitmap the mask holds the AND and XOR rows one above the other, so a 32 by
    // 64 mask describes an icon of height 32.
    icon.height = info->hbmColor ? mask.bmHeight : mask.bmHeight / 2;
    // The caller's hot spot counts for cursors only; an icon gets its centre, (16, 16) for 32 by
    // 32.
    icon.hotspot =
        icon.is_icon ? POINT{icon.width / 2, icon.height / 2}
                     : POINT{static_cast<LONG>(info->xHotspot), static_cast<LONG>(info->yHotspot)};
    icon.mask = CopyBitmap(info->hbmMask);
    icon.colour = info->hbmColor ? CopyBitmap(info->hbmColor) : nullptr;
    // Either copy may have succeeded alone, so each is deleted if present. A monochrome mask of
    // one row also ends here, since 1 / 2 gives height 0.
    if (!icon.mask || (info->hbmColor && !icon.colour) || icon.height <= 0) {
        if (icon.mask) DeleteObject(icon.mask);
        if (icon.colour) DeleteObject(icon.colour);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return AddIcon(icon);
}

BOOL GetIconInfo(HICON icon, ICONINFO* info) {
    const std::shared_ptr<IconObject> object = FindIcon(icon);
    if (!object) return InvalidIcon();
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    info->fIcon = object->is_icon ? TRUE : FALSE;
    info->xHotspot = static_cast<DWORD>(object->hotspot.x);
    info->yHotspot = static_cast<DWORD>(object->hotspot.y);
    info->hbmMask = CopyBitmap(object->mask);
    info->hbmColor = object->colour ? CopyBitmap(object->colour) : nullptr;
    return TRUE;
}

HICON CopyIcon(HICON icon) {
    const std::shared_ptr<IconObject> object = FindIcon(icon);
    if (!object) {
        InvalidIcon();
        return nullptr;
    }
    IconObject copy = *object;
    // The copy starts as a duplicate of every field, the standard id included. Clearing shared
    // lets DestroyIcon really free it, which is why it needs bitmaps of its own.
    copy.shared = false;
    copy.mask = CopyBitmap(object->mask);
    copy.colour = object->colour ? CopyBitmap(object->colour) : nullptr;
    return AddIcon(copy);
}

BOOL DestroyIcon(HICON icon) {
    return IconTable::Instance().Remove(icon) ? TRUE : InvalidIcon();
}

BOOL DestroyCursor(HCURSOR cursor) {
    return DestroyIcon(IconFromCursor(cursor));
}

WORD StandardCursorId(HCURSOR cursor) {
    const std::shared_ptr<IconObject> object = FindIcon(IconFromCursor(cursor));
    // The is_icon test matters because system icons use the same id range: 32512 is both
    // IDI_APPLICATION and IDC_ARROW.
    return object && !object->is_icon ? object->standard_id : 0;
}

BOOL GetIconSize(HICON icon, SIZE* size, POINT* hotspot) {
    const std::shared_ptr<IconObject> object = FindIcon(icon);
    if (!object) return InvalidIcon();
    if (size) *size = SIZE{object->width, object->height};
    if (hotspot) *hotspot = object->hotspot;
    return TRUE;
}

namespace {

// Rows y0 .. y0 + height of a bitmap as 0x00RRGGBB pixels, top row first.
std::vector<DWORD> ReadRows(HBITMAP bitmap, LONG width, LONG y0, LONG height) {
    BITMAP bm{};
    GetObjectA(bitmap, sizeof bm, &bm);
    // The whole bitmap is read and the wanted rows are cut out afterwards, so y0 + height must not
    // exceed the bitmap's height.
    std::vector<DWORD> all(static_cast<std::size_t>(width) * bm.bmHeight);
    BITMAPINFO info{};
    // The negative height asks GetDIBits for the top row first, which lets y0 count from the top.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -bm.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(bm.bmHeight), all.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // For width 32 and y0 32 the slice starts at element 1024, the first XOR row of a monochrome
    // icon.
    auto first = all.begin() + static_cast<std::ptrdiff_t>(width) * y0;
    return std::vector<DWORD>(first, first + static_cast<std::ptrdiff_t>(width) * height);
}

}  // namespace

BOOL GetIconArgb(HICON icon, std::vector<DWORD>* pixels, SIZE* size, POINT* hotspot) {
    const std::shared_ptr<IconObject> object = FindIcon(icon);
    if (!object) return InvalidIcon();
    LONG w = object->width, h = object->height;
    std::vector<DWORD> mask = ReadRows(object->mask, w, 0, h);
    std::vector<DWORD> image =
        object->colour ? ReadRows(object->colour, w, 0, h) : ReadRows(object->mask, w, h, h);
    if (pixels) {
        pixels->resize(mask.size());
        for (std::size_t i = 0; i < mask.size(); ++i) {
            // A set mask bit reads back as white and a clear one as black, so any non-zero value
            // means transparent. Under a clear bit, colour 0x00E00000 becomes 0xFFE00000; under a
            // set bit, a non-zero image pixel becomes 0xFF000000 and a zero one becomes 0.
            bool transparent = (mask[i] & 0xFFFFFF) != 0;
            DWORD colour = image[i] & 0xFFFFFF;
            if (!transparent) {
                (*pixels)[i] = 0xFF000000u | colour;
            } else {
                (*pixels)[i] = colour != 0 ? 0xFF000000u : 0;
            }
        }
    }
    if (size) *size = SIZE{w, h};
    if (hotspot) *hotspot = object->hotspot;
    return TRUE;
}

namespace {

// Copies one layer of the icon (rows src_y .. src_y + height of `bitmap`)
// to the destination rectangle, stretching when the sizes differ.
void BlitLayer(HDC hdc, HDC mem, HBITMAP bitmap, const RECT& dest, const IconObject& icon,
               LONG src_y, DWORD rop) {
    HGDIOBJ old = SelectObject(mem, bitmap);
    LONG w = dest.right - dest.left, h = dest.bottom - dest.top;
    if (w == icon.width && h == icon.height) {
        BitBlt(hdc, dest.left, dest.top, w, h, mem, 0, src_y, rop);
    } else {
        // COLORONCOLOR drops surplus rows and columns when shrinking. The default mode would
        // combine them with AND, which would let black mask pixels spread.
        int old_mode = SetStretchBltMode(hdc, COLORONCOLOR);
        StretchBlt(hdc, dest.left, dest.top, w, h, mem, 0, src_y, icon.width, icon.height, rop);
        SetStretchBltMode(hdc, old_mode);
    }
    SelectObject(mem, old);
}

}  // namespace

BOOL DrawIconEx(HDC hdc, int x, int y, HICON icon, int width, int height, UINT step,
                HBRUSH background, UINT flags) {
    (void)step;
    const std::shared_ptr<IconObject> object = FindIcon(icon);
    if (!object) return InvalidIcon();
    HDC mem = CreateCompatibleDC(hdc);
    if (!mem) return FALSE;
    // Zero and negative sizes both select the default, and width and height are decided
    // separately.
    LONG w = width > 0 ? width : (flags & DI_DEFAULTSIZE ? kSystemIconSize : object->width);
    LONG h = height > 0 ? height : (flags & DI_DEFAULTSIZE ? kSystemIconSize : object->height);
    RECT dest{x, y, x + w, y + h};
    if (background) FillRect(hdc, &dest, background);
    // One-bit layers take the destination's text (0) and background (1)
    // colours: black and white here, whatever the DC holds.
    COLORREF old_text = SetTextColor(hdc, RGB(0, 0, 0));
    COLORREF old_bk = SetBkColor(hdc, RGB(255, 255, 255));
    bool mask = (flags & DI_MASK) != 0, image = (flags & DI_IMAGE) != 0;
    // With both layers, AND blackens the destination where the mask is 0 and keeps it where the
    // mask is 1; the XOR that follows puts the image on the black and leaves the rest alone where
    // the image is 0. The order cannot be swapped. A layer asked for alone is copied as it is.
    if (mask) BlitLayer(hdc, mem, object->mask, dest, *object, 0, image ? SRCAND : SRCCOPY);
    if (image) {
        DWORD rop = mask ? SRCINVERT : SRCCOPY;
        if (object->colour) {
            BlitLayer(hdc, mem, object->colour, dest, *object, 0, rop);
        } else {
            BlitLayer(hdc, mem, object->mask, dest, *object, object->height, rop);
        }
    }
    SetTextColor(hdc, old_text);
    SetBkColor(hdc, old_bk);
    DeleteDC(mem);
    return TRUE;
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon) {
    // DI_NORMAL lacks the DI_DEFAULTSIZE bit, so the zero sizes mean the icon's own size.
    return DrawIconEx(hdc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}

}  // namespace win
