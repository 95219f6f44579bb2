// WSPuz: the table window, the one surface the game is played on. It paints the
// table background, the board (the picture at half size, at half strength while
// pieces lie over it) and the pieces, hands mouse events to the piece interaction
// and serves the rules, the rendering and the animations through TableWindow. WPuz,
// the program's main frame, is its only concrete class.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/rect.h"
#include "play/layer_namespace.h"
#include "play/piece_interaction.h"
#include "play/solved_link.h"
#include "play/table_pause_lock.h"
#include "play/table_window.h"
#include "puzzle/puzzle_file_picture.h"
#include "puzzle/table_sound.h"
#include "ui/window.h"

namespace pw::gfx {
class Pal;
}

namespace pw::play {

class Puz;
class TableBackground;

class WSPuz : public Window, public TableWindow {
  public:
    // How RecountBoard counts the pieces over the board.
    static constexpr int kRecountPiece = 2;
    static constexpr int kRecountAll = 10;
    static constexpr int kRecountNone = 11;
    // The busy cursor of a paint shows after this long.
    static constexpr int kPaintBusyDelayMs = 1500;
    // The board's outline and the frame around the preview area.
    static constexpr int kBoardOutline = 1;
    static constexpr int kPreviewAreaMargin = 4;
    // The 20 standard colours that follow a picture's colours in the palette.
    static constexpr int kStandardColourCount = 20;
    static constexpr int kPaletteSize = 256;

    using SoundPlayer = std::function<void(TableSound)>;

    WSPuz();
    ~WSPuz() override;

    bool IsA(const char* name, bool exact = false) const override;

    // ---- The table's own operations ----
    // The reduced view of the table (no table window of this program has one).
    virtual bool ReducedView() const = 0;
    // Paints the table background, the board and the frames into dc over clip.
    virtual void PaintBackground(DC& dc, int effect, const Rect* clip);

    // The controller and the background are not owned. The sounds go to the
    // process's sound thread unless a player is set.
    void SetController(Puz* controller) { controller_ = controller; }
    Puz* Controller() const { return controller_; }
    void SetTableBackground(TableBackground* background) { background_ = background; }
    TableBackground* Background() const { return background_; }
    void SetSoundPlayer(SoundPlayer player) { sounds_ = std::move(player); }
    // The program's button strip (menu glyphs of the pieces' commands); not owned.
    void SetButtonStrip(BmpMem* strip) { buttonStrip_ = strip; }
    BmpMem* ButtonStrip() const { return buttonStrip_; }
    // The gift package's version, shown after the program's on the empty table.
    void SetPackageVersion(const char* version) { packageVersion_ = version; }
    void PlaySound(TableSound sound);

    // ---- The board ----
    // The board origin and the half picture's size, with the outline.
    Rect BoardRect() const;
    void SetBoardOrigin(Point origin) { boardOrigin_ = origin; }
    // Shown unless the puzzle has "NoPreview" or the player hid it.
    bool BoardShown() const;
    void SetBoardHidden(bool hidden);
    bool BoardHidden() const { return boardHidden_; }
    // While the board floats in its drag sprite the table is painted without it.
    void SetBoardLifted(bool lifted) { boardLifted_ = lifted; }
    // kRecountPiece for the one piece, kRecountAll for every piece, kRecountNone
    // to forget the count. The board is repainted when it changes strength.
    void RecountBoard(SPuz* piece, int mode);
    int PiecesOverBoard() const { return piecesOverBoard_; }

    // ---- Opening a puzzle ----
    // A puzzle is being opened, and the opening is over.
    void OpeningStarted();
    void OpeningEnded();
    // Places the preview (the area reserved for it) for a picture of this size in
    // the top-right corner.
    virtual void PlacePreview(int width, int height);
    Rect PreviewArea() const { return previewArea_; }
    // Command 1104: shows a hidden preview, hides a shown one; openingKey is the key
    // code that asked (the same key closes it) or the command's argument.
    virtual void TogglePreview(std::uint32_t openingKey);
    // Shows the small score window (command 1107).
    virtual void ShowScoreWindow();
    // The logical palette of 8-bit displays from the picture's colours and the table
    // colour; releases it on displays without palettes.
    void SetPalette(const PicturePalette& colours, win::COLORREF colour);
    Pal* Palette() const { return palette_.get(); }
    // Raised while a build defers the window's updates.
    void DeferUpdates(bool on);
    bool UpdatesDeferred() const { return updateDeferral_ > 0; }
    // The action bar's height (0 while the frame has none).
    int ActionBarHeight() const { return 0; }
    // Shows a plain message box owned by the table, dropping a dragged piece first.
    int ShowMessage(const char* text, const char* caption, win::UINT type);
    int MessageDepth() const { return messageDepth_; }

    // A rectangle of the client area on the screen (animations draw there).
    Rect ToScreen(const Rect& r) const;

    // ---- The solved picture's link ----
    // The puzzle's link, placed on the assembled picture while the puzzle is solved.
    SolvedLink& Link();
    // Invalidates, shows and opens what a reaction of the link asks for.
    void FollowLink(unsigned reaction);

    // ---- The piece interaction and the pause lock ----
    PieceInteraction& Interaction() { return interaction_; }
    const PieceInteraction& Interaction() const { return interaction_; }
    bool Paused() const { return lock_.IsHeld(); }
    int PauseCount() const { return lock_.Count(); }

    // ---- PauseLock ----
    bool Take(win::DWORD timeout) override { return lock_.Take(timeout, *this); }
    void Release() override { lock_.Release(); }

    // ---- PlayTable ----
    int ClientWidth() const override { return Window::ClientWidth(); }
    int ClientHeight() const override { return Window::ClientHeight(); }
    Point BoardOrigin() const override { return boardOrigin_; }
    void InvalidatePiece(const SPuz& piece) override;
    void InvalidateArea(const Rect& area) override;
    bool FullRepaintPending() const override { return fullRepaintPending_; }
    void UpdateNow() override;
    void RepaintAll() override;
    void RecountBoard(SPuz& piece) override { RecountBoard(&piece, kRecountPiece); }
    bool HasDragSprite() const override { return interaction_.HasSprite(); }
    void MoveDragSprite(const SPuz& piece) override { interaction_.MoveSprite(piece); }
    void BeginGlide(SPuz& piece, Point to) override { interaction_.BeginGlide(piece, to); }
    void EndGlide(SPuz& piece) override { interaction_.EndGlide(piece); }
    Status TurnPiece(SPuz& piece, int turns, const Point* pivot) override;
    void AnimateTurn(const Rect& frame, Point pivot, int turns) override;
    void RedrawJoinedBevel(SPuz& piece, int side) override;
    void BeginScatterDrawing() override;
    void DrawPieceNow(const SPuz& piece) override;
    void EndScatterDrawing() override;
    void ArmBusyCursor(int delayMs) override;
    void RefreshCursor() override;

    // ---- TableWindow ----
    win::HWND SystemWindow() const override { return Window::SystemWindow(); }
    int ColourDepth() const override;
    Pal* FramePalette() const override { return palette_.get(); }
    bool HasController() const override { return controller_ != nullptr; }
    bool IsMainTable() const override { return true; }
    bool FramedPreviewArea(Rect& area) const override;

  protected:
    void SetPreviewArea(const Rect& area) { previewArea_ = area; }
    void OnPaint(PaintEvent& event) override;
    void OnCommand(CommandEvent& event) override;
    void OnMouse(MouseEvent& event) override;
    void OnHelp(HelpEvent& event) override;
    void OnMouseActivate(MouseActivateEvent& event) override;
    void OnAppActivate(StateEvent& event) override;
    void OnSetCursor(SetCursorEvent& event) override;

    // The whole window is to be painted again; per-piece invalidation waits.
    void InvalidateAll();
    bool HasPuzzlePieces() const;

  private:
    void PaintPieces(DC& dc, const Rect& clip, BmpBuf* target);
    void PaintStartText(DC& dc);
    void PaintBoard(DC& dc, const Rect& clip);
    void PaintBoardAtHalfStrength(DC& dc, const Rect& inner);
    void PaintSolvedFrame(DC& dc);
    void SelectPalette(DC& dc);
    bool OverBoard(const SPuz& piece, const Rect& board) const;
    void NoteBoardCount(int before);

    Puz* controller_ = nullptr;
    TableBackground* background_ = nullptr;
    SoundPlayer sounds_;
    TablePauseLock lock_;
    PieceInteraction interaction_;
    SolvedLink link_;
    // The screen's depth when the table was made.
    int colourDepth_;
    std::unique_ptr<Pal> palette_;
    int paletteColours_ = 0;
    std::unique_ptr<DC> scatterContext_;
    Point boardOrigin_{0, 0};
    int piecesOverBoard_ = 0;
    bool boardHidden_ = false;
    bool boardLifted_ = false;
    bool fullRepaintPending_ = false;
    std::uint8_t updateDeferral_ = 0;
    int messageDepth_ = 0;
    Rect previewArea_{0, 0, 0, 0};
    VString packageVersion_;
    BmpMem* buttonStrip_ = nullptr;
};

}  // namespace pw::play
