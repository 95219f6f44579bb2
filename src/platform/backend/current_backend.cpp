/*
 * Owns the running backend and gathers the changed screen rectangles until PresentScreen hands
 * them over. Installing a backend also switches the clock and the damage listener, which feeds
 * MarkScreenDirty. The list of rectangles has its own mutex, so marking can go on while a present
 * is running.
 */
#include "platform/backend/current_backend.h"

#include <mutex>

#include "platform/gdi/dc.h"
#include "platform/gdi/region.h"

namespace win {
namespace {

constexpr size_t kMaxDirtyRects = 64;

struct BackendSlot {
    std::unique_ptr<Backend> backend;
    std::mutex dirty_mutex;
    std::vector<RECT> dirty;
};

BackendSlot& Slot() {
    static BackendSlot slot;
    return slot;
}

RECT UnionOf(const RECT& a, const RECT& b) {
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

void OnScreenDamage(const RECT& rect) {
    MarkScreenDirty(rect);
}

}  // namespace

Backend* CurrentBackend() {
    return Slot().backend.get();
}

std::unique_ptr<Backend> InstallBackend(std::unique_ptr<Backend> backend) {
    std::unique_ptr<Backend> old = std::move(Slot().backend);
    Slot().backend = std::move(backend);
    Backend* now = Slot().backend.get();
    // The clock is switched before the old backend is handed back, so the caller may destroy that
    // one.
    SetClockSource(now != nullptr ? now->Clock() : nullptr);
    SetScreenDamageListener(now != nullptr ? OnScreenDamage : nullptr);
    {
        std::lock_guard lock(Slot().dirty_mutex);
        Slot().dirty.clear();
    }
    return old;
}

void MarkScreenDirty(const RECT& rect) {
    if (RectEmpty(rect)) return;
    std::lock_guard lock(Slot().dirty_mutex);
    auto& dirty = Slot().dirty;
    // With 64 rectangles waiting, the next one merges them all into a single bounding rectangle;
    // the list stays short at the price of presenting more than changed.
    if (dirty.size() >= kMaxDirtyRects) {
        RECT all = dirty.front();
        for (const RECT& r : dirty)
            all = UnionOf(all, r);
        dirty.assign(1, UnionOf(all, rect));
        return;
    }
    dirty.push_back(rect);
}

void PresentScreen() {
    Backend* backend = CurrentBackend();
    if (backend == nullptr) return;
    std::vector<RECT> rects;
    {
        std::lock_guard lock(Slot().dirty_mutex);
        // Taken out in one swap, so the lock is not held while presenting and marks made meanwhile
        // wait for the next call.
        rects.swap(Slot().dirty);
    }
    if (rects.empty()) return;
    auto screen = ScreenSurface();
    if (!screen) return;
    std::lock_guard lock(ScreenMutex());
    for (RECT& r : rects)
        r = IntersectRects(r, screen->Bounds());
    backend->Present(*screen, rects);
}

}  // namespace win
