// A headless screen with the window framework, one application and a plain frame
// that covers the screen and records the keys, commands and help requests that
// reach it; the frame also stands in for the game's controller.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "foundation/error_capture.h"
#include "graphics/graphics_init.h"
#include "graphics/pack_colour.h"
#include "graphics/standard_objects.h"
#include "platform/startup/headless_start.h"
#include "platform/startup/platform_startup.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/framework.h"
#include "ui/window.h"
#include "ui/window_class.h"

namespace play_test {

using namespace pw::ui;

// Colours as text drawn with smoothing shows them: mostly one channel, or grey.
inline bool Greenish(win::COLORREF c) {
    return win::GetGValue(c) > 0x40 && win::GetRValue(c) < 0x30 && win::GetBValue(c) < 0x30;
}
inline bool Bluish(win::COLORREF c) {
    return win::GetBValue(c) > 0x40 && win::GetRValue(c) < 0x30 && win::GetGValue(c) < 0x30;
}
inline bool Greyish(win::COLORREF c) {
    return win::GetRValue(c) > 0x20 && win::GetRValue(c) == win::GetGValue(c) &&
           win::GetGValue(c) == win::GetBValue(c);
}

class RecordingFrame : public Window {
  public:
    std::vector<std::uint32_t> keys;  // key codes, (kind x 16 + modifiers) x 256 + key
    std::vector<CommandEvent> commands;
    std::vector<int> helpContexts;
    int timerTicks = 0;
    std::function<void()> onTimer;

  protected:
    void OnKey(KeyEvent& e) override {
        keys.push_back((e.kind * 16 + e.modifiers) * 256 +
                       (e.kind == 4 ? e.character : e.virtualKey));
        e.SetHandled();
    }
    void OnCommand(CommandEvent& e) override {
        commands.push_back(e);
        e.SetHandled();
    }
    void OnHelp(HelpEvent& e) override {
        helpContexts.push_back(e.context);
        e.SetHandled();
    }
    void OnTimer(TimerEvent& e) override {
        ++timerTicks;
        if (onTimer) onTimer();
        e.SetHandled();
    }
};

class SideWindowFixture : public ::testing::Test {
  protected:
    void SetUp() override { Start(640, 480); }
    void TearDown() override { Stop(); }

    void Start(int width, int height) {
        screen_ = win::StartHeadless(width, height);
        ASSERT_NE(screen_, nullptr);
        pw::gfx::GraphicsInit();
        FrameworkInit(nullptr);
        app_ = std::make_unique<Application>();
        errors_ = std::make_unique<ErrorCapture>();
        frame_ = new RecordingFrame;
        const Rect whole{0, 0, static_cast<std::int16_t>(width), static_cast<std::int16_t>(height)};
        frame_->Create(kBackgroundBlack, win::WS_POPUP | win::WS_VISIBLE, 0, &whole);
        app_->SetMainWindow(frame_);
        win::PumpMessages();
    }
    void Stop() {
        errors_.reset();
        app_.reset();
        FrameworkDone();
        pw::gfx::StandardObjects::Release();
        pw::gfx::gPixelFormat = pw::gfx::PixelFormat{};
        win::PlatformShutdown();
    }

    // Lets virtual time pass in steps, handling every message on the way.
    void Run(win::DWORD milliseconds, win::DWORD step = 50) {
        for (win::DWORD passed = 0; passed < milliseconds; passed += step) {
            screen_->AdvanceClock(step);
            win::PumpMessages();
        }
    }
    win::COLORREF Screen(int x, int y) const { return screen_->ScreenPixel(x, y) & 0xFFFFFF; }
    // The screen's pixels in a rectangle, row by row.
    std::vector<win::COLORREF> Pixels(const Rect& r) const {
        std::vector<win::COLORREF> out;
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x)
                out.push_back(Screen(x, y));
        }
        return out;
    }
    // How many screen pixels of the rectangle pass the test.
    int CountIn(const Rect& r, const std::function<bool(win::COLORREF)>& test) const {
        int n = 0;
        for (win::COLORREF c : Pixels(r))
            n += test(c) ? 1 : 0;
        return n;
    }

    win::HeadlessBackend* screen_ = nullptr;
    std::unique_ptr<Application> app_;
    std::unique_ptr<ErrorCapture> errors_;
    RecordingFrame* frame_ = nullptr;
};

}  // namespace play_test
