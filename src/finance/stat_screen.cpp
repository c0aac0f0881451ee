// Drawing the statistics list and its results. The frame texts are kept in UTF-8 here for
// legibility and turned into code page 437 as they are written.
#include "finance/stat_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "display/number_format.h"
#include "finance/worksheet_screen.h"
#include "numeric/statistics.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/stat_list.h"
#include "ui/popup_window.h"

namespace finance {

namespace {

using numeric::StatMeasure;
using state::Calc;

// In code page 437 codes 30 and 31 are the solid triangles pointing up and down, so WriteChar
// takes them as they are, without Utf8ToCp437.
constexpr std::uint8_t kMoreAbove = 30;
constexpr std::uint8_t kMoreBelow = 31;

struct ResultRow {
    const char* Label;  // UTF-8
    StatMeasure Measure;
};

// The order here is the order on screen: entry k stands in window row kFirstStatRow + 1 + k, rows
// 4..12, below n in row 3. DrawStatList places the labels and ShowStatResults the values by the
// same index.
constexpr std::array<ResultRow, 9> kResultRows = {{
    {"mean x", StatMeasure::kMeanX},
    {"s x", StatMeasure::kSampleDevX},
    {"σ x", StatMeasure::kPopulationDevX},
    {"mean y", StatMeasure::kMeanY},
    {"s y", StatMeasure::kSampleDevY},
    {"σ y", StatMeasure::kPopulationDevY},
    {"a", StatMeasure::kIntercept},
    {"b", StatMeasure::kSlope},
    {"r", StatMeasure::kCorrelation},
}};
constexpr int kResultLabelWidth = 7;
constexpr int kResultValueColumn = kResultsColumn + kResultLabelWidth;

void WriteUtf8(const char* text) {
    platform::WriteText(platform::Utf8ToCp437(text));
}

// While the list has no kind yet, the choice that F6 toggles in StatScreen decides; after that the
// list's own kind does.
bool TwoVariable() {
    return Calc.Stats.Kind == state::StatKind::kTwoVariable ||
           (Calc.Stats.Kind == state::StatKind::kNone && Calc.StatScreen.TwoVariable);
}

// The row is erased before the bounds check, so a row past the last point goes blank after a
// removal. The erasing stops short of the mark column, which ShowMark looks after.
void ShowPointRow(int index, int windowRow) {
    EraseValueArea(1, windowRow, kStatMarkColumn - 1);
    std::span<const state::StatPoint> points = state::StatPoints(Calc.Stats);
    if (index >= static_cast<int>(points.size())) return;
    platform::GotoXY(1, windowRow);
    platform::WriteText(display::IntToText(static_cast<std::int16_t>(index + 1), 4));
    ui::SwitchColours(kValueBackground, kValueForeground);
    const state::StatPoint& p = points[static_cast<std::size_t>(index)];
    ShowFixedValue(kStatXColumn, windowRow, p.X, kStatXLastColumn);
    if (Calc.Stats.Kind == state::StatKind::kTwoVariable) {
        ShowFixedValue(kStatYColumn, windowRow, p.Y, kStatYLastColumn);
    }
    ui::RestoreColours();
}

// The blank is written too, since nothing else clears an old mark when the rows scroll.
void ShowMark(int windowRow, bool more, std::uint8_t mark) {
    platform::GotoXY(kStatMarkColumn, windowRow);
    platform::WriteChar(more ? mark : ' ');
}

void ShowKeys() {
    EraseValueArea(1, kStatKeysRow, kStatWindowColumns - 1);
    platform::GotoXY(1, kStatKeysRow);
    // The two texts follow the two loops of the worksheet: F6 works only while the list is empty,
    // F8 and Shift-Tab only once it has a point.
    if (state::StatCount(Calc.Stats) == 0) {
        platform::WriteText("F7 add  F6 values/pairs  Tab plot  Esc leave");
    } else {
        platform::WriteText("F7 add  F8 remove  Shift-Tab x/y  Tab plot  Esc leave");
    }
}

}  // namespace

std::string ReadableResult(double x, int width) {
    int decimals = Calc.DisplayFormat.Decimals;
    // With 2 decimals the limit is 0.1. For 0.01234 the floor of the logarithm is -2, which gives
    // 6 decimals and the text 0.012340. Zero is kept out because it has no logarithm.
    if (x != 0 && std::fabs(x) < std::pow(10.0, 1 - decimals)) {
        decimals = 4 - static_cast<int>(std::floor(std::log10(std::fabs(x))));
    }
    // A value such as 3e-16 would ask for 20 decimals and gets 18; the bounds also keep the
    // narrowing cast below in range.
    decimals = std::clamp(decimals, 0, 18);
    return display::FormatFixed(x, static_cast<std::uint8_t>(width),
                                static_cast<std::uint8_t>(decimals));
}

// With TopRow 10, index 20 stands in row 13. Rows are 1-based, so 0 is free to mean off view.
int StatWindowRow(int index) {
    int shown = index - Calc.StatScreen.TopRow;
    if (shown < 0 || shown >= kStatRowsShown) return 0;
    return kFirstStatRow + shown;
}

// TopRow is taken as it stands; ScrollTo in the worksheet loop sets it beforehand.
void ShowStatRows() {
    std::uint8_t attribute = platform::TextAttribute();
    platform::SetBackground(kWindowBackground);
    platform::SetForeground(kWindowForeground);
    int top = Calc.StatScreen.TopRow;
    int count = state::StatCount(Calc.Stats);
    for (int shown = 0; shown < kStatRowsShown; ++shown) {
        ShowPointRow(top + shown, kFirstStatRow + shown);
    }
    ShowMark(kFirstStatRow, top > 0, kMoreAbove);
    // With 20 points the mark shows at top 5 but not at top 6, where the last point is in the
    // bottom row.
    ShowMark(kFirstStatRow + kStatRowsShown - 1, top + kStatRowsShown < count, kMoreBelow);
    EraseValueArea(1, kStatCountRow, kStatMarkColumn);
    platform::GotoXY(1, kStatCountRow);
    std::string kind = TwoVariable() ? "pairs" : "values";
    platform::WriteText(kind + ": " + std::to_string(count) + " of " +
                        std::to_string(state::kMaxStatPoints));
    // Both texts are equally long, so the blank one wipes the y head when F6 switches to single
    // values.
    platform::GotoXY(kStatYColumn, 1);
    platform::WriteText(TwoVariable() ? "                 y" : "                  ");
    ShowKeys();
    platform::SetTextAttribute(attribute);
}

void ShowStatResults() {
    numeric::StatSummary summary = numeric::SummarizeStatList(Calc.Stats);
    // This is 18, one less than the columns from 56 to 74, so results end in column 73.
    constexpr int width = kResultsValueLastColumn - kResultValueColumn;
    EraseValueArea(kResultValueColumn, kFirstStatRow, kResultsValueLastColumn);
    platform::GotoXY(kResultValueColumn, kFirstStatRow);
    std::string n = std::to_string(summary.N);
    platform::WriteText(std::string(static_cast<std::size_t>(width) - n.size(), ' ') + n);
    for (std::size_t k = 0; k < kResultRows.size(); ++k) {
        int row = kFirstStatRow + 1 + static_cast<int>(k);
        EraseValueArea(kResultValueColumn, row, kResultsValueLastColumn);
        double value = 0;
        // The row is already erased here, so a result the list does not define leaves no stale
        // number.
        if (!numeric::StatValue(summary, kResultRows[k].Measure, value)) continue;
        platform::GotoXY(kResultValueColumn, row);
        platform::WriteText(ReadableResult(value, width));
    }
}

void DrawStatList() {
    platform::ClearWindow();
    platform::GotoXY(1, 1);
    platform::WriteText(" No.                  x");
    platform::GotoXY(kResultsColumn, kFirstStatRow);
    platform::WriteText("n");
    for (std::size_t k = 0; k < kResultRows.size(); ++k) {
        platform::GotoXY(kResultsColumn, kFirstStatRow + 1 + static_cast<int>(k));
        WriteUtf8(kResultRows[k].Label);
    }
    ShowStatRows();
    ShowStatResults();
}

}  // namespace finance
