/*
 * Edits a point list held through a shared pointer to a constant vector. Insert, erase and replace
 * check their arguments, copy the points, change the copy and pass it to Install, which stores it;
 * append and remove only work out an index and delegate. An empty list is kept as a null pointer
 * with kind kNone.
 */
#include "state/stat_list.h"

#include <bit>
#include <cstdint>
#include <iterator>
#include <vector>

namespace state {

namespace {

using Points = std::vector<StatPoint>;

Points Copy(const StatListRecord& list) {
    std::span<const StatPoint> points = StatPoints(list);
    return Points(points.begin(), points.end());
}

void Install(StatListRecord& list, Points points, StatKind kind) {
    // Erasing the last point lands here, so no empty vector is stored and the next point may be of
    // either kind.
    if (points.empty()) {
        ClearStatList(list);
        return;
    }
    list.Kind = kind;
    list.Points = std::make_shared<const Points>(std::move(points));
}

bool KindFits(const StatListRecord& list, StatKind kind) {
    // kNone is refused even for an empty list, so stored points have a real kind.
    return kind != StatKind::kNone && (list.Kind == StatKind::kNone || list.Kind == kind);
}

bool SameBits(double a, double b) {
    // Unlike ==, this tells 0 from -0 and finds a NaN equal to one of the same pattern.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

std::span<const StatPoint> StatPoints(const StatListRecord& list) {
    if (!list.Points) return {};
    return *list.Points;
}

int StatCount(const StatListRecord& list) {
    return static_cast<int>(StatPoints(list).size());
}

bool AppendStatPoint(StatListRecord& list, StatKind kind, StatPoint point) {
    return InsertStatPoint(list, kind, StatPoints(list).size(), point);
}

bool RemoveStatPoint(StatListRecord& list, StatKind kind, StatPoint point) {
    if (list.Kind != kind) return false;
    std::span<const StatPoint> points = StatPoints(list);
    // The test comes before the decrement: 3 points give k = 2, 1, 0, and the unsigned index ends
    // without wrapping into the loop.
    for (std::size_t k = points.size(); k-- > 0;) {
        if (points[k].X == point.X && points[k].Y == point.Y) return EraseStatPoint(list, k);
    }
    return false;
}

bool InsertStatPoint(StatListRecord& list, StatKind kind, std::size_t index, StatPoint point) {
    // An index equal to the size is allowed, as that is how appending arrives here.
    if (!KindFits(list, kind) || StatCount(list) >= kMaxStatPoints ||
        index > StatPoints(list).size()) {
        return false;
    }
    Points points = Copy(list);
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(index), point);
    Install(list, std::move(points), kind);
    return true;
}

bool EraseStatPoint(StatListRecord& list, std::size_t index) {
    if (index >= StatPoints(list).size()) return false;
    Points points = Copy(list);
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
    Install(list, std::move(points), list.Kind);
    return true;
}

bool ReplaceStatPoint(StatListRecord& list, std::size_t index, StatPoint point) {
    if (index >= StatPoints(list).size()) return false;
    Points points = Copy(list);
    points[index] = point;
    Install(list, std::move(points), list.Kind);
    return true;
}

void ClearStatList(StatListRecord& list) {
    list.Kind = StatKind::kNone;
    list.Points.reset();
}

bool SameStatList(const StatListRecord& a, const StatListRecord& b) {
    if (a.Kind != b.Kind) return false;
    // Two empty lists also end here, both pointers being null.
    if (a.Points == b.Points) return true;
    std::span<const StatPoint> x = StatPoints(a), y = StatPoints(b);
    if (x.size() != y.size()) return false;
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (!SameBits(x[k].X, y[k].X) || !SameBits(x[k].Y, y[k].Y)) return false;
    }
    return true;
}

}  // namespace state
