/*
 * Sets up and tears down the state shared by all users of the framework: registered message ids,
 * system control procedures and number separators. The first FrameworkInit fills it and the last
 * FrameworkDone resets it, with a user count deciding which calls act. The lookup functions read
 * the same state, and the message ids are registered on demand if it is still empty.
 */
#include "ui/framework.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "foundation/number_format.h"
#include "graphics/standard_objects.h"
#include "platform/kernel/profile.h"
#include "platform/user/system_info.h"
#include "platform/user/user.h"
#include "ui/layer_namespace.h"
#include "ui/services.h"

namespace pw::ui {

namespace {

// The standard classes the framework subclasses. The platform has no track
// bar class; track bars make themselves known through "ZQM_CTLTYPE".
constexpr std::array<const char*, 6> kStandardClasses = {"Edit",   "ListBox", "ComboBox",
                                                         "Static", "Button",  "ScrollBar"};

struct FrameworkState {
    int users = 0;
    FrameworkMessages messages;
    // Entry i belongs to kStandardClasses[i] and stays null until recorded, or when the class
    // lookup failed.
    std::array<win::WNDPROC, kStandardClasses.size()> procedures{};
    bool madeDrawingObjects = false;  // the graphics start-up had not made them
};

FrameworkState gState;

// The system gives the same id for the same name throughout a session, so registering again after
// a reset is harmless.
void RegisterMessages() {
    gState.messages.setPWindow = win::RegisterWindowMessageA("ZQM_SETPWINDOW");
    gState.messages.getPWindow = win::RegisterWindowMessageA("ZQM_GETPWINDOW");
    gState.messages.ctlType = win::RegisterWindowMessageA("ZQM_CTLTYPE");
    gState.messages.setFocus = win::RegisterWindowMessageA("ZQM_SETFOCUS");
}

void RecordStandardProcedures(win::HINSTANCE instance) {
    for (std::size_t i = 0; i < kStandardClasses.size(); ++i) {
        win::WNDCLASSA info{};
        if (win::GetClassInfoA(instance, kStandardClasses[i], &info) == 0) {
            char text[96];
            std::snprintf(text, sizeof text, "GetClassInfo(%s)==0", kStandardClasses[i]);
            ReportInternal(text);
            // One missing class is reported but does not stop the others from being recorded.
            continue;
        }
        gState.procedures[i] = info.lpfnWndProc;
    }
}

// Only the first character counts. A missing sThousand yields '.' through the profile call's own
// default; an entry that is present but empty yields it through the test below.
char FirstCharOr(const char* key, const char* fallback) {
    char value[8] = {};
    win::GetProfileStringA("intl", key, fallback, value, sizeof value);
    return value[0] != 0 ? value[0] : fallback[0];
}

}  // namespace

void FrameworkInit(win::HINSTANCE instance) {
    // The count rises even when nothing else happens, so each init needs its own done.
    if (gState.users++ > 0) return;
    // The framework draws frames, buttons and stipples with the standard
    // pens and brushes; graphics start-up makes them again for its display.
    if (StandardObjects::BlackPen() == nullptr) StandardObjects::Make();
    RegisterMessages();
    RecordStandardProcedures(instance);
    SetNumberSeparators(FirstCharOr("sThousand", "."), FirstCharOr("sDecimal", ","));
    // The framework draws with the standard pens and brushes.
    if (StandardObjects::BlackPen() == nullptr) {
        StandardObjects::Make();
        gState.madeDrawingObjects = true;
    }
}

void FrameworkDone() {
    // After two inits the first done goes from 2 to 1 and returns; the second reaches 0 and goes
    // on. A surplus done leaves the count at 0.
    if (gState.users == 0 || --gState.users > 0) return;
    if (gState.madeDrawingObjects) StandardObjects::Release();
    gState = FrameworkState{};
    StandardObjects::Release();
}

bool FrameworkReady() {
    return gState.users > 0;
}

const FrameworkMessages& RegisteredMessages() {
    // One id stands for all four, since they are registered together.
    if (gState.messages.setPWindow == 0) RegisterMessages();
    return gState.messages;
}

// The comparison is case-sensitive: "Edit" is found, "edit" gives null, as does a null name.
win::WNDPROC StandardProcedure(const char* className) {
    for (std::size_t i = 0; i < kStandardClasses.size(); ++i) {
        if (className != nullptr && std::strcmp(className, kStandardClasses[i]) == 0) {
            return gState.procedures[i];
        }
    }
    return nullptr;
}

// The panel colours are a snapshot of the system colours at the time of the call.
ColourRecord DefaultColours() {
    ColourRecord record;
    record.panelBackground = win::GetSysColor(win::COLOR_BTNFACE);
    record.panelText = win::GetSysColor(win::COLOR_WINDOWTEXT);
    record.flags = 9;
    record.editText = 0x000000;
    record.editBackground = 0xffffff;
    return record;
}

}  // namespace pw::ui
