// What must hold of the calculator state between two command lines, whatever the lines
// were.
#pragma once

#include <cmath>

#include "fuzz_check.h"
#include "state/calc_state.h"

inline void CheckCalcInvariants() {
    const state::CalcState& c = state::Calc;
    FUZZ_CHECK(c.ValueStack.Depth >= 0 && c.ValueStack.Depth <= state::kStackSize, "Depth %d",
               c.ValueStack.Depth);
    FUZZ_CHECK(c.BracketState >= 0 && c.BracketState <= 2, "BracketState %d", c.BracketState);
    FUZZ_CHECK(!c.ErrorFlag, "ErrorFlag left set");
    for (int i = 1; i <= state::kStackSize; ++i)
        FUZZ_CHECK(std::isfinite(c.ValueStack.Slots[i]), "slot %d holds %g", i,
                   c.ValueStack.Slots[i]);
    for (int k = 0; k < 10; ++k)
        FUZZ_CHECK(std::isfinite(c.RegisterFile[k]), "register %d holds %g", k, c.RegisterFile[k]);
    for (int k = 1; k <= 5; ++k)
        FUZZ_CHECK(std::isfinite(c.FinancialRegisters[k]), "financial register %d holds %g", k,
                   c.FinancialRegisters[k]);
}
