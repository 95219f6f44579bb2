// Puz: the puzzle controller. One per program run, for the table window: it opens
// the puzzle file, loads and scales the picture, has it cut into pieces, scatters
// them over the table, keeps the score and the clock, notices the completion and
// shows the completion and gift messages. It owns the puzzle with its pieces, the
// picture, the board's half picture and the two atlases the pieces are drawn from.
//
//     Puz controller(table, background);
//     Status status = controller.Open("/games/lake.puz");
//     ...
//     controller.IdleTick();   // on every idle pass of the application
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/rect.h"
#include "foundation/status.h"
#include "foundation/vstring.h"
#include "platform/gdi/gdi.h"
#include "play/canvas_bevel.h"
#include "play/celebration.h"
#include "play/layer_namespace.h"
#include "play/piece_renderer.h"
#include "play/product.h"
#include "puzzle/completion_timer.h"
#include "puzzle/piece_canvas.h"
#include "puzzle/piece_moves.h"
#include "puzzle/puzzle.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_file_fields.h"
#include "puzzle/puzzle_file_picture.h"
#include "puzzle/score_keeper.h"
#include "ui/event_handler.h"

namespace pw::gfx {
class BmpBuf;
}

namespace pw::play {

class TableBackground;
class WSPuz;

class Puz : public Object, public SolvedListener, public CompletionMessages {
  public:
    // The dictionary texts of the completion message: its title and its text.
    static constexpr int kCompletionTitleText = 10013;
    static constexpr int kCompletionText = 10018;
    // The frame colours picked for a puzzle that names none.
    static constexpr win::COLORREF kFrameColours[5] = {16760754, 3652863, 6790243, 11909956,
                                                       9270015};

    // The table and the background are not owned and outlive the controller; clock
    // (null: the tick count) times the score and the completion messages.
    Puz(WSPuz& table, TableBackground& background, TickClock clock = nullptr);
    ~Puz() override;

    Puz(const Puz&) = delete;
    Puz& operator=(const Puz&) = delete;

    bool IsA(const char* name, bool exact = false) const override;

    // Opens the puzzle file (a "puz" file; any other kind is kStatusBadFileKind with
    // the path): header, fields, then Build. Errors of the header and the fields are
    // returned unreported; those of the picture and the cut are reported here.
    Status Open(const char* path);
    // Drops everything of the current puzzle; the table is left empty.
    void ResetPuzzle();
    // Loads and scales the picture, cuts it and scatters the pieces.
    Status Build();
    // Lays the loose pieces out over the table; false when some found no place.
    bool Scatter(bool animate, bool full, const std::vector<Rect>& extra = {});
    // The help command: joins one more pair of pieces; answers whether anything was done.
    bool HintMove();
    // Once per idle pass of the application: shows the completion and gift messages
    // when they are due.
    void IdleTick();

    // ---- SolvedListener, CompletionMessages ----
    void PuzzleSolved(bool restoring) override;
    void ShowCompletion() override;
    void ShowGift() override;

    // ---- What the table and the commands read ----
    Puzzle& GetPuzzle() { return puzzle_; }
    const Puzzle& GetPuzzle() const { return puzzle_; }
    PieceMoves& Moves() { return moves_; }
    ScoreKeeper& Score() { return score_; }
    const ScoreKeeper& Score() const { return score_; }
    CompletionTimer& Completion() { return completion_; }
    Celebration& Celebrations() { return celebration_; }
    PieceRenderer& Renderer() { return renderer_; }
    const PieceRenderer& Renderer() const { return renderer_; }
    const PuzzleDocument& Document() const { return document_; }
    const PuzzleFields& Fields() const { return fields_; }
    bool HasPieces() const { return !puzzle_.pieces.empty(); }
    bool HasPieceImages() const { return imageAtlas_ != nullptr && maskAtlas_ != nullptr; }
    BmpBuf* Picture() const { return picture_.get(); }
    BmpBuf* HalfPicture() const { return halfPicture_.get(); }
    BmpBuf* ImageAtlas() const { return imageAtlas_.get(); }
    BmpBuf* MaskAtlas() const { return maskAtlas_.get(); }
    const PieceCanvas& Canvas() const { return canvas_; }
    win::COLORREF FrameColour() const { return frameColour_; }
    const VString& Title() const { return fields_.title; }
    const VString& Path() const { return path_; }
    // The full size of the stored picture of the last build, the width it was
    // decoded at, and how long reading and decoding it took (microseconds).
    Point StoredPictureSize() const { return storedSize_; }
    int DecodedPictureWidth() const { return decodedWidth_; }
    std::int64_t DecodeMicroseconds() const { return decodeUs_; }
    // The start date (yyyymmdd) of the game.
    std::int32_t StartDate() const { return startDate_; }

    // The picture is decoded straight at a reduced size when that suffices (the
    // default); tests turn it off to compare with the full decode.
    void SetReducedDecode(bool reduced) { reducedDecode_ = reduced; }

  protected:
    void OnCommand(CommandEvent& event) override;

  private:
    Status ReadFile(const char* path);
    void ApplyFields();
    Status LoadPicture();
    void PrepareGrid();
    void ChooseFrameColour();
    void MakeHalfPicture();
    Status Cut();
    void ScatterAfterBuild();
    void ShowMessage(const char* text, const char* caption);
    void ShowGiftMessage(GiftMoment moment);
    void SetWindowTitle();
    void ReportBuildError(Status& status);

    WSPuz& table_;
    TableBackground& background_;
    Puzzle puzzle_;
    PuzzleDocument document_;
    PuzzleFields fields_;
    VString path_;
    std::int32_t startDate_ = 0;
    win::COLORREF frameColour_ = kNoColour;
    float maxScale_ = 1.0f;
    Point storedSize_{0, 0};
    int decodedWidth_ = 0;
    std::int64_t decodeUs_ = 0;
    bool reducedDecode_ = true;

    std::unique_ptr<BmpBuf> picture_;
    std::unique_ptr<BmpBuf> halfPicture_;
    std::unique_ptr<BmpBuf> imageAtlas_;
    std::unique_ptr<BmpBuf> maskAtlas_;
    PieceCanvas canvas_;
    CanvasBevel bevel_;
    PieceRenderer renderer_;
    ScoreKeeper score_;
    PieceMoves moves_;
    CompletionTimer completion_;
    Celebration celebration_;
};

}  // namespace pw::play
