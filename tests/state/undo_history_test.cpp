/*
 * Checks the undo history and the handling of the part of a calculator state that undo covers.
 * UndoablePart takes that part out, PushUndo stores it, PopUndo hands back the newest one, and
 * RestoreUndoablePart puts it into a live state. UndoableDiffers compares two parts and counts
 * only what is in use, by its bits. The history holds a fixed number of levels and drops the
 * oldest when full.
 */
#include "state/undo_history.h"

#include <gtest/gtest.h>

namespace {

using state::UndoableState;
using state::UndoHistory;

// Puts a single number on the stack, which then serves as the label of the step.
UndoableState WithTop(double top) {
    state::CalcState calc;
    calc.ValueStack.Slots[1] = top;
    calc.ValueStack.Depth = 1;
    return state::UndoablePart(calc);
}

TEST(UndoHistory, GivesStepsBackNewestFirstAndKeepsTheLastLevelsWhenFull) {
    static UndoHistory history;  // large: kept out of the test's stack frame
    // A static object keeps its content if the test is repeated in the same process, so it is
    // emptied first.
    state::ClearUndo(history);
    // -1 is never pushed, so finding it afterwards proves that a failed pop wrote nothing.
    UndoableState out = WithTop(-1);
    EXPECT_FALSE(state::PopUndo(history, out));
    EXPECT_EQ(out.ValueStack.Slots[1], -1) << "untouched when there is nothing";

    // 30 more than fit. With 100 levels, 130 steps go in, 130 down to 31 come back, and 1 to 30
    // are gone.
    const int pushed = static_cast<int>(state::kUndoLevels) + 30;
    for (int i = 1; i <= pushed; ++i) state::PushUndo(history, WithTop(i));
    for (int i = pushed; i > pushed - static_cast<int>(state::kUndoLevels); --i) {
        ASSERT_TRUE(state::PopUndo(history, out)) << i;
        EXPECT_EQ(out.ValueStack.Slots[1], i);
    }
    EXPECT_FALSE(state::PopUndo(history, out)) << "the oldest steps fell out";
    EXPECT_GE(state::kUndoLevels, 100u);
}

TEST(UndoHistory, OnlyWhatTheUserCanSeeCountsAsAChange) {
    state::CalcState calc;
    UndoableState before = state::UndoablePart(calc);
    // The depth and the group count are both 0 here, so these two values are stored but not in
    // use.
    calc.ValueStack.Slots[3] = 9;        // above the depth
    calc.CashFlows.Groups[4].Value = 9;  // past the group count
    calc.CommandLine = "1 2 +";
    calc.PreviousLine = "1 2 +";
    calc.ErrorFlag = true;
    calc.WorksheetSettings.PendingCopy = true;
    calc.Bond.PendingCopy = true;
    EXPECT_FALSE(state::UndoableDiffers(before, state::UndoablePart(calc)));

    // Each call makes one edit to a fresh state and compares it with the untouched part, so every
    // line below tests one member alone.
    auto changed = [&before](auto edit) {
        state::CalcState c;
        edit(c);
        return state::UndoableDiffers(before, state::UndoablePart(c));
    };
    // Equal to the 0 it replaces under ==, so only a comparison of bits reports it.
    EXPECT_TRUE(changed([](state::CalcState& c) { c.RegisterFile[9] = -0.0; })) << "bit for bit";
    EXPECT_TRUE(changed([](state::CalcState& c) { c.ValueStack.Depth = 1; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.FinancialRegisters[5] = 1; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.DisplayFormat.Decimals = 3; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.BracketState = 1; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.WorksheetSettings.WorksheetField = 4; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.CashFlows.GroupCount = 1; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.CashFlows.Rate = 1; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.AngleMode = state::AngleUnit::kDegrees; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.Bond.Settlement = 2004.0428; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.Bond.Maturity = 2018.0604; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.Bond.Coupon = 6.75; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.Bond.Yield = -0.0; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.Bond.Price = 99; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.Bond.Redemption = 102; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.Bond.Frequency = 1; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.Bond.Basis360 = true; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.Bond.Field = 3; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.Depreciation.FirstMonths = 6; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.Depreciation.Method = state::kDB; }));
    EXPECT_TRUE(changed([](state::CalcState& c) { c.Depreciation.Cost = -0.0; }));
}

TEST(UndoHistory, RestoringLeavesTheLinesAndThePendingCopyAlone) {
    state::CalcState calc;
    calc.RegisterFile[2] = 5;
    // Saved with both pending flags down; they are raised only afterwards.
    UndoableState saved = state::UndoablePart(calc);
    calc.RegisterFile[2] = 6;
    calc.PreviousLine = "CLRG";
    calc.WorksheetSettings.PendingCopy = true;
    calc.Bond.PendingCopy = true;
    // The flags sit inside records whose other members are restored, so copying those records
    // whole would lower them again.
    state::RestoreUndoablePart(saved, calc);
    EXPECT_EQ(calc.RegisterFile[2], 5);
    EXPECT_EQ(calc.PreviousLine, "CLRG");
    EXPECT_TRUE(calc.WorksheetSettings.PendingCopy);
    EXPECT_TRUE(calc.Bond.PendingCopy);
}

}  // namespace
