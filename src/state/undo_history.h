// The way back: a bounded ring of snapshots of the undoable part of the calculator state.
// The undoable part is all the user can see or recall but the lines themselves: the stack,
// the registers, the financial registers, the display format, bracket summing, the
// worksheet settings, the cash-flow list, the angle mode, the bond settings and values and the
// depreciation asset. CommandLine, PreviousLine, ErrorFlag and PendingCopy are not in it.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "state/calc_state.h"

namespace state {

struct UndoableState {
    ValueStackRecord ValueStack;
    std::array<double, 10> RegisterFile{};
    std::array<double, 6> FinancialRegisters{};
    DisplayFormatRecord DisplayFormat;
    std::int16_t BracketState = 0;
    WorksheetSettingsRecord WorksheetSettings;  // PendingCopy is always false here
    CashFlowListRecord CashFlows;
    AngleUnit AngleMode = AngleUnit::kRadians;
    BondRecord Bond;  // PendingCopy is always false here
    DepreciationRecord Depreciation;
};

constexpr std::size_t kUndoLevels = 128;

// The newest snapshot is the state before the last change; the oldest falls out when the
// ring is full. The ring grows with the steps up to kUndoLevels, so that a run keeps no
// memory for steps it never made.
struct UndoHistory {
    std::vector<UndoableState> Ring;  // up to kUndoLevels snapshots
    std::size_t Newest = 0;           // index of the newest snapshot when Count > 0
    std::size_t Count = 0;
};

// The undoable part of `calc`.
UndoableState UndoablePart(const CalcState& calc);
// Puts `part` back into `calc`, leaving the lines, ErrorFlag and PendingCopy as they are.
void RestoreUndoablePart(const UndoableState& part, CalcState& calc);
// Whether the two differ in anything the user could see: stack slots above the depth and
// cash-flow groups past the count do not count; values are compared bit for bit, so 0 and
// -0 differ.
bool UndoableDiffers(const UndoableState& a, const UndoableState& b);

// Forgets every step.
void ClearUndo(UndoHistory& history);
// Adds `before` as the newest step, dropping the oldest when full.
void PushUndo(UndoHistory& history, const UndoableState& before);
// Takes the newest step into `out`; false (and `out` untouched) when there is none.
bool PopUndo(UndoHistory& history, UndoableState& out);

}  // namespace state
