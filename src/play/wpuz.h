// WPuz: the program's main frame, which is at the same time its one table window.
// It covers the whole screen, keys and commands go to the puzzle controller, the
// once-a-second timer refreshes the clock, and leaving the program for another one
// pauses the game until it comes back.
#pragma once

#include <memory>
#include <vector>

#include "play/layer_namespace.h"
#include "play/wspuz.h"

namespace pw::ui {
class Application;
}

namespace pw::play {

class WMiniScore;
class WMuestra;

class WPuz : public WSPuz {
  public:
    // The clock ticks once a second.
    static constexpr win::UINT kClockTimer = 0;
    static constexpr win::UINT kClockIntervalMs = 1000;

    WPuz();
    ~WPuz() override;

    bool IsA(const char* name, bool exact = false) const override;

    // Creates the hidden frame over the whole screen and makes it the application's
    // main window; false when the system window could not be made.
    bool CreateFrame(Application& app);
    // Takes the game's long-lived objects: they live as long as the frame. The
    // frame's pause lock becomes the animations' and the controller's idle tick the
    // application's idle routine.
    void Adopt(Application& app, std::unique_ptr<TableBackground> background,
               std::unique_ptr<Puz> controller);

    bool ReducedView() const override { return false; }
    void ExcludedAreas(std::vector<Rect>& areas, int flags) const override;
    void PlacePreview(int width, int height) override;
    void TogglePreview(std::uint32_t openingKey) override;
    void ShowScoreWindow() override;

    // The frame's own windows (null until made, and once gone).
    WMuestra* Preview() const;
    WMiniScore* ScoreWindow() const;

    // The game is paused because the program is in the background.
    bool PausedByDeactivation() const { return pausedByDeactivation_; }

  protected:
    void OnSized(SizeEvent& event) override;
    void OnDisplayChange(DisplayChangeEvent& event) override;
    void OnTimer(TimerEvent& event) override;
    void OnCommand(CommandEvent& event) override;
    void OnKey(KeyEvent& event) override;
    void OnFocus(FocusEvent& event) override;
    void OnActivate(FocusEvent& event) override;
    void OnAppActivate(StateEvent& event) override;
    void OnPalette(PaletteEvent& event) override;
    void OnColours(ColoursEvent& event) override;
    void OnOtherEvent(Event& event) override;

  private:
    void Pause();
    void Resume();

    bool pausedByDeactivation_ = false;
    Application* app_ = nullptr;
    std::unique_ptr<TableBackground> ownedBackground_;
    std::unique_ptr<Puz> ownedController_;
    WMuestra* preview_ = nullptr;
    WMiniScore* scoreWindow_ = nullptr;
};

}  // namespace pw::play
