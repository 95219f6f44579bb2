// The icon and cursor objects behind HICON / HCURSOR handles.
#pragma once

#include <memory>

#include "platform/gdi/icon.h"

namespace win {

struct IconObject {
    bool is_icon = true;
    POINT hotspot{0, 0};
    LONG width = 0;
    LONG height = 0;
    HBITMAP mask = nullptr;    // owned; twice the height when colour is null
    HBITMAP colour = nullptr;  // owned; may be null
    bool shared = false;       // survives DestroyIcon
    WORD standard_id = 0;      // IDC_ / IDI_ id of a system cursor or icon
};

// Takes the bitmaps (no copy) and answers the new handle.
HICON AddIcon(const IconObject& icon);
// Null for an unknown handle. The caller shares the object's ownership;
// DestroyIcon deletes its bitmaps at once, so their handles may go stale.
std::shared_ptr<IconObject> FindIcon(HICON icon);

// A copy of a bitmap in the same format (monochrome stays monochrome).
HBITMAP CopyBitmap(HBITMAP bitmap);

// The system icon / standard cursor for an id (made once); null when the id
// names none.
HICON SystemIcon(WORD id);
HCURSOR StandardCursor(WORD id);

}  // namespace win
