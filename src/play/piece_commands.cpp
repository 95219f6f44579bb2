/*
 * Offers and carries out the commands of one piece on the table. MenuCommands asks the puzzle and
 * its rules what applies now, and FillMenu adds those entries with this object as their handler. A
 * describe event then fills in the shortcut text and glyph, and a command event runs the choice
 * through the controller's moves or the table's interaction. The table and the piece are held by
 * reference, so both must outlive this object.
 */
#include "play/piece_commands.h"

#include "foundation/format.h"
#include "platform/user/user.h"
#include "play/layer_namespace.h"
#include "play/play_commands.h"
#include "play/puz.h"
#include "play/wspuz.h"
#include "ui/info_ctl.h"
#include "ui/traductor.h"
#include "ui/xpop_menu.h"

namespace pw::play {

namespace {

constexpr int kQuarterTurn = 1;
// A left turn is made as three quarter turns to the right, so one turning routine serves both
// directions.
constexpr int kThreeQuarterTurns = 3;

// The dictionary's names of the mouse's actions in shortcut texts.
constexpr int kSpaceText = 30;
constexpr int kClickText = 31;
constexpr int kRightClickText = 32;
// The cells of the button strip, 20 pixels each.
constexpr int kStripCell = 20;

struct CommandLook {
    int command;
    int cell;
};
// Pairs each command with its cell index in the strip; a command without an entry here gets no
// glyph.
constexpr CommandLook kLooks[] = {
    {kCommandTurnLeft, 2}, {kCommandTurnRight, 1}, {kCommandReveal, 13},
    {kCommandPin, 6},      {kCommandUnpin, 7},     {kCommandShowNeighbour, 3},
};

VString ShortcutOf(int command) {
    // Swapped mouse buttons change only the text of the left turn, which then names the space key
    // instead of Ctrl.
    const bool swapped = win::GetSystemMetrics(win::SM_SWAPBUTTON) != 0;
    switch (command) {
        case kCommandTurnLeft:
            return swapped ? Format("%s+%s", Text(kSpaceText), Text(kClickText))
                           : Format("Ctrl+%s", Text(kClickText));
        case kCommandTurnRight:
            return Text(kRightClickText);
        case kCommandReveal:
            return "Z or UpArrow";
        case kCommandPin:
            return Format("Alt+%s", Text(kClickText));
        case kCommandUnpin:
            return Format("Alt+%s", Text(kRightClickText));
        case kCommandShowNeighbour:
            return "Ctrl+Alt+Click";
        default:
            return "";
    }
}

}  // namespace

PieceCommands::PieceCommands(WSPuz& table, SPuz& piece, Point menuPoint)
    : table_(table), piece_(piece), menuPoint_(menuPoint) {}

bool PieceCommands::IsA(const char* name, bool exact) const {
    // Answers to the name "SPuz" even when an exact match is asked for; other names go to the base
    // class, and only for inexact questions.
    if (SameName(name, "SPuz")) return true;
    return !exact && Object::IsA(name, false);
}

std::vector<int> PieceCommands::MenuCommands() {
    std::vector<int> commands;
    Puz* controller = table_.Controller();
    if (controller == nullptr) return commands;
    const Puzzle& puzzle = controller->GetPuzzle();
    // A pinned piece, or a puzzle whose pieces do not turn, gets no turn entries.
    if (puzzle.CanTurn() && (piece_.flags & kPiecePinned) == 0) {
        commands.push_back(kCommandTurnRight);
        commands.push_back(kCommandTurnLeft);
    }
    if (controller->Moves().CoversOthers(piece_)) commands.push_back(kCommandReveal);
    const bool helps = (puzzle.options & kOptionNoHelp) == 0 && !puzzle.IsSolved();
    // The last argument makes this a mere test: nothing is drawn and no hint is counted. It uses
    // the same menu point as the command itself, so both look at the same side of the piece.
    if (helps && table_.Interaction().ShowNeighbour(piece_, menuPoint_.x, menuPoint_.y, true))
        commands.push_back(kCommandShowNeighbour);
    return commands;
}

void PieceCommands::FillMenu(XPopMenu& menu) {
    for (int command : MenuCommands())
        menu.AddItemFor(this, command);
}

void PieceCommands::OnOtherEvent(Event& event) {
    // The event code is checked before the cast; other events, and a describe event without an
    // info object, go on to the base class.
    auto* describe = event.code == EV_DESCRIBECTL ? As<DescribeCtlEvent>(event) : nullptr;
    if (describe == nullptr || describe->info == nullptr) {
        Object::OnOtherEvent(event);
        return;
    }
    Describe(*describe->info);
    event.SetHandled();
}

void PieceCommands::Describe(InfoCtl& info) const {
    info.shortcut = ShortcutOf(info.id);
    BmpMem* strip = table_.ButtonStrip();
    for (const CommandLook& look : kLooks) {
        // Without a usable strip bitmap the entry keeps its shortcut text and simply has no glyph.
        if (look.command == info.id && strip != nullptr && strip->Handle() != nullptr)
            info.SetGlyph(strip, look.cell, kStripCell);
    }
}

void PieceCommands::OnCommand(CommandEvent& event) {
    Puz* controller = table_.Controller();
    // Turn dereferences the controller unchecked, so this test must come before the switch.
    if (controller == nullptr) {
        Object::OnCommand(event);
        return;
    }
    switch (event.id) {
        case kCommandTurnLeft:
            Turn(kThreeQuarterTurns, event.argument);
            break;
        case kCommandTurnRight:
            Turn(kQuarterTurn, event.argument);
            break;
        case kCommandReveal:
            controller->Moves().RevealCovered(piece_);
            break;
        case kCommandShowNeighbour:
            table_.Interaction().ShowNeighbour(piece_, menuPoint_.x, menuPoint_.y, false);
            break;
        case kCommandPin:
            controller->Moves().SetPinned(piece_, true, false);
            break;
        case kCommandUnpin:
            controller->Moves().SetPinned(piece_, false, false);
            break;
        default:
            // Unknown commands go to the base class and return before SetHandled, so this handler
            // does not claim them.
            Object::OnCommand(event);
            return;
    }
    event.SetHandled();
}

void PieceCommands::Turn(int turns, std::int32_t argument) {
    Puz& controller = *table_.Controller();
    MoveOutcome outcome;
    // The casts to 16 bits keep the sign, so a pivot left of or above the cell survives the
    // packing. An argument of 0x0005000A gives x = 10 and y = 5, and a low half of 0xFFFF gives x
    // = -1. An argument of 0 passes no pivot at all, so the point (0, 0) cannot be sent as one.
    const Point pivot{static_cast<std::int16_t>(argument & 0xFFFF),
                      static_cast<std::int16_t>((argument >> 16) & 0xFFFF)};
    Status status =
        controller.Moves().TurnCommand(piece_, turns, argument != 0 ? &pivot : nullptr, outcome);
    if (status.Failed()) status.Report(table_.SystemWindow());
    // The outcome is shown even after a reported failure, with whatever the rules had put into it
    // by then.
    table_.Interaction().ShowOutcome(outcome, menuPoint_);
}

}  // namespace pw::play
