// EventHandler and Object: the roots of every interactive object, and the
// delivery of events to them (Send, SendQuery, Post, Repost, SendCommand).
//
// HandleEvent is the one entry of a handler. Object::HandleEvent turns the
// codes every handler may get into typed calls (OnCommand, OnKey, ...);
// Window adds the window codes. A class overrides the typed calls it cares
// about, or HandleEvent for codes of its own, and passes the rest to its base.
#pragma once

#include <cstdint>

#include "ui/event.h"
#include "ui/layer_namespace.h"

namespace pw::ui {

class XPopMenu;
struct DialogRequestEvent;

class EventHandler {
  public:
    EventHandler() = default;
    // Drops every event still posted to this handler.
    virtual ~EventHandler();

    EventHandler(const EventHandler&) = delete;
    EventHandler& operator=(const EventHandler&) = delete;

    virtual void HandleEvent(Event& event);
    // True when name is the class's own name; otherwise, unless exact, the
    // answer of the base class.
    virtual bool IsA(const char* name, bool exact = false) const;

  protected:
    // The test every IsA override starts with.
    static bool SameName(const char* name, const char* own);
};

class Object : public EventHandler {
  public:
    void HandleEvent(Event& event) override;
    bool IsA(const char* name, bool exact = false) const override;

    // A context menu being built asks each handler to add its commands.
    // Each default calls the other; a class overrides one of the two.
    virtual void FillMenu(XPopMenu& menu);
    virtual void FillMenu(XPopMenu& menu, int level);

  protected:
    // The codes every handler may get. Unhandled events reach EventHandler.
    virtual void OnCommand(CommandEvent& event);
    virtual void OnKey(KeyEvent& event);
    virtual void OnMouse(MouseEvent& event);
    virtual void OnTimer(TimerEvent& event);
    virtual void OnHelp(HelpEvent& event);
    // A box to show (EV_DIALOGREQUEST): shown here, with help topic 200 unless the
    // request names one.
    virtual void OnDialogRequest(DialogRequestEvent& event);
    // Events of codes without a typed call.
    virtual void OnOtherEvent(Event& event);
};

// Clears the handled bit, fills the target when it is null and calls the
// handler's HandleEvent at once. A null handler leaves the event unhandled.
void Send(Event& event, EventHandler* handler);
// Send with the query bit; answers whether the event was handled, and false
// (with veto and handled cleared) when the handler vetoed.
bool SendQuery(Event& event, EventHandler* handler);
// Queues a heap event for target; the framework deletes it after delivery.
// Without an application the event is deleted undelivered (answer false).
bool Post(Event* event, EventHandler* target);
// While a posted event is delivered: keeps it queued after this delivery
// and, with a different newTarget, moves it there.
void Repost(Event& event, EventHandler* newTarget);
// Sends EV_COMMAND(id, argument) and answers a copy of the record.
CommandEvent SendCommand(EventHandler* handler, int id, int argument = 0);

}  // namespace pw::ui
