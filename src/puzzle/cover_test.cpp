/*
 * Finds the groups lying under a given group and measures how far its bodies cover them.
 * VisitUnderlyingGroups walks down the stacking order from the group's topmost member, has Measure
 * collect each candidate's whole group, and hands the result to a visitor. CoversOthers stops the
 * walk at the first group that is hidden enough, while OverlappedGroups lets it run to the end.
 */
#include "puzzle/cover_test.h"

#include <algorithm>

#include "foundation/bit_set.h"
#include "puzzle/join_geometry.h"
#include "puzzle/layer_namespace.h"
#include "puzzle/puzzle.h"

namespace pw::puzzle {

namespace {

long long Area(const Rect& r) {
    return r.IsEmpty() ? 0 : static_cast<long long>(r.width) * r.height;
}

long long IntersectionArea(const Rect& a, const Rect& b) {
    Rect common{};
    return common.Intersect(a, b) ? Area(common) : 0;
}

// The group's bodies that meet the bounds, gathered once.
std::vector<Rect> BodiesOf(const Puzzle& puzzle, const GroupList& group) {
    std::vector<Rect> bodies;
    bodies.reserve(group.members.size());
    for (int index : group.members)
        bodies.push_back(BodyTableRect(puzzle.pieces[index]));
    return bodies;
}

UnderlyingGroup Measure(const Puzzle& puzzle, int candidate, const std::vector<Rect>& above,
                        const Rect& bounds) {
    UnderlyingGroup under;
    CollectGroup(puzzle, candidate, under.list);
    for (int index : under.list.members) {
        const Rect body = BodyTableRect(puzzle.pieces[index]);
        under.area += Area(body);
        // The member's area is already added, so one outside the bounds still counts towards the
        // total; only the pairwise tests are spared, as no body of the group above can reach it.
        if (IntersectionArea(body, bounds) == 0) continue;
        for (const Rect& other : above)
            under.covered += IntersectionArea(body, other);
    }
    return under;
}

}  // namespace

void VisitUnderlyingGroups(const Puzzle& puzzle, const GroupList& group,
                           const std::function<bool(const UnderlyingGroup&)>& visit) {
    if (group.Empty()) return;
    const Rect bounds = group.Bounds(puzzle, GroupBounds::kBodies);
    const std::vector<Rect> above = BodiesOf(puzzle, group);
    const int table = puzzle.pieces[group.First()].tableIndex;
    // Starting with the group's own members keeps it from being reported as lying under itself.
    // The members of each measured group are added too, so a group is visited once, through the
    // first of its pieces found.
    BitSet examined = group.MemberSet(puzzle);
    int topmost = puzzle.PieceCount();
    for (int index : group.members)
        topmost = std::min(topmost, static_cast<int>(puzzle.pieces[index].stackingPosition));
    // Position 0 is the top of the stack. The walk starts below the topmost member alone, so a
    // piece lying between two members of the group also counts as under it.
    for (int position = topmost + 1; position < puzzle.PieceCount(); ++position) {
        const SPuz& candidate = puzzle.pieces[puzzle.stackingOrder[position]];
        if (examined.Test(candidate.index) || candidate.tableIndex != table) continue;
        // A piece skipped here is not marked as examined, so its group can still be found through
        // another member.
        if (IntersectionArea(BodyTableRect(candidate), bounds) == 0) continue;
        const UnderlyingGroup under = Measure(puzzle, candidate.index, above, bounds);
        for (int member : under.list.members)
            examined.Set(member);
        if (!visit(under)) return;
    }
}

bool CoversOthers(const Puzzle& puzzle, const GroupList& group) {
    bool covers = false;
    VisitUnderlyingGroups(puzzle, group, [&covers](const UnderlyingGroup& under) {
        // A group of area 1000 counts as covered from 800 on; the false answer then ends the walk,
        // which keeps covers true.
        covers =
            static_cast<float>(under.covered) >= kCoveredShare * static_cast<float>(under.area);
        return !covers;
    });
    return covers;
}

std::vector<GroupList> OverlappedGroups(const Puzzle& puzzle, const GroupList& group) {
    std::vector<GroupList> groups;
    VisitUnderlyingGroups(puzzle, group, [&groups](const UnderlyingGroup& under) {
        if (under.covered > 0) groups.push_back(under.list);
        return true;
    });
    return groups;
}

}  // namespace pw::puzzle
