/*
 * Builds a label, a number field and an Apply button, and reports the field's text when Apply's
 * command arrives. The range is not tested in the command handler: OnDescribeControl gives the
 * field its format and refusal message, and the framework's validation works from those.
 */
#include "demo_form.h"

#include <string>

#include "demo_report.h"
#include "graphics/dc.h"
#include "graphics/fills.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"
#include "ui/control_create.h"
#include "ui/info_ctl.h"

using namespace pw::ui;

namespace {

constexpr win::COLORREF kFace = 0xC0C0C0;
constexpr int kLabelId = 11;

}  // namespace

DemoForm::DemoForm(Window* parent) : Window(parent, Window::kDialogKeys) {}

void DemoForm::Make(const Rect& rect) {
    Create(kBackgroundNone, win::WS_CHILD | win::WS_VISIBLE, 0, &rect);
    const Rect label = MakeRect(8, 0, 0, rect.height);
    CreateLabel(*this, kLabelId, 0, &label, "Pieces (1-100):", nullptr);
    const Rect field = MakeRect(120, 9, 70, 22);
    // The starting text 25 lies within the range the field is given.
    amount_ =
        CreateEdit(*this, kAmountId, win::WS_TABSTOP | win::ES_AUTOHSCROLL, &field, "25", nullptr);
    const Rect button = MakeRect(210, 4, 110, 32);
    apply_ = CreateButton(*this, kApplyId, win::WS_TABSTOP | win::BS_DEFPUSHBUTTON, &button,
                          "Apply", nullptr);
}

void DemoForm::OnDescribeControl(DescribeCtlEvent& event) {
    // Matched by id, so the label and the button keep their default description.
    if (event.info->id == kAmountId) {
        event.info->SetFormat("#4 Min:1 Max:100");
        event.info->refusalMessage = "Type a number from 1 to 100.";
    }
    event.SetHandled();
}

void DemoForm::OnCommand(CommandEvent& event) {
    // The button's id is the framework's OK command, which ties it to Enter as well as to a click.
    if (event.id == kApplyId) {
        Report("apply " + std::string(GetItemText(kAmountId).c_str()));
        event.SetHandled();
        return;
    }
    Window::OnCommand(event);
}

void DemoForm::OnPaint(PaintEvent& event) {
    FillColour(*event.dc, kFace);
    event.SetHandled();
}
