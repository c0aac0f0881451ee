/*
 * Copies the undoable members between the live state and snapshots, compares two snapshots, and
 * stores snapshots in a ring. UndoablePart makes the snapshot that UndoableDiffers compares and
 * PushUndo stores; PopUndo hands the newest back, and RestoreUndoablePart puts it into the live
 * state. The ring functions know nothing of the live state, so callers join the two halves.
 */
#include "state/undo_history.h"

#include <bit>
#include <cstdint>

namespace state {

namespace {

// With == a NaN would differ from itself, and two identical snapshots holding one would count as
// different.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

template <std::size_t N>
bool SameValues(const std::array<double, N>& a, const std::array<double, N>& b) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!SameBits(a[i], b[i])) return false;
    }
    return true;
}

bool SameStack(const ValueStackRecord& a, const ValueStackRecord& b) {
    if (a.Depth != b.Depth) return false;
    // Slots count from 1, so slot 0 is not compared. The second bound keeps the read within
    // kStackSize even if Depth is larger.
    for (int k = 1; k <= a.Depth && k <= kStackSize; ++k) {
        auto slot = static_cast<std::size_t>(k);
        if (!SameBits(a.Slots[slot], b.Slots[slot])) return false;
    }
    return true;
}

bool SameCashFlows(const CashFlowListRecord& a, const CashFlowListRecord& b) {
    if (a.GroupCount != b.GroupCount || !SameBits(a.CF0, b.CF0) || !SameBits(a.Rate, b.Rate)) {
        return false;
    }
    // Groups count from 1 as well; the header fields are compared first, so both lists have the
    // same GroupCount here.
    for (int g = 1; g <= a.GroupCount && g <= kMaxCashFlowGroups; ++g) {
        const CashFlowGroup& x = a.Groups[static_cast<std::size_t>(g)];
        const CashFlowGroup& y = b.Groups[static_cast<std::size_t>(g)];
        if (x.Count != y.Count || !SameBits(x.Value, y.Value)) return false;
    }
    return true;
}

// PendingCopy is left out, as in SameBond. A field added to the record must be added here too, or
// a change to it alone goes unnoticed.
bool SameSettings(const WorksheetSettingsRecord& a, const WorksheetSettingsRecord& b) {
    return a.CF == b.CF && a.PF == b.PF && a.CompoundingMode == b.CompoundingMode &&
           a.PaymentTiming == b.PaymentTiming && a.WorksheetField == b.WorksheetField;
}

bool SameBond(const BondRecord& a, const BondRecord& b) {
    return SameBits(a.Settlement, b.Settlement) && SameBits(a.Maturity, b.Maturity) &&
           SameBits(a.Coupon, b.Coupon) && SameBits(a.Yield, b.Yield) &&
           SameBits(a.Price, b.Price) && SameBits(a.Redemption, b.Redemption) &&
           a.Frequency == b.Frequency && a.Basis360 == b.Basis360 && a.Field == b.Field;
}

bool SameAsset(const DepreciationRecord& a, const DepreciationRecord& b) {
    return SameBits(a.Cost, b.Cost) && SameBits(a.Salvage, b.Salvage) && SameBits(a.Life, b.Life) &&
           SameBits(a.Factor, b.Factor) && SameBits(a.FirstMonths, b.FirstMonths) &&
           a.Method == b.Method;
}

bool SameFormat(const DisplayFormatRecord& a, const DisplayFormatRecord& b) {
    return a.FixedMode == b.FixedMode && a.Width == b.Width && a.Decimals == b.Decimals;
}

// The undoable members have the same names in both records.
template <typename From, typename To>
void CopyUndoable(const From& from, To& to) {
    // Whole records are copied, so PendingCopy travels with WorksheetSettings and Bond; both
    // callers set it right afterwards. A new undoable member needs a line here and a term in
    // UndoableDiffers.
    to.ValueStack = from.ValueStack;
    to.RegisterFile = from.RegisterFile;
    to.FinancialRegisters = from.FinancialRegisters;
    to.DisplayFormat = from.DisplayFormat;
    to.BracketState = from.BracketState;
    to.WorksheetSettings = from.WorksheetSettings;
    to.CashFlows = from.CashFlows;
    to.AngleMode = from.AngleMode;
    to.Bond = from.Bond;
    to.Depreciation = from.Depreciation;
}

}  // namespace

UndoableState UndoablePart(const CalcState& calc) {
    UndoableState part;
    CopyUndoable(calc, part);
    part.WorksheetSettings.PendingCopy = false;
    part.Bond.PendingCopy = false;
    return part;
}

void RestoreUndoablePart(const UndoableState& part, CalcState& calc) {
    // Both flags must be read before CopyUndoable, which overwrites them with the snapshot's
    // false.
    bool pending = calc.WorksheetSettings.PendingCopy;
    bool bondPending = calc.Bond.PendingCopy;
    CopyUndoable(part, calc);
    calc.WorksheetSettings.PendingCopy = pending;
    calc.Bond.PendingCopy = bondPending;
}

bool UndoableDiffers(const UndoableState& a, const UndoableState& b) {
    return !(SameStack(a.ValueStack, b.ValueStack) && SameValues(a.RegisterFile, b.RegisterFile) &&
             SameValues(a.FinancialRegisters, b.FinancialRegisters) &&
             SameFormat(a.DisplayFormat, b.DisplayFormat) && a.BracketState == b.BracketState &&
             SameSettings(a.WorksheetSettings, b.WorksheetSettings) &&
             SameCashFlows(a.CashFlows, b.CashFlows) && a.AngleMode == b.AngleMode &&
             SameBond(a.Bond, b.Bond) && SameAsset(a.Depreciation, b.Depreciation));
}

void ClearUndo(UndoHistory& history) {
    // Ring keeps its elements and memory; Count alone says how many are valid, and later pushes
    // overwrite the old ones.
    history.Count = 0;
    history.Newest = 0;
}

// The ring fills from index 0 upward; its room is reserved at once, but a page of it is
// touched only when a step is written there.
void PushUndo(UndoHistory& history, const UndoableState& before) {
    if (history.Ring.capacity() < kUndoLevels) history.Ring.reserve(kUndoLevels);
    // An empty ring must start at 0, since Newest is 0 then and the sum would give 1, past the
    // end. Otherwise the index wraps: after 127 comes 0, which in a full ring holds the oldest
    // snapshot.
    std::size_t next = history.Ring.empty() ? 0 : (history.Newest + 1) % kUndoLevels;
    // The ring grows only when the next index is just past its end. After a pop the index lies
    // inside, so the undone snapshot is overwritten.
    if (next == history.Ring.size()) {
        history.Ring.push_back(before);
    } else {
        history.Ring[next] = before;
    }
    history.Newest = next;
    if (history.Count < kUndoLevels) ++history.Count;
}

bool PopUndo(UndoHistory& history, UndoableState& out) {
    if (history.Count == 0) return false;
    out = history.Ring[history.Newest];
    // Adding kUndoLevels first keeps the unsigned value from passing below zero: from 0 the result
    // is (0 + 128 - 1) % 128 = 127, and the next push lands on 0 again.
    history.Newest = (history.Newest + kUndoLevels - 1) % kUndoLevels;
    --history.Count;
    return true;
}

}  // namespace state
