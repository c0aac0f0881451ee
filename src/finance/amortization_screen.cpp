// Drawing the schedule and moving over it. The window's interior is 61 columns by 18 rows;
// places are 1-based in it. Row 1 holds the column heads (or the chart's legend), rows 3..14
// twelve payments (or years), row 16 the totals of the year on view and row 17 its payments,
// row 18 the keys. Columns: the payment or year number right-justified in 1..9, then three
// values 16 wide from columns 11, 28 and 45 (interest, principal, balance), or the bar from
// column 11; column 61 stays blank.
#include "finance/amortization_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "display/number_format.h"
#include "finance/amortization_view.h"
#include "finance/worksheet_screen.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "ui/cursor.h"
#include "ui/keyboard.h"
#include "ui/move_keys.h"
#include "ui/popup_window.h"

namespace finance {

namespace {

using state::Calc;

constexpr int kColumns = kScheduleColumns;
constexpr int kHeadRow = 1;
constexpr int kFirstPageRow = 3;
constexpr int kTotalsRow = 16;
constexpr int kRangeRow = 17;
constexpr int kKeysRow = 18;
// Both as long, so that each covers the other; shorter than the row, since a character in the
// window's last cell would scroll it.
constexpr const char* kTableKeys = "Up Down PgUp PgDn Home End move   Tab chart   Esc leave";
constexpr const char* kChartKeys = "Up Down PgUp PgDn Home End move   Tab table   Esc leave";

void DrawFrame(const ScheduleView& view) {
    std::string line = RuleLine();
    WriteLine(2, line, false);
    WriteLine(kFirstPageRow + kSchedulePageRows, line, false);
    std::string head(kColumns, ' ');
    if (view.Chart) {
        PutRight(head, kNumberLastColumn, "Year");
        head.replace(kBarColumn - 1, std::string::npos,
                     platform::Utf8ToCp437("▓ interest   ░ principal"));
        WriteLine(kHeadRow, Padded(head), false);
        WriteLine(kKeysRow, kChartKeys, false);
        return;
    }
    PutRight(head, kNumberLastColumn, "Payment");
    PutRight(head, kScheduleValueColumns[0] + kScheduleValueWidth - 1, "Interest");
    PutRight(head, kScheduleValueColumns[1] + kScheduleValueWidth - 1, "Principal");
    PutRight(head, kScheduleValueColumns[2] + kScheduleValueWidth - 1, "Balance");
    WriteLine(kHeadRow, head, false);
    WriteLine(kKeysRow, kTableKeys, false);
}

void ShowNoFiniteValue() {
    WriteLine(kRangeRow, Padded(" A payment on view has no finite value."), false);
}

// The totals of the year of the current payment and the payments it covers.
void ShowYearTotals(ScheduleView& view) {
    YearTotals totals;
    std::int32_t year = YearOf(view, view.Current);
    if (!TotalsOfYear(view, year, totals)) {
        WriteLine(kTotalsRow, std::string(kColumns, ' '), false);
        ShowNoFiniteValue();
        return;
    }
    WriteLine(kTotalsRow,
              ValueLine("Year " + std::to_string(year),
                        {totals.Interest, totals.Principal, totals.Balance}),
              false);
    WriteLine(kRangeRow,
              Padded(" payments " + std::to_string(totals.First) + " to " +
                     std::to_string(totals.Last) + " of " + std::to_string(PaymentCount(view))),
              false);
}

void ShowTable(ScheduleView& view) {
    std::int32_t n = PaymentCount(view);
    view.Top = PageTop(view.Top, view.Current, n, kSchedulePageRows);
    int shown = std::min<std::int32_t>(kSchedulePageRows, n - view.Top + 1);
    std::array<engine::LoanPayment, kSchedulePageRows> rows{};
    bool finite = PaymentsFrom(view, view.Top, shown, rows);
    for (int i = 0; i < kSchedulePageRows; ++i) {
        std::int32_t j = view.Top + i;
        std::string line(kColumns, ' ');
        if (i < shown && finite) {
            const engine::LoanPayment& p = rows[static_cast<std::size_t>(i)];
            line = ValueLine(std::to_string(j), {p.Interest, p.Principal, p.Balance});
        } else if (i < shown) {
            line = ValueLine(std::to_string(j), {});
        }
        WriteLine(kFirstPageRow + i, line, j == view.Current);
    }
    ShowYearTotals(view);
    if (!finite) ShowNoFiniteValue();
}

void ShowChart(ScheduleView& view) {
    std::int32_t years = YearCount(view);
    std::int32_t current = YearOf(view, view.Current);
    view.TopYear = PageTop(view.TopYear, current, years, kSchedulePageRows);
    bool finite = true;
    for (int i = 0; i < kSchedulePageRows; ++i) {
        std::int32_t year = view.TopYear + i;
        int row = kFirstPageRow + i;
        if (year > years) {
            WriteLine(row, std::string(kColumns, ' '), false);
            continue;
        }
        YearTotals totals;
        YearBar bar;
        if (TotalsOfYear(view, year, totals)) {
            bar = BarOf(view, totals);
        } else {
            finite = false;
        }
        WriteLine(row, BarLine(bar.InterestCells, bar.PrincipalCells), false);
        std::string number(kNumberLastColumn, ' ');
        PutRight(number, kNumberLastColumn, std::to_string(year));
        WriteLine(row, number.substr(0, kNumberLastColumn), year == current);
    }
    ShowYearTotals(view);
    if (!finite) ShowNoFiniteValue();
}

// The payment a move key leads to, the current one when the key cannot move, or 0 when it is
// no move key. In the chart a step is a year and lands on the year's first payment.
std::int32_t MoveFor(const ScheduleView& view, const ui::KeyEvent& key) {
    bool chart = view.Chart;
    std::int32_t last = chart ? YearCount(view) : PaymentCount(view);
    std::int32_t at = chart ? YearOf(view, view.Current) : view.Current;
    std::int32_t to = ui::MoveTarget(key, at, last, kSchedulePageRows);
    if (to == 0) return 0;
    if (!chart) return to;
    if (to == at) return view.Current;
    return (to - 1) * view.PaymentsPerYear + 1;
}

void ScheduleLoop(ScheduleView& view) {
    for (;;) {
        DrawFrame(view);
        if (view.Chart) {
            ShowChart(view);
        } else {
            ShowTable(view);
        }
        ui::KeyEvent key = ui::WaitKeyEvent();
        if (key.Ascii == ui::kAsciiEsc) return;
        if (key.Ascii == ui::kAsciiTab) {
            // Back in the table, the year reached in the chart starts the page.
            view.Chart = !view.Chart;
            if (!view.Chart) view.Top = view.Current;
            continue;
        }
        std::int32_t to = key.Extended ? MoveFor(view, key) : 0;
        if (to == 0 || to == view.Current) {
            platform::Beep();
            continue;
        }
        view.Current = to;
    }
}

// One line in a small window, until any key.
void ShowReason(const std::string& why) {
    ui::PopupWindow(9, 11, 71, 13, kWindowBackground, kWindowForeground, 1);
    platform::ClearWindow();
    std::string line = " No schedule: " + why;
    line.resize(std::min<std::size_t>(line.size(), kColumns - 1));
    platform::WriteText(line);
    ui::WaitKeyEvent();
    ui::CloseWindow();
}

}  // namespace

void ShowAmortizationSchedule() {
    ui::HideCursor();
    ScheduleView view;
    std::string why;
    if (!OpenScheduleView(view, why)) {
        ShowReason(why);
        return;
    }
    ui::PopupWindow(9, 4, 71, 23, kWindowBackground, kWindowForeground, 1);
    platform::ClearWindow();
    ScheduleLoop(view);
    ui::CloseWindow();
}

}  // namespace finance
