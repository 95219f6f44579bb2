/*
 * Puts into words why a grid cannot be cut or why its atlas is too large. CutRefusalText takes the
 * verdict from RefusalOf and adds the numbers behind it, while AtlasRefusalText runs the layout
 * itself and compares the result with the limit. In both, an empty text means there is no
 * objection, so callers can test for that.
 */
#include "cut_refusal.h"

#include "puzzle/make_piezas.h"

using namespace pw::puzzle;

namespace {

std::string Grid(int rows, int columns) {
    return std::to_string(rows) + "x" + std::to_string(columns);
}

}  // namespace

std::string CutRefusalText(const Puzzle& puzzle) {
    const int option = puzzle.chosenOption;
    const std::string name = "grid option " + std::to_string(option);
    const GridRefusal refusal = RefusalOf(puzzle);
    if (refusal == GridRefusal::kCuttable) return "";
    // Answered before the grid arrays are read, because an option that does not exist has no slot
    // in them.
    if (refusal == GridRefusal::kNoSuchOption) {
        return name + " does not exist (the options are 0 to " +
               std::to_string(kGridOptionCount - 1) + ")";
    }
    const int rows = puzzle.gridRows[option];
    const int columns = puzzle.gridColumns[option];
    switch (refusal) {
        case GridRefusal::kEmptyGrid:
            return name + " has no grid (" + Grid(rows, columns) + "); the puzzle has " +
                   GridOptionsText(puzzle);
        case GridRefusal::kTooManyPieces:
            // The product is taken in long long: 70000 rows by 70000 columns are 4900000000
            // pieces, more than a 32-bit int holds.
            return name + ": " + Grid(rows, columns) + " is " +
                   std::to_string(static_cast<long long>(rows) * columns) +
                   " pieces, more than the " + std::to_string(kMaxPieces) + " a puzzle can have";
        case GridRefusal::kTooManyRows:
            return name + ": " + std::to_string(rows) + " rows, more than the picture's " +
                   std::to_string(puzzle.pictureHeight) + " pixel rows";
        case GridRefusal::kTooManyColumns:
            return name + ": " + std::to_string(columns) + " columns, more than the picture's " +
                   std::to_string(puzzle.pictureWidth) + " pixel columns";
        default:
            return "";
    }
}

std::string AtlasRefusalText(Puzzle& puzzle) {
    const AtlasLayout layout = LayoutAtlas(puzzle);
    // A side of exactly kMaxAtlasSide still passes.
    if (layout.width <= kMaxAtlasSide && layout.height <= kMaxAtlasSide) return "";
    return "its pieces' atlas would be " + Grid(layout.width, layout.height) +
           " pixels, more than the " + std::to_string(kMaxAtlasSide) + " a side can have";
}

std::string GridOptionsText(const Puzzle& puzzle) {
    std::string text;
    for (int option = 0; option < kGridOptionCount; ++option) {
        const int rows = puzzle.gridRows[option];
        const int columns = puzzle.gridColumns[option];
        // Only a slot with both numbers 0 counts as unused; a half-filled one such as 0x4 is still
        // listed.
        if (rows == 0 && columns == 0) continue;
        if (!text.empty()) text += ", ";
        text += "option " + std::to_string(option) + " is " + Grid(rows, columns);
    }
    return text.empty() ? "none" : text;
}
