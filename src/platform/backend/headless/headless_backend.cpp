/*
 * Simulates screen, input, sound and time in memory. The input methods build events and pass them
 * to Push, which stamps them with the virtual time and queues them for PollEvent. WaitEvents
 * returns at once when an event is queued and otherwise spends a finite timeout by moving the
 * clock, not by sleeping. One mutex guards the queue and the wake flag, another the record of
 * sounds.
 */
#include "platform/backend/headless/headless_backend.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/backend/key_mapping.h"
#include "platform/backend/virtual_keys.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/thread_id.h"

namespace win {
namespace {

// A wait for ever with nothing that could end it is a fault of the caller;
// it is reported instead of hanging the test run.
constexpr auto kHopelessWait = std::chrono::seconds(60);

}  // namespace

HeadlessBackend::HeadlessBackend(int width, int height) : size_{width, height} {}

// Sums the bytes the rectangles cover, rounded outwards to whole bytes: at 1 bit per pixel, left 3
// and right 10 read bytes 0 and 1. The result depends on the order of the rectangles and starts
// from 0 in each call. The rectangles must lie within the surface; PresentScreen clips them first.
void HeadlessBackend::Present(const Surface& screen, const std::vector<RECT>& rects) {
    ++presents_;
    std::uint32_t sum = 0;
    for (const RECT& r : rects) {
        const int first = r.left * screen.Bits() / 8;
        const int end = (r.right * screen.Bits() + 7) / 8;
        for (LONG y = r.top; y < r.bottom; ++y) {
            const BYTE* row = screen.Row(y);
            for (int i = first; i < end; ++i)
                sum = sum * 31 + row[i];
        }
    }
    presented_checksum_ = sum;
}

bool HeadlessBackend::PollEvent(BackendEvent& event) {
    std::lock_guard lock(mutex_);
    if (events_.empty()) return false;
    event = std::move(events_.front());
    events_.pop_front();
    return true;
}

void HeadlessBackend::WaitEvents(DWORD timeout) {
    std::unique_lock lock(mutex_);
    // A Wake that came before the wait is kept in the flag and used up here, so it is not lost.
    // Queued events stay for PollEvent to take.
    if (!events_.empty() || wake_) {
        wake_ = false;
        return;
    }
    if (timeout != INFINITE) {
        // The whole timeout passes at once in virtual time.
        clock_.Advance(timeout);
        return;
    }
    // The wait gives up the mutex so that Push and Wake on other threads can get in, and the
    // condition guards against spurious wakeups.
    if (!woken_.wait_for(lock, kHopelessWait, [this] { return wake_ || !events_.empty(); })) {
        std::fprintf(stderr, "headless: waiting for a message that nothing can send\n");
        std::abort();
    }
    wake_ = false;
}

void HeadlessBackend::Wake() {
    {
        std::lock_guard lock(mutex_);
        wake_ = true;
    }
    woken_.notify_all();
}

void HeadlessBackend::Push(BackendEvent event) {
    // Replaces any time the caller has set.
    event.time = clock_.TickCount();
    {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }
    woken_.notify_all();
}

size_t HeadlessBackend::PendingEvents() const {
    std::lock_guard lock(mutex_);
    return events_.size();
}

// Also queues a MouseMove, so a warp by the program shows up as pointer movement.
void HeadlessBackend::WarpPointer(POINT screen) {
    MoveMouse(screen.x, screen.y);
}

void HeadlessBackend::SetCursorShape(HCURSOR cursor, bool visible) {
    cursor_ = cursor;
    cursor_visible_ = visible;
}

// The sound and its time are added under one lock, so equal indexes belong together. Playback has
// no end of its own: SoundPlaying answers true until StopSound is called.
bool HeadlessBackend::PlaySound(const PcmSound& sound) {
    const DWORD now = clock_.TickCount();
    std::lock_guard lock(sound_mutex_);
    sounds_.push_back(sound);
    sound_times_.push_back(now);
    playing_ = true;
    return true;
}

void HeadlessBackend::StopSound() {
    std::lock_guard lock(sound_mutex_);
    playing_ = false;
}

bool HeadlessBackend::SoundPlaying() {
    std::lock_guard lock(sound_mutex_);
    return playing_;
}

std::vector<PcmSound> HeadlessBackend::Sounds() const {
    std::lock_guard lock(sound_mutex_);
    return sounds_;
}

std::vector<DWORD> HeadlessBackend::SoundTimes() const {
    std::lock_guard lock(sound_mutex_);
    return sound_times_;
}

bool HeadlessBackend::SetClipboardText(const std::string& text) {
    clipboard_ = text;
    return true;
}

bool HeadlessBackend::GetClipboardText(std::string& text) {
    text = clipboard_;
    return true;
}

void HeadlessBackend::MoveMouse(int x, int y) {
    pointer_ = POINT{x, y};
    BackendEvent e;
    e.kind = BackendEvent::Kind::MouseMove;
    e.point = pointer_;
    Push(e);
}

void HeadlessBackend::PressButton(int button) {
    BackendEvent e;
    e.kind = BackendEvent::Kind::MouseDown;
    e.point = pointer_;
    e.button = button;
    Push(e);
}

void HeadlessBackend::ReleaseButton(int button) {
    BackendEvent e;
    e.kind = BackendEvent::Kind::MouseUp;
    e.point = pointer_;
    e.button = button;
    Push(e);
}

void HeadlessBackend::Click(int x, int y, int button) {
    MoveMouse(x, y);
    PressButton(button);
    ReleaseButton(button);
}

void HeadlessBackend::Wheel(int steps) {
    BackendEvent e;
    e.kind = BackendEvent::Kind::MouseWheel;
    e.point = pointer_;
    e.wheel = steps;
    Push(e);
}

void HeadlessBackend::PressKey(UINT vk, bool repeat) {
    BackendEvent e;
    e.kind = BackendEvent::Kind::KeyDown;
    e.vk = vk;
    e.scan = ScanCodeOfKey(vk, &e.extended);
    e.repeat = repeat;
    Push(e);
}

void HeadlessBackend::ReleaseKey(UINT vk) {
    BackendEvent e;
    e.kind = BackendEvent::Kind::KeyUp;
    e.vk = vk;
    e.scan = ScanCodeOfKey(vk, &e.extended);
    Push(e);
}

// Setting text_known even for empty text tells a key that typed nothing from a PressKey event,
// which leaves open what was typed.
void HeadlessBackend::PressKeyTyping(UINT vk, const std::string& typed) {
    BackendEvent e;
    e.kind = BackendEvent::Kind::KeyDown;
    e.vk = vk;
    e.scan = ScanCodeOfKey(vk, &e.extended);
    e.text_known = true;
    e.text = typed;
    Push(e);
}

void HeadlessBackend::InputText(const std::string& text) {
    BackendEvent e;
    e.kind = BackendEvent::Kind::Text;
    e.text = text;
    Push(e);
}

void HeadlessBackend::TypeKey(UINT vk) {
    PressKey(vk);
    ReleaseKey(vk);
}

void HeadlessBackend::TypeText(const std::string& text) {
    for (char c : text) {
        UINT vk = 0;
        bool shift = false;
        // A character without a key is skipped. One that needs Shift gives four events: Shift
        // down, key down, key up, Shift up.
        if (!KeyOfChar(c, &vk, &shift)) continue;
        if (shift) PressKey(VK_SHIFT);
        TypeKey(vk);
        if (shift) ReleaseKey(VK_SHIFT);
    }
}

void HeadlessBackend::SetScreenFocus(bool focused) {
    // Set before the event is queued, so HasFocus already gives the new state when the event is
    // polled.
    focus_ = focused;
    BackendEvent e;
    e.kind = focused ? BackendEvent::Kind::FocusGained : BackendEvent::Kind::FocusLost;
    Push(e);
}

// Unlike SetMinimized, which only sets the flag, this also queues the event that reports the
// user's action.
void HeadlessBackend::MinimizeRealWindow(bool minimized) {
    minimized_ = minimized;
    BackendEvent e;
    e.kind = minimized ? BackendEvent::Kind::Minimized : BackendEvent::Kind::Restored;
    Push(e);
}

void HeadlessBackend::RequestQuit() {
    BackendEvent e;
    e.kind = BackendEvent::Kind::Quit;
    Push(e);
}

void HeadlessBackend::DropFiles(const std::vector<std::string>& files, POINT screen) {
    BackendEvent e;
    e.kind = BackendEvent::Kind::FilesDropped;
    e.files = files;
    // The drop carries its own position; pointer_ stays where it was.
    e.point = screen;
    Push(e);
}

COLORREF HeadlessBackend::ScreenPixel(int x, int y) const {
    auto screen = ScreenSurface();
    if (!screen || x < 0 || y < 0 || x >= screen->Width() || y >= screen->Height()) {
        return CLR_INVALID;
    }
    std::lock_guard lock(ScreenMutex());
    return screen->ColourOf(screen->PixelValue(x, y));
}

bool HeadlessBackend::SaveScreenshot(const char* path) const {
    HDC hdc = GetDC(nullptr);
    const BOOL ok = WriteDCPng(hdc, path);
    // The context is released whether or not the file was written.
    ReleaseDC(nullptr, hdc);
    return ok != FALSE;
}

}  // namespace win
