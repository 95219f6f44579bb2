// PieceCommands: the commands of one piece, as its popup menu and the keys give
// them: the two quarter turns, bringing up the pieces its group covers, the
// neighbour hint and pinning. A working handler made for the piece the commands
// are for; the menu it offers depends on what the piece can do.
#pragma once

#include <vector>

#include "foundation/rect.h"
#include "play/layer_namespace.h"
#include "ui/event_handler.h"

namespace pw::puzzle {
struct SPuz;
}

namespace pw::ui {
class InfoCtl;
}

namespace pw::play {

class WSPuz;

class PieceCommands : public Object {
  public:
    // menuPoint: the table point of the press that asked for the piece's commands.
    PieceCommands(WSPuz& table, SPuz& piece, Point menuPoint);

    bool IsA(const char* name, bool exact = false) const override;

    // The commands the piece's menu offers, in their order.
    std::vector<int> MenuCommands();
    // Adds them to a menu being built (this handler receives the choice).
    using Object::FillMenu;
    void FillMenu(XPopMenu& menu) override;

  protected:
    // A turn command's argument, when not 0, is the pivot relative to the piece's
    // cell on the table: x in the low 16 bits, y in the high 16 bits.
    void OnCommand(CommandEvent& event) override;
    // EV_DESCRIBECTL: each command's shortcut text and its cell of the button strip.
    void OnOtherEvent(Event& event) override;

  private:
    void Turn(int turns, std::int32_t argument);
    void Describe(InfoCtl& info) const;

    WSPuz& table_;
    SPuz& piece_;
    Point menuPoint_;
};

}  // namespace pw::play
