// What the amortization schedule screen has on view, computed only as far as it is shown.
// Payments are numbered 1..N and years 1.., each year PF payments (the last one may be
// shorter). Stepping the schedule forward is cheap but not free, so copies of it are kept
// every kAnchorStep payments as it passes them: a page anywhere in a long loan then costs the
// payments from the copy before it to the page's end, not all the payments before it; and the
// copy where the last page ended serves the next one when it starts later.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/amortization.h"
#include "finance/schedule_table.h"

namespace finance {

constexpr int kSchedulePageRows = 12;
constexpr std::int32_t kAnchorStep = 256;
constexpr int kMaxAnchors = engine::kMaxSchedulePayments / kAnchorStep + 1;

struct ScheduleView {
    // Anchors[k] stands at payment k * kAnchorStep; Anchors[0] at the start (B0 = PV).
    std::array<engine::LoanSchedule, kMaxAnchors> Anchors{};
    int AnchorCount = 0;
    // Where the last page left the schedule, so that pages read in order go on from there.
    engine::LoanSchedule Cursor{};
    std::int32_t PaymentsPerYear = 1;
    std::int32_t Current = 1;  // the highlighted payment; its year is the year on view
    std::int32_t Top = 1;      // the first payment of the table on view
    std::int32_t TopYear = 1;  // the first year of the chart on view
    bool Chart = false;
};

// The year's totals as AMORT gives them, and the balance after its last payment.
struct YearTotals {
    std::int32_t First = 0, Last = 0;  // its payments
    double Principal = 0.0, Interest = 0.0, Balance = 0.0;
};

// A year's bar: the cells of interest and of principal, together the year's payments on a
// scale where a full year of payments fills kChartBarColumns.
struct YearBar {
    int InterestCells = 0, PrincipalCells = 0;
};

// Sets up the view of the loan in the registers on its first payment. False, with `why` one
// line for the user, when the registers make no schedule or PF is below 1 (no years).
bool OpenScheduleView(ScheduleView& view, std::string& why);

std::int32_t PaymentCount(const ScheduleView& view);
std::int32_t YearCount(const ScheduleView& view);
std::int32_t YearOf(const ScheduleView& view, std::int32_t payment);

// Payments first..first + count - 1 (all within 1..N) into `rows`. False when a value on the
// way has no finite double form.
bool PaymentsFrom(ScheduleView& view, std::int32_t first, int count,
                  std::array<engine::LoanPayment, kSchedulePageRows>& rows);
// The totals of year `year`. False as above.
bool TotalsOfYear(ScheduleView& view, std::int32_t year, YearTotals& totals);
YearBar BarOf(const ScheduleView& view, const YearTotals& totals);

}  // namespace finance
