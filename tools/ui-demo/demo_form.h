// DemoForm: a strip of framework controls with dialog keys: a label, an
// edit field for a number from 1 to 100 and an Apply button, the default
// button, with the framework's check-mark glyph. Enter or Apply reports
// "apply <number>" once the field's entry is valid.
#pragma once

#include "ui/window.h"

class DemoForm : public pw::ui::Window {
  public:
    static constexpr int kAmountId = 10;
    static constexpr int kApplyId = pw::ui::kCommandOk;

    explicit DemoForm(pw::ui::Window* parent);

    void Make(const pw::ui::Rect& rect);
    win::HWND Amount() const { return amount_; }
    win::HWND Apply() const { return apply_; }

  protected:
    void OnDescribeControl(pw::ui::DescribeCtlEvent& event) override;
    void OnCommand(pw::ui::CommandEvent& event) override;
    void OnPaint(pw::ui::PaintEvent& event) override;

  private:
    win::HWND amount_ = nullptr;
    win::HWND apply_ = nullptr;
};
