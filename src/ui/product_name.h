// The product's name: the main window's title when no puzzle is open, and the
// caption of the program's warnings.
#pragma once

#include "ui/layer_namespace.h"

namespace pw::ui {

inline constexpr char kProductName[] = "Piecewrangler";

}  // namespace pw::ui
