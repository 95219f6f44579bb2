/*
 * Ties the game together in the main frame: it owns the controller and the table background,
 * creates the preview and the score window, and acts as the pause lock installed for animations.
 * Events go to the controller first where it has a say, and to the WSPuz base class if it leaves
 * them unhandled. Losing the application's activation stops the clock and holds the lock until
 * activation returns. Because these parts point at one another, the destructor unhooks each of
 * them before it is destroyed.
 */
#include "play/wpuz.h"

#include "graphics/bmp_buf.h"
#include "graphics/dc.h"
#include "graphics/pal.h"
#include "graphics/sparkle.h"
#include "platform/user/drop.h"
#include "platform/user/user.h"
#include "play/layer_namespace.h"
#include "play/puz.h"
#include "play/table_background.h"
#include "play/wmini_score.h"
#include "play/wmuestra.h"
#include "ui/application.h"

namespace pw::play {

namespace {

// How long the frame waits for a background sparkle to end (real time).
constexpr win::DWORD kSparkleEndWaitMs = 5000;

// The frame's class: double clicks, no background brush, the standard arrow.
constexpr std::uint32_t kFrameKind = win::CS_DBLCLKS | kBackgroundNone;

}  // namespace

WPuz::WPuz() = default;

// The game goes before the frame it is played on. A background sparkle still
// running holds the frame's lock and draws on it: it is hurried to its end first.
WPuz::~WPuz() {
    // The clock stops first, so that no tick reaches the parts being taken down below.
    if (SystemWindow() != nullptr) win::KillTimer(SystemWindow(), kClockTimer);
    // Gives back the hold that Pause took and that no Resume will release any more.
    if (pausedByDeactivation_) Release();
    PauseLock& lock = *this;
    lock.SetFlags(PauseLock::kHurry);
    WaitForSparkles(kSparkleEndWaitMs);
    lock.ClearFlags(PauseLock::kHurry);
    // The score window shows the controller's keeper: it goes first.
    delete ScoreWindow();
    // The accessor answers null for a window that is no longer registered, and deleting null does
    // nothing.
    delete Preview();
    if (app_ != nullptr) {
        // The idle routine keeps a bare pointer to the controller, so it is removed before the
        // controller is destroyed.
        app_->SetIdleRoutine(nullptr);
        app_->Installed().InstallPauseLock(nullptr);
    }
    // The puzzle is cleared while the controller is still attached to the frame; then the frame
    // lets go of it, and only then is it destroyed.
    if (ownedController_ != nullptr) ownedController_->ResetPuzzle();
    SetController(nullptr);
    ownedController_.reset();
    if (ownedBackground_ != nullptr) {
        // Another background may have been installed since Adopt; that one is left in place.
        if (TableBackground::Current() == ownedBackground_.get()) TableBackground::Install(nullptr);
        ownedBackground_->SetWindow(nullptr);
    }
    SetTableBackground(nullptr);
    ownedBackground_.reset();
}

void WPuz::Adopt(Application& app, std::unique_ptr<TableBackground> background,
                 std::unique_ptr<Puz> controller) {
    app_ = &app;
    ownedBackground_ = std::move(background);
    ownedController_ = std::move(controller);
    TableBackground::Install(ownedBackground_.get());
    app.Installed().InstallPauseLock(this);
    // The bare pointer stays valid after the move into ownedController_ and is used by the idle
    // routine and the score window. It must not be null: its score keeper is needed at once.
    Puz* puz = ownedController_.get();
    app.SetIdleRoutine([puz] { puz->IdleTick(); });
    scoreWindow_ = new WMiniScore(this, puz, puz->Score());
    scoreWindow_->PlaceAtDefault();
}

// The member is not cleared when the window goes, so the registration decides whether it may still
// be used. Call this and test for null instead of using preview_ directly; ScoreWindow follows the
// same rule.
WMuestra* WPuz::Preview() const {
    return app_ != nullptr && app_->IsRegistered(preview_) ? preview_ : nullptr;
}

WMiniScore* WPuz::ScoreWindow() const {
    return app_ != nullptr && app_->IsRegistered(scoreWindow_) ? scoreWindow_ : nullptr;
}

void WPuz::PlacePreview(int width, int height) {
    if (WMuestra* preview = Preview()) {
        // An empty picture hides the preview, but the placement still runs: 0 x 0 leaves an area
        // of 4 x 4, the border alone.
        if (width == 0 || height == 0) preview->HidePreview();
        SetPreviewArea(preview->Place(width, height));
        return;
    }
    WSPuz::PlacePreview(width, height);
}

void WPuz::TogglePreview(std::uint32_t openingKey) {
    if (WMuestra* preview = Preview()) preview->TogglePreview(openingKey);
}

void WPuz::ShowScoreWindow() {
    if (WMiniScore* score = ScoreWindow()) score->Show(win::SW_SHOWNA);
}

bool WPuz::IsA(const char* name, bool exact) const {
    if (SameName(name, "WPuz")) return true;
    return !exact && WSPuz::IsA(name, false);
}

bool WPuz::CreateFrame(Application& app) {
    // Set before the preview is made: Preview and ScoreWindow answer null as long as app_ is null.
    app_ = &app;
    app.SetMainWindow(this);
    const Rect screen = MakeRect(0, 0, win::GetSystemMetrics(win::SM_CXSCREEN),
                                 win::GetSystemMetrics(win::SM_CYSCREEN));
    const win::HWND hwnd = Create(kFrameKind, win::WS_POPUP | win::WS_SYSMENU, 0, &screen);
    if (hwnd == nullptr) return false;
    win::DragAcceptFiles(hwnd, win::TRUE);
    SetBoardOrigin(Point{0, 0});
    // The controller is looked up at each call, so the preview follows a change of controller and
    // gets null while there is no picture.
    preview_ = new WMuestra(this, [this]() -> BmpMem* {
        Puz* controller = Controller();
        BmpBuf* picture = controller != nullptr ? controller->Picture() : nullptr;
        return picture != nullptr ? &picture->Bmp() : nullptr;
    });
    win::SetTimer(hwnd, kClockTimer, kClockIntervalMs, nullptr);
    return true;
}

// The preview area, the board and (once there is one) the action bar.
void WPuz::ExcludedAreas(std::vector<Rect>& areas, int flags) const {
    constexpr int kWithoutPreview = 0x01;
    constexpr int kWithoutBoard = 0x02;
    if ((flags & kWithoutPreview) == 0) areas.push_back(PreviewArea());
    // No flag takes out the score window: with flags 3 the preview and the board are skipped, yet
    // a visible score window is still added.
    WMiniScore* score = ScoreWindow();
    if (score != nullptr && win::IsWindowVisible(score->SystemWindow()) != 0)
        areas.push_back(score->GetRect(kWindowInParent));
    if ((flags & kWithoutBoard) == 0 && BoardShown()) areas.push_back(BoardRect());
}

void WPuz::OnSized(SizeEvent& event) {
    event.SetHandled();
}

void WPuz::OnDisplayChange(DisplayChangeEvent& event) {
    event.SetHandled();
}

void WPuz::OnTimer(TimerEvent& event) {
    // Both branches end in the keeper's Refresh(false); the second keeps the clock going when
    // there is no score window.
    if (WMiniScore* score = ScoreWindow()) {
        score->Tick();
    } else if (Controller() != nullptr) {
        Controller()->Score().Refresh(false);
    }
    event.SetHandled();
}

void WPuz::OnCommand(CommandEvent& event) {
    if (Controller() != nullptr) Send(event, Controller());
    if (!event.Handled()) WSPuz::OnCommand(event);
}

void WPuz::OnKey(KeyEvent& event) {
    if (Controller() != nullptr) Send(event, Controller());
    if (!event.Handled()) WSPuz::OnKey(event);
}

void WPuz::OnFocus(FocusEvent& event) {
    SetFocusChild(nullptr);
    // The controller is used without a test of its own here, relying on HasPuzzlePieces being
    // false when there is none.
    if (event.gained && HasPuzzlePieces()) Controller()->Score().Refresh(true);
    WSPuz::OnFocus(event);
}

void WPuz::OnActivate(FocusEvent& event) {
    if (event.gained) SetFocusChild(nullptr);
    WSPuz::OnActivate(event);
}

// The event stays unhandled: the table drops a dragged piece as well.
void WPuz::OnAppActivate(StateEvent& event) {
    if (event.state) {
        if (SystemWindow() != nullptr) win::SetFocus(SystemWindow());
        Resume();
    } else {
        Pause();
    }
    WSPuz::OnAppActivate(event);
}

void WPuz::Pause() {
    // Makes the hold a single one: a second deactivation would otherwise nest another hold, which
    // the one Release in Resume could not undo.
    if (pausedByDeactivation_) return;
    pausedByDeactivation_ = true;
    // The clock is stopped before the wait for the lock, which has no time limit, so that a
    // running animation does not cost the player time. Resume goes the other way round: it frees
    // the lock, then starts the clock.
    if (Controller() != nullptr) Controller()->Score().Pause();
    Take(win::INFINITE);
}

void WPuz::Resume() {
    if (!pausedByDeactivation_) return;
    pausedByDeactivation_ = false;
    Release();
    if (Controller() != nullptr) Controller()->Score().Resume();
}

// Realised here: the framework need not invalidate the window.
void WPuz::OnPalette(PaletteEvent& event) {
    if (event.code != EV_PALETTEREALIZE) {
        WSPuz::OnPalette(event);
        return;
    }
    DC dc(static_cast<const DrawableWindow*>(this));
    Pal::SelectAndRealize(Palette(), dc);
    // The background is painted here only for a table without pieces and with no updates held
    // back; otherwise just the palette is realised.
    if (!HasPuzzlePieces() && !UpdatesDeferred()) {
        const Rect all = MakeRect(0, 0, ClientWidth(), ClientHeight());
        PaintBackground(dc, 0, &all);
    }
    event.SetHandled();
}

void WPuz::OnColours(ColoursEvent& event) {
    event.record.flags |= ColourRecord::kNoColouring;
    event.SetHandled();
}

void WPuz::OnOtherEvent(Event& event) {
    if (event.code == EV_DIALOGNOTIFY && Controller() != nullptr) {
        Send(event, Controller());
        // A notification the controller leaves unhandled goes on to the base class below.
        if (event.Handled()) return;
    }
    // A piece being dragged is put down before the request for a dialog is passed on, so that the
    // drag does not stay open behind it.
    if (event.code == EV_DIALOGREQUEST && Interaction().Dragging()) Interaction().DropNow();
    WSPuz::OnOtherEvent(event);
}

}  // namespace pw::play
