/*
 * Creates or adopts platform fonts and tracks which context has one selected. SelectFont keeps two
 * links in step, the context's font_ and the font's context_, and Destroy uses the second to
 * deselect a font before its handle goes.
 */
#include "graphics/font.h"

#include <cstring>

#include "graphics/dc.h"
#include "graphics/dc_screen.h"
#include "graphics/layer_namespace.h"
#include "platform/gdi/font.h"
#include "platform/user/window.h"

namespace pw::gfx {

namespace {

constexpr win::LONG kNormalWeight = 400;
constexpr win::LONG kThinWeight = 100;
constexpr win::LONG kBoldWeight = 700;
constexpr win::BYTE kSwissFamily = 0x20;
constexpr win::BYTE kAntialiasedQuality = 4;

// a * b / c rounded to the nearest integer, halves away from zero.
int MultiplyDivide(int a, int b, int c) {
    if (c == 0) return -1;
    const long long product = static_cast<long long>(a) * b;
    // Division truncates towards zero, so half the divisor is added away from zero first: 10
    // points at 96 per inch give (960 + 36) / 72 = 13.
    const long long half = (c > 0 ? c : -c) / 2;
    const long long rounded = product >= 0 ? product + half : product - half;
    return static_cast<int>(rounded / c);
}

int PixelsPerInchY(const DC* ref) {
    if (ref != nullptr) return win::GetDeviceCaps(ref->Handle(), win::LOGPIXELSY);
    DC desktop(nullptr, win::GetDesktopWindow(), DC::kClientArea);
    return win::GetDeviceCaps(desktop.Handle(), win::LOGPIXELSY);
}

// Bold wins when both flags are set.
win::LONG WeightOf(unsigned flags) {
    if ((flags & Font::kBold) != 0) return kBoldWeight;
    if ((flags & Font::kThin) != 0) return kThinWeight;
    return kNormalWeight;
}

}  // namespace

Font::Font() : GdiObj(kFont) {}

Font::Font(const DC* ref, const char* face, int points, unsigned flags, double angle) : Font() {
    const win::LOGFONTA description = Describe(ref, face, points, flags, angle);
    handle_ = win::CreateFontIndirectA(&description);
    owned_ = 1;
    if ((flags & kAntialiased) != 0 && handle_ != nullptr) {
        // Selecting it once makes the platform prepare the smoothed glyphs.
        DCScreen screen;
        win::HGDIOBJ previous = win::SelectObject(screen.Handle(), handle_);
        win::SelectObject(screen.Handle(), previous);
    }
}

Font::~Font() {
    Destroy();
}

void Font::Destroy() {
    // Deselect first: a font should not be deleted while a context still has it selected. This
    // also clears context_.
    if (context_ != nullptr) SelectFont(*context_, nullptr);
    if (owned_ != 0 && handle_ != nullptr) win::DeleteObject(handle_);
    handle_ = nullptr;
    owned_ = 0;
}

void Font::Adopt(win::HFONT handle) {
    Destroy();
    handle_ = handle;
    // The handle stays the caller's, so Destroy will forget it without deleting it.
    owned_ = 0;
}

win::LOGFONTA Font::Describe(const DC* ref, const char* face, int points, unsigned flags,
                             double angle) {
    win::LOGFONTA description{};
    // A negative height asks for the character height, without the internal leading that a
    // positive cell height includes.
    description.lfHeight = -MultiplyDivide(points, PixelsPerInchY(ref), 72);
    if (face != nullptr) {
        // The zeroed structure keeps its last byte as terminator when a long name is cut.
        std::strncpy(description.lfFaceName, face, win::LF_FACESIZE - 1);
    }
    description.lfWeight = WeightOf(flags);
    if ((flags & kSansSerif) != 0) description.lfPitchAndFamily = kSwissFamily;
    if ((flags & kAntialiased) != 0) description.lfQuality = kAntialiasedQuality;
    // The platform counts in tenths of a degree: 45.0 becomes 450.
    description.lfEscapement = static_cast<win::LONG>(angle * 10);
    description.lfOrientation = description.lfEscapement;
    return description;
}

// Selects font into dc, or with null restores the font dc had at first, and answers the previous
// one. A font is linked to one context at a time.
Font* SelectFont(DC& dc, Font* font) {
    Font* previous = dc.font_;
    if (font == nullptr && dc.font_ == nullptr) return previous;
    if (font != nullptr && dc.font_ == font && font->context_ == &dc) return previous;
    // Cleared only if the old font still points here.
    if (dc.font_ != nullptr && dc.font_->context_ == &dc) dc.font_->context_ = nullptr;
    if (font == nullptr) {
        if (dc.initialFont_ != nullptr) win::SelectObject(dc.handle_, dc.initialFont_);
        dc.initialFont_ = nullptr;
        dc.font_ = nullptr;
        return previous;
    }
    // The other context keeps the handle selected until it is closed.
    if (font->context_ != nullptr && font->context_ != &dc) font->context_->font_ = nullptr;
    auto* displaced = static_cast<win::HFONT>(win::SelectObject(dc.handle_, font->handle_));
    // Kept from the first selection only: after selecting A and then B it is still the context's
    // own font, not A.
    if (dc.initialFont_ == nullptr) dc.initialFont_ = displaced;
    font->context_ = &dc;
    dc.font_ = font;
    return previous;
}

}  // namespace pw::gfx
