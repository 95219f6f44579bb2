// The product's name: the table window's title alone, and before a puzzle's title
// once one is built ("Piecewrangler: Hills and houses"); box captions and links use
// it too.
#pragma once

#include "play/layer_namespace.h"

namespace pw::play {

inline constexpr char kProductName[] = "Piecewrangler";

}  // namespace pw::play
