// The records of scripted boxes: a request to show one (EV_DIALOGREQUEST), the box's
// reports to its listener (EV_DIALOGNOTIFY) and the notice that it is on the screen
// (EV_DIALOGSHOWN).
#pragma once

#include <vector>

#include "foundation/vstring.h"
#include "ui/event.h"
#include "ui/layer_namespace.h"

namespace pw::gfx {
class Font;
}

namespace pw::ui {

class MUBox;

// EV_DIALOGNOTIFY: code 15 before the box shows, 5 for a control's notification
// (a = kind, b = control number), otherwise the id of the command that closes the box.
// A veto keeps the box open. texts holds the texts of the free-form controls 1000,
// 1001, ... in order.
struct DialogNotifyEvent : Event {
    static constexpr int kBeforeShow = 15;
    static constexpr int kControl = 5;

    DialogNotifyEvent() : Event(EV_DIALOGNOTIFY) {}
    int reserved = 0;
    MUBox* box = nullptr;
    int code = 0;
    int a = 0;
    int b = 0;
    std::vector<VString> texts;
};

// EV_DIALOGSHOWN: posted once, when the box is painted for the first time.
struct DialogShownEvent : Event {
    explicit DialogShownEvent(int v) : Event(EV_DIALOGSHOWN), value(v) {}
    int value;
};

// EV_DIALOGREQUEST: a box to show. result receives the closing id (code) and the texts of
// the free-form controls; with the box's fill flag those texts are also its initial ones.
struct DialogRequestEvent : Event {
    static constexpr unsigned kTopMost = 0x1000;

    DialogRequestEvent() : Event(EV_DIALOGREQUEST) {}
    VString script;
    EventHandler* owner = nullptr;
    Font* font = nullptr;  // null: the application's bold font
    EventHandler* listener = nullptr;
    unsigned flags = 0;
    DialogNotifyEvent result;
    VString spare;
    int helpContext = 0;
    EventHandler* shownTarget = nullptr;
    int shownValue = 0;
};

}  // namespace pw::ui
