// FontMetrics: box layout metrics from real fonts and the system's icon size, measured
// on a memory context of the screen.
#pragma once

#include "platform/gdi/gdi.h"
#include "ui/dialog_metrics.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

class FontMetrics : public DialogMetrics {
  public:
    // A null font measures with the context's initial font.
    FontMetrics(win::HFONT boxFont, win::HFONT thinFont);
    ~FontMetrics() override;

    FontMetrics(const FontMetrics&) = delete;
    FontMetrics& operator=(const FontMetrics&) = delete;

    Extent TextExtent(const char* text, int count, TextFont font) const override;
    Extent IconExtent(ScriptIcon icon) const override;
    Extent CheckMarkExtent() const override;

  private:
    win::HDC dc_;
    win::HGDIOBJ initialFont_;
    win::HFONT boxFont_;
    win::HFONT thinFont_;
};

}  // namespace pw::ui
