/*
 * Maps table events to the names of their sounds; the names are string literals, so the caller
 * must not free them.
 */
#include "puzzle/table_sound.h"

#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

const char* SoundName(TableSound sound) {
    switch (sound) {
        case TableSound::kEdgeBump:
            return "xoc";
        case TableSound::kPickUp:
            return "click1";
        case TableSound::kDrop:
            return "click2";
        case TableSound::kJoin:
            return "toca";
        case TableSound::kComplete:
            return "fin";
        case TableSound::kTurn:
            return "gira";
    }
    // Reached when the value matches no case, so the result is never null.
    return "";
}

}  // namespace pw::puzzle
