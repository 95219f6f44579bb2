/*
 * Keeps a palette handle for an optional owning window, builds the standard colour cube with
 * greys, and has windows realize their palettes again. A palette marks its owner when it is
 * assigned and tells it when it is destroyed. The palette selected last is remembered process-wide
 * until its destruction, and a second process-wide flag keeps one round of realizing from starting
 * inside another.
 */
#include "graphics/pal.h"

#include <algorithm>
#include <vector>

#include "graphics/dc.h"
#include "graphics/drawable_window.h"
#include "graphics/layer_namespace.h"
#include "platform/user/painting.h"

namespace pw::gfx {

namespace {

Pal* gCurrent = nullptr;

constexpr int kDefaultStandardCount = 236;
constexpr int kCubeEntries = 216;
constexpr int kGreyEntries = 20;

int PaletteRoomOf(win::HWND window) {
    DC dc(nullptr, window, DC::kScreenWhenNoWindow);
    return win::GetDeviceCaps(dc.Handle(), win::SIZEPALETTE) -
           win::GetDeviceCaps(dc.Handle(), win::NUMRESERVED);
}

}  // namespace

Pal::Pal(DrawableWindow* owner) : GdiObj(kPalette), owner_(owner) {
    if (owner_ != nullptr) owner_->MarkHasPalette();
}

Pal::Pal(DrawableWindow* owner, int n, const win::RGBQUAD* quads) : GdiObj(kPalette) {
    Assign(owner, PalEntries::FromQuads(n, quads, 0));
}

Pal::Pal(DrawableWindow* owner, const PalEntries& entries) : GdiObj(kPalette) {
    Assign(owner, entries);
}

Pal::~Pal() {
    WindowRegistry* registry = WindowRegistry::Current();
    // The owner may be destroyed first, so its pointer is used only while the registry still lists
    // it.
    if (owner_ != nullptr && registry != nullptr && registry->IsRegistered(owner_)) {
        owner_->PaletteGone(*this);
    }
    if (gCurrent == this) gCurrent = nullptr;
    DeleteHandle();
}

void Pal::DeleteHandle() {
    if (handle_ != nullptr) win::DeleteObject(handle_);
    handle_ = nullptr;
}

void Pal::Assign(DrawableWindow* owner, const PalEntries& entries) {
    DeleteHandle();
    owner_ = owner;
    if (owner_ != nullptr) owner_->MarkHasPalette();
    count_ = entries.Count();
    // An empty set leaves the handle null, which SetEntry and Select both check for.
    if (count_ != 0) handle_ = win::CreatePalette(entries.Block());
}

void Pal::Standard() {
    const win::HWND window = owner_ != nullptr ? owner_->SystemWindow() : nullptr;
    Assign(owner_, StandardEntries(PaletteRoomOf(window)));
}

PalEntries Pal::StandardEntries(int n) {
    // A display with 256 palette entries and 20 reserved ones has room for 236, the same as this
    // default.
    if (n <= 0) n = kDefaultStandardCount;
    PalEntries entries(n);
    const int cube = std::min(n, kCubeEntries);
    for (int i = 0; i < cube; ++i) {
        // The index is read as a base-6 number with red as its highest digit: 100 gives 2, 4, 4
        // and so the colour (102, 204, 204).
        const int r = i / 36, g = i / 6 % 6, b = i % 6;
        entries.SetEntry(i, win::RGB(static_cast<win::BYTE>(r * 51), static_cast<win::BYTE>(g * 51),
                                     static_cast<win::BYTE>(b * 51)));
    }
    const int greysEnd = std::min(n, kCubeEntries + kGreyEntries);
    for (int i = kCubeEntries; i < greysEnd; ++i) {
        // With n = 236 the greys run from 236 * 2 / 22 = 21 to 236 * 21 / 22 = 225; the cap at 255
        // matters only for larger n. With n up to 216 there are no greys.
        const int k = i - 214;
        const auto level = static_cast<win::BYTE>(std::min(n * k / 22, 255));
        entries.SetEntry(i, win::RGB(level, level, level));
    }
    return entries;  // entries past the greys stay black
}

void Pal::SetEntry(int index, win::COLORREF colour) {
    if (handle_ == nullptr || index < 0) return;
    const win::PALETTEENTRY entry{win::GetRValue(colour), win::GetGValue(colour),
                                  win::GetBValue(colour), 0};
    win::SetPaletteEntries(handle_, static_cast<win::UINT>(index), 1, &entry);
}

void Pal::Select(DC& dc) {
    if (handle_ != nullptr) win::SelectPalette(dc.Handle(), handle_, 0);
    gCurrent = this;
}

void Pal::Realize(DC& dc) {
    win::RealizePalette(dc.Handle());
}

void Pal::SelectAndRealize(Pal* pal, DC& dc) {
    if (pal == nullptr) return;
    // Select has to come first, because RealizePalette works on the palette that is selected in
    // the context.
    pal->Select(dc);
    pal->Realize(dc);
}

Pal* Pal::Current() {
    return gCurrent;
}

namespace {

// Set while RealizeAll runs, so a call made from a window's handler during the round returns at
// once.
bool gRealizing = false;

class RealizingGuard {
  public:
    RealizingGuard() { gRealizing = true; }
    ~RealizingGuard() { gRealizing = false; }
    RealizingGuard(const RealizingGuard&) = delete;
    RealizingGuard& operator=(const RealizingGuard&) = delete;
};

void RealizeIn(DrawableWindow& window) {
    // When PaletteRealize returns false, the whole window is marked for repainting, without
    // erasing its background.
    if (!window.PaletteRealize()) {
        win::InvalidateRect(window.SystemWindow(), nullptr, 0);
    }
}

}  // namespace

void RealizeAll() {
    WindowRegistry* registry = WindowRegistry::Current();
    if (gRealizing || registry == nullptr) return;
    RealizingGuard guard;
    // Handlers may create or destroy windows, so the list is taken first and
    // each window is checked again before it is told.
    std::vector<DrawableWindow*> windows;
    registry->ForEachWindow([&](DrawableWindow& window) { windows.push_back(&window); });
    for (DrawableWindow* window : windows) {
        // Registration is tested first: until the registry confirms it, the pointer may belong to
        // a destroyed window.
        if (!registry->IsRegistered(window) || !window->HasPalette()) continue;
        if (window == registry->PaintingWindow()) continue;
        RealizeIn(*window);
    }
}

}  // namespace pw::gfx
