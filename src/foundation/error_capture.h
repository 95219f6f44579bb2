// ErrorCapture: while one lives, every error box is recorded instead of shown,
// so a test can check how many boxes appeared and with which texts. Captures
// nest; the innermost one records.
#pragma once

#include <string>
#include <vector>

#include "foundation/error_reporter.h"

namespace pw::foundation {

struct CapturedBox {
    win::HWND owner;
    std::string text;
    std::string caption;
    win::UINT type;
};

class ErrorCapture {
  public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    int Count() const { return static_cast<int>(boxes_.size()); }
    const std::vector<CapturedBox>& Boxes() const { return boxes_; }
    // The text of the only box shown; empty when there was not exactly one.
    std::string OnlyText() const;
    void Clear() { boxes_.clear(); }
    // The button the recorded boxes answer (win::MessageBoxA's default otherwise).
    void AnswerWith(int button) { answer_ = button; }

  private:
    static int Record(const ErrorBox& box);

    std::vector<CapturedBox> boxes_;
    ErrorCapture* outer_;
    ErrorSink previousSink_;
    int answer_ = 0;
};

}  // namespace pw::foundation
