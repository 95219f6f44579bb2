#include "play/shadow_for.h"

#include "graphics/bmp_buf.h"
#include "play/layer_namespace.h"
#include "puzzle/puzzle.h"

namespace pw::play {

namespace {

constexpr int kLargePiece = 30;

}  // namespace

ShadowSpec ShadowFor(const Puzzle& puzzle, const BmpBuf* imageAtlas) {
    // A piece counts as large when both its nominal sides are.
    const bool large =
        puzzle.nominalPieceWidth >= kLargePiece && puzzle.nominalPieceHeight >= kLargePiece;
    ShadowSpec shadow;
    if (imageAtlas != nullptr && imageAtlas->HasDirectPixels()) {
        shadow.offset = large ? 5 : 3;
        shadow.startStrength = large ? 242 : 158;
        shadow.step = large ? -32 : -26;
    } else {
        shadow.offset = large ? 4 : 2;
    }
    return shadow;
}

}  // namespace pw::play
