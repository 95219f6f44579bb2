// What the animations share: their fixed settings, the pause lock they take
// through the table's interface, and the wait that paces their frames.
//
// The table window owns the pause lock and installs it once it exists:
//
//     PauseLock::Install(&tablePauseLock);   // a class derived from PauseLock
//     Sparkle(hwnd, x, y, 0, 0);             // waits for the lock, then runs on its thread
//     PauseLock::Install(nullptr);
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "graphics/layer_namespace.h"
#include "platform/kernel/win_types.h"

namespace pw::gfx {

// Settings, fixed when the program starts.
inline constexpr int kZoomOutlinesKept = 4;
inline constexpr int kZoomOutlinesKeptAfterTrail = 6;
inline constexpr win::DWORD kZoomFrameInterval = 25;
inline constexpr win::DWORD kZoomDefaultDuration = 250;
inline constexpr int kTurnPenWidth = 4;
inline constexpr int kTurnOutlinesKept = 1;
inline constexpr win::DWORD kTurnDefaultDuration = 250;
inline constexpr win::DWORD kSparkleDuration = 380;

// The outlines a zoom without trail keeps on the screen: 4 until the first
// zoom with a trail, 6 from then on.
int ZoomOutlinesKept();
void SetZoomOutlinesKept(int count);

// The counting lock that keeps the table from drawing while an animation
// draws, and its word of flags. The table window derives its lock from this
// class; the animations only take and release it.
class PauseLock {
  public:
    static constexpr std::uint16_t kHurry = 0x0001;
    static constexpr std::uint16_t kSparkleRunning = 0x0002;

    virtual ~PauseLock() = default;
    // Takes the lock, waiting at most timeout milliseconds (real time);
    // true when it was obtained.
    virtual bool Take(win::DWORD timeout) = 0;
    virtual void Release() = 0;

    void SetFlags(std::uint16_t bits) { flags_.fetch_or(bits); }
    void ClearFlags(std::uint16_t bits) { flags_.fetch_and(static_cast<std::uint16_t>(~bits)); }
    bool HasFlags(std::uint16_t bits) const { return (flags_.load() & bits) != 0; }
    std::uint16_t Flags() const { return flags_.load(); }

    // The lock the animations use; null until the table installs one.
    static PauseLock* Current();
    // Installs a lock (null: none) and answers the one it replaces.
    static PauseLock* Install(PauseLock* lock);

  private:
    std::atomic<std::uint16_t> flags_{0};
};

// Polls the tick count until done(now) answers true, letting a millisecond
// pass between polls; answers the tick count that ended the wait.
win::DWORD WaitForTick(const std::function<bool(win::DWORD now)>& done);

}  // namespace pw::gfx
