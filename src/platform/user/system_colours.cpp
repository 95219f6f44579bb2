/*
 * Answers colour and brush queries from one fixed table and counts beeps without sounding them.
 * Both queries check the index against the table's size first. A brush is made from its table
 * entry on first request and then kept, so later requests get the same handle. A mutex guards the
 * kept brushes, and the beep counter is atomic.
 */
#include <array>
#include <atomic>
#include <mutex>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_object.h"
#include "platform/user/system_info.h"

namespace win {
namespace {

// The classic grey scheme.
constexpr std::array<COLORREF, kSysColorCount> kColours = {
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(0, 128, 128),    // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
    RGB(192, 192, 192),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(128, 128, 128),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(0, 0, 0),        // COLOR_3DDKSHADOW
    RGB(223, 223, 223),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(180, 180, 180),  // 25 (unused)
    RGB(0, 0, 255),      // COLOR_HOTLIGHT
    RGB(16, 132, 208),   // COLOR_GRADIENTACTIVECAPTION
    RGB(181, 181, 181),  // COLOR_GRADIENTINACTIVECAPTION
};

std::atomic<int> g_beeps{0};

}  // namespace

DWORD GetSysColor(int index) {
    // An index out of range gives 0, the same value as a black entry; GetSysColorBrush answers
    // null there and so tells the two apart.
    if (index < 0 || index >= kSysColorCount) return 0;
    return kColours[static_cast<size_t>(index)];
}

HBRUSH GetSysColorBrush(int index) {
    if (index < 0 || index >= kSysColorCount) return nullptr;
    static std::mutex mutex;
    static std::array<HBRUSH, kSysColorCount> brushes{};
    std::lock_guard lock(mutex);
    HBRUSH& brush = brushes[static_cast<size_t>(index)];
    // A kept handle may have been deleted since, so it is looked up again and replaced when its
    // object is gone.
    if (brush == nullptr || LookupBrush(brush) == nullptr) {
        brush = CreateSolidBrush(kColours[static_cast<size_t>(index)]);
        // CreateSolidBrush makes an ordinary brush, so the stock mark is set on the object
        // afterwards.
        if (const std::shared_ptr<BrushObject> object = LookupBrush(brush)) object->stock = true;
    }
    return brush;
}

BOOL MessageBeep(UINT) {
    ++g_beeps;
    return TRUE;
}

int MessageBeepCount() {
    return g_beeps.load();
}

}  // namespace win
