/*
 * Supplies the payments, yearly totals and chart bars of a loan schedule to the screen that draws
 * them. OpenScheduleView must succeed first, since it fills Anchors[0], on which the rest relies.
 * PaymentsFrom and TotalsOfYear get a nearby saved copy from ScheduleBefore, step it forward and,
 * on success, keep it as the view's Cursor for the next request. BarOf only scales totals already
 * found.
 */
#include "finance/amortization_view.h"

#include <algorithm>
#include <cmath>

#include "state/calc_state.h"
#include "state/rounding.h"

namespace finance {

namespace {

// A copy of the schedule standing at the last anchor at or before payment `before`, adding
// the anchors it passes on its way there.
engine::LoanSchedule ScheduleBefore(ScheduleView& view, std::int32_t before) {
    // Payment 600 gives 600 / 256 = 2, the anchor at payment 512; the clamp keeps the index inside
    // the array.
    int wanted = std::clamp(before / kAnchorStep, 0, kMaxAnchors - 1);
    // Each anchor is stepped from the one before it, so they fill in order without gaps and
    // AnchorCount must already be at least 1.
    while (view.AnchorCount <= wanted) {
        engine::LoanSchedule next = view.Anchors[static_cast<std::size_t>(view.AnchorCount - 1)];
        engine::LoanPayment payment;
        // A failure ends the filling but keeps the earlier anchors; the min below then falls back
        // to the last of them.
        if (!engine::LoanPaymentAt(next, view.AnchorCount * kAnchorStep, payment)) break;
        view.Anchors[static_cast<std::size_t>(view.AnchorCount++)] = next;
    }
    const engine::LoanSchedule& anchor =
        view.Anchors[static_cast<std::size_t>(std::min(wanted, view.AnchorCount - 1))];
    // A cursor past `before` is of no use, as the schedule only steps forward. For 600, a cursor
    // at 590 beats the anchor at 512, but one at 610 does not.
    bool cursorCloser = view.Cursor.Computed <= before && view.Cursor.Computed > anchor.Computed;
    return cursorCloser ? view.Cursor : anchor;
}

}  // namespace

bool OpenScheduleView(ScheduleView& view, std::string& why) {
    view = ScheduleView{};
    if (!engine::PrepareLoanSchedule(view.Anchors[0], why)) return false;
    // YearOf divides by this number, so zero must be refused here.
    if (state::Calc.WorksheetSettings.PF < 1) {
        why = "PF is below 1: there are no years to show";
        return false;
    }
    view.AnchorCount = 1;
    view.Cursor = view.Anchors[0];
    view.PaymentsPerYear = state::Calc.WorksheetSettings.PF;
    return true;
}

std::int32_t PaymentCount(const ScheduleView& view) {
    return view.Anchors[0].Payments;
}

std::int32_t YearOf(const ScheduleView& view, std::int32_t payment) {
    return (payment - 1) / view.PaymentsPerYear + 1;
}

std::int32_t YearCount(const ScheduleView& view) {
    return YearOf(view, PaymentCount(view));
}

bool PaymentsFrom(ScheduleView& view, std::int32_t first, int count,
                  std::array<engine::LoanPayment, kSchedulePageRows>& rows) {
    engine::LoanSchedule schedule = ScheduleBefore(view, first - 1);
    for (int i = 0; i < count && i < kSchedulePageRows; ++i) {
        if (!engine::LoanPaymentAt(schedule, first + i, rows[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    // Set only after every row succeeded, so a failure leaves the earlier cursor in place.
    view.Cursor = schedule;
    return true;
}

bool TotalsOfYear(ScheduleView& view, std::int32_t year, YearTotals& totals) {
    // Worked in 64 bits so that a large PF cannot overflow the sums. Year 3 at 12 a year starts at
    // 25 and ends at 36, or at 30 if the loan has 30 payments.
    std::int64_t first = static_cast<std::int64_t>(year - 1) * view.PaymentsPerYear + 1;
    totals.First = static_cast<std::int32_t>(first);
    totals.Last = static_cast<std::int32_t>(
        std::min<std::int64_t>(first + view.PaymentsPerYear - 1, PaymentCount(view)));
    engine::LoanSchedule schedule = ScheduleBefore(view, totals.First - 1);
    if (!engine::LoanTotals(schedule, totals.First, totals.Last, totals.Principal,
                            totals.Interest)) {
        return false;
    }
    engine::LoanPayment last;
    if (!engine::LoanPaymentAt(schedule, totals.Last, last)) return false;
    view.Cursor = schedule;
    totals.Balance = last.Balance;
    return true;
}

YearBar BarOf(const ScheduleView& view, const YearTotals& totals) {
    long double interest = std::fabs(static_cast<long double>(totals.Interest));
    long double whole = interest + std::fabs(static_cast<long double>(totals.Principal));
    long double fullYear = std::fabs(static_cast<long double>(view.Anchors[0].Payment)) *
                           static_cast<long double>(view.PaymentsPerYear);
    YearBar bar;
    // Written as negations so that a NaN also gives the empty bar, as zero does, before either is
    // divided by.
    if (!(whole > 0) || !(fullYear > 0)) return bar;
    auto cells = static_cast<int>(std::clamp<long double>(
        std::nearbyint(kChartBarColumns * whole / fullYear), 0, kChartBarColumns));
    bar.InterestCells = static_cast<int>(
        std::clamp<long double>(std::nearbyint(cells * interest / whole), 0, cells));
    // Taken as the remainder, so the two parts always add up to the bar; rounding each separately
    // could miss by a cell.
    bar.PrincipalCells = cells - bar.InterestCells;
    return bar;
}

}  // namespace finance
