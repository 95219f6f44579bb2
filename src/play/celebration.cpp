#include "play/celebration.h"

#include "foundation/random_int.h"
#include "graphics/sparkle.h"
#include "platform/user/user.h"
#include "play/invalidate_piece.h"
#include "play/layer_namespace.h"
#include "play/puz.h"
#include "play/wspuz.h"

namespace pw::play {

namespace {

int RandomIn(int from, int span) {
    return span > 0 ? from + RandomInt(span - 1) : from;
}

}  // namespace

void Celebration::Tick(WSPuz& table) {
    if (remaining_ == 0) return;
    Puz* controller = table.Controller();
    if (controller == nullptr || !controller->HasPieces()) {
        remaining_ = 0;
        return;
    }
    if (table.Paused()) return;
    Rect area = MakeRect(0, 0, win::GetSystemMetrics(win::SM_CXSCREEN),
                         win::GetSystemMetrics(win::SM_CYSCREEN));
    if (controller->GetPuzzle().IsSolved()) {
        const Rect picture = AssembledPictureRect(controller->GetPuzzle());
        area = MakeRect(picture.x + kPictureMargin, picture.y + kPictureMargin,
                        picture.width - 2 * kPictureMargin, picture.height - 2 * kPictureMargin);
    }
    --remaining_;
    Sparkle(table.SystemWindow(), RandomIn(area.x, area.width), RandomIn(area.y, area.height),
            kBurstMs, 0);
}

}  // namespace pw::play
