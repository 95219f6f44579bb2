// WMiniScore: the small score window above the action bar. It shows the playing
// time (green while the clock runs, grey while it is paused or stopped) and the
// score, and is the score keeper's display: the keeper repaints it on every join,
// move, hint and pause, and the frame's once-a-second timer calls Tick, which
// repaints only when the shown second changes.
//
//     WMiniScore score(&frame, &controller, keeper);   // keeper.SetDisplay(&score)
//     score.PlaceAtDefault();
//     case EV_TIMER: score.Tick();
#pragma once

#include <cstdint>

#include "foundation/rect.h"
#include "foundation/vstring.h"
#include "play/layer_namespace.h"
#include "puzzle/score_keeper.h"
#include "ui/window.h"

namespace pw::play {

// Commands the score window answers or sends.
inline constexpr int kCommandShowScore = 1107;
inline constexpr int kCommandHideScore = 1108;
inline constexpr int kCommandScoreHome = 1113;
inline constexpr int kCommandScoreWindowKey = 1162;
inline constexpr int kCommandScoreDoubleClick = 3020;

class WMiniScore : public Window, public ScoreDisplay {
  public:
    static constexpr win::COLORREF kLabelColour = 0xC0C0C0;
    static constexpr win::COLORREF kRunningColour = 0x00FF00;
    static constexpr win::COLORREF kPausedColour = 0xC0C0C0;
    static constexpr win::COLORREF kScoreColour = 0xFFFF00;  // cyan
    static constexpr int kTimeLabel = 508;
    static constexpr int kScoreLabel = 527;
    static constexpr int kTimeTip = 980;
    static constexpr int kScoreTip = 981;
    static constexpr int kActionBarHeight = 30;

    // Creates the hidden system window laid out in the application's standard
    // font and becomes keeper's display; keys and the commands of the game go to
    // controller (not owned, may be null); help opens at the score window's topic.
    WMiniScore(Window* frame, EventHandler* controller, ScoreKeeper& keeper);
    ~WMiniScore() override;

    bool IsA(const char* name, bool exact = false) const override;
    // The window's menu: command 1108 alone.
    using Window::FillMenu;
    void FillMenu(XPopMenu& menu) override;

    // ScoreDisplay: repaints the time and the score at once.
    void RepaintScore() override;
    // The frame's timer tick.
    void Tick() { keeper_.Refresh(false); }

    // Centred on the frame, its bottom edge on the action bar's top edge (by
    // default the frame's bottom less the bar's height).
    void PlaceAtDefault();
    void SetActionBarTop(int y) { actionBarTop_ = y; }

    // The fields in client coordinates.
    const Rect& TimeField() const { return timeField_; }
    const Rect& ScoreField() const { return scoreField_; }
    // The dictionary text of the tip over a client point: 980, 981 or 0 for none;
    // moving the mouse over a field shows it in a tip bubble.
    int TipTextAt(int x, int y) const;

    // What the fields show.
    static VString TimeText(std::int32_t elapsedMs);
    static VString ScoreText(std::int32_t score);

  protected:
    void OnPaint(PaintEvent& event) override;
    void OnKey(KeyEvent& event) override;
    void OnCommand(CommandEvent& event) override;
    void OnMouse(MouseEvent& event) override;
    void OnHelp(HelpEvent& event) override;

  private:
    void Layout();
    void PaintLabels(DC& dc);
    void PaintValues(DC& dc);
    Rect ValueLine() const;
    void ShowFieldTip(int x, int y);

    EventHandler* controller_;
    ScoreKeeper& keeper_;
    Rect timeField_{0, 0, 0, 0};
    Rect scoreField_{0, 0, 0, 0};
    int lineHeight_ = 0;
    int actionBarTop_ = -1;
};

}  // namespace pw::play
