// The statistics list's operations: kinds, the limit, where points go, and that a change
// never touches the list a snapshot still holds.
#include "state/stat_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using state::StatKind;
using state::StatListRecord;
using state::StatPoint;

// Takes the x values in list order, so that one vector comparison checks both content and order.
std::vector<double> Xs(const StatListRecord& list) {
    std::vector<double> xs;
    for (const StatPoint& p : state::StatPoints(list)) xs.push_back(p.X);
    return xs;
}

TEST(StatList, TheFirstPointSetsTheKindAndAnEmptiedListLosesIt) {
    StatListRecord list;
    EXPECT_EQ(list.Kind, StatKind::kNone);
    // kNone describes an empty list only; a point can't be added under it.
    EXPECT_FALSE(state::AppendStatPoint(list, StatKind::kNone, {1, 0}));
    ASSERT_TRUE(state::AppendStatPoint(list, StatKind::kTwoVariable, {1, 2}));
    EXPECT_EQ(list.Kind, StatKind::kTwoVariable);
    EXPECT_FALSE(state::AppendStatPoint(list, StatKind::kOneVariable, {3, 0}));
    EXPECT_FALSE(state::RemoveStatPoint(list, StatKind::kOneVariable, {1, 2}));
    // Erasing the only point resets the kind, which is what lets a one-variable point in a few
    // lines below.
    ASSERT_TRUE(state::EraseStatPoint(list, 0));
    EXPECT_EQ(list.Kind, StatKind::kNone);
    EXPECT_EQ(state::StatCount(list), 0);
    EXPECT_TRUE(state::AppendStatPoint(list, StatKind::kOneVariable, {3, 0}));
    state::ClearStatList(list);
    EXPECT_EQ(list.Kind, StatKind::kNone);
    EXPECT_TRUE(state::StatPoints(list).empty());
}

TEST(StatList, RemovingTakesTheLastEqualPoint) {
    StatListRecord list;
    for (double x : {1.0, 2.0, 1.0, 3.0})
        state::AppendStatPoint(list, StatKind::kOneVariable, {x, 0});
    // The list is 1, 2, 1, 3. Taking the later 1 leaves 1, 2, 3; taking the first would leave 2,
    // 1, 3.
    ASSERT_TRUE(state::RemoveStatPoint(list, StatKind::kOneVariable, {1, 0}));
    EXPECT_EQ(Xs(list), (std::vector<double>{1, 2, 3}));
    // No zero is in the list yet, so this fails. Once 0.0 is appended the same call succeeds,
    // because -0.0 == 0.0 although their bits differ.
    EXPECT_TRUE(state::RemoveStatPoint(list, StatKind::kOneVariable, {-0.0, 0}) == false);
    state::AppendStatPoint(list, StatKind::kOneVariable, {0.0, 0});
    EXPECT_TRUE(state::RemoveStatPoint(list, StatKind::kOneVariable, {-0.0, 0}))
        << "compared as numbers";
}

TEST(StatList, PointsGoWhereTheyAreTold) {
    StatListRecord list;
    // An insert position may equal the count, which appends, but not pass it, so an empty list
    // takes only position 0.
    EXPECT_FALSE(state::InsertStatPoint(list, StatKind::kOneVariable, 1, {9, 0}));
    ASSERT_TRUE(state::InsertStatPoint(list, StatKind::kOneVariable, 0, {2, 0}));
    ASSERT_TRUE(state::InsertStatPoint(list, StatKind::kOneVariable, 0, {1, 0}));
    ASSERT_TRUE(state::InsertStatPoint(list, StatKind::kOneVariable, 2, {4, 0}));
    // The list is 1, 2, 4 here; position 2 pushes the 4 to the right.
    ASSERT_TRUE(state::InsertStatPoint(list, StatKind::kOneVariable, 2, {3, 0}));
    EXPECT_EQ(Xs(list), (std::vector<double>{1, 2, 3, 4}));
    ASSERT_TRUE(state::ReplaceStatPoint(list, 3, {5, 0}));
    // Replacing and erasing need a point that exists, so with four points index 4 is refused.
    EXPECT_FALSE(state::ReplaceStatPoint(list, 4, {5, 0}));
    EXPECT_FALSE(state::EraseStatPoint(list, 4));
    ASSERT_TRUE(state::EraseStatPoint(list, 1));
    EXPECT_EQ(Xs(list), (std::vector<double>{1, 3, 5}));
}

TEST(StatList, HoldsUpTo999Points) {
    StatListRecord list;
    for (int k = 0; k < state::kMaxStatPoints; ++k) {
        ASSERT_TRUE(state::AppendStatPoint(list, StatKind::kOneVariable, {k * 1.0, 0}));
    }
    // A full list refuses a point at the end and at the front alike, and its count stays put.
    EXPECT_FALSE(state::AppendStatPoint(list, StatKind::kOneVariable, {1, 0}));
    EXPECT_FALSE(state::InsertStatPoint(list, StatKind::kOneVariable, 0, {1, 0}));
    EXPECT_EQ(state::StatCount(list), state::kMaxStatPoints);
}

TEST(StatList, AChangeLeavesTheOldListToWhoeverHoldsIt) {
    StatListRecord list;
    state::AppendStatPoint(list, StatKind::kOneVariable, {1, 0});
    // The copy is taken before the changes, so the replaced and the appended point must show in
    // list alone.
    StatListRecord kept = list;
    state::ReplaceStatPoint(list, 0, {2, 0});
    state::AppendStatPoint(list, StatKind::kOneVariable, {3, 0});
    EXPECT_EQ(Xs(kept), (std::vector<double>{1}));
    EXPECT_FALSE(state::SameStatList(kept, list));
    // Built by another route to the same points, 2 and 3, so equality has to rest on content and
    // not on shared storage.
    StatListRecord apart;
    state::AppendStatPoint(apart, StatKind::kOneVariable, {2, 0});
    state::AppendStatPoint(apart, StatKind::kOneVariable, {3, 0});
    EXPECT_TRUE(state::SameStatList(apart, list)) << "equal though built apart";
    StatListRecord pairs;
    state::AppendStatPoint(pairs, StatKind::kTwoVariable, {2, 0});
    state::AppendStatPoint(pairs, StatKind::kTwoVariable, {3, 0});
    EXPECT_FALSE(state::SameStatList(pairs, list)) << "the kind counts";
}

}  // namespace
