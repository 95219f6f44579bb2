// Puzzle: the data of one cut puzzle that the cutting makes and the play changes:
// the pieces, the shared table of tab rectangles, the stacking order and the sizes,
// grid options, seed and state they were made with. The puzzle controller owns one.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/rect.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/spuz.h"

namespace pw::puzzle {

enum PuzzleState : std::uint16_t {
    kPuzzleBuilding = 0x01,
    kPuzzleAutoJoin = 0x02,  // the help command is joining pieces
    kPuzzleSolved = 0x04,
    kPuzzleModified = 0x10,
    kPuzzleJoinHappened = 0x20,
};

enum PuzzleOption : std::uint32_t {
    kOptionPreviewFrame = 0x02,
    kOptionImgFull = 0x04,
    kOptionScatterFull = 0x08,
    kOptionNoRotable = 0x20,
    kOptionNoHelp = 0x40,
    kOptionNoPreview = 0x200,
    kOptionDeformMask = 0x00FF0000,  // "NoDeform": any value here cuts plain rectangles
};
// The deform value sits in the options from this bit on; "NoDeform" stores 4 there.
constexpr int kOptionDeformShift = 16;
constexpr std::uint32_t kNoDeformValue = 4;
constexpr std::uint32_t kOptionNoDeform = kNoDeformValue << kOptionDeformShift;

// Five options read from the puzzle file and a sixth, custom one.
constexpr int kGridOptionCount = 6;
constexpr int kCustomGridOption = 5;

// The version of the cutting rules this program cuts with.
constexpr std::uint16_t kPieceMakerVersion = 330;

// What a tab of one side of one piece looks like to that piece.
struct TabInfo {
    Rect rect{};  // empty for a side without tab
    int direction = kNoTab;
    Point anchor{0, 0};
};

// Called when the solved check finds the puzzle solved for the first time, to finish
// the board picture, stop the clock and time the completion message.
class SolvedListener {
  public:
    virtual ~SolvedListener() = default;
    virtual void PuzzleSolved(bool restoring) = 0;
};

class Puzzle {
  public:
    std::vector<SPuz> pieces;                 // a piece's index is its position here
    std::vector<Rect> shapes;                 // one rectangle per tab, in picture coordinates
    std::vector<std::int16_t> stackingOrder;  // piece indexes, topmost first

    int pictureWidth = 0;
    int pictureHeight = 0;
    int gridRows[kGridOptionCount] = {};
    int gridColumns[kGridOptionCount] = {};
    std::uint8_t chosenOption = 0;
    int nominalPieceWidth = 0;
    int nominalPieceHeight = 0;
    int largestCellSide = 0;
    std::uint32_t seed = 0;
    std::uint16_t pieceMakerVersion = 0;
    std::uint16_t state = 0;
    std::uint32_t options = kOptionPreviewFrame;
    std::int32_t completionDate = 0;  // yyyymmdd; 0 until solved

    int PieceCount() const { return static_cast<int>(pieces.size()); }
    bool CanTurn() const { return (options & kOptionNoRotable) == 0; }
    bool Deforms() const { return (options & kOptionDeformMask) == 0; }
    bool IsSolved() const { return (state & kPuzzleSolved) != 0; }

    // Drops the pieces, the shapes and the stacking order.
    void ClearPieces();

    // The piece on that side, or null on the picture's border.
    SPuz* Neighbour(const SPuz& piece, int side);
    const SPuz* Neighbour(const SPuz& piece, int side) const;
    TabInfo TabOf(const SPuz& piece, int side) const;
    bool IsJoined(const SPuz& piece, int side) const { return piece.IsJoined(side); }
    bool IsComplete(const SPuz& piece) const { return piece.IsComplete(); }

    // Appends the rectangle to the shape table and attaches it to that side; answers
    // its shape index.
    int RegisterTab(SPuz& piece, const Rect& rect, int side, int direction, Point anchor, int kind);
    // Attaches an existing shape (the same tab seen from the other piece) to a side.
    // An outward tab (+1) grows the piece's cell by the rectangle.
    void AttachTab(SPuz& piece, int shape, int side, int direction, Point anchor, int kind);

    // Marks the side and its neighbour's facing side joined (both or neither).
    void SetJoined(SPuz& piece, int side);

    // The piece's group: the piece first, then breadth-first every piece reachable
    // through joined sides, each member's sides examined in the table directions
    // left, up, right, down.
    std::vector<int> GroupOf(int index) const;

    // Yes when every piece is complete (or the puzzle was already solved). The first
    // yes marks the puzzle solved, records today as the completion date unless one is
    // recorded, and tells the listener.
    bool CheckSolved(bool restoring, SolvedListener* listener = nullptr);
};

}  // namespace pw::puzzle
