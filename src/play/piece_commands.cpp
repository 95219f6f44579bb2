#include "play/piece_commands.h"

#include "play/layer_namespace.h"
#include "play/play_commands.h"
#include "play/puz.h"
#include "play/wspuz.h"

namespace pw::play {

namespace {

constexpr int kQuarterTurn = 1;
constexpr int kThreeQuarterTurns = 3;

}  // namespace

PieceCommands::PieceCommands(WSPuz& table, SPuz& piece, Point menuPoint)
    : table_(table), piece_(piece), menuPoint_(menuPoint) {}

bool PieceCommands::IsA(const char* name, bool exact) const {
    if (SameName(name, "SPuz")) return true;
    return !exact && Object::IsA(name, false);
}

std::vector<int> PieceCommands::MenuCommands() {
    std::vector<int> commands;
    Puz* controller = table_.Controller();
    if (controller == nullptr) return commands;
    const Puzzle& puzzle = controller->GetPuzzle();
    if (puzzle.CanTurn() && (piece_.flags & kPiecePinned) == 0) {
        commands.push_back(kCommandTurnRight);
        commands.push_back(kCommandTurnLeft);
    }
    if (controller->Moves().CoversOthers(piece_)) commands.push_back(kCommandReveal);
    const bool helps = (puzzle.options & kOptionNoHelp) == 0 && !puzzle.IsSolved();
    if (helps && table_.Interaction().ShowNeighbour(piece_, menuPoint_.x, menuPoint_.y, true))
        commands.push_back(kCommandShowNeighbour);
    return commands;
}

void PieceCommands::OnCommand(CommandEvent& event) {
    Puz* controller = table_.Controller();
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
            Object::OnCommand(event);
            return;
    }
    event.SetHandled();
}

void PieceCommands::Turn(int turns, std::int32_t argument) {
    Puz& controller = *table_.Controller();
    MoveOutcome outcome;
    const Point pivot{static_cast<std::int16_t>(argument & 0xFFFF),
                      static_cast<std::int16_t>((argument >> 16) & 0xFFFF)};
    Status status =
        controller.Moves().TurnCommand(piece_, turns, argument != 0 ? &pivot : nullptr, outcome);
    if (status.Failed()) status.Report(table_.SystemWindow());
    table_.Interaction().ShowOutcome(outcome, menuPoint_);
}

}  // namespace pw::play
