/*
 * Turns row counts into whole percentages and forwards only some of them; the last percentage and
 * its time live in one object that successive decodes share.
 */
#include "graphics/jpeg_progress.h"

#include "graphics/layer_namespace.h"
#include "platform/kernel/clock.h"

namespace pw::gfx {

void JpegProgressThrottle::Report(JpegProgress* receiver, double done, double total) {
    const win::DWORD now = win::GetTickCount();
    if (!started_) {
        started_ = true;
        lastTime_ = now;
    }
    if (total <= 0) return;
    const int percent = static_cast<int>(done * 100 / total);
    // The unsigned difference stays right when the tick count wraps around to zero.
    if (percent == lastPercent_ || now - lastTime_ < kInterval) return;
    if (receiver != nullptr) receiver->Progress(percent);
    lastPercent_ = percent;
    lastTime_ = now;
}

JpegProgressThrottle& JpegProgressThrottle::Shared() {
    static JpegProgressThrottle throttle;
    return throttle;
}

}  // namespace pw::gfx
