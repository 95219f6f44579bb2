// DialogMetrics: what a box layout needs to know about texts and icons, given by the
// caller: the box measures with its fonts and the system icons, tests with fixed numbers.
#pragma once

#include "ui/dialog_script.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

struct Extent {
    int width = 0;
    int height = 0;

    bool operator==(const Extent&) const = default;
};

// The box font (the request's or the application's bold font) and the thin one (the
// application's normal font).
enum class TextFont : std::uint8_t { kBox, kThin };

class DialogMetrics {
  public:
    virtual ~DialogMetrics() = default;
    // The extent of count characters of text drawn on one line.
    virtual Extent TextExtent(const char* text, int count, TextFont font) const = 0;
    virtual Extent IconExtent(ScriptIcon icon) const = 0;
    // The mark of a check box, drawn left of its caption.
    virtual Extent CheckMarkExtent() const = 0;
};

}  // namespace pw::ui
