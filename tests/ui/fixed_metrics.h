// Text metrics without fonts for layout tests: every character of the box font is 7
// pixels wide and 16 high, of the thin font 6 x 14; icons are 32 x 32, the check mark
// 13 x 13.
#pragma once

#include <string>
#include <vector>

#include "dix_fixture.h"
#include "ui/dialog_layout.h"
#include "ui/dialog_metrics.h"
#include "ui/traductor.h"

class FixedMetrics : public pw::ui::DialogMetrics {
  public:
    static constexpr int kBoxChar = 7;
    static constexpr int kBoxHeight = 16;
    static constexpr int kThinChar = 6;
    static constexpr int kThinHeight = 14;
    static constexpr int kIcon = 32;
    static constexpr int kCheckMark = 13;

    explicit FixedMetrics(int boxChar = kBoxChar) : boxChar_(boxChar) {}

    pw::ui::Extent TextExtent(const char* text, int count, pw::ui::TextFont font) const override;
    pw::ui::Extent IconExtent(pw::ui::ScriptIcon icon) const override;
    pw::ui::Extent CheckMarkExtent() const override;

  private:
    int boxChar_;
};

// The program's name, the captions of the standard buttons and a few general texts, installed as
// the process dictionary while the fixture lives.
class ButtonDictionary {
  public:
    ButtonDictionary();
    ~ButtonDictionary();

  private:
    DixFolder folder_;
    pw::ui::Traductor dictionary_;
    pw::ui::Traductor* previous_;
};

// What Enter and Escape (and the close box, like Escape) answer in a message box of each
// button set.
struct ButtonSetAnswers {
    unsigned flags;
    int enter;
    int escape;
};
extern const std::vector<ButtonSetAnswers> kButtonSetAnswers;

// Parses and lays out a script (both passes); a parse or layout failure fails the test.
struct LaidOutScript {
    explicit LaidOutScript(const std::string& text, const pw::ui::DialogMetrics& metrics,
                           pw::ui::LayoutOptions options = {});

    pw::ui::DialogScript script;
    pw::ui::DialogLayout layout;
};
