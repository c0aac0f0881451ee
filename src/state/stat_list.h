// The statistics list's operations. Each change builds a new list and puts it in place of the
// old one, which stays as it was for whoever still holds it (an undo step, the memory).
#pragma once

#include <cstddef>
#include <span>

#include "state/calc_state.h"

namespace state {

// The points, oldest first; empty for an empty list.
std::span<const StatPoint> StatPoints(const StatListRecord& list);
// How many points the list holds.
int StatCount(const StatListRecord& list);

// Adds `point` at the end; false, the list unchanged, when the list is full or of the other
// kind. The first point of an empty list sets its kind.
bool AppendStatPoint(StatListRecord& list, StatKind kind, StatPoint point);
// Removes the last point equal to `point` (the most recently added, for a list built by the
// words); false, the list unchanged, when there is none or the list is of the other kind.
// Values are compared as numbers, so 0 and -0 are equal.
bool RemoveStatPoint(StatListRecord& list, StatKind kind, StatPoint point);
// Puts `point` at `index` (0 for the first place, StatCount for the end); false when the list
// is full or `index` is out of range. An empty list takes `kind`.
bool InsertStatPoint(StatListRecord& list, StatKind kind, std::size_t index, StatPoint point);
// Removes the point at `index`; an emptied list loses its kind. False when out of range.
bool EraseStatPoint(StatListRecord& list, std::size_t index);
// Replaces the point at `index`; false when out of range.
bool ReplaceStatPoint(StatListRecord& list, std::size_t index, StatPoint point);
// Empties the list; the next point sets its kind again.
void ClearStatList(StatListRecord& list);

// Whether the two lists hold the same kind and the same points bit for bit. Two records that
// share their points are equal at once, whatever their length.
bool SameStatList(const StatListRecord& a, const StatListRecord& b);

}  // namespace state
