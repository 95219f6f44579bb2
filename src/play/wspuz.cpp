// The table window: construction, its events and what it does for the rules.
#include "play/wspuz.h"

#include "foundation/error_reporter.h"
#include "graphics/dc.h"
#include "graphics/graphics_init.h"
#include "graphics/pal.h"
#include "graphics/standard_objects.h"
#include "graphics/turn_frame.h"
#include "platform/user/user.h"
#include "play/invalidate_piece.h"
#include "play/layer_namespace.h"
#include "play/play_commands.h"
#include "play/puz.h"
#include "play/puzzle_link.h"
#include "play/sound_thread.h"
#include "puzzle/piece_bevel.h"

namespace pw::play {

namespace {

// A turn frame turns for this long, by a quarter turn per turn of the piece.
constexpr win::DWORD kTurnFrameMs = 200;
constexpr int kQuarterTurnDegrees = 90;

// Bits per pixel times planes, so a screen with 8 bits in one plane gives 8 and one with 1 bit in
// 4 planes gives 4.
int ScreenColourDepth() {
    DC screen(nullptr, nullptr, DC::kScreenWhenNoWindow);
    return win::GetDeviceCaps(screen.Handle(), win::BITSPIXEL) *
           win::GetDeviceCaps(screen.Handle(), win::PLANES);
}

// A quarter turn (1) is +90 degrees, three quarter turns -90.
int TurnDegrees(int turns) {
    return turns == 3 ? -kQuarterTurnDegrees : turns * kQuarterTurnDegrees;
}

}  // namespace

WSPuz::WSPuz()
    : Window(nullptr, kDoubleBuffered), interaction_(*this), colourDepth_(ScreenColourDepth()) {}

WSPuz::~WSPuz() = default;

bool WSPuz::IsA(const char* name, bool exact) const {
    if (SameName(name, "WSPuz")) return true;
    return !exact && Window::IsA(name, false);
}

// Link and FramedPreviewArea rely on this test before they use controller_, which may be null.
bool WSPuz::HasPuzzlePieces() const {
    return controller_ != nullptr && controller_->HasPieces();
}

void WSPuz::PlaySound(TableSound sound) {
    if (sounds_) {
        sounds_(sound);
    } else {
        PlayEffect(sound);
    }
}

// The link is placed anew on each call, so it follows the picture and the solved state. FollowLink
// reads link_ directly and therefore works with the last placement made here.
SolvedLink& WSPuz::Link() {
    const bool solved = HasPuzzlePieces() && controller_->GetPuzzle().IsSolved();
    const Rect picture = solved ? AssembledPictureRect(controller_->GetPuzzle()) : Rect{};
    link_.Place(solved, Point{picture.x, picture.y});
    return link_;
}

void WSPuz::FollowLink(unsigned reaction) {
    // The two bits are tested separately, so one reaction can both repaint the link and open it.
    if ((reaction & SolvedLink::kRepaint) != 0) InvalidateArea(link_.Area());
    if ((reaction & SolvedLink::kOpen) != 0) OpenLink(link_.Text().c_str(), this);
}

// ---- Events ----

void WSPuz::OnCommand(CommandEvent& event) {
    if (event.id == kCommandFreshMouseMove && event.argument == 0) {
        win::POINT p{0, 0};
        win::GetCursorPos(&p);
        // Setting the cursor to where it already is makes Windows produce a mouse move, so
        // whatever lies under the pointer is looked at again without the player moving it.
        win::SetCursorPos(p.x, p.y);
        event.SetHandled();
        return;
    }
    Window::OnCommand(event);
}

void WSPuz::OnMouse(MouseEvent& event) {
    interaction_.OnMouse(event);
}

void WSPuz::OnHelp(HelpEvent& event) {
    if (controller_ != nullptr) Send(event, controller_);
    if (!event.Handled()) Window::OnHelp(event);
}

void WSPuz::OnMouseActivate(MouseActivateEvent& event) {
    // MA_ACTIVATE activates the window without discarding the mouse message, so the click that
    // brings the table forward also acts on it.
    event.answer = win::MA_ACTIVATE;
    event.SetHandled();
}

void WSPuz::OnAppActivate(StateEvent& event) {
    // A drag cannot go on in the background, where the button's release may go to another program,
    // so the piece is dropped at once.
    if (!event.state && interaction_.Dragging()) interaction_.DropNow();
    Window::OnAppActivate(event);
}

void WSPuz::OnSetCursor(SetCursorEvent& event) {
    if (interaction_.ChooseCursor(event.x, event.y)) {
        event.SetHandled();
        return;
    }
    Window::OnSetCursor(event);
}

// ---- The board ----

Rect WSPuz::BoardRect() const {
    const BmpBuf* half = controller_ != nullptr ? controller_->HalfPicture() : nullptr;
    const int w = half != nullptr ? half->Width() : 0;
    const int h = half != nullptr ? half->Height() : 0;
    // The origin is the outline's outer corner. A half picture of 300 by 200 gives 302 by 202;
    // with no picture only the outline remains, 2 by 2.
    return MakeRect(boardOrigin_.x, boardOrigin_.y, w + 2 * kBoardOutline, h + 2 * kBoardOutline);
}

bool WSPuz::BoardShown() const {
    if (controller_ == nullptr || boardHidden_) return false;
    return (controller_->GetPuzzle().options & kOptionNoPreview) == 0;
}

void WSPuz::SetBoardHidden(bool hidden) {
    if (hidden == boardHidden_) return;
    InvalidateArea(BoardRect());
    boardHidden_ = hidden;
    // The flag has to be changed first, because RecountBoard returns at once while the board is
    // not shown. Hiding therefore leaves the old count, and showing the board again counts every
    // piece afresh.
    RecountBoard(nullptr, kRecountAll);
}

bool WSPuz::OverBoard(const SPuz& piece, const Rect& board) const {
    Rect meet{};
    return meet.Intersect(piece.cellTableRect, board);
}

// The kPieceOverBoard flag of a piece records whether it is in piecesOverBoard_. Recounting one
// piece trusts that flag and changes the total only when the piece has moved on or off the board,
// so a full recount has to come first.
void WSPuz::RecountBoard(SPuz* piece, int mode) {
    if (!BoardShown()) return;
    const int before = piecesOverBoard_;
    const Rect board = BoardRect();
    if (mode == kRecountPiece && piece != nullptr) {
        const bool was = (piece->flags & kPieceOverBoard) != 0;
        const bool is = OverBoard(*piece, board);
        if (is != was) {
            // Flipping is enough here, because the flag is known to differ from the new state.
            piece->flags ^= kPieceOverBoard;
            piecesOverBoard_ += is ? 1 : -1;
        }
    } else if (mode == kRecountAll) {
        piecesOverBoard_ = 0;
        for (SPuz& each : controller_->GetPuzzle().pieces) {
            const bool is = OverBoard(each, board);
            each.flags = is ? (each.flags | kPieceOverBoard) : (each.flags & ~kPieceOverBoard);
            if (is) ++piecesOverBoard_;
        }
    } else if (mode == kRecountNone) {
        piecesOverBoard_ = 0;
    }
    NoteBoardCount(before);
}

// The picture changes between full and half strength.
void WSPuz::NoteBoardCount(int before) {
    // Only a change to or from zero matters: going from 1 to 0 repaints the board, going from 3 to
    // 2 does not.
    if ((before == 0) != (piecesOverBoard_ == 0)) InvalidateArea(BoardRect());
}

// ---- Opening a puzzle ----

void WSPuz::OpeningStarted() {
    if (interaction_.Dragging()) interaction_.EndDrag();
}

void WSPuz::OpeningEnded() {
    InvalidateAll();
}

void WSPuz::PlacePreview(int width, int height) {
    const int w = width + kPreviewAreaMargin;
    const int h = height + kPreviewAreaMargin;
    // In a client area 1000 wide, a picture of 200 by 150 gets an area of 204 by 154 at x 796. One
    // wider than the window starts at 0 and runs out on the right.
    previewArea_ = MakeRect(std::max(0, ClientWidth() - w), 0, w, h);
}

// A table without a preview window or score window has nothing to show.
void WSPuz::TogglePreview(std::uint32_t) {}
void WSPuz::ShowScoreWindow() {}

// Deferrals nest, so updates stay deferred until each raise has been matched. An unmatched
// lowering is ignored, which keeps the unsigned counter from wrapping to 255.
void WSPuz::DeferUpdates(bool on) {
    if (on) {
        ++updateDeferral_;
    } else if (updateDeferral_ > 0) {
        --updateDeferral_;
    }
}

int WSPuz::ShowMessage(const char* text, const char* caption, win::UINT type) {
    // The box runs its own message loop, so the table still receives events meanwhile and may even
    // get here again. A depth rather than a flag survives such nesting.
    ++messageDepth_;
    if (interaction_.Dragging()) interaction_.DropNow();
    if (SystemWindow() != nullptr) win::SetForegroundWindow(SystemWindow());
    const int answer = ShowErrorBox(SystemWindow(), text, caption, type);
    --messageDepth_;
    return answer;
}

// ---- The palette ----

void WSPuz::SetPalette(const PicturePalette& colours, win::COLORREF colour) {
    // Picture colours build a new palette. Without them, kNoColour makes the standard palette if
    // there is none yet, and another colour only replaces the table colour's entry in an existing
    // palette.
    if (!PaletteDisplay()) {
        palette_.reset();
        paletteColours_ = 0;
        return;
    }
    static constexpr win::COLORREF kStandard[kStandardColourCount] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080,
        0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF,
        0x00FFFF, 0xFFFFFF, 0xC0DCC0, 0xA6CAF0, 0xFFFBF0, 0xA0A0A4};
    if (!colours.empty()) {
        // One entry is kept free for the table colour, which follows the picture's colours. With
        // 250 of them it is entry 250, and the first five standard colours fill 251 to 255. With
        // 256, the last picture colour is left out and no standard colour fits.
        const int n = std::min(static_cast<int>(colours.size()), kPaletteSize - 1);
        PalEntries entries(kPaletteSize);
        for (int i = 0; i < n; ++i)
            entries.SetEntry(i, win::RGB(colours[i].red, colours[i].green, colours[i].blue));
        entries.SetEntry(n, colour);
        for (int i = 0; i < kStandardColourCount && n + 1 + i < kPaletteSize; ++i)
            entries.SetEntry(n + 1 + i, kStandard[i]);
        palette_ = std::make_unique<Pal>(static_cast<Window*>(this), entries);
        // Also the index of the table colour, which a later call without picture colours uses to
        // change just that entry.
        paletteColours_ = n;
    } else if (colour == kNoColour) {
        if (palette_ == nullptr) {
            palette_ = std::make_unique<Pal>(static_cast<Window*>(this));
            palette_->Standard();
        }
    } else if (palette_ != nullptr) {
        palette_->SetEntry(paletteColours_, colour);
    }
    DC dc(static_cast<const DrawableWindow*>(this));
    Pal::SelectAndRealize(palette_.get(), dc);
    StandardObjects::Make();
}

// ---- PlayTable ----

void WSPuz::InvalidatePiece(const SPuz& piece) {
    // The qualifier is needed: inside the class the plain name would find this member instead of
    // the free function.
    if (controller_ != nullptr) play::InvalidatePiece(controller_->GetPuzzle(), piece, *this);
}

void WSPuz::InvalidateArea(const Rect& area) {
    // Once the whole window is marked, smaller areas add nothing. An empty area is dropped here,
    // so callers need not test for it.
    if (fullRepaintPending_ || SystemWindow() == nullptr || area.IsEmpty()) return;
    const win::RECT r = ToWinRect(area);
    // FALSE leaves out erasing the background before the paint, which would flicker.
    win::InvalidateRect(SystemWindow(), &r, win::FALSE);
}

void WSPuz::InvalidateAll() {
    fullRepaintPending_ = true;
    if (SystemWindow() != nullptr) win::InvalidateRect(SystemWindow(), nullptr, win::FALSE);
}

void WSPuz::UpdateNow() {
    if (SystemWindow() != nullptr) win::UpdateWindow(SystemWindow());
}

void WSPuz::RepaintAll() {
    // Has to come first, since UpdateWindow sends no paint message when nothing is invalid.
    InvalidateAll();
    UpdateNow();
}

Status WSPuz::TurnPiece(SPuz& piece, int turns, const Point* pivot) {
    if (controller_ == nullptr) return Status(kStatusBadArgument);
    return controller_->Renderer().RotatePiece(piece, turns, pivot);
}

Rect WSPuz::ToScreen(const Rect& r) const {
    win::POINT origin{0, 0};
    if (SystemWindow() != nullptr) win::ClientToScreen(SystemWindow(), &origin);
    return MakeRect(r.x + origin.x, r.y + origin.y, r.width, r.height);
}

void WSPuz::AnimateTurn(const Rect& frame, Point pivot, int turns) {
    if (SystemWindow() == nullptr) return;
    const Rect onScreen = ToScreen(frame);
    // The pivot moves by the same distance as the frame. With the client area at x 100, a frame at
    // 20 goes to 120 and a pivot at 30 to 130.
    const Point p{static_cast<std::int16_t>(pivot.x + onScreen.x - frame.x),
                  static_cast<std::int16_t>(pivot.y + onScreen.y - frame.y)};
    TurnFrame(onScreen, p, TurnDegrees(turns), kTurnFrameMs);
}

void WSPuz::RedrawJoinedBevel(SPuz& piece, int side) {
    if (controller_ != nullptr) DrawBevel(piece, controller_->Canvas(), side);
}

// Opens a DC that lasts until EndScatterDrawing, so pieces can be drawn straight onto the window
// without waiting for a paint event. The background is laid down first; DrawPieceNow does nothing
// outside this pair of calls.
void WSPuz::BeginScatterDrawing() {
    scatterContext_ = std::make_unique<DC>(static_cast<const DrawableWindow*>(this));
    const Rect all = MakeRect(0, 0, ClientWidth(), ClientHeight());
    PaintBackground(*scatterContext_, 0, &all);
}

void WSPuz::DrawPieceNow(const SPuz& piece) {
    if (scatterContext_ == nullptr || controller_ == nullptr) return;
    controller_->Renderer().DrawPiece(piece, *scatterContext_, nullptr);
}

void WSPuz::EndScatterDrawing() {
    scatterContext_.reset();
}

// The framework has no delayed busy cursor: long work shows none.
void WSPuz::ArmBusyCursor(int) {}

void WSPuz::RefreshCursor() {
    Point p{0, 0};
    if (!CursorInClient(p)) return;
    // Sends the table the event that a mouse move would cause, so OnSetCursor chooses again
    // although the pointer has not moved. Outside the client area the cursor is left alone.
    SetCursorEvent event(p.x, p.y);
    Send(event, this);
}

// ---- TableWindow ----

int WSPuz::ColourDepth() const {
    return colourDepth_;
}

bool WSPuz::FramedPreviewArea(Rect& area) const {
    // The area is written only when the answer is true; otherwise the caller's rectangle stays as
    // it was.
    if (!HasPuzzlePieces() || (controller_->GetPuzzle().options & kOptionPreviewFrame) == 0)
        return false;
    area = previewArea_;
    return true;
}

}  // namespace pw::play
