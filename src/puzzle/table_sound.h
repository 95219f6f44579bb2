// The sounds of the table, named by what happened; the file names are those of the
// sound files beside the program.
#pragma once

#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

enum class TableSound {
    kEdgeBump,  // a dragged piece pushed against the window's edge
    kPickUp,
    kDrop,  // dropped without a join
    kJoin,
    kComplete,  // the join that completed the puzzle, by a turn
    kTurn,
};

// "xoc", "click1", "click2", "toca", "fin", "gira".
const char* SoundName(TableSound sound);

}  // namespace pw::puzzle
