// What must hold of the calculator state between two command lines, whatever the lines
// were.
#pragma once

#include <cmath>

#include "fuzz_check.h"
#include "state/calc_state.h"

// Reads the one global calculator state and aborts through FUZZ_CHECK at the first broken rule, so
// a caller runs it only once a command line or key script has finished.
inline void CheckCalcInvariants() {
    const state::CalcState& c = state::Calc;
    FUZZ_CHECK(c.ValueStack.Depth >= 0 && c.ValueStack.Depth <= state::kStackSize, "Depth %d",
               c.ValueStack.Depth);
    FUZZ_CHECK(c.BracketState >= 0 && c.BracketState <= 2, "BracketState %d", c.BracketState);
    FUZZ_CHECK(!c.ErrorFlag, "ErrorFlag left set");
    // Runs to kStackSize rather than Depth, so a NaN or infinity left in a slot above the current
    // top fails too.
    for (int i = 1; i <= state::kStackSize; ++i)
        FUZZ_CHECK(std::isfinite(c.ValueStack.Slots[i]), "slot %d holds %g", i,
                   c.ValueStack.Slots[i]);
    for (int k = 0; k < 10; ++k)
        FUZZ_CHECK(std::isfinite(c.RegisterFile[k]), "register %d holds %g", k, c.RegisterFile[k]);
    for (int k = 1; k <= 5; ++k)
        FUZZ_CHECK(std::isfinite(c.FinancialRegisters[k]), "financial register %d holds %g", k,
                   c.FinancialRegisters[k]);
    const state::CashFlowListRecord& flows = c.CashFlows;
    // Must come before the loop below, which uses GroupCount as its index limit into Groups; a bad
    // count aborts here first.
    FUZZ_CHECK(flows.GroupCount >= 0 && flows.GroupCount <= state::kMaxCashFlowGroups,
               "GroupCount %d", flows.GroupCount);
    FUZZ_CHECK(std::isfinite(flows.CF0), "CF0 holds %g", flows.CF0);
    // Groups are numbered from 1; with GroupCount 0 nothing is checked, and entries past
    // GroupCount may hold anything.
    for (int j = 1; j <= flows.GroupCount; ++j) {
        const state::CashFlowGroup& group = flows.Groups[static_cast<std::size_t>(j)];
        FUZZ_CHECK(std::isfinite(group.Value), "group %d holds %g", j, group.Value);
        FUZZ_CHECK(group.Count >= 1 && group.Count <= state::kMaxCashFlowCount,
                   "group %d counts %d", j, group.Count);
    }
}
