// The puzzle controller's build: the picture loaded at its assembled size, the
// board's half picture, the cut into pieces and their first scatter.
#include <algorithm>
#include <chrono>

#include "foundation/random_int.h"
#include "graphics/bmp_buf.h"
#include "graphics/dc.h"
#include "graphics/dc_mem.h"
#include "graphics/pal.h"
#include "graphics/zoom_rect.h"
#include "platform/user/user.h"
#include "play/layer_namespace.h"
#include "play/picture_loader.h"
#include "play/prepare_cell.h"
#include "play/puz.h"
#include "play/table_background.h"
#include "play/wspuz.h"
#include "puzzle/choose_grid.h"
#include "puzzle/cut_random.h"
#include "puzzle/make_piezas.h"
#include "ui/application.h"

namespace pw::play {

namespace {

// The opening animation flies from a small square around the mouse cursor.
constexpr int kOpeningSquare = 8;
constexpr win::DWORD kOpeningMs = 200;
constexpr int kOpeningOutline = 1;

// Raises the table's update deferral for a scope.
class DeferredUpdates {
  public:
    explicit DeferredUpdates(WSPuz& table) : table_(table) { table_.DeferUpdates(true); }
    // Runs on Build's early return as well, so a failed build does not leave the table's updates
    // deferred.
    ~DeferredUpdates() { table_.DeferUpdates(false); }
    // A copy would lower the deferral a second time when destroyed.
    DeferredUpdates(const DeferredUpdates&) = delete;
    DeferredUpdates& operator=(const DeferredUpdates&) = delete;

  private:
    WSPuz& table_;
};

void AnimateOpening(WSPuz& table) {
    if (table.SystemWindow() == nullptr || win::IsWindowVisible(table.SystemWindow()) == 0) return;
    win::POINT cursor{0, 0};
    win::GetCursorPos(&cursor);
    // Centred on the cursor: at (100, 80) the square starts at (96, 76).
    const Rect from = MakeRect(cursor.x - kOpeningSquare / 2, cursor.y - kOpeningSquare / 2,
                               kOpeningSquare, kOpeningSquare);
    if (Application* app = Application::Current()) app->SetCommandSourceRect(from);
    ZoomRect(from, table.GetRect(Window::kClientOnScreen), kOpeningMs, kOpeningOutline, 0);
}

}  // namespace

// Works on what ReadFile left in document_, fields_ and puzzle_. The order matters: LoadPicture
// sets the picture, its size and the palette, PrepareGrid and MakeHalfPicture need that size, and
// Cut comes last, once grid and seed are settled. A failure of the picture or the cut empties the
// table, reports the error and returns it.
Status Puz::Build() {
    puzzle_.state |= kPuzzleBuilding;
    completion_.Clear();
    Status status;
    {
        DeferredUpdates deferred(table_);
        table_.SetBoardOrigin(Point{0, 0});
        AnimateOpening(table_);
        status = LoadPicture();
        if (status.Ok()) {
            PrepareGrid();
            ChooseFrameColour();
            puzzle_.seed = SeedRandom(puzzle_.seed);
            MakeHalfPicture();
            table_.RecountBoard(nullptr, WSPuz::kRecountNone);
            table_.RepaintAll();
            status = Cut();
        }
        if (status.Failed()) {
            ResetPuzzle();
            ReportBuildError(status);
            return status;
        }
        // A failed build needs no such clearing, since ResetPuzzle replaces the whole puzzle.
        puzzle_.state &= ~(kPuzzleBuilding | kPuzzleModified);
    }
    SetWindowTitle();
    score_.Reset();
    // Started only after the cut, so loading and cutting do not count as playing time.
    score_.Start(puzzle_);
    table_.ShowScoreWindow();
    ScatterAfterBuild();
    table_.RecountBoard(nullptr, WSPuz::kRecountAll);
    table_.RepaintAll();
    return StatusOk;
}

void Puz::ReportBuildError(Status& status) {
    status.Report(table_.SystemWindow());
}

Status Puz::LoadPicture() {
    PictureLoader loader(&table_, table_.ClientWidth(), table_.ClientHeight(),
                         (puzzle_.options & kOptionImgFull) != 0, maxScale_);
    loader.SetReducedDecode(reducedDecode_);
    PuzzlePictureReader reader;
    const DisplayColours display = ScreenColours();
    const auto started = std::chrono::steady_clock::now();
    Status status = reader.Read(document_, fields_, display, loader);
    decodeUs_ = std::chrono::duration_cast<std::chrono::microseconds>(
                    std::chrono::steady_clock::now() - started)
                    .count();
    if (status.Failed()) return status;
    const PictureScale& scale = loader.Scale();
    storedSize_ = Point{static_cast<std::int16_t>(loader.FullWidth()),
                        static_cast<std::int16_t>(loader.FullHeight())};
    puzzle_.pictureWidth = scale.width;
    puzzle_.pictureHeight = scale.height;
    // Only adds the option; ScatterAfterBuild reads it to ask for a full scatter at once.
    if (scale.scatterFull) puzzle_.options |= kOptionScatterFull;
    table_.PlacePreview(scale.width, scale.height);
    // Has to precede MakeHalfPicture and Cut, which both take the table's palette.
    if (display != DisplayColours::kFull) {
        table_.SetPalette(loader.DecodedColours(), background_.Colour1());
    }
    decodedWidth_ = loader.DecodedWidth();
    picture_ = loader.TakePicture();
    // Handed to the loader by a later Build of the same puzzle; ResetPuzzle puts it back to 1.
    maxScale_ = scale.scale;
    return StatusOk;
}

// Grid option 0 keeps to its piece cap.
void Puz::PrepareGrid() {
    puzzle_.chosenOption = 0;
    const GridSize limited = LimitToPieceCap(puzzle_.pictureWidth, puzzle_.pictureHeight,
                                             GridSize{puzzle_.gridRows[0], puzzle_.gridColumns[0]});
    puzzle_.gridRows[0] = limited.rows;
    puzzle_.gridColumns[0] = limited.columns;
}

void Puz::ChooseFrameColour() {
    if (frameColour_ != kNoColour) return;
    // std::min keeps the index within 0 to 4 even for an answer of 5.
    const int pick = std::min(RandomInt(5), 4);
    frameColour_ = kFrameColours[pick];
}

// Half the assembled width and height, stretched dropping rows and columns.
void Puz::MakeHalfPicture() {
    halfPicture_.reset();
    // Halves round down: 641 becomes 320, and a side of 1 becomes 0. The buffer is still made at
    // least 1 pixel each way.
    const int w = puzzle_.pictureWidth / 2;
    const int h = puzzle_.pictureHeight / 2;
    DC reference(&table_, DC::kScreenWhenNoWindow);
    std::unique_ptr<BmpBuf> half = NewBmpBuf(reference, std::max(w, 1), std::max(h, 1));
    // Running out of memory here is reported but does not fail the build: halfPicture_ stays null,
    // and ScatterAfterBuild then leaves the board at its origin.
    if (!half->IsComplete()) {
        Status(kStatusNoMemory).Report(table_.SystemWindow());
        return;
    }
    const win::HDC target = half->Context()->Handle();
    if (Pal* palette = table_.Palette()) palette->Select(*half->Context());
    win::SetStretchBltMode(target, win::COLORONCOLOR);
    win::StretchBlt(target, 0, 0, w, h, picture_->Context()->Handle(), 0, 0, puzzle_.pictureWidth,
                    puzzle_.pictureHeight, win::SRCCOPY);
    halfPicture_ = std::move(half);
}

Status Puz::Cut() {
    canvas_ = PieceCanvas{};
    canvas_.picture = picture_.get();
    canvas_.palette = table_.Palette();
    AtlasPainter painter(canvas_, &bevel_);
    Status status = MakePiezas(puzzle_, &painter);
    if (status.Failed()) return status;
    imageAtlas_ = painter.TakeImageAtlas();
    maskAtlas_ = painter.TakeMaskAtlas();
    // canvas_ only borrows the atlases; the unique_ptr members own them, and ResetPuzzle clears
    // both together.
    canvas_.imageAtlas = imageAtlas_.get();
    canvas_.maskAtlas = maskAtlas_.get();
    return StatusOk;
}

// On a small screen the board goes to the lower right corner; then the pieces are
// scattered, over the whole table when the first try fails.
void Puz::ScatterAfterBuild() {
    constexpr int kSmallScreenArea = 640 * 480;
    // The test is on the area, 307200 pixels: a client area of 640 by 440 counts as small, 800 by
    // 600 does not.
    if (table_.ClientWidth() * table_.ClientHeight() <= kSmallScreenArea && halfPicture_) {
        // With a 640 by 440 client area, an action bar of 20 and a half picture of 200 by 150, the
        // origin becomes (440, 270).
        table_.SetBoardOrigin(
            Point{static_cast<std::int16_t>(table_.ClientWidth() - halfPicture_->Width()),
                  static_cast<std::int16_t>(table_.ClientHeight() - table_.ActionBarHeight() -
                                            halfPicture_->Height())});
    }
    const bool full = (puzzle_.options & kOptionScatterFull) != 0;
    // The second try is made only if the first was not already full. Its answer is ignored, so the
    // build succeeds even when some pieces found no place.
    if (!Scatter(false, full) && !full) Scatter(true, true);
}

}  // namespace pw::play
