// DemoTour: on the headless screen, plays the user: it clicks both panels,
// opens and closes the modal window, drags the token with the button held,
// carries it with a click and puts it down with another, opens a panel's
// menu and chooses an item by press-drag-release, rests on a panel until its
// tip shows and leaves it, enters numbers in the form (a good one, one that is
// refused with a message, one above the maximum that is corrected) and checks
// that the animated area moves on the screen. Each step waits until the demo reports
// what the step should cause; the tour then ends the program.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "ui/window.h"

class DemoFrame;

class DemoTour : public pw::ui::Window {
  public:
    static constexpr win::UINT kTick = 50;       // milliseconds between steps
    static constexpr int kPatience = 40;         // ticks a step may wait
    static constexpr int kAnimationFrames = 10;  // frames the tour waits for at least
    static constexpr int kRightButton = 1;

    // The tour is a framework window: the application destroys it at the
    // end. *passed tells the outcome once the tour has finished.
    DemoTour(DemoFrame& frame, win::HeadlessBackend& screen, bool* passed);

    void Start();

  protected:
    void OnTimer(pw::ui::TimerEvent& event) override;

  private:
    struct Step {
        std::function<void()> act;
        std::string awaited;  // the report that ends the step ("" for none)
    };

    void Plan();
    void Finish(bool passed, const std::string& why);
    win::POINT Centre(const pw::ui::Window& window, const pw::ui::Rect& inside) const;
    win::POINT TokenCentre() const;
    win::POINT ControlCentre(win::HWND control) const;
    void Erase(int characters);
    void ClickAt(win::POINT p);
    // The right button is held over the left panel's open menu.
    void ChooseFirstItem();
    // A sum over the animated area's screen pixels.
    unsigned long AnimationFingerprint() const;

    DemoFrame& frame_;
    win::HeadlessBackend& screen_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int waited_ = 0;
    unsigned long firstFingerprint_ = 0;
    bool* passed_;
};
