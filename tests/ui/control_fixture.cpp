/*
 * Brings up the framework with a dictionary and one panel window, then lets tests act on real
 * controls and read what reached the panel. The input helpers send clicks and keys through the
 * screen and drain the queue, so their effects have arrived when they return. Each event the panel
 * gets is recorded or passed to a hook, and whether it is marked handled steers what the framework
 * does next. The dictionary has to be in place before any control takes a caption from it, and has
 * to be withdrawn before the fixture goes.
 */
#include "control_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "graphics/fills.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/user.h"
#include "ui/control_create.h"
#include "ui/control_procedures.h"
#include "ui/key_translator.h"

namespace ui_test {

// The top folder is everything before the last "/tests/" in this file's own path:
// "/src/tests/ui/control_fixture.cpp" gives "/src". The compiler must therefore be given a path
// that contains it. A file that cannot be opened yields an empty string.
std::string SourceFile(const std::string& relative) {
    std::string here = __FILE__;  // tests/ui/control_fixture.cpp
    const std::string top = here.substr(0, here.rfind("/tests/"));
    std::ifstream in(top + "/" + relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The kinds keep the order of arrival, and repeats stay in, so tests can compare whole sequences.
std::vector<int> Panel::KindsOf(int id) const {
    std::vector<int> kinds;
    for (const Notice& n : notices) {
        if (n.id == id) kinds.push_back(n.kind);
    }
    return kinds;
}

void Panel::OnDescribeControl(DescribeCtlEvent& event) {
    if (describe) describe(*event.info);
    event.SetHandled();
}

void Panel::OnControlNotify(CtlNotifyEvent& event) {
    // Key and mouse notices are many; tests that want them look at the answer hook.
    const int kind = event.info->notification;
    if (kind != InfoCtl::kKeyMessage && kind != InfoCtl::kMouseMessage) {
        notices.push_back({kind, event.info->id});
    }
    // The hook runs after recording, so a notice that it vetoes or handles is still in the list.
    // It also gets the key and mouse notices left out above.
    if (answer) answer(event);
}

// The command is recorded whatever happens to it. A hook that is set must call SetHandled itself;
// one that does not leaves the command untaken, which the check box test relies on.
void Panel::OnCommand(CommandEvent& event) {
    commands.push_back({event.id, event.argument});
    if (onCommand) {
        onCommand(event);
    } else {
        event.SetHandled();
    }
}

void Panel::OnKey(KeyEvent& event) {
    keys.push_back(KeyCodeOf(event));
    if (takeKeys) event.SetHandled();
}

void Panel::OnColours(ColoursEvent& event) {
    // Leaving the event unhandled keeps the default colours.
    if (!colours) return;
    colours(event.record);
    event.SetHandled();
}

void Panel::OnCtlColour(CtlColourEvent& event) {
    if (controlColour) controlColour(event);
}

void Panel::OnHelp(HelpEvent& event) {
    ++helps;
    event.SetHandled();
}

void Panel::OnMenuSelect(MenuSelectEvent& event) {
    pointedAt.push_back(event.id);
    event.SetHandled();
}

void Panel::OnScroll(ScrollEvent& event) {
    // Only the thumb position is recorded, but scroll events of other kinds are marked handled
    // too.
    if (event.kind == ScrollEvent::kThumbPosition) scrolledTo.push_back(event.amount);
    event.SetHandled();
}

void Panel::OnDrawItem(DrawItemEvent& event) {
    drawStates.push_back(event.state);
    // As 0 means no filling, a test cannot ask for black this way.
    if (drawFill != 0) FillColour(*event.dc, drawFill, &event.rect);
    event.SetHandled();
}

void Panel::OnPaint(PaintEvent& event) {
    FillColour(*event.dc, 0xC0C0C0);
    event.SetHandled();
}

void ControlFixture::SetUp() {
    FrameworkFixture::SetUp();
    const std::string path = dixFolder_.Compile("pweng.dix", SourceFile("data/lang/eng.txt"));
    // A failed load ends SetUp here with panel_ still null; gtest then skips the test body but
    // still runs TearDown.
    ASSERT_TRUE(dictionary_.Load(path.c_str()));
    SetDictionary(&dictionary_);
    panel_ = new Panel;
    const Rect r{20, 20, 400, 300};
    panel_->Create(kBackgroundNone, win::WS_POPUP | win::WS_VISIBLE, 0, &r);
    panel_->ActivateAndFocus();
    Drain();
}

void ControlFixture::TearDown() {
    // The framework holds only a pointer to dictionary_, a member of this fixture, so it is
    // cleared before the fixture is destroyed.
    SetDictionary(nullptr);
    FrameworkFixture::TearDown();
}

win::HWND ControlFixture::Edit(int id, Rect rect, const char* text, win::DWORD style) {
    // The field can be reached with Tab and scrolls sideways, so long text is not refused for lack
    // of width. The caller's style is added to these.
    const win::HWND edit = CreateEdit(*panel_, id, win::WS_TABSTOP | win::ES_AUTOHSCROLL | style,
                                      &rect, text, nullptr);
    Drain();
    return edit;
}

win::HWND ControlFixture::Button(int id, Rect rect, const char* text, win::DWORD style) {
    const win::HWND button =
        CreateButton(*panel_, id, win::WS_TABSTOP | style, &rect, text, nullptr);
    Drain();
    return button;
}

win::HWND ControlFixture::Standard(const char* className, int id, win::DWORD style, Rect rect,
                                   const char* text) {
    // For a child window the menu parameter carries the control's id, and the rectangle is
    // relative to the panel's client area. No framework code runs on the control until
    // AttachControl.
    const win::HWND control = win::CreateWindowExA(
        0, className, text, win::WS_CHILD | win::WS_VISIBLE | style, rect.x, rect.y, rect.width,
        rect.height, panel_->SystemWindow(),
        reinterpret_cast<win::HMENU>(static_cast<win::INT_PTR>(id)), nullptr, nullptr);
    AttachControl(control);
    Drain();
    return control;
}

void ControlFixture::Drain() {
    app_->DrainMessages();
}

win::POINT ControlFixture::At(win::HWND control, int x, int y) const {
    win::POINT p{x, y};
    win::ClientToScreen(control, &p);
    return p;
}

// Clicks the middle of the client area: a button of 90 by 30 without a border is hit at 45, 15.
// The control must be visible, since the click goes to a place on the screen.
void ControlFixture::ClickOn(win::HWND control) {
    win::RECT r{0, 0, 0, 0};
    win::GetClientRect(control, &r);
    const win::POINT p = At(control, r.right / 2, r.bottom / 2);
    screen_->Click(p.x, p.y);
    Drain();
}

void ControlFixture::Type(const std::string& text) {
    screen_->TypeText(text);
    Drain();
}

// Takes a virtual key, for keys such as Tab or Escape; Type is for characters.
void ControlFixture::Key(win::UINT vk) {
    screen_->TypeKey(vk);
    Drain();
}

}  // namespace ui_test
