// MUBox: construction, layout with its controls, and the modal run.
#include "ui/mubox.h"

#include <cstdint>
#include <cstring>

#include "foundation/format.h"
#include "foundation/status_codes.h"
#include "graphics/font.h"
#include "platform/kernel/message_box_style.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/input.h"
#include "platform/user/message_box.h"
#include "platform/user/painting.h"
#include "platform/user/system_info.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/font_metrics.h"
#include "ui/message_script.h"
#include "ui/shown_box_observer.h"

namespace pw::ui {

namespace {

// Leaves out WS_VISIBLE: the window stays hidden while controls are created and moved, until
// ShowAndFocus.
constexpr win::DWORD kBoxStyle =
    win::WS_POPUP | win::WS_CLIPSIBLINGS | win::WS_CAPTION | win::WS_SYSMENU;

// Reports of boxes that failed while a box failure is being reported go to the
// platform's box, so that a box that cannot be made never reports itself for ever.
int gFaultDepth = 0;

// Answers null for a null owner and for a handler that is not a window; the box then has no
// parent, though the handler can still be its listener.
Window* WindowOf(EventHandler* owner) {
    return dynamic_cast<Window*>(owner);
}

struct ControlClass {
    const char* name;
    win::DWORD style;
};

ControlClass ClassOf(const LayoutElement& element) {
    constexpr win::DWORD child = win::WS_CHILD | win::WS_VISIBLE;
    // Standard buttons are settled by kind before element.control is looked at.
    if (element.kind == ElementKind::kStandardButton) {
        return {"Button", child | win::WS_TABSTOP |
                              (element.defaultButton ? win::BS_DEFPUSHBUTTON : win::BS_PUSHBUTTON)};
    }
    switch (element.control) {
        case ControlKind::kInput:
            return {"Edit", child | win::WS_TABSTOP | win::WS_BORDER | win::ES_AUTOHSCROLL};
        case ControlKind::kCheck:
            return {"Button", child | win::WS_TABSTOP | win::BS_AUTOCHECKBOX};
        case ControlKind::kButton:
            return {"Button", child | win::WS_TABSTOP | win::BS_PUSHBUTTON};
        case ControlKind::kStatic:
            break;
    }
    return {"Static", child | win::SS_LEFT};
}

bool IsControl(const LayoutElement& element) {
    return element.kind == ElementKind::kControl || element.kind == ElementKind::kStandardButton;
}

}  // namespace

MUBox::MUBox(const char* script, EventHandler* owner, bool topMost)
    : Window(WindowOf(owner), kDialogKeys),
      listener_(owner),
      script_(script),
      scriptTooLong_(script != nullptr && std::strlen(script) > kMaxScriptLength),
      topMost_(topMost) {}

// Keeps a pointer to the request, not a copy: the request must outlive the run, because CloseWith
// writes the result into it.
MUBox::MUBox(DialogRequestEvent& request, bool topMost)
    : Window(WindowOf(request.owner), kDialogKeys),
      listener_(request.listener != nullptr ? request.listener : request.owner),
      request_(&request),
      script_(request.script),
      helpContext_(request.helpContext),
      topMost_(topMost || (request.flags & DialogRequestEvent::kTopMost) != 0),
      font_(request.font) {}

MUBox::~MUBox() = default;

bool MUBox::IsA(const char* name, bool exact) const {
    return SameName(name, "MUBox") || (!exact && Window::IsA(name, false));
}

// Prepare builds the whole box while hidden, so a failure there ends the run before anything is
// shown. After that the listener is told, the box appears and the modal loop runs.
int MUBox::Run() {
    Status status = Prepare();
    if (status.Failed()) {
        // Taken before Destroy, since the parent is reached through the box; status is a local and
        // stays readable.
        const win::HWND owner = Parent() != nullptr ? Parent()->SystemWindow() : nullptr;
        Destroy(kBoxCancel);
        // The first failure reports at depth 0 and raises it to 1 for the duration. A box that
        // fails inside that report finds 1 and takes the platform's box, which ends the chain.
        if (gFaultDepth > 0) {
            ShowPlatformBox(owner, status.Text(), "Error", win::MB_OK | win::MB_ICONHAND);
        } else {
            ++gFaultDepth;
            status.Report(owner);
            --gFaultDepth;
        }
        return win::IDCANCEL;
    }
    // The listener may destroy the box while it handles the notice. The guard lives on the stack,
    // so it can be asked without touching the box.
    LifeGuard guard(this);
    FillValuesFromRequest();
    Notify(DialogNotifyEvent::kBeforeShow, 0, 0);  // a veto of this notice changes nothing
    if (!guard.Alive()) return BoxResult(Application::Current()->ModalResult());
    ShowAndFocus();
    NoteShownBox(ShownText());
    // Fetched now because Parent() cannot be called once RunModal has returned.
    const win::HWND owner = Parent() != nullptr ? Parent()->SystemWindow() : nullptr;
    const int id = RunModal(false);  // the box is gone from here on
    // The owner may itself have been destroyed during the modal run, which leaves a stale handle.
    if (owner != nullptr && win::IsWindow(owner) != 0) {
        win::RedrawWindow(owner, nullptr, nullptr,
                          win::RDW_INVALIDATE | win::RDW_UPDATENOW | win::RDW_ALLCHILDREN);
    }
    return BoxResult(id);
}

// The order matters: measuring needs the parsed script and the font metrics, the window and
// controls are created from the measured elements, and Arrange then shifts some of those, which
// PlaceControls carries over to the control windows. The first failing step returns its status and
// skips the rest.
Status MUBox::Prepare() {
    if (Application::Current() == nullptr) {
        return Status(kStatusSystemError, "MUBox: no application runs");
    }
    if (scriptTooLong_) {
        return Status(
            kStatusBadScript,
            Format("Box script: more than the %d characters a box holds", kMaxScriptLength));
    }
    Status parsed = ParseDialogScript(script_, parsed_);
    if (parsed.Failed()) return parsed;
    // Kept in a member declared before layout_, so it is destroyed after the layout that was built
    // on it.
    metrics_ = std::make_unique<FontMetrics>(BoxFont(), ThinFont());
    LayoutOptions options;
    options.centredTexts = (boxFlags_ & kCentredTexts) != 0;
    options.thinTexts = (boxFlags_ & kThinTexts) != 0;
    options.helpContext = helpContext_;
    layout_ = std::make_unique<DialogLayout>(parsed_, *metrics_, options);
    Status measured = layout_->Measure();
    if (measured.Failed()) return measured;
    Status created = CreateBox();
    if (created.Failed()) return created;
    Status arranged = layout_->Arrange();
    if (arranged.Failed()) return arranged;
    PlaceControls();
    // An id given through SetFirstFocus before Run wins; 0 means none was chosen.
    if (firstFocus_ == 0) firstFocus_ = layout_->FirstFocus();
    return StatusOk;
}

// Pass 0's end: the system window exists with every control, sized to the layout and
// centred on the screen.
Status MUBox::CreateBox() {
    const int screenWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
    const int screenHeight = win::GetSystemMetrics(win::SM_CYSCREEN);
    // A provisional place for a tiny window: on a 1920 by 1080 screen it starts at (944, 538). The
    // real size follows below.
    const Rect initial{static_cast<std::int16_t>((screenWidth - kInitialWidth) / 2),
                       static_cast<std::int16_t>((screenHeight - kInitialHeight) / 2),
                       kInitialWidth, kInitialHeight};
    win::DWORD exStyle = win::WS_EX_DLGMODALFRAME;
    if (topMost_) exStyle |= win::WS_EX_TOPMOST;
    if (Create(kKind, kBoxStyle, exStyle, &initial) == nullptr) {
        return Status(kStatusSystemError, "MUBox: the window could not be made");
    }
    SetTitle(layout_->Title());
    CreateControls();
    // Sizing comes before centring, because CentreOnScreen works from the current Width() and
    // Height().
    ResizeClient(layout_->ClientWidth(), layout_->ClientHeight());
    CentreOnScreen();
    return StatusOk;
}

void MUBox::CreateControls() {
    // Runs parallel to the layout's elements: slot i belongs to element i and stays null when that
    // element has no window. PlaceControls relies on the shared index.
    controls_.assign(layout_->Elements().size(), nullptr);
    for (size_t i = 0; i < layout_->Elements().size(); ++i) {
        const LayoutElement& element = layout_->Elements()[i];
        if (IsControl(element)) controls_[i] = CreateControl(element);
    }
}

win::HWND MUBox::CreateControl(const LayoutElement& element) {
    const ControlClass type = ClassOf(element);
    Application* app = Application::Current();
    const Box& box = element.box;
    const win::HWND control = win::CreateWindowExA(
        0, type.name, element.text, type.style, box.x, box.y, box.width, box.height, SystemWindow(),
        reinterpret_cast<win::HMENU>(static_cast<std::intptr_t>(element.id)),
        app != nullptr ? app->Instance() : nullptr, nullptr);
    // A null result does not fail the box: the slot stays null and PlaceControls skips it.
    if (control == nullptr) return nullptr;
    win::SendMessageA(control, win::WM_SETFONT, reinterpret_cast<win::WPARAM>(BoxFont()), 0);
    if (element.kind == ElementKind::kControl) {
        // A free-form element leads back to its script item for the limit; a limit of 0 leaves the
        // control's own default in place.
        const int limit = parsed_.items[element.item].control.limitText;
        if (limit > 0) win::SendMessageA(control, win::EM_LIMITTEXT, limit, 0);
    }
    return control;
}

// Pass 1 moved the button row and the centred controls.
void MUBox::PlaceControls() {
    for (size_t i = 0; i < controls_.size() && i < layout_->Elements().size(); ++i) {
        if (controls_[i] == nullptr) continue;
        const Box& box = layout_->Elements()[i].box;
        // No repaint is asked for, as the box has not been shown yet.
        win::MoveWindow(controls_[i], box.x, box.y, box.width, box.height, win::FALSE);
    }
}

void MUBox::CentreOnScreen() {
    const int screenWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
    const int screenHeight = win::GetSystemMetrics(win::SM_CYSCREEN);
    MovePos((screenWidth - Width()) / 2, (screenHeight - Height()) / 2);
}

void MUBox::FillValuesFromRequest() {
    if ((boxFlags_ & kFillValues) == 0 || request_ == nullptr) return;
    const std::vector<VString>& texts = request_->result.texts;
    // Stops at the shorter of the two lists. With two texts and three controls, 1000 and 1001 are
    // filled and 1002 keeps what the script gave it.
    for (size_t i = 0; i < texts.size() && i < static_cast<size_t>(parsed_.freeControlCount); ++i) {
        SetItemText(kFirstFreeControlId + static_cast<int>(i), texts[i]);
    }
}

void MUBox::ShowAndFocus() {
    // SW_SHOWNA shows the window without activating it; taking the foreground is left to the flag
    // below.
    win::ShowWindow(SystemWindow(), win::SW_SHOWNA);
    if (firstFocus_ != 0) SetFocusItem(firstFocus_);
    if ((boxFlags_ & kForeground) != 0) win::SetForegroundWindow(SystemWindow());
}

// The listener can destroy the box during Send, so a caller that goes on using the box needs a
// LifeGuard around this call. After Send, this method reads just the local notice.
bool MUBox::Notify(int code, int a, int b) {
    if (listener_ == nullptr) return true;
    DialogNotifyEvent notice;
    notice.box = this;
    notice.code = code;
    notice.a = a;
    notice.b = b;
    notice.texts = ControlTexts();
    Send(notice, listener_);
    return !notice.Vetoed();
}

std::vector<VString> MUBox::ControlTexts() {
    std::vector<VString> texts;
    // Goes by id, in the order FillValuesFromRequest writes, so texts returned in one request's
    // result can fill the next box.
    for (int i = 0; i < parsed_.freeControlCount; ++i) {
        texts.push_back(GetItemText(kFirstFreeControlId + i));
    }
    return texts;
}

// Needs the layout, so it can be called once Prepare has succeeded.
std::string MUBox::ShownText() const {
    std::string shown;
    for (const LayoutElement& element : layout_->Elements()) {
        if (element.kind != ElementKind::kText) continue;
        // Separates texts without a trailing newline: "A" and "B" give "A\nB".
        if (!shown.empty()) shown += '\n';
        shown.append(element.text.Data(), element.text.Length());
    }
    return shown;
}

void MUBox::CloseWith(int id) {
    if (request_ != nullptr) {
        request_->result.box = this;
        request_->result.code = id;
        // Read while the control windows still exist; after Destroy there would be no texts to
        // fetch.
        request_->result.texts = ControlTexts();
    }
    Destroy(id);
}

// A font from the request goes before the application's bold font. This one serves both for
// measuring and for the controls, so that measured sizes fit what the controls draw.
win::HFONT MUBox::BoxFont() const {
    if (font_ != nullptr) return font_->Handle();
    Application* app = Application::Current();
    return app != nullptr ? app->BoldFont().Handle() : nullptr;
}

// Does not consult font_: a request's font replaces the bold font but not the thin one.
win::HFONT MUBox::ThinFont() const {
    Application* app = Application::Current();
    return app != nullptr ? app->NormalFont().Handle() : nullptr;
}

}  // namespace pw::ui
