// Handlers: IsA along the class tree, Send, SendQuery with vetoes, SendCommand
// and the typed calls of Object.
#include "ui/event_handler.h"

#include <gtest/gtest.h>

#include "ui/control.h"
#include "ui/wcontrol.h"
#include "ui/window.h"

using namespace pw::ui;

namespace {

// A handler whose reply is set by the test: it counts commands, remembers the last id, and then
// vetoes, marks as handled or leaves the event alone. A veto goes before handle, so setting veto
// is enough even while handle is still true.
class Answering : public Object {
  public:
    bool IsA(const char* name, bool exact = false) const override {
        // An exact question ends at the class's own name; otherwise the base class is asked in
        // turn, which leads up the tree.
        return SameName(name, "Answering") || (!exact && Object::IsA(name, false));
    }
    int commands = 0;
    int lastId = 0;
    bool veto = false;
    bool handle = true;

  protected:
    void OnCommand(CommandEvent& event) override {
        ++commands;
        lastId = event.id;
        if (veto) {
            event.Veto();
        } else if (handle) {
            event.SetHandled();
        }
    }
};

TEST(EventHandlerTest, IsAAnswersTheClassAndUnlessExactItsBases) {
    Answering handler;
    struct Case {
        const char* name;
        bool exact;
        bool answer;
    };
    for (const Case& c : {Case{"Answering", true, true}, Case{"Object", false, true},
                          Case{"EventHandler", false, true}, Case{"Object", true, false},
                          Case{"Window", false, false}, Case{nullptr, false, false}}) {
        EXPECT_EQ(handler.IsA(c.name, c.exact), c.answer) << (c.name ? c.name : "null");
    }
}

TEST(EventHandlerTest, SendFillsTheTargetAndClearsAStaleHandledBit) {
    Answering handler;
    // The handler must not answer here, or a handled bit after Send could not be told from the
    // stale one set below.
    handler.handle = false;
    CommandEvent command(5, 0);
    command.flags = kEventHandled;
    Send(command, &handler);
    EXPECT_EQ(command.target, &handler);
    EXPECT_FALSE(command.Handled());
    EXPECT_EQ(handler.lastId, 5);
}

// True needs a handler that marks the event as handled. After a veto both answer bits are cleared
// while the query mark stays, so the caller cannot learn of the veto from the event. An ignored
// query also answers false.
TEST(EventHandlerTest, SendQueryAnswersFalseAndLeavesNoBitsOnAVeto) {
    Answering handler;
    CommandEvent asked(kCommandClose, 0);
    EXPECT_TRUE(SendQuery(asked, &handler));
    handler.veto = true;
    CommandEvent vetoed(kCommandClose, 0);
    EXPECT_FALSE(SendQuery(vetoed, &handler));
    EXPECT_FALSE(vetoed.Vetoed());
    EXPECT_FALSE(vetoed.Handled());
    EXPECT_TRUE(vetoed.IsQuery());
    handler.veto = false;
    handler.handle = false;
    CommandEvent ignored(kCommandClose, 0);
    EXPECT_FALSE(SendQuery(ignored, &handler));
}

TEST(EventHandlerTest, SendCommandAnswersACopyWithTheFlags) {
    Answering handler;
    const CommandEvent copy = SendCommand(&handler, kCommandOk, 3);
    EXPECT_TRUE(copy.Handled());
    EXPECT_EQ(copy.id, kCommandOk);
    EXPECT_EQ(copy.argument, 3);
    // Without a handler the call is still allowed and the copy simply comes back unhandled.
    EXPECT_EQ(SendCommand(nullptr, kCommandOk).Handled(), false);
}

TEST(EventHandlerTest, ARecordOfTheWrongTypeGoesToTheGenericHandler) {
    Answering handler;
    Event bare(EV_COMMAND);  // the code of a command without its record
    Send(bare, &handler);
    // The code alone must not lead to OnCommand, which would read an id that a bare Event does not
    // have.
    EXPECT_EQ(handler.commands, 0);
}

TEST(EventHandlerTest, FrameworkClassesAnswerTheirNames) {
    Window window(nullptr, Window::kUnregistered);
    EXPECT_TRUE(window.IsA("Window", true));
    EXPECT_TRUE(window.IsA("Object"));
    // The cast gives the null a type, so that the constructor taking a window handle is the one
    // chosen.
    Control control(static_cast<win::HWND>(nullptr), nullptr);
    EXPECT_TRUE(control.IsA("Control", true));
    EXPECT_TRUE(control.IsA("Window"));
    EXPECT_FALSE(control.IsA("Window", true));
}

}  // namespace
