// WPWGMsg: the puzzle's personal message (for instance from the person who gave
// the puzzle as a present), shown modally on a sheet of ruled notepaper with a
// small close button. The message's first character says when: "0" as the
// puzzle opens, "1" after it is solved; shorter texts are never shown.
//
//     ShowPuzzleMessage(document.giftMessage, false, &keeper);   // puzzle opened
#pragma once

#include <memory>

#include "foundation/rect.h"
#include "foundation/vstring.h"
#include "graphics/font.h"
#include "play/layer_namespace.h"
#include "puzzle/score_keeper.h"
#include "ui/window.h"

namespace pw::play {

class WPWGMsg : public Window {
  public:
    static constexpr int kCloseButtonId = 1;
    static constexpr int kButtonWidth = 30;
    static constexpr int kButtonHeight = 24;
    static constexpr int kButtonMargin = 4;
    static constexpr win::COLORREF kRuleColour = 0xFFFF00;
    static constexpr win::COLORREF kTextColour = 0x800000;
    static constexpr win::COLORREF kCrossColour = 0x008000;
    static constexpr int kMaxRules = 999;

    // Creates the window with the message (without its first character), centred
    // on the screen and shown without activation; RunModal runs it.
    explicit WPWGMsg(const char* message);

    bool IsA(const char* name, bool exact = false) const override;

    const VString& Message() const { return message_; }
    const Rect& TextRect() const { return textRect_; }
    // The baselines of the rule lines, top to bottom.
    std::vector<int> RuleLines() const;

  protected:
    void OnPaint(PaintEvent& event) override;
    void OnCommand(CommandEvent& event) override;
    void OnMouse(MouseEvent& event) override;
    void OnDrawItem(DrawItemEvent& event) override;
    // EV_DESCRIBECTL: the close button is drawn here.
    void OnOtherEvent(Event& event) override;

  private:
    void MeasureText();
    void MakeCloseButton();
    void Close(int result);

    VString message_;
    Font font_;
    Rect textRect_{0, 0, 0, 0};
    int fontHeight_ = 0;
    int fontDescent_ = 0;
};

// Shows the gift message when it is meant for this moment (afterSolving: "1",
// otherwise "0") and longer than its first character: the clock is paused and
// the pause lock held while the window runs. Answers whether it was shown.
bool ShowPuzzleMessage(const VString& giftMessage, bool afterSolving, ScoreKeeper* keeper);

}  // namespace pw::play
