// What lies under a group: the groups of the pieces below its topmost member on the
// same table whose bodies meet the group's bounding body rectangle, nearest first, with
// how much of each the group's bodies cover.
#pragma once

#include <functional>
#include <vector>

#include "puzzle/group_list.h"
#include "puzzle/layer_namespace.h"

namespace pw::puzzle {

class Puzzle;

// A group counts as covered when the group above hides at least this share of its area.
constexpr float kCoveredShare = 0.8f;

struct UnderlyingGroup {
    GroupList list;         // collected from the candidate piece found first
    long long area = 0;     // sum of the members' body areas
    long long covered = 0;  // sum of the intersections of its members with the group's
};

// Calls visit for each underlying group, nearest first, until it answers false.
void VisitUnderlyingGroups(const Puzzle& puzzle, const GroupList& group,
                           const std::function<bool(const UnderlyingGroup&)>& visit);

// Does the group cover at least 80 % of some group under it?
bool CoversOthers(const Puzzle& puzzle, const GroupList& group);

// The groups under the group that it overlaps at all, nearest first.
std::vector<GroupList> OverlappedGroups(const Puzzle& puzzle, const GroupList& group);

}  // namespace pw::puzzle
