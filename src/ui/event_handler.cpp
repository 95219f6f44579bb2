/*
 * Delivers event records to handler objects, at once or through the application's queue, and turns
 * them into typed virtual calls. Send calls HandleEvent, where Object picks a typed method by
 * event code; its defaults end in EventHandler::HandleEvent, which does nothing. SendQuery and
 * SendCommand build on Send, while Post and Repost go through the queue of the current
 * application.
 */
#include "ui/event_handler.h"

#include <cstring>

#include "ui/application.h"
#include "ui/dialog_events.h"
#include "ui/layer_namespace.h"
#include "ui/mubox.h"

namespace pw::ui {

namespace {

PostQueue* CurrentQueue() {
    Application* app = Application::Current();
    return app != nullptr ? &app->Posted() : nullptr;
}

// The one guard that keeps the two FillMenu defaults from calling each other for ever.
bool gFillingMenu = false;

// Only the guard that found the flag clear resets it. With neither FillMenu overridden, the first
// calls the second, whose guard is not entered, and the chain stops there.
class FillGuard {
  public:
    FillGuard() : entered_(!gFillingMenu) { gFillingMenu = true; }
    ~FillGuard() {
        if (entered_) gFillingMenu = false;
    }
    FillGuard(const FillGuard&) = delete;
    FillGuard& operator=(const FillGuard&) = delete;
    bool Entered() const { return entered_; }

  private:
    bool entered_;
};

}  // namespace

// Queued events name their target, so they must go before the object does; a later delivery would
// call a destroyed handler.
EventHandler::~EventHandler() {
    if (PostQueue* queue = CurrentQueue()) queue->DropTarget(this);
}

void EventHandler::HandleEvent(Event&) {}

bool EventHandler::SameName(const char* name, const char* own) {
    return name != nullptr && std::strcmp(name, own) == 0;
}

bool EventHandler::IsA(const char* name, bool) const {
    return SameName(name, "EventHandler");
}

bool Object::IsA(const char* name, bool exact) const {
    return SameName(name, "Object") || (!exact && EventHandler::IsA(name, false));
}

void Object::HandleEvent(Event& event) {
    switch (event.code) {
        case EV_COMMAND:
            // A record that As does not give as the expected type leaves the switch and reaches
            // OnOtherEvent.
            if (auto* command = As<CommandEvent>(event)) return OnCommand(*command);
            break;
        case EV_KEY:
            if (auto* key = As<KeyEvent>(event)) return OnKey(*key);
            break;
        case EV_MOUSE:
            if (auto* mouse = As<MouseEvent>(event)) return OnMouse(*mouse);
            break;
        case EV_TIMER:
            if (auto* timer = As<TimerEvent>(event)) return OnTimer(*timer);
            break;
        case EV_HELP:
            if (auto* help = As<HelpEvent>(event)) return OnHelp(*help);
            break;
        case EV_DIALOGREQUEST:
            if (auto* request = As<DialogRequestEvent>(event)) return OnDialogRequest(*request);
            break;
        default:
            break;
    }
    OnOtherEvent(event);
}

void Object::OnCommand(CommandEvent& event) {
    // The qualified call matters: a plain HandleEvent would dispatch virtually, back into
    // Object::HandleEvent, and recurse.
    EventHandler::HandleEvent(event);
}

void Object::OnKey(KeyEvent& event) {
    EventHandler::HandleEvent(event);
}

void Object::OnMouse(MouseEvent& event) {
    EventHandler::HandleEvent(event);
}

void Object::OnTimer(TimerEvent& event) {
    EventHandler::HandleEvent(event);
}

void Object::OnHelp(HelpEvent& event) {
    EventHandler::HandleEvent(event);
}

void Object::OnDialogRequest(DialogRequestEvent& event) {
    if (event.helpContext == 0) event.helpContext = MUBox::kRequestHelpContext;
    const int result = ShowRequest(event, false, false);
    static_cast<void>(result);  // the request's result record holds it
}

void Object::OnOtherEvent(Event& event) {
    EventHandler::HandleEvent(event);
}

void Object::FillMenu(XPopMenu& menu) {
    FillGuard guard;
    if (guard.Entered()) FillMenu(menu, 0);
}

void Object::FillMenu(XPopMenu& menu, int) {
    FillGuard guard;
    if (guard.Entered()) FillMenu(menu);
}

void Send(Event& event, EventHandler* handler) {
    event.flags &= static_cast<std::uint8_t>(~kEventHandled);
    // A target already set stays, so an event sent on to another handler still names its first
    // one.
    if (event.target == nullptr) event.target = handler;
    if (handler != nullptr) handler->HandleEvent(event);
}

bool SendQuery(Event& event, EventHandler* handler) {
    event.flags |= kEventQuery;
    Send(event, handler);
    const bool handled = event.Handled();
    const bool vetoed = event.Vetoed();
    // Flags of 0x0A (query, handled) answer true and 0x0E (vetoed as well) answer false; both
    // leave 0x08 behind.
    event.flags &= static_cast<std::uint8_t>(~(kEventVetoed | kEventHandled));
    return handled && !vetoed;
}

// Takes ownership in either case: an event that cannot be queued is deleted here, so the caller
// must not touch it after a false answer.
bool Post(Event* event, EventHandler* target) {
    if (event == nullptr) return false;
    PostQueue* queue = CurrentQueue();
    if (queue == nullptr || target == nullptr) {
        delete event;
        return false;
    }
    queue->Append(event, target);
    return true;
}

void Repost(Event& event, EventHandler* newTarget) {
    if (PostQueue* queue = CurrentQueue()) queue->Repost(event, newTarget);
}

CommandEvent SendCommand(EventHandler* handler, int id, int argument) {
    CommandEvent command(id, argument);
    Send(command, handler);
    return command;
}

}  // namespace pw::ui
