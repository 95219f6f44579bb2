// The headless backend: a screen in memory of a fixed size, input injected
// by tests, a virtual clock, screenshots as PNG files, sounds and beeps
// recorded instead of played.
//
// Waiting with nothing to do moves the virtual clock to the end of the
// wait (the next timer), so timed behaviour runs at once and in order; a
// loop that keeps polling at one moment lets the clock creep on by 1 ms.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/headless/virtual_clock.h"

namespace win {

class HeadlessBackend : public Backend {
  public:
    HeadlessBackend(int width, int height);

    // ---- Backend ----
    const char* Name() const override { return "headless"; }
    SIZE ScreenSize() const override { return size_; }
    void Present(const Surface& screen, const std::vector<RECT>& rects) override;
    bool PollEvent(BackendEvent& event) override;
    void WaitEvents(DWORD timeout) override;
    void Wake() override;
    void IdlePoll() override { clock_.Advance(1); }
    void WarpPointer(POINT screen) override;
    void SetCursorShape(HCURSOR cursor, bool visible) override;
    bool HasFocus() const override { return focus_; }
    void SetMinimized(bool minimized) override { minimized_ = minimized; }
    bool PlaySound(const PcmSound& sound) override;
    void StopSound() override;
    bool SoundPlaying() override;
    bool SetClipboardText(const std::string& text) override;
    bool GetClipboardText(std::string& text) override;
    ClockSource* Clock() override { return &clock_; }

    // ---- Input for tests (stamped with the virtual time) ----
    void MoveMouse(int x, int y);
    void PressButton(int button = 0);
    void ReleaseButton(int button = 0);
    void Click(int x, int y, int button = 0);
    void Wheel(int steps);
    void PressKey(UINT vk, bool repeat = false);
    void ReleaseKey(UINT vk);
    void TypeKey(UINT vk);
    // Presses the keys that type the text (with Shift where needed).
    void TypeText(const std::string& text);
    // A press as a backend that knows the keyboard layout reports it: the
    // key and what it typed (Windows-1252; empty: nothing).
    void PressKeyTyping(UINT vk, const std::string& typed);
    // Characters from an input method, without keys.
    void InputText(const std::string& text);
    void SetScreenFocus(bool focused);
    void RequestQuit();
    // The user minimises or restores the real window.
    void MinimizeRealWindow(bool minimized);
    void DropFiles(const std::vector<std::string>& files, POINT screen);
    void AdvanceClock(DWORD milliseconds) { clock_.Advance(milliseconds); }
    DWORD Now() { return clock_.TickCount(); }

    // ---- What happened ----
    COLORREF ScreenPixel(int x, int y) const;
    bool SaveScreenshot(const char* path) const;
    // Copies: the sound thread may add to the record meanwhile.
    std::vector<PcmSound> Sounds() const;
    // The virtual time of each request in Sounds(), in the same order.
    std::vector<DWORD> SoundTimes() const;
    HCURSOR CursorShape() const { return cursor_; }
    bool CursorVisible() const { return cursor_visible_; }
    POINT PointerPosition() const { return pointer_; }
    bool Minimized() const { return minimized_; }
    int PresentCount() const { return presents_; }
    // A checksum of the pixels the last Present showed (it reads them as a
    // real screen would).
    std::uint32_t PresentedChecksum() const { return presented_checksum_; }
    size_t PendingEvents() const;

  private:
    void Push(BackendEvent event);

    SIZE size_;
    VirtualClock clock_;
    mutable std::mutex mutex_;
    std::condition_variable woken_;
    bool wake_ = false;
    std::deque<BackendEvent> events_;
    POINT pointer_{0, 0};
    HCURSOR cursor_ = nullptr;
    bool cursor_visible_ = true;
    bool focus_ = true;
    bool minimized_ = false;
    bool playing_ = false;
    int presents_ = 0;
    std::uint32_t presented_checksum_ = 0;
    mutable std::mutex sound_mutex_;  // the record of sounds, written by the sound thread
    std::vector<PcmSound> sounds_;
    std::vector<DWORD> sound_times_;
    std::string clipboard_;
};

}  // namespace win
