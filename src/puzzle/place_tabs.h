// PlaceTabs: gives every inner edge of a freshly cut grid its tab, drawn from the
// cut's generator. The numbers are drawn in one fixed order, so a seed always gives
// the same tabs.
#pragma once
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

class Puzzle;

// For every piece in index order its right side, then its bottom side: a tab whose
// depth, extent, direction and position come from the generator, kept clear of the
// holes already cut into the piece that gets the hole. After eight attempts a second,
// relaxed pass of eight more places outward tabs centred on the edge; a side that fails
// both stays straight.
void PlaceTabs(Puzzle& puzzle);

}  // namespace pw::puzzle
