// The puzzle controller: opening a puzzle file, dropping a puzzle, the commands it
// answers, the idle tick and the completion and gift messages.
#include "play/puz.h"

#include <strings.h>

#include "foundation/date_format.h"
#include "foundation/file_path.h"
#include "foundation/format.h"
#include "platform/kernel/message_box_style.h"
#include "platform/user/user.h"
#include "play/layer_namespace.h"
#include "play/play_commands.h"
#include "play/table_background.h"
#include "play/wpwg_msg.h"
#include "play/wspuz.h"
#include "puzzle/hint_move.h"
#include "puzzle/scatter.h"
#include "ui/traductor.h"

namespace pw::play {

namespace {

constexpr const char* kPuzzleExtension = "puz";

// The comparison ignores letter case, so lake.PUZ passes too. A name without an extension gives
// null, which has to be ruled out before strcasecmp reads it.
bool IsPuzzleFile(const char* path) {
    const FilePath file(path);
    return file.Extension() != nullptr && strcasecmp(file.Extension(), kPuzzleExtension) == 0;
}

}  // namespace

// Members are initialised in the order the header declares them, not the order written here.
// canvas_ must stay declared before bevel_ and renderer_, and puzzle_ and score_ before moves_,
// since they are handed over in these calls.
Puz::Puz(WSPuz& table, TableBackground& background, TickClock clock)
    : table_(table),
      background_(background),
      bevel_(canvas_),
      renderer_(canvas_, &bevel_),
      score_(clock),
      moves_(puzzle_, table, &score_, this),
      completion_(clock) {}

Puz::~Puz() {
    ResetPuzzle();
}

bool Puz::IsA(const char* name, bool exact) const {
    if (SameName(name, "Puz")) return true;
    return !exact && Object::IsA(name, false);
}

// ---- Opening ----

Status Puz::Open(const char* path) {
    ResetPuzzle();
    // Set only after ResetPuzzle, which clears the path and the start date. A null path becomes
    // the empty text, which ReadFile turns down as a bad file kind.
    path_ = path != nullptr ? path : "";
    startDate_ = TodayNumber();
    // The path keeps its case: the file system tells names apart by it.
    document_.Reset();
    document_.path = path_;
    table_.OpeningStarted();
    Status status = ReadFile(path_.c_str());
    if (status.Failed()) {
        // A failed read is undone here; a failed Build has already reset the puzzle itself.
        ResetPuzzle();
        table_.OpeningEnded();
        return status;
    }
    status = Build();
    table_.OpeningEnded();
    if (status.Ok()) ShowGiftMessage(kGiftOnOpen);
    return status;
}

Status Puz::ReadFile(const char* path) {
    if (!IsPuzzleFile(path)) return Status(kStatusBadFileKind, path);
    Status status = ReadPuzzleHeader(path, document_);
    if (status.Failed()) return status;
    fields_ = PuzzleFields{};
    puzzle_.chosenOption = 0;
    status = ReadPuzzleFields(document_, CurrentScreenSize(), fields_);
    if (status.Failed()) return status;
    ApplyFields();
    return StatusOk;
}

// The file's grid options, options and seed go to the puzzle, its colours and
// texture to the table.
void Puz::ApplyFields() {
    ApplyPuzzleFile(document_, fields_, puzzle_);
    // A seed of 0 in the file counts as none: the puzzle keeps the seed it has, and Build hands
    // that one to SeedRandom.
    if (fields_.seed != 0) puzzle_.seed = fields_.seed;
    // May be kNoColour, in which case ChooseFrameColour picks one during the build.
    frameColour_ = fields_.frameColour;
    if (fields_.hasBackground) background_.SetBackground(fields_.tableColour, fields_.secondColour);
    SetTexture(background_, fields_.texture.c_str(), fields_.secondColour == kNoColour);
    table_.Link().SetLink(fields_.linkText.c_str(), fields_.linkRect);
}

void Puz::ResetPuzzle() {
    score_.Reset();
    // A drag is ended while the pieces and their atlases still exist; the steps below free them.
    if (table_.Interaction().Dragging()) table_.Interaction().EndDrag();
    picture_.reset();
    halfPicture_.reset();
    imageAtlas_.reset();
    maskAtlas_.reset();
    // canvas_ holds plain pointers to the picture and atlases just freed, so it has to be emptied
    // along with them.
    canvas_ = PieceCanvas{};
    table_.SetBoardOrigin(Point{0, 0});
    table_.PlacePreview(0, 0);
    table_.RecountBoard(nullptr, WSPuz::kRecountNone);
    puzzle_ = Puzzle{};
    completion_.Clear();
    celebration_.Stop();
    table_.Link().SetLink("", Rect{});
    table_.RepaintAll();
    frameColour_ = kNoColour;
    path_.Clear();
    fields_ = PuzzleFields{};
    document_.Reset();
    startDate_ = 0;
    maxScale_ = 1.0f;
    storedSize_ = Point{0, 0};
    decodedWidth_ = 0;
    decodeUs_ = 0;
    SetWindowTitle();
}

// ---- Commands ----

void Puz::OnCommand(CommandEvent& event) {
    switch (event.id) {
        case kCommandHint:
            HintMove();
            event.SetHandled();
            return;
        case kCommandPreview:
            // Without pieces nothing is toggled, yet the command still counts as handled and does
            // not go on to Object.
            if (HasPieces()) table_.TogglePreview(static_cast<std::uint32_t>(event.argument));
            event.SetHandled();
            return;
        case kCommandScatter: {
            // The high bit of GetKeyState is set while the key is down, so holding Alt asks for a
            // full scatter.
            const bool full = (win::GetKeyState(win::VK_MENU) & 0x8000) != 0;
            Scatter(true, full);
            table_.RecountBoard(nullptr, WSPuz::kRecountAll);
            event.SetHandled();
            return;
        }
        default:
            Object::OnCommand(event);
    }
}

bool Puz::Scatter(bool animate, bool full, const std::vector<Rect>& extra) {
    if (!HasPieces()) return false;
    ScatterRequest request;
    request.animate = animate;
    request.full = full;
    request.extra = extra;
    return puzzle::Scatter(moves_, request);
}

bool Puz::HintMove() {
    if (!HasPieces() || puzzle_.IsSolved() || table_.Interaction().Dragging()) return false;
    MoveOutcome outcome;
    const bool done = puzzle::HintMove(moves_, &outcome);
    // The outcome is shown and the board recounted even when nothing was joined; done only decides
    // the answer.
    table_.Interaction().ShowOutcome(outcome, Point{0, 0});
    table_.RecountBoard(nullptr, WSPuz::kRecountAll);
    table_.UpdateNow();
    return done;
}

// ---- Completion ----

void Puz::PuzzleSolved(bool) {
    // The clock stops first, so the time ShowCompletion reads later does not include the wait for
    // the message. Nothing is shown here: Mark notes the completion, and IdleTick later brings up
    // the messages through ShowCompletion and ShowGift.
    score_.Stop();
    completion_.Mark();
    table_.RepaintAll();
}

void Puz::IdleTick() {
    celebration_.Tick(table_);
    completion_.Tick(table_.Interaction().Dragging(), *this);
}

void Puz::ShowCompletion() {
    const PlayingTime time = PlayingTimeOf(score_.Elapsed());
    const VString text = FormatText(kCompletionText, time.minutes, time.seconds);
    // Release has to follow Take, so an early return between the two would leave the table taken.
    table_.Take(win::INFINITE);
    ShowMessage(text.c_str(), Text(kCompletionTitleText));
    table_.Release();
}

void Puz::ShowGift() {
    ShowGiftMessage(kGiftOnSolved);
}

// On its notepaper, with the clock paused while it is shown.
void Puz::ShowGiftMessage(GiftMoment moment) {
    ShowPuzzleMessage(document_.giftMessage, moment == kGiftOnSolved, &score_);
}

void Puz::ShowMessage(const char* text, const char* caption) {
    table_.ShowMessage(text, caption, win::MB_OK | win::MB_ICONINFORMATION);
}

void Puz::SetWindowTitle() {
    if (fields_.title.IsBlank()) {
        table_.SetTitle(kProductName);
        return;
    }
    table_.SetTitle(Format("%s: %s", kProductName, fields_.title.c_str()).c_str());
}

}  // namespace pw::play
