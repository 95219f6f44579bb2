// XPopMenu: the framework's context menu. A framework window that draws its
// own items (glyph, caption, shortcut text), filled by the handlers under
// the pointer through FillMenu, run modally with the mouse captured; a
// choice sends the item's command to the handler that added it.
//
//     void WBoard::OnMouse(MouseEvent& e) {
//         if (e.action == kMousePressRight) OpenContextMenu(this, this, e.x, e.y);
//     }
//     void WBoard::FillMenu(XPopMenu& menu) {
//         menu.AddItem(kCommandTurn);
//         menu.AddItem(0);                 // a separator
//         menu.AddItem(kCommandHelp);
//     }
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/rect.h"
#include "foundation/vstring.h"
#include "ui/event.h"
#include "ui/layer_namespace.h"
#include "ui/window.h"

namespace pw::gfx {
class BmpMem;
}

namespace pw::ui {

class XPopMenu;

// EV_CONTEXTMENU: a menu is being built; a handler that handles it fills
// the menu itself instead of FillMenu.
struct ContextMenuEvent : Event {
    ContextMenuEvent(XPopMenu* m, int v) : Event(EV_CONTEXTMENU), menu(m), value(v) {}
    XPopMenu* menu;
    int value;
};

// EV_POPUPSTATE: 1 when a menu or similar transient window opens, 0 when it
// closes; sent to its parent window.
struct PopupStateEvent : Event {
    explicit PopupStateEvent(std::uint8_t s) : Event(EV_POPUPSTATE), state(s) {}
    std::uint8_t state;
};

struct MenuItem {
    static constexpr std::uint8_t kChecked = 0x01;
    static constexpr std::uint8_t kDisabled = 0x02;

    XPopMenu* menu = nullptr;
    EventHandler* target = nullptr;
    int command = 0;  // 0: a separator
    std::int32_t argument = 0;
    std::optional<KeyEvent> shortcutKey;
    VString caption;
    VString shortcut;
    int x = 0;
    int y = 0;
    BmpMem* glyphStrip = nullptr;
    Rect glyph{0, 0, 0, 0};
    std::uint8_t flags = 0;

    bool IsSeparator() const { return command == 0; }
    bool HasGlyph() const { return glyphStrip != nullptr && glyph.width > 0; }
};

class XPopMenu : public Window {
  public:
    static constexpr int kItemHeight = 30;
    static constexpr int kSeparatorHeight = 6;
    static constexpr int kFirstY = 3;
    static constexpr int kItemX = 3;
    static constexpr int kShadow = 5;
    static constexpr int kShadowMargin = 6;  // of the window, right of and below the items
    // State flags.
    static constexpr std::uint32_t kDragged = 0x02;
    static constexpr std::uint32_t kLeftButton = 0x04;
    static constexpr std::uint32_t kRightButton = 0x08;
    static constexpr std::uint32_t kOpenedWithAlt = 0x10;
    static constexpr std::uint32_t kClosing = 0x20;
    static constexpr std::uint32_t kShiftRight = 0x200;

    // Activates and updates the parent; the system window is made by Popup.
    XPopMenu(EventHandler* owner, Window* parentWindow, int value = 0);
    ~XPopMenu() override;

    bool IsA(const char* name, bool exact = false) const override;

    // Adds a command of the owner (0: a separator), described by it.
    MenuItem& AddItem(int command, std::int32_t argument = 0,
                      const KeyEvent* shortcutKey = nullptr);
    // Adds a command of another handler.
    MenuItem& AddItemFor(EventHandler* target, int command, std::int32_t argument = 0,
                         const KeyEvent* shortcutKey = nullptr);
    // Shows and runs the menu at (x, y) in the parent's client coordinates.
    void Popup(int x, int y);
    void Choose();
    void Close();
    void Highlight(int index);
    // The item at a client position, -1 for none (separators are none).
    int ItemAt(int x, int y) const;

    EventHandler* Owner() const { return owner_; }
    int Value() const { return value_; }
    const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }
    int Highlighted() const { return highlighted_; }
    int MenuWidth() const { return width_; }
    std::uint32_t State() const { return state_; }
    void AddState(std::uint32_t bits) { state_ |= bits; }
    void SetCentreFirstItem(bool centre) { centreFirst_ = centre; }
    Rect ItemRect(int index) const;

  protected:
    void OnCommand(CommandEvent& event) override;
    void OnKey(KeyEvent& event) override;
    void OnMouse(MouseEvent& event) override;
    void OnFocus(FocusEvent& event) override;
    void OnPaint(PaintEvent& event) override;

  private:
    void Describe(MenuItem& item);
    Rect PlaceOnScreen(int x, int y) const;
    void OnPress(const MouseEvent& event);
    void OnRelease(const MouseEvent& event);
    void ShowItemTip(int index);
    void Step(int direction);
    // A letter or digit that begins captions: the next such item, or -1.
    int ItemWithInitial(std::uint32_t key, int& matches) const;
    void PostKeyToParent(const KeyEvent& event);
    void PostPressUnder(const MouseEvent& event);
    void DrawItem(DC& dc, int index);
    void InvalidateItem(int index);

    EventHandler* owner_;
    Window* parentWindow_;
    std::vector<std::unique_ptr<MenuItem>> items_;
    int width_ = 0;
    int highlighted_ = -1;
    int nextY_ = kFirstY;
    int value_;
    std::uint32_t state_ = 0;
    bool centreFirst_ = false;
    bool altReleaseIgnored_ = false;
    win::POINT press_{0, 0};  // screen position of the last press
};

// Builds a menu for handler: EV_CONTEXTMENU first, FillMenu when nobody
// handled it, then Popup; the menu is gone afterwards. With x = -1 the
// pointer's position and the window under it are used.
void OpenContextMenu(EventHandler* handler, Window* window, int x, int y, int value = 0);

// The captions of the items of the menu now open, in order (a separator is
// an empty text), or nothing when no menu is open.
std::optional<std::vector<std::string>> OpenMenuItemTexts();
// The menu now open, or null.
XPopMenu* OpenMenu();

}  // namespace pw::ui
