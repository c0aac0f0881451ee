// The time-value-of-money solver.
#pragma once

#include <cstdint>

namespace finance {

// Solves financial register `which` (1 N, 2 I, 3 PV, 4 PMT, 5 FV) from the other four and
// the worksheet settings. On failure: ErrorFlag set, Beep, all registers unchanged.
void SolveTimeValue(std::int16_t which);

}  // namespace finance
