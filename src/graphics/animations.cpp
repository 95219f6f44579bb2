#include "graphics/animations.h"

#include "graphics/layer_namespace.h"
#include "platform/kernel/clock.h"

namespace pw::gfx {

namespace {

std::atomic<int> gZoomOutlinesKept{kZoomOutlinesKept};
std::atomic<PauseLock*> gPauseLock{nullptr};

}  // namespace

int ZoomOutlinesKept() {
    return gZoomOutlinesKept.load();
}

void SetZoomOutlinesKept(int count) {
    gZoomOutlinesKept.store(count);
}

PauseLock* PauseLock::Current() {
    return gPauseLock.load();
}

PauseLock* PauseLock::Install(PauseLock* lock) {
    return gPauseLock.exchange(lock);
}

win::DWORD WaitForTick(const std::function<bool(win::DWORD now)>& done) {
    for (;;) {
        const win::DWORD now = win::GetTickCount();
        if (done(now)) return now;
        // A short sleep instead of a bare spin: it spares the processor and
        // lets a virtual clock move on.
        win::Sleep(1);
    }
}

}  // namespace pw::gfx
