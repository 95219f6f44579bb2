// The game's own resources, compiled into the program: its icon, the button
// strip of the play interface and the two cursors of the table. The data is
// made at build time by gen-resources.
//
//     RegisterProgramResources();
//     HICON icon = win::LoadIconA(instance, win::MAKEINTRESOURCEA(kProgramIcon));
#pragma once

#include "play/layer_namespace.h"

namespace pw::play {

// Icon 200: a jigsaw piece; images of 16, 24, 32, 48 and 64 pixels, named by
// an icon directory (LoadIconA picks the 32-pixel one).
inline constexpr int kProgramIcon = 200;
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64};

// Bitmap 200: the button strip, two rows of cells, glyphs above their masks.
inline constexpr int kProgramStrip = 200;
inline constexpr int kProgramStripCellWidth = 20;
inline constexpr int kProgramStripCellHeight = 18;
inline constexpr int kProgramStripCells = 15;

// The strip's cells.
enum ProgramStripCell {
    kCellGame = 0,
    kCellTurnClockwise = 1,         // command 2001
    kCellTurnCounterClockwise = 2,  // command 2000
    kCellHint = 3,                  // commands 1102 and 1203
    kCellScore = 4,                 // command 3020, the score window
    kCellScatter = 5,               // command 1103
    kCellPin = 6,                   // command 1126
    kCellUnpin = 7,                 // command 1127
    kCellCopy = 8,                  // command 1300
    kCellOpen = 9,                  // command 1008
    kCellBoard = 10,
    kCellSolved = 11,
    kCellSound = 12,
    kCellRevealCovered = 13,  // command 2002
    kCellMessage = 14,        // command 1165
};

// Cursors.
inline constexpr int kCursorGrab = 300;          // a piece is carried
inline constexpr int kCursorCoversOthers = 301;  // over a group that lies on others

// Adds the resources to the program's resource table (again after the table
// was cleared); LoadIconA, LoadBitmapA and LoadCursorA then find them.
void RegisterProgramResources();

}  // namespace pw::play
