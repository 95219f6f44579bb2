// The program's constants: its name (window title, box captions, links: the
// play layer's kProductName) and its version (the puzzle layer's kProgramVersion).
#pragma once
#include "app/layer_namespace.h"
#include "play/product.h"

namespace pw::app {

// The name of the program's file.
inline constexpr char kProgramName[] = "piecewrangler";

}  // namespace pw::app
