/*
 * Spends a counted supply of bursts, at most one per call. The counter falls only when a point has
 * been accepted, so a paused pass or a rejected point loses no burst.
 */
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

// How far a burst reaches around its point.
constexpr int kBurstReach = 16;

int RandomIn(int from, int span) {
    // An empty span gives its start: a picture 16 pixels wide has nothing left after two margins
    // of 8.
    return span > 0 ? from + RandomInt(span - 1) : from;
}

}  // namespace

void Celebration::Tick(WSPuz& table) {
    if (remaining_ == 0) return;
    Puz* controller = table.Controller();
    // Tested before the pause, so a celebration without pieces ends even on a paused table.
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
    const int x = RandomIn(area.x, area.width);
    const int y = RandomIn(area.y, area.height);
    // A burst never covers the solved picture's link: the point is tried again later.
    const SolvedLink& link = table.Link();
    // A square of 32 pixels centred on the point: x = 100 covers 84 up to 116.
    Rect burst = MakeRect(x - kBurstReach, y - kBurstReach, 2 * kBurstReach, 2 * kBurstReach);
    Rect meet{};
    if (link.Active() && meet.Intersect(burst, link.Area())) return;
    --remaining_;
    Sparkle(table.SystemWindow(), x, y, kBurstMs, 0);
}

}  // namespace pw::play
