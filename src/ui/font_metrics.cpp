/*
 * Measures text, icons and check marks for box layout, using a memory device context held for the
 * object's lifetime. Each text measurement selects its font into that context first, and the
 * destructor puts the initial font back before deleting the context.
 */
#include "ui/font_metrics.h"

#include "platform/gdi/text.h"
#include "platform/user/system_info.h"

namespace pw::ui {

namespace {

// The mark the system's check boxes draw left of their caption.
constexpr int kCheckMarkSize = 13;

}  // namespace

// The two fonts are borrowed: they must outlive the object, which does not delete them.
FontMetrics::FontMetrics(win::HFONT boxFont, win::HFONT thinFont)
    : dc_(win::CreateCompatibleDC(nullptr)), boxFont_(boxFont), thinFont_(thinFont) {
    initialFont_ =
        dc_ != nullptr ? win::SelectObject(dc_, win::GetStockObject(win::SYSTEM_FONT)) : nullptr;
}

FontMetrics::~FontMetrics() {
    if (dc_ == nullptr) return;
    win::SelectObject(dc_, initialFont_);
    win::DeleteDC(dc_);
}

Extent FontMetrics::TextExtent(const char* text, int count, TextFont font) const {
    if (dc_ == nullptr) return Extent{};
    const win::HFONT chosen = font == TextFont::kThin ? thinFont_ : boxFont_;
    win::SelectObject(dc_, chosen != nullptr ? static_cast<win::HGDIOBJ>(chosen)
                                             : win::GetStockObject(win::SYSTEM_FONT));
    // Starting from zero means a failed measurement yields an empty extent.
    win::SIZE size{0, 0};
    win::GetTextExtentPoint32A(dc_, text, count, &size);
    return Extent{size.cx, size.cy};
}

Extent FontMetrics::IconExtent(ScriptIcon) const {
    return Extent{win::GetSystemMetrics(win::SM_CXICON), win::GetSystemMetrics(win::SM_CYICON)};
}

Extent FontMetrics::CheckMarkExtent() const {
    return Extent{kCheckMarkSize, kCheckMarkSize};
}

}  // namespace pw::ui
