// DialogLayout: places the items of a box script. A cursor (x, y) starts at the left
// margin and y = 8; texts, icons and controls are put at the cursor, which then moves
// right; {LIN} starts a new line below the tallest element of the line.
//
// Measure (the first pass) gives every element its natural size, records the height of
// every line and sizes the client area; Arrange (the second) centres what is centred: texts
// vertically in their line (and horizontally when {CENTER} is on), the standard button
// row spread over the width, and the controls of a {CENTERCTLS} line.
#pragma once

#include <vector>

#include "foundation/rect.h"
#include "foundation/status.h"
#include "foundation/vstring.h"
#include "ui/dialog_metrics.h"
#include "ui/dialog_script.h"
#include "ui/layer_namespace.h"
#include "ui/text_wrap.h"

namespace pw::ui {

enum class ElementKind : std::uint8_t {
    kText,
    kIcon,
    kControl,         // a free-form control
    kStandardButton,  // a button of the {BTNS} row
};

// A placed rectangle; x + width is the first column right of it.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int End() const { return x + width; }
    Rect ToRect() const;
    bool operator==(const Box&) const = default;
};

struct LayoutElement {
    ElementKind kind = ElementKind::kText;
    int item = 0;  // the script item it comes from
    int line = 0;  // lines are counted by {LIN}, from 0
    Box box;
    int id = 0;  // controls and buttons
    ControlKind control = ControlKind::kStatic;
    ScriptIcon icon = ScriptIcon::kStop;
    TextFont font = TextFont::kBox;
    bool centred = false;         // texts: lines centred in the rectangle
    bool defaultButton = false;   // OK and Yes
    VString text;                 // the text, caption or initial text
    std::vector<TextLine> lines;  // texts and captions
};

struct LayoutOptions {
    bool centredTexts = false;  // as if the script began with {CENTER}
    bool thinTexts = false;     // as if it began with {THIN}
    int helpContext = 0;        // non-zero: every button row gets Help at its end
};

class DialogLayout {
  public:
    static constexpr int kLeftMargin = 12;
    static constexpr int kTop = 8;
    static constexpr int kGap = 4;  // after texts and icons, between lines and buttons
    static constexpr int kButtonHeight = 28;
    static constexpr int kButtonMinWidth = 86;
    static constexpr int kMaxButtonGap = 16;
    // A multi-line text wider than this, or than 20 times its height, is wrapped to 5/8
    // of its one-line width.
    static constexpr int kWrapLimit = 600;
    static constexpr int kWrapHeights = 20;
    // The client area and every element must fit the rectangles' 16-bit coordinates.
    static constexpr int kMaxCoordinate = 32767;

    DialogLayout(const DialogScript& script, const DialogMetrics& metrics,
                 LayoutOptions options = {});

    // The first pass. Fails with kStatusBadScript when the box would not fit 16-bit
    // coordinates.
    Status Measure();
    // The second pass, over the client size Measure found (or one set since).
    Status Arrange();
    void SetClientSize(int width, int height);

    int Passes() const { return passes_; }
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    const VString& Title() const { return title_; }
    const std::vector<LayoutElement>& Elements() const { return elements_; }
    const std::vector<int>& LineHeights() const { return lineHeights_; }
    const std::vector<int>& TabStops() const { return tabStops_; }
    // The control that gets the focus first: the first free-form control that takes
    // input, else the first default button; 0 when there is none.
    int FirstFocus() const { return firstFocus_; }
    // The element with that id, or null.
    const LayoutElement* FindId(int id) const;

  private:
    struct Cursor {
        int x = kLeftMargin;
        int y = kTop;
        int lineHeight = 0;
        int widest = 0;
        int line = 0;
        bool centred = false;
        bool thin = false;
        bool centreControls = false;
    };

    void Walk();
    void Step(int index, const ScriptItem& item);
    void SetTab(int stop);
    void AddText(int index, const ScriptItem& item);
    void AddIcon(int index, const ScriptItem& item);
    void AddControl(int index, const ScriptItem& item);
    void AddButtonRow(int index, const ScriptItem& item);
    void PlaceButtonRow(int first, int rowWidth);
    void EndLine();
    void CentreLineControls();
    void Extend(const LayoutElement& element);
    LayoutElement& NewElement(ElementKind kind, int index, int width, int height);
    Extent FontExtent(TextFont font) const;
    Extent ControlExtent(const ControlRequest& request, LayoutElement& element) const;
    Extent ButtonCaptionExtent(LayoutElement& element) const;
    Status CheckBounds() const;

    const DialogScript& script_;
    const DialogMetrics& metrics_;
    LayoutOptions options_;
    int passes_ = 0;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    VString title_;
    Cursor cursor_;
    std::vector<int> tabStops_;
    std::vector<int> lineHeights_;
    std::vector<LayoutElement> elements_;
    int lineFirstElement_ = 0;
    int firstFocus_ = 0;
};

}  // namespace pw::ui
