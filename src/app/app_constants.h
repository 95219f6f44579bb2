// The program's constants: its name (window title, box captions, links) and
// its version (the puzzle layer's kProgramVersion).
#pragma once
#include "app/layer_namespace.h"

namespace pw::app {

inline constexpr char kProductName[] = "Piecewrangler";
// The name of the program's file.
inline constexpr char kProgramName[] = "piecewrangler";

}  // namespace pw::app
