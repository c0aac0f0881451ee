// Drawing the depreciation worksheet. The frame texts are kept in UTF-8 here for legibility
// and turned into code page 437 as they are written.
#include "finance/depreciation_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "finance/schedule_table.h"
#include "finance/worksheet_screen.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "ui/popup_window.h"

namespace finance {

namespace {

using state::Calc;

// Only the second rule follows kDepreciationPageRows: with eight rows it falls on 6 + 8 = 14, just
// above the fixed totals row 15, so a longer page needs the rows below it moved too.
constexpr int kFirstRuleRow = 4;
constexpr int kHeadRow = 5;
constexpr int kFirstPageRow = 6;
constexpr int kSecondRuleRow = kFirstPageRow + kDepreciationPageRows;
constexpr int kTotalsRow = 15;
constexpr int kPlaceRow = 16;
constexpr int kKeysRow = 18;

struct ItemLook {
    const char* Label;
    int LabelColumn;
    ItemPlace Value;
};

// Indexed by DepreciationItem, so the order must follow the enum. The schedule, numbered 6, has no
// entry and must not be used as an index.
constexpr std::array<ItemLook, kScheduleItem> kLooks = {{
    {"Cost", 2, {11, 1, 26}},
    {"Salvage", 28, {45, 1, 60}},
    {"Life", 2, {11, 2, 26}},
    {"Factor %", 28, {45, 2, 60}},
    {"Method", 2, {11, 3, 14}},
    {"Months in year 1", 28, {45, 3, 60}},
}};

// Indexed by the method's number. Each name fills four columns, so SL drawn over SOYD leaves no
// letters behind.
constexpr std::array<const char*, state::kDepreciationMethods> kMethodNames = {"SL  ", "SOYD",
                                                                               "DB  ", "DBSL"};

// Shorter than the row, since a character in the window's last cell would scroll it.
constexpr const char* kFieldKeys = "Tab Up Down move   Enter keep   F8 calculator   Esc leave";
constexpr const char* kMethodKeys = "Tab Up Down move   Enter next method   Esc leave";
// At 60 characters this text and the next fill all that ShowDepreciationSchedule leaves of a
// 61-column row; a longer one would lose its end.
constexpr const char* kTableKeys = "Up Dn PgUp PgDn Home End  Enter chart  Tab fields  Esc leave";
constexpr const char* kChartKeys = "Up Dn PgUp PgDn Home End  Enter table  Tab fields  Esc leave";

void ShowAssetValue(DepreciationItem item) {
    const ItemPlace& place = kLooks[static_cast<std::size_t>(item)].Value;
    ui::SwitchColours(kValueBackground, kValueForeground);
    ShowFixedValue(place.Column, place.Row, DepreciationValue(item), place.LastColumn);
    ui::RestoreColours();
}

void ShowAsset() {
    // Two items share each row, so all the erasing comes before the first label: done item by
    // item, Salvage's pass would wipe out Cost.
    for (std::size_t k = 0; k < kLooks.size(); ++k) {
        EraseValueArea(1, kLooks[k].Value.Row, kScheduleColumns);
    }
    for (const ItemLook& look : kLooks) {
        platform::GotoXY(look.LabelColumn, look.Value.Row);
        platform::WriteText(look.Label);
    }
    for (DepreciationItem item : {kCostItem, kSalvageItem, kLifeItem, kFactorItem, kMonthsItem}) {
        ShowAssetValue(item);
    }
    ShowMethod(false);
}

void ShowHeads() {
    std::string head(kScheduleColumns, ' ');
    PutRight(head, kNumberLastColumn, "Year");
    if (Calc.DepreciationScreen.Chart) {
        // The legend is converted before it is fitted to the row, since a shade takes three bytes
        // in UTF-8 but one in code page 437; resize then counts columns.
        head.replace(kBarColumn - 1, std::string::npos,
                     platform::Utf8ToCp437("▓ depreciation   ░ remaining after it"));
        head.resize(kScheduleColumns, ' ');
    } else {
        PutRight(head, kScheduleValueColumns[0] + kScheduleValueWidth - 1, "Depreciation");
        PutRight(head, kScheduleValueColumns[1] + kScheduleValueWidth - 1, "Remaining");
        PutRight(head, kScheduleValueColumns[2] + kScheduleValueWidth - 1, "Book value");
    }
    WriteLine(kHeadRow, head, false);
}

// Years count from 1 and sit at index year - 1. Past the last year the row is blanked rather than
// skipped, which clears what a longer schedule left there.
void ShowYearRow(const DepreciationTable& table, std::int32_t year, int row, bool highlighted) {
    if (year > static_cast<std::int32_t>(table.Years.size())) {
        WriteLine(row, std::string(kScheduleColumns, ' '), false);
        return;
    }
    const engine::DepreciationYear& y = table.Years[static_cast<std::size_t>(year - 1)];
    if (!Calc.DepreciationScreen.Chart) {
        WriteLine(row, ValueLine(std::to_string(year), {y.Amount, y.Remaining, y.Book}),
                  highlighted);
        return;
    }
    DepreciationBar bar = BarOfYear(Calc.Depreciation, y);
    // The bar row goes first because it spans the full width, with blanks where the number stands.
    // The number is then laid over those columns and alone takes the highlight.
    WriteLine(row, BarLine(bar.AmountCells, bar.RemainingCells), false);
    std::string number(kNumberLastColumn, ' ');
    PutRight(number, kNumberLastColumn, std::to_string(year));
    WriteLine(row, number, highlighted);
}

void ShowTotals(const DepreciationTable& table, bool highlight) {
    auto& screen = Calc.DepreciationScreen;
    if (table.Years.empty()) {
        WriteLine(kTotalsRow, Padded(" No schedule: " + std::string(table.Why)), false);
        WriteLine(kPlaceRow, std::string(kScheduleColumns, ' '), false);
        return;
    }
    const engine::DepreciationYear& last = table.Years.back();
    WriteLine(kTotalsRow, ValueLine("Total", {table.Total, last.Remaining, last.Book}), false);
    auto years = static_cast<std::int32_t>(table.Years.size());
    // A highlighted year is named by itself, otherwise the range on view: ten years from TopYear 3
    // give "years 3 to 10 of 10", and five years from 1 stop at 5, not 8.
    std::string place =
        highlight
            ? " year " + std::to_string(screen.Year) + " of "
            : " years " + std::to_string(screen.TopYear) + " to " +
                  std::to_string(std::min(years, screen.TopYear + kDepreciationPageRows - 1)) +
                  " of ";
    place += std::to_string(years);
    if (table.SwitchYear > 0) {
        place += ", straight line from year " + std::to_string(table.SwitchYear);
    }
    WriteLine(kPlaceRow, Padded(place), false);
}

const char* KeysFor(DepreciationItem current) {
    if (current == kMethodItem) return kMethodKeys;
    if (current != kScheduleItem) return kFieldKeys;
    return Calc.DepreciationScreen.Chart ? kChartKeys : kTableKeys;
}

}  // namespace

ItemPlace DepreciationItemPlace(DepreciationItem item) {
    // The schedule has no place of its own, so its number is clamped to the months' entry.
    return kLooks[static_cast<std::size_t>(std::clamp<int>(item, 0, kMonthsItem))].Value;
}

// The reference leads into Calc.Depreciation, so writing through it changes the asset at once,
// while the schedule table stays as it was until BuildDepreciationTable runs again. The method and
// the schedule fall through to the cost.
double& DepreciationValue(DepreciationItem item) {
    state::DepreciationRecord& asset = Calc.Depreciation;
    switch (item) {
        case kSalvageItem:
            return asset.Salvage;
        case kLifeItem:
            return asset.Life;
        case kFactorItem:
            return asset.Factor;
        case kMonthsItem:
            return asset.FirstMonths;
        default:
            return asset.Cost;
    }
}

void ShowMethod(bool highlighted) {
    const ItemPlace& place = kLooks[kMethodItem].Value;
    // A method number above kDBSL is shown under kDBSL's name instead of reading past the names.
    std::uint8_t method = std::min<std::uint8_t>(Calc.Depreciation.Method, state::kDBSL);
    if (highlighted) {
        ShowItemHighlighted(place.Column, place.Row, kMethodNames[method]);
    } else {
        ShowItemNormal(place.Column, place.Row, kMethodNames[method]);
    }
}

void ShowDepreciationSchedule(const DepreciationTable& table, DepreciationItem current,
                              bool highlight) {
    auto& screen = Calc.DepreciationScreen;
    auto years = static_cast<std::int32_t>(table.Years.size());
    // Year is settled before TopYear, which PageTop fits around it. With no years the upper bound
    // becomes 1, keeping clamp's limits in order; Year 1 then lies past the end and every row
    // comes out blank.
    screen.Year = std::clamp(screen.Year, 1, std::max(1, years));
    screen.TopYear = PageTop(screen.TopYear, screen.Year, years, kDepreciationPageRows);
    ShowHeads();
    for (int i = 0; i < kDepreciationPageRows; ++i) {
        std::int32_t year = screen.TopYear + i;
        ShowYearRow(table, year, kFirstPageRow + i, highlight && year == screen.Year);
    }
    ShowTotals(table, highlight);
    WriteLine(kKeysRow, Padded(KeysFor(current)).substr(0, kScheduleColumns - 1), false);
}

void DrawDepreciationWorksheet(const DepreciationTable& table, DepreciationItem current) {
    std::string rule = RuleLine();
    WriteLine(kFirstRuleRow, rule, false);
    WriteLine(kSecondRuleRow, rule, false);
    ShowAsset();
    ShowDepreciationSchedule(table, current, current == kScheduleItem);
}

}  // namespace finance
