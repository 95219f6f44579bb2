/*
 * Holds cursor shapes as text and pairs them with resource ids and hot spots. The up-down arrow is
 * derived from the left-right one by swapping rows and columns, so an edit to the latter changes
 * both.
 */
#include "resource_cursors.h"

namespace {

const std::vector<std::string> kPointingHand = {
    "     ##",          "    #..#",         "    #..#",         "    #..#",
    "    #..#",         "    #..###",       "    #..#..###",    "    #..#..#..##",
    " ## #..#..#..#.#", "#..##........#.#", "#...#..........#", " #.............#",
    "  #............#", "  #...........#",  "   #..........#",  "   #.........#",
    "    #........#",   "    #........#",   "    ##########",
};

// The empty strings are blank rows that push the hand down. The hot spot (8, 8) counts them, so
// adding or removing one moves the hand away from it.
const std::vector<std::string> kClosedHand = {
    "",
    "",
    "",
    "    ## ## ##",
    "   #..#..#..##",
    "   #..#..#..#.#",
    "  ##..........#",
    " #.#..........#",
    " #............#",
    "  #...........#",
    "  #..........#",
    "   #.........#",
    "    #........#",
    "    #........#",
    "    ##########",
};

const std::vector<std::string> kLeftRight = {
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "       #          #",
    "      ##          ##",
    "     #.#          #.#",
    "    #..############..#",
    "   #..................#",
    "    #..############..#",
    "     #.#          #.#",
    "      ##          ##",
    "       #          #",
};

// Starts from a full square of spaces because the input rows differ in length. Neither rows nor
// columns may exceed kCursorSize, as the writes are not bounds-checked.
std::vector<std::string> Transposed(const std::vector<std::string>& rows) {
    std::vector<std::string> out(kCursorSize, std::string(kCursorSize, ' '));
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x)
            out[x][y] = rows[y][x];
    }
    return out;
}

}  // namespace

std::vector<CursorPicture> FrameworkCursors() {
    return {
        {100, 5, 0, kPointingHand},
        ClosedHandPicture(),
        {103, 12, 16, kLeftRight},
        {104, 16, 12, Transposed(kLeftRight)},
    };
}

CursorPicture ClosedHandPicture() {
    return {101, 8, 8, kClosedHand};
}
