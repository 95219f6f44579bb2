/*
 * Places the items of a box script by moving a cursor through them, line by line, and turns them
 * into elements with positions and sizes. The same walk runs twice, because centring needs the
 * client width and line heights that are known only at the end of the first. Measure does the
 * first walk and derives the client size; Arrange does the second and puts texts, button rows and
 * centred controls in their final places. The counter passes_ tells the shared steps which walk
 * they are in, and each walk rebuilds the elements from nothing. Both end in a check that the
 * result stays within the coordinate limit.
 */
#include "ui/dialog_layout.h"

#include <algorithm>
#include <cstring>

#include "foundation/format.h"
#include "foundation/status_codes.h"
#include "ui/traductor.h"

namespace pw::ui {

namespace {

// Free-form controls, sized as the framework sizes controls made without a size.
constexpr int kEditMarginX = 8;
constexpr int kEditMarginY = 6;
constexpr int kButtonMargin = 8;
constexpr int kCheckMargin = 4;
constexpr int kCaptionPad = 4;
constexpr int kCheckMinHeight = 20;
constexpr int kWrapCaptionFrom = 10;  // captions this long wrap at the width of that many

bool HasButton(const std::vector<StandardButton>& buttons, int id) {
    return std::any_of(buttons.begin(), buttons.end(),
                       [id](const StandardButton& b) { return b.id == id; });
}

// The lower bound reaches one further than the upper, as in the range of a signed integer.
bool InRange(int value) {
    return value >= -DialogLayout::kMaxCoordinate - 1 && value <= DialogLayout::kMaxCoordinate;
}

// The right and bottom edges are tested as well as the origin, since a box can start inside the
// limit and end beyond it.
bool Fits(const Box& box) {
    return InRange(box.x) && InRange(box.y) && InRange(box.End()) && InRange(box.y + box.height);
}

// The caption of a standard button: the dictionary's, else the word as written.
VString StandardCaption(const StandardButton& button) {
    const char* caption = ControlText(button.id);
    return *caption ? VString(caption) : button.word;
}

}  // namespace

// The casts narrow to 16 bits, so convert boxes only after Measure or Arrange has succeeded.
Rect Box::ToRect() const {
    return Rect{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(width),
                static_cast<int16_t>(height)};
}

DialogLayout::DialogLayout(const DialogScript& script, const DialogMetrics& metrics,
                           LayoutOptions options)
    : script_(script), metrics_(metrics), options_(options) {}

Status DialogLayout::Measure() {
    // Going back to 0 makes the walk collect line heights and first focus afresh, so Measure can
    // be repeated.
    passes_ = 0;
    Walk();
    // The widest value is a right edge counted from the left of the client area, so only the space
    // on the right is added.
    clientWidth_ = cursor_.widest + kLeftMargin + kGap;
    clientHeight_ = cursor_.y + kGap;
    passes_ = 1;
    return CheckBounds();
}

// Measures first if nobody has. A size given to SetClientSize must therefore come after Measure:
// the second walk uses it as it stands, while a measurement made here would overwrite it.
Status DialogLayout::Arrange() {
    if (passes_ == 0) {
        Status status = Measure();
        if (status.Failed()) return status;
    }
    Walk();
    passes_ = 2;
    return CheckBounds();
}

void DialogLayout::SetClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
}

// Texts and icons are passed over because they are given no id. Of several controls with one id
// the first in script order is found; null means none. The pointer lasts until the next walk,
// which clears the elements.
const LayoutElement* DialogLayout::FindId(int id) const {
    for (const LayoutElement& element : elements_) {
        const bool control =
            element.kind == ElementKind::kControl || element.kind == ElementKind::kStandardButton;
        if (control && element.id == id) return &element;
    }
    return nullptr;
}

void DialogLayout::Walk() {
    cursor_ = Cursor{};
    cursor_.centred = options_.centredTexts;
    cursor_.thin = options_.thinTexts;
    tabStops_.clear();
    elements_.clear();
    title_ = VString();
    lineFirstElement_ = 0;
    // The second walk keeps both results: it needs the heights to place texts, and the first focus
    // is already decided.
    if (passes_ == 0) {
        lineHeights_.clear();
        firstFocus_ = 0;
    }
    for (int i = 0; i < static_cast<int>(script_.items.size()); ++i)
        Step(i, script_.items[i]);
    // The last line counts like one ended by {LIN}, so that the client area holds it.
    if (lineFirstElement_ < static_cast<int>(elements_.size())) {
        EndLine();
    } else if (passes_ == 0) {
        // A last line without elements still records its height, so there is one entry per line,
        // but it adds no gap to the client height.
        lineHeights_.push_back(cursor_.lineHeight);
    }
}

void DialogLayout::Step(int index, const ScriptItem& item) {
    switch (item.kind) {
        case ScriptItemKind::kSetTab:
            SetTab(item.number);
            break;
        case ScriptItemKind::kTab:
            // A jump to a stop that was never set leaves the cursor where it is.
            if (item.number < static_cast<int>(tabStops_.size()))
                cursor_.x = tabStops_[item.number];
            break;
        case ScriptItemKind::kCentre:
            cursor_.centred = item.on;
            break;
        case ScriptItemKind::kThin:
            cursor_.thin = item.on;
            break;
        case ScriptItemKind::kText:
        case ScriptItemKind::kMultiText:
            AddText(index, item);
            break;
        case ScriptItemKind::kIcon:
            AddIcon(index, item);
            break;
        case ScriptItemKind::kTitle:
            title_ = item.text;
            break;
        case ScriptItemKind::kMove:
            // The horizontal move can be absolute or relative; the vertical one is relative in
            // both cases.
            cursor_.x = item.relativeX ? cursor_.x + item.dx : item.dx;
            cursor_.y += item.dy;
            break;
        case ScriptItemKind::kNewLine:
            EndLine();
            break;
        case ScriptItemKind::kButtonRow:
            AddButtonRow(index, item);
            break;
        case ScriptItemKind::kControl:
            AddControl(index, item);
            break;
        case ScriptItemKind::kCentreControls:
            // Holds for the current line only, since EndLine clears it; the centring and thin
            // switches for texts last until the script changes them.
            cursor_.centreControls = true;
            break;
    }
}

// Stop n and every missing stop below it.
void DialogLayout::SetTab(int stop) {
    // With only stop 0 set at 10, setting stop 2 at x 80 leaves the stops at 10, 80 and 80.
    if (stop >= static_cast<int>(tabStops_.size())) tabStops_.resize(stop + 1, cursor_.x);
    tabStops_[stop] = cursor_.x;
}

// The reference points into the vector and is lost when the next element is added, so callers
// finish with one element before making another.
LayoutElement& DialogLayout::NewElement(ElementKind kind, int index, int width, int height) {
    LayoutElement& element = elements_.emplace_back();
    element.kind = kind;
    element.item = index;
    element.line = cursor_.line;
    element.box = Box{cursor_.x, cursor_.y, width, height};
    return element;
}

// The sample joins a capital and a letter with a descender, so its height suits a full line of
// text.
Extent DialogLayout::FontExtent(TextFont font) const {
    return metrics_.TextExtent("Mj", 2, font);
}

void DialogLayout::AddText(int index, const ScriptItem& item) {
    const TextFont font = cursor_.thin ? TextFont::kThin : TextFont::kBox;
    const int lineHeight = FontExtent(font).height;
    std::vector<TextLine> lines = BreakLines(item.text, metrics_, font, 0);
    const int oneLine = WidestLine(lines);
    // A multi-line text is broken again when its unwrapped width passes either limit, at five
    // eighths of that width: 800 pixels wrap at 500.
    if (item.kind == ScriptItemKind::kMultiText &&
        (oneLine > kWrapLimit || oneLine > kWrapHeights * lineHeight)) {
        lines = BreakLines(item.text, metrics_, font, oneLine * 5 / 8);
    }
    const int width = WidestLine(lines);
    const int height = static_cast<int>(lines.size()) * lineHeight;
    LayoutElement& element = NewElement(ElementKind::kText, index, width, height);
    element.font = font;
    element.centred = cursor_.centred;
    element.text = item.text;
    element.lines = std::move(lines);
    Extend(element);
    // Only the second walk can shift a text, as the line's full height and the client width come
    // from the first.
    if (passes_ > 0) {
        const int line = lineHeights_.size() > static_cast<size_t>(element.line)
                             ? lineHeights_[element.line]
                             : 0;
        if (line > height) element.box.y += (line - height) / 2;
        const int available = clientWidth_ - kLeftMargin - cursor_.x;
        // With 300 pixels available, a text 100 wide moves right by 100.
        if (element.centred && available > width) element.box.x += (available - width) / 2;
    }
    // The cursor advances by the width alone, not by the centring shift, so what follows the text
    // keeps its place.
    cursor_.x += width + kGap;
}

void DialogLayout::AddIcon(int index, const ScriptItem& item) {
    const Extent extent = metrics_.IconExtent(item.icon);
    LayoutElement& element = NewElement(ElementKind::kIcon, index, extent.width, extent.height);
    element.icon = item.icon;
    Extend(element);
    cursor_.x += extent.width + kGap;
}

// Also stores the broken lines in the element, so the caption is kept with the line breaks its
// size was computed from.
Extent DialogLayout::ButtonCaptionExtent(LayoutElement& element) const {
    const int lineHeight = FontExtent(TextFont::kBox).height;
    int wrap = 0;
    if (element.text.Length() >= kWrapCaptionFrom) {
        wrap = metrics_.TextExtent(element.text, kWrapCaptionFrom, TextFont::kBox).width;
    }
    element.lines = BreakLines(element.text, metrics_, TextFont::kBox, wrap);
    return Extent{WidestLine(element.lines), static_cast<int>(element.lines.size()) * lineHeight};
}

Extent DialogLayout::ControlExtent(const ControlRequest& request, LayoutElement& element) const {
    const Extent font = FontExtent(TextFont::kBox);
    Extent size;
    switch (request.kind) {
        case ControlKind::kInput: {
            // A field is as wide as its initial text; a blank one is measured by a two-letter
            // sample so that it does not shrink to its margins.
            const bool blank = element.text.IsBlank();
            const char* sample = blank ? "Aj" : element.text.Data();
            const int count = blank ? 2 : element.text.Length();
            size = {metrics_.TextExtent(sample, count, TextFont::kBox).width + kEditMarginX,
                    font.height + kEditMarginY};
            break;
        }
        case ControlKind::kStatic:
            if (element.text.IsBlank()) {
                size = font;
            } else {
                element.lines = BreakLines(element.text, metrics_, TextFont::kBox, 0);
                size = {WidestLine(element.lines),
                        static_cast<int>(element.lines.size()) * font.height};
            }
            break;
        case ControlKind::kCheck: {
            const Extent mark = metrics_.CheckMarkExtent();
            const Extent caption = ButtonCaptionExtent(element);
            // A mark 13 by 13 and a caption 50 by 16 give a width of 4 + 13 + 1 + 50 + 4 = 72 and
            // a height of 20, the largest of 20, 14 and 20.
            size = {kCheckMargin + mark.width + 1 + caption.width + kCaptionPad,
                    std::max({caption.height + kCheckMargin, mark.height + 1, kCheckMinHeight})};
            break;
        }
        case ControlKind::kButton: {
            const Extent caption = ButtonCaptionExtent(element);
            size = {kButtonMargin + caption.width + kCaptionPad, caption.height + kButtonMargin};
            break;
        }
    }
    // Each size given in the script replaces the computed one separately, so a control can have a
    // fixed width and a computed height.
    if (request.width > 0) size.width = request.width;
    if (request.height > 0) size.height = request.height;
    return size;
}

void DialogLayout::AddControl(int index, const ScriptItem& item) {
    const ControlRequest& request = item.control;
    // The element starts without a size because ControlExtent needs its text first, and that may
    // come from the dictionary just below.
    LayoutElement& element = NewElement(ElementKind::kControl, index, 0, 0);
    element.id = request.id;
    element.control = request.kind;
    element.text = request.caption;
    if (request.kind == ControlKind::kButton && element.text.IsBlank()) {
        element.text = ControlText(request.id);
    }
    const Extent size = ControlExtent(request, element);
    element.box.width = size.width;
    element.box.height = size.height;
    Extend(element);
    // The focus goes to the first control in script order that is not a static text, unless a
    // default button came earlier.
    if (passes_ == 0 && firstFocus_ == 0 && request.kind != ControlKind::kStatic) {
        firstFocus_ = request.id;
    }
    // No gap is added here, unlike after texts and icons, so neighbouring controls touch unless
    // the script moves the cursor between them.
    cursor_.x += size.width;
}

void DialogLayout::AddButtonRow(int index, const ScriptItem& item) {
    // The row is copied because a help button may be added, and the script must stay unchanged for
    // the next walk.
    std::vector<StandardButton> buttons = item.buttons;
    if (options_.helpContext != 0 && !HasButton(buttons, kBoxHelp)) {
        buttons.push_back(StandardButton{kBoxHelp, VString("HELP")});
    }
    const int first = static_cast<int>(elements_.size());
    int x = cursor_.x;
    int widths = 0;
    for (const StandardButton& button : buttons) {
        LayoutElement& element = NewElement(ElementKind::kStandardButton, index, 0, kButtonHeight);
        element.id = button.id;
        element.text = StandardCaption(button);
        element.lines = BreakLines(element.text, metrics_, TextFont::kBox, 0);
        element.defaultButton = button.id == kBoxOk || button.id == kBoxYes;
        // NewElement places every button at the cursor, so a local x spreads them. The cursor
        // itself must stay at the row's start until PlaceButtonRow has measured from it.
        element.box.x = x;
        element.box.width =
            std::max(kButtonMinWidth, kButtonMargin + WidestLine(element.lines) + kCaptionPad);
        Extend(element);
        if (passes_ == 0 && firstFocus_ == 0 && element.defaultButton) firstFocus_ = button.id;
        x += element.box.width + kGap;
        widths += element.box.width;
    }
    if (passes_ > 0) PlaceButtonRow(first, widths);
    // Takes back the gap after the last button. The cursor follows the unspread row, not the
    // positions PlaceButtonRow gave.
    if (!buttons.empty()) cursor_.x = x - kGap;
}

// The row shares the width from x to the right margin: the gaps grow (up to 16) and the
// row is centred in what is left.
void DialogLayout::PlaceButtonRow(int first, int widths) {
    const int count = static_cast<int>(elements_.size()) - first;
    if (count == 0) return;
    const int available = clientWidth_ - kLeftMargin - cursor_.x;
    int gap = kGap;
    if (count >= 2 && widths < available) {
        // Two buttons of 80 in 300 available pixels could have a gap of 140 and get 16; the row
        // then starts (300 - 16 - 160) / 2 = 62 to the right of the cursor.
        gap = std::min(kMaxButtonGap, (available - widths) / (count - 1));
    }
    // A row too wide for the space starts at the cursor instead of moving left of it.
    int x = cursor_.x + std::max(0, (available - (count - 1) * gap - widths) / 2);
    for (int i = first; i < first + count; ++i) {
        elements_[i].box.x = x;
        x += elements_[i].box.width + gap;
    }
}

void DialogLayout::EndLine() {
    if (passes_ == 0) {
        lineHeights_.push_back(cursor_.lineHeight);
    } else if (cursor_.centreControls) {
        // Must run before lineFirstElement_ moves on below, as that index marks where the line's
        // elements begin.
        CentreLineControls();
    }
    // An empty line has height 0 and so moves down by the gap alone.
    cursor_.y += cursor_.lineHeight + kGap;
    cursor_.x = kLeftMargin;
    cursor_.lineHeight = 0;
    cursor_.line += 1;
    cursor_.centreControls = false;
    lineFirstElement_ = static_cast<int>(elements_.size());
}

// Moves the line's free-form controls and leaves texts, icons and standard buttons where they are.
// The controls' earlier x positions are dropped: they are set one gap apart and centred in the
// whole client width, so a total of 180 in 400 starts at 110.
void DialogLayout::CentreLineControls() {
    int total = 0;
    int count = 0;
    for (int i = lineFirstElement_; i < static_cast<int>(elements_.size()); ++i) {
        if (elements_[i].kind != ElementKind::kControl) continue;
        total += elements_[i].box.width;
        ++count;
    }
    if (count == 0) return;
    total += (count - 1) * kGap;
    int x = std::max(0, (clientWidth_ - total) / 2);
    for (int i = lineFirstElement_; i < static_cast<int>(elements_.size()); ++i) {
        if (elements_[i].kind != ElementKind::kControl) continue;
        elements_[i].box.x = x;
        x += elements_[i].box.width + kGap;
    }
}

// Called for each element with its size known but before any centring, so the measured width rests
// on unshifted positions.
void DialogLayout::Extend(const LayoutElement& element) {
    cursor_.lineHeight = std::max(cursor_.lineHeight, element.box.height);
    cursor_.widest = std::max(cursor_.widest, element.box.End());
}

Status DialogLayout::CheckBounds() const {
    bool fits = clientWidth_ > 0 && clientWidth_ <= kMaxCoordinate && clientHeight_ > 0 &&
                clientHeight_ <= kMaxCoordinate;
    // One stray element fails the whole box, even if the client area fits, for example after a
    // move far to the left.
    for (const LayoutElement& element : elements_)
        fits = fits && Fits(element.box);
    if (fits) return StatusOk;
    return Status(kStatusBadScript,
                  Format("Box script: the box would be %d x %d pixels, more than %d", clientWidth_,
                         clientHeight_, kMaxCoordinate));
}

}  // namespace pw::ui
