// The interest rate per payment period from the nominal yearly rate and the worksheet's
// compounding settings, shared by the time-value-of-money solver and the loan schedule.
#pragma once

#include "state/calc_state.h"

namespace numeric {

// The periodic rate r for the nominal yearly rate `nominalPercent`: discrete compounding
// (1 + i/CF)^(CF/PF) - 1, continuous e^(i/PF) - 1, with i = nominalPercent / 100. False when
// the settings give no finite rate (PF 0, CF 0 with discrete compounding, an overflow).
// A nominal rate of 0 gives r = 0 whatever the settings; the solver refuses that case itself.
bool PeriodicRate(double nominalPercent, const state::WorksheetSettingsRecord& settings,
                  double& rate);

}  // namespace numeric
