/*
 * Builds a context menu, runs it and sends the chosen command. Adding an item stacks it below the
 * last one and asks its target for caption, shortcut and glyph, which may widen the menu. Popup
 * then places and creates the window, captures the mouse and runs modally, while mouse and key
 * events move one highlighted index. Choosing closes the menu first and sends the command
 * afterwards. Closing destroys the window, so code that goes on after it works from local copies.
 * State bits remember the buttons held, an opening Alt and whether closing has begun.
 */
#include "ui/xpop_menu.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "graphics/dc.h"
#include "graphics/dc_screen.h"
#include "graphics/draw_text.h"
#include "platform/user/user.h"
#include "ui/application.h"
#include "ui/bocadillo.h"
#include "ui/control_glyphs.h"
#include "ui/info_ctl.h"
#include "ui/key_translator.h"
#include "ui/layer_namespace.h"
#include "ui/mouse_tracker.h"
#include "ui/traductor.h"

namespace pw::ui {

namespace {

constexpr std::uint32_t kKindMenu = 0x120800;  // save-under, no background, arrow cursor
constexpr int kGlyphGap = 8;
constexpr int kItemPadding = 12;
constexpr int kScreenMargin = 6;  // the menu rectangle is inflated by this for placing
constexpr int kPointGap = 2;      // between the opening point and the menu's placing rectangle
constexpr int kShiftRightBy = 4;
constexpr int kReleaseSlack = 2;  // a release this close to the press leaves the menu open
constexpr int kTipContext = 48;

// Set by Popup just before the modal run and cleared by Close or the destructor; it does not own
// the menu.
XPopMenu* openMenu = nullptr;

// DT_CALCRECT measures without drawing. The other flags match those used when the item is painted,
// so the width fits the drawn text. The old font is selected back before returning.
int TextWidth(DC& dc, Font& font, const char* text) {
    if (text == nullptr || *text == '\0') return 0;
    Font* old = SelectFont(dc, &font);
    Rect r = MakeRect(0, 0, 0, 0);
    DrawText(dc, text, r, win::DT_SINGLELINE | win::DT_NOPREFIX | win::DT_CALCRECT);
    SelectFont(dc, old);
    return r.width;
}

// Without a system window the point comes back unchanged, so it is then taken to be in screen
// coordinates already.
win::POINT ToScreen(const Window* window, int x, int y) {
    win::POINT p{x, y};
    if (window != nullptr && window->SystemWindow() != nullptr) {
        win::ClientToScreen(window->SystemWindow(), &p);
    }
    return p;
}

bool IsModifierKey(std::uint32_t vk) {
    return vk == win::VK_MENU || vk == win::VK_SHIFT || vk == win::VK_CONTROL;
}

// The press that closed a menu reaches the window under the pointer.
void PostPressTo(win::POINT screen, win::UINT message, win::WPARAM wParam) {
    // The lookup needs screen coordinates, while a button message carries client coordinates of
    // its receiver, hence the conversion between the two calls.
    const win::HWND under = win::WindowFromPoint(screen);
    if (under == nullptr) return;
    win::ScreenToClient(under, &screen);
    win::PostMessageA(under, message, wParam, win::MAKELPARAM(screen.x, screen.y));
}

}  // namespace

XPopMenu::XPopMenu(EventHandler* owner, Window* parentWindow, int value)
    : Window(parentWindow), owner_(owner), parentWindow_(parentWindow), value_(value) {
    if (parentWindow_ == nullptr || parentWindow_->SystemWindow() == nullptr) return;
    parentWindow_->Activate(true, nullptr);
    // Carries out the parent's pending paint at once, before any item is added.
    win::UpdateWindow(parentWindow_->SystemWindow());
}

XPopMenu::~XPopMenu() {
    // Covers a menu that is deleted without passing through Close.
    if (openMenu == this) openMenu = nullptr;
}

bool XPopMenu::IsA(const char* name, bool exact) const {
    if (SameName(name, "XPopMenu")) return true;
    return !exact && Window::IsA(name, false);
}

// ---- Items ----

MenuItem& XPopMenu::AddItem(int command, std::int32_t argument, const KeyEvent* shortcutKey) {
    return AddItemFor(owner_, command, argument, shortcutKey);
}

// A null target falls back to the owner. Items are laid out as they are added: a command, a
// separator and a command get y = 3, 33 and 39, and nextY_ ends at 69. A separator is not
// described and does not widen the menu. The returned reference stays valid when more items are
// added, because the vector holds pointers to the items.
MenuItem& XPopMenu::AddItemFor(EventHandler* target, int command, std::int32_t argument,
                               const KeyEvent* shortcutKey) {
    auto item = std::make_unique<MenuItem>();
    item->menu = this;
    item->target = target != nullptr ? target : owner_;
    item->command = command;
    item->argument = argument;
    if (shortcutKey != nullptr) item->shortcutKey = *shortcutKey;
    item->x = kItemX;
    item->y = nextY_;
    if (command == 0) {
        nextY_ += kSeparatorHeight;
    } else {
        Describe(*item);
        nextY_ += kItemHeight;
    }
    items_.push_back(std::move(item));
    return *items_.back();
}

// Fills in defaults first and then sends the event to the target, so a handler can override the
// glyph and its flags. A caption left blank falls back to the command's standard text.
void XPopMenu::Describe(MenuItem& item) {
    InfoCtl info(parentWindow_, item.command);
    info.extra = item.argument;
    info.smallGlyph = true;
    Application* app = Application::Current();
    const GlyphChoice glyph = DefaultGlyph(item.command, true, false);
    const int strip = GlyphStripIndex(glyph.strip);
    if (app != nullptr && strip >= 0 && app->Bitmap(strip).Handle() != nullptr) {
        info.SetGlyph(&app->Bitmap(strip), glyph.index, GlyphCellWidth(glyph.strip));
    }
    if (CaptionOnlyId(item.command)) info.flags &= static_cast<std::uint8_t>(~InfoCtl::kDrawGlyph);
    DescribeCtlEvent describe(&info);
    Send(describe, item.target);
    item.caption = info.caption.IsBlank() ? ControlText(item.command) : info.caption.c_str();
    item.shortcut = info.shortcut;
    item.flags =
        (info.checked ? MenuItem::kChecked : 0) | (info.disabled ? MenuItem::kDisabled : 0);
    // Both a glyph and the draw flag are needed, so clearing the flag is enough to leave the item
    // without one.
    if (info.HasGlyph() && (info.flags & InfoCtl::kDrawGlyph) != 0) {
        item.glyphStrip = info.glyphStrip;
        item.glyph = MakeRect(info.glyphOffset, 0, info.glyphWidth, info.glyphHeight);
    }
    if (app == nullptr) return;
    DCScreen dc;
    // The wider of the two texts counts, not their sum. With a caption of 80, a shortcut of 50 and
    // a glyph of 20, the item asks for 80 + 20 + 8 + 12 = 120. The menu's width only grows, so it
    // ends at that of its widest item.
    int width = std::max(TextWidth(dc, app->BoldFont(), item.caption),
                         TextWidth(dc, app->NormalFont(), item.shortcut));
    if (item.HasGlyph()) width += item.glyph.width + kGlyphGap;
    width_ = std::max(width_, width + kItemPadding);
}

// In client coordinates; the index must be valid. The width is the menu's current one, so
// rectangles of earlier items widen when a longer one is added.
Rect XPopMenu::ItemRect(int index) const {
    const MenuItem& item = *items_[static_cast<std::size_t>(index)];
    return MakeRect(item.x, item.y, width_, item.IsSeparator() ? kSeparatorHeight : kItemHeight);
}

int XPopMenu::ItemAt(int x, int y) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->IsSeparator()) continue;
        if (ItemRect(static_cast<int>(i)).Contains(x, y)) return static_cast<int>(i);
    }
    return -1;
}

// ---- Opening ----

Rect XPopMenu::PlaceOnScreen(int x, int y) const {
    // With width_ = 120 and nextY_ = 69 the window is 120 + 6 + 6 = 132 wide and 69 + 3 + 6 = 78
    // high.
    const int width = width_ + 2 * kItemX + kShadowMargin;
    const int height = nextY_ + kItemX + kShadowMargin;
    const int screenWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
    const int screenHeight = win::GetSystemMetrics(win::SM_CYSCREEN);
    const int shift = (state_ & kShiftRight) != 0 ? kShiftRightBy : 0;
    // Prefers the right of the point and flips to the left when the margin would not fit. For a
    // width of 132 on a screen of 1024, x = 500 gives left = 504; x = 900 would need 904 + 132 + 6
    // = 1042, so left becomes 900 + 2 - 6 - 132 = 764.
    int left = x - kPointGap + shift + kScreenMargin;
    if (left + width + kScreenMargin > screenWidth) {
        left = x + kPointGap - kScreenMargin - width;
    }
    // Centring on the first item puts its middle at y: for y = 300 the top is 300 - 3 - 15 = 282.
    // Otherwise the whole menu is centred on y.
    int top = centreFirst_ ? y - kFirstY - kItemHeight / 2 : y - height / 2;
    if (top + height + kScreenMargin > screenHeight) top = screenHeight - kScreenMargin - height;
    // Clamping to 0 comes last, so a menu taller than the screen keeps its top visible and runs
    // off the bottom.
    top = std::max(top, 0);
    left = std::max(left, 0);
    return MakeRect(left, top, width, height);
}

// Returns before any event when there are no items. Otherwise the parent hears state 1 first, and
// state 0 follows at once if the window can't be created, so the two stay paired.
void XPopMenu::Popup(int x, int y) {
    if (items_.empty()) return;
    Window* parent = parentWindow_;
    PopupStateEvent opened(1);
    Send(opened, parent);
    press_ = ToScreen(parent, x, y);
    const Rect place = PlaceOnScreen(press_.x, press_.y);
    Create(kKindMenu, win::WS_POPUP, 0, &place);
    if (SystemWindow() == nullptr) {
        PopupStateEvent closed(0);
        Send(closed, parent);
        return;
    }
    if (Application* app = Application::Current())
        win::SetCursor(app->Cursor(Application::kArrowCursor));
    // Records what is held down at opening. OnRelease ignores a button without its bit, so this
    // lets a press, drag and release in one movement choose an item; the Alt bit keeps the release
    // of the opening Alt from closing the menu.
    if (win::GetKeyState(win::VK_LBUTTON) < 0) state_ |= kLeftButton;
    if (win::GetKeyState(win::VK_RBUTTON) < 0) state_ |= kRightButton;
    if (win::GetKeyState(win::VK_MENU) < 0) state_ |= kOpenedWithAlt;
    // Only the paint messages are taken now: the input that follows the
    // opening press belongs to the menu.
    if (parent != nullptr && parent->SystemWindow() != nullptr) {
        win::UpdateWindow(parent->SystemWindow());
        win::SetForegroundWindow(parent->SystemWindow());
    }
    openMenu = this;
    Capture(true);
    // Close may destroy this menu during the run, so no member is touched afterwards.
    RunModal(true);
}

// ---- Choosing and closing ----

void XPopMenu::Highlight(int index) {
    // Out-of-range indexes and separators both become -1, no highlight. An unchanged index returns
    // early; otherwise the old and the new item are repainted.
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    if (index >= 0 && items_[static_cast<std::size_t>(index)]->IsSeparator()) index = -1;
    if (index == highlighted_) return;
    const int old = highlighted_;
    highlighted_ = index;
    InvalidateItem(old);
    InvalidateItem(index);
}

void XPopMenu::InvalidateItem(int index) {
    if (index < 0 || SystemWindow() == nullptr) return;
    const Rect r = ItemRect(index);
    Invalidate(&r, false);
}

// Copies what it needs from the item, and takes the source rectangle to screen coordinates, while
// the menu still exists. With no highlight or a disabled item nothing happens and the menu stays
// open.
void XPopMenu::Choose() {
    if (highlighted_ < 0) return;
    const MenuItem& item = *items_[static_cast<std::size_t>(highlighted_)];
    if ((item.flags & MenuItem::kDisabled) != 0) return;
    EventHandler* target = item.target;
    const int command = item.command;
    const std::int32_t argument = item.argument;
    Window* parent = parentWindow_;
    Rect source = ItemRect(highlighted_);
    const win::POINT origin = ToScreen(this, source.x, source.y);
    source.SetPos(origin.x, origin.y);
    if (Application* app = Application::Current()) app->SetCommandSourceRect(source);
    Close();  // the menu is gone from here on
    // Help goes out as its own event with the parent window, and the item's argument is not passed
    // on.
    if (command == kCommandHelp) {
        HelpEvent help(parent, 0);
        Send(help, target);
    } else {
        CommandEvent chosen(command, argument);
        Send(chosen, target);
    }
}

// The closing bit is set before anything else, so a focus loss or second call caused by the steps
// below does not start over. The parent's focus child is cleared before the window goes, so it
// does not keep pointing at this menu.
void XPopMenu::Close() {
    if ((state_ & kClosing) != 0) return;
    state_ |= kClosing;
    Capture(false);
    HideTip();
    if (openMenu == this) openMenu = nullptr;
    Window* parent = parentWindow_;
    if (parent != nullptr && parent->FocusChild() == SystemWindow() && SystemWindow() != nullptr) {
        parent->SetFocusChild(nullptr);
    }
    Destroy(0);
    Application* app = Application::Current();
    // From Destroy on only locals are used, and the parent is looked up among the registered
    // windows before it is touched, as it may be gone too.
    if (parent == nullptr || app == nullptr || !app->IsRegistered(parent)) return;
    PopupStateEvent closed(0);
    Send(closed, parent);
    parent->Redraw();
}

// ---- Events ----

void XPopMenu::OnCommand(CommandEvent& event) {
    if (event.id != kCommandCancel) {
        Window::OnCommand(event);
        return;
    }
    event.SetHandled();
    Close();
}

void XPopMenu::OnFocus(FocusEvent& event) {
    // Losing the focus closes the menu; a loss during Close goes to the base class.
    if (!event.gained && (state_ & kClosing) == 0) {
        event.SetHandled();
        Close();
        return;
    }
    Window::OnFocus(event);
}

// Moves by one with wrap-around and skips separators. Of three items, going down from 2 gives (2 +
// 1 + 3) % 3 = 0, and going up from 0 gives 2. The limit on tries ends the search when there are
// only separators, leaving the highlight alone.
void XPopMenu::Step(int direction) {
    const int count = static_cast<int>(items_.size());
    int index = highlighted_;
    for (int tries = 0; tries < count; ++tries) {
        if (index < 0) {
            index = direction > 0 ? 0 : count - 1;
        } else {
            index = (index + direction + count) % count;
        }
        if (!items_[static_cast<std::size_t>(index)]->IsSeparator()) {
            Highlight(index);
            return;
        }
    }
}

// Prefers the first match after the highlight and otherwise takes the first of all, so repeated
// presses cycle: with matches at 0 and 3, the highlight goes 0, 3, 0. The key must be upper case,
// as virtual key codes of letters are. Disabled items count as matches.
int XPopMenu::ItemWithInitial(std::uint32_t key, int& matches) const {
    matches = 0;
    int first = -1;
    int next = -1;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const MenuItem& item = *items_[i];
        if (item.IsSeparator() || item.caption.Length() == 0) continue;
        // The cast matters for characters above 127, since toupper must not be given other
        // negative values than EOF.
        const auto initial = static_cast<unsigned char>(item.caption.c_str()[0]);
        if (static_cast<std::uint32_t>(std::toupper(initial)) != key) continue;
        ++matches;
        const int index = static_cast<int>(i);
        if (first < 0) first = index;
        if (next < 0 && index > highlighted_) next = index;
    }
    return next >= 0 ? next : first;
}

void XPopMenu::OnKey(KeyEvent& event) {
    event.SetHandled();
    const std::uint32_t vk = event.virtualKey;
    if (event.kind == kKeyRelease && vk == win::VK_MENU &&
        (event.modifiers & kModAltNotAlone) == 0) {
        // An Alt held at opening is let go once without closing; a later release of Alt alone
        // closes the menu.
        if ((state_ & kOpenedWithAlt) != 0 && !altReleaseIgnored_) {
            altReleaseIgnored_ = true;
            return;
        }
        Close();
        return;
    }
    if (event.kind != kKeyPress) return;
    switch (vk) {
        case win::VK_RETURN:
            Choose();
            return;
        case win::VK_ESCAPE:
            Close();
            return;
        case win::VK_UP:
            Step(-1);
            return;
        case win::VK_DOWN:
            Step(1);
            return;
        case win::VK_HOME:
            // Dropping the highlight makes Step start from the end of the list it is heading away
            // from.
            Highlight(-1);
            Step(1);
            return;
        case win::VK_END:
            Highlight(-1);
            Step(-1);
            return;
        default:
            break;
    }
    // Modifiers and auto-repeated keys end here, so holding a key down neither chooses an item nor
    // closes the menu.
    if (IsModifierKey(vk) || (event.modifiers & kModRepeat) != 0) return;
    if ((event.modifiers & (kModCtrl | kModAlt)) == 0 && std::isalnum(static_cast<int>(vk))) {
        int matches = 0;
        const int index = ItemWithInitial(vk, matches);
        if (matches > 0) {
            Highlight(index);
            // A unique initial chooses at once; with several the key just moves the highlight.
            if (matches == 1) Choose();
            return;
        }
    }
    PostKeyToParent(event);
}

// Closes the menu and hands the key to its parent. The copy is made before Close, with flags and
// target reset so that it starts as a fresh event. It is deleted here if the parent is gone;
// otherwise it passes to Post.
void XPopMenu::PostKeyToParent(const KeyEvent& event) {
    Window* parent = parentWindow_;
    auto* again = new KeyEvent(event);
    again->flags = 0;
    again->target = nullptr;
    Close();
    Application* app = Application::Current();
    if (parent == nullptr || app == nullptr || !app->IsRegistered(parent)) {
        delete again;
        return;
    }
    Post(again, parent);
}

void XPopMenu::OnMouse(MouseEvent& event) {
    event.SetHandled();
    switch (event.action) {
        case kMousePressLeft:
        case kMousePressRight:
        case kMouseDoubleClickLeft:
        case kMouseDoubleClickRight:
            OnPress(event);
            return;
        case kMouseReleaseLeft:
        case kMouseReleaseRight:
            OnRelease(event);
            return;
        case kMouseDragLeft:
        case kMouseDragRight: {
            const std::uint32_t button =
                event.action == kMouseDragLeft ? kLeftButton : kRightButton;
            if ((state_ & button) != 0) state_ |= kDragged;
            break;
        }
        case kMouseMove:
        case kMouseDragMiddle:
            break;
        default:
            return;
    }
    // Between items or outside the menu the index is -1, which clears the highlight and hides the
    // tip.
    Highlight(ItemAt(event.x, event.y));
    ShowItemTip(highlighted_);
}

// A press on an item only highlights it; the release chooses. A press elsewhere, separators
// included, closes the menu. The message data is copied before that, and the press is posted after
// it, so that the lookup under the pointer no longer meets the menu.
void XPopMenu::OnPress(const MouseEvent& event) {
    press_ = ToScreen(this, event.x, event.y);
    const bool left = event.action == kMousePressLeft || event.action == kMouseDoubleClickLeft;
    const int index = ItemAt(event.x, event.y);
    if (index >= 0) {
        Highlight(index);
        state_ = (state_ & ~(kLeftButton | kRightButton)) | (left ? kLeftButton : kRightButton);
        return;
    }
    const win::POINT at = press_;
    const win::UINT message = event.message;
    const win::WPARAM wParam = event.wParam;
    Close();
    PostPressTo(at, message, wParam);
}

// With no item highlighted, the menu closes only if the release is outside it and more than 2
// pixels from the press on either axis. After a press at (100, 100), a release at (102, 99) leaves
// it open, while one at (103, 100) outside it closes it.
void XPopMenu::OnRelease(const MouseEvent& event) {
    const std::uint32_t button = event.action == kMouseReleaseLeft ? kLeftButton : kRightButton;
    if ((state_ & button) == 0) return;
    if (highlighted_ >= 0) {
        Choose();
        return;
    }
    const win::POINT at = ToScreen(this, event.x, event.y);
    const bool inside = GetRect(kClient).Contains(event.x, event.y);
    const bool moved =
        std::abs(at.x - press_.x) > kReleaseSlack || std::abs(at.y - press_.y) > kReleaseSlack;
    if (!inside && moved) Close();
}

// The item's target is asked for the text first; a blank answer falls back to the standard text.
// The item's rectangle is passed in screen coordinates.
void XPopMenu::ShowItemTip(int index) {
    if (index < 0) {
        HideTip();
        return;
    }
    const MenuItem& item = *items_[static_cast<std::size_t>(index)];
    DescribeTipEvent describe(item.command);
    Send(describe, item.target);
    const char* text =
        describe.text.IsBlank() ? ControlText(item.command, kTipContext) : describe.text.c_str();
    Rect area = ItemRect(index);
    const win::POINT origin = ToScreen(this, area.x, area.y);
    area.SetPos(origin.x, origin.y);
    ShowTipText(&area, text, item.command);
}

// ---- The menu now open ----

XPopMenu* OpenMenu() {
    return openMenu;
}

// Separators are left out, so positions in the result need not match item indexes. No open menu
// gives nullopt, unlike a menu of separators alone, which gives an empty list.
std::optional<std::vector<std::string>> OpenMenuItemTexts() {
    if (openMenu == nullptr) return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& item : openMenu->Items()) {
        if (!item->IsSeparator()) texts.emplace_back(item->caption.c_str());
    }
    return texts;
}

void OpenContextMenu(EventHandler* handler, Window* window, int x, int y, int value) {
    if (x == -1) {
        win::POINT p{0, 0};
        win::GetCursorPos(&p);
        // The window passed in is kept when no framework window lies under the pointer.
        if (Window* under = Window::GetPWindow(win::WindowFromPoint(p))) window = under;
        if (window != nullptr && window->SystemWindow() != nullptr) {
            win::ScreenToClient(window->SystemWindow(), &p);
        }
        x = p.x;
        y = p.y;
    }
    auto* menu = new XPopMenu(handler, window, value);
    // The handlers and the modal run may destroy the menu, so the guard is asked before each
    // further use.
    Window::LifeGuard guard(menu);
    ContextMenuEvent building(menu, value);
    Send(building, handler);
    if (!building.Handled() && guard.Alive()) {
        if (auto* object = dynamic_cast<Object*>(handler)) object->FillMenu(*menu, value);
    }
    if (guard.Alive()) menu->Popup(x, y);
    // Reached with a live menu when, for example, it had no items and Popup returned at once.
    if (guard.Alive()) menu->Destroy(0);
}

}  // namespace pw::ui
