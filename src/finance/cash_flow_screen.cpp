// Drawing the cash-flow worksheet window. The frame texts are kept in UTF-8 here for legibility
// and turned into code page 437 as they are written.
#include "finance/cash_flow_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "display/number_format.h"
#include "finance/worksheet_screen.h"
#include "platform/cp437.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "ui/popup_window.h"

namespace finance {

namespace {

using state::Calc;

// Rows 2..9 (the flow rows) are drawn by ShowFlowRows.
constexpr std::array<const char*, 20> kFrameRows = {"┌─────┐          Flow Count",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "└─────┘",
                                                    "┌─────┐",
                                                    "│ I%  │",
                                                    "├─────┤",
                                                    "│ NPV │",
                                                    "├─────┤",
                                                    "│ NFV │",
                                                    "├─────┤",
                                                    "│ IRR │",
                                                    "└─────┘",
                                                    "F7 add  F8 remove  Esc leave"};

// Indexed by CashFlowResult, so the order must stay that of the enum.
constexpr std::array<const char*, kResultCount> kResultLabels = {"NPV", "NFV", "IRR"};

void WriteUtf8(const char* text) {
    platform::WriteText(platform::Utf8ToCp437(text));
}

// The frame of a flow row, its label and nothing else, in the window's colours.
void ShowFlowRowFrame(int windowRow, const std::string& label) {
    // The erased area runs through the scroll mark's column, so the marks must be drawn after the
    // rows.
    EraseValueArea(1, windowRow, kScrollMarkColumn);
    platform::GotoXY(1, windowRow);
    WriteUtf8("│ ");
    // The label must fill exactly three columns: with two cells on either side the box is seven
    // wide, in line with the frame's top and bottom borders.
    platform::WriteText(label);
    WriteUtf8(" │");
}

void ShowFlowRow(int row, int windowRow) {
    const state::CashFlowListRecord& list = Calc.CashFlows;
    // Rows past the last group keep an empty box, so the frame stays whole, and lose any value or
    // count left from a longer list or another scroll position.
    if (row > list.GroupCount) {
        ShowFlowRowFrame(windowRow, "   ");
        return;
    }
    ShowFlowRowFrame(windowRow, FlowRowLabel(row));
    // Row 0 takes its value from CF0, not from Groups[0]; groups are stored from index 1, so the
    // row number is the index.
    double value = row == 0 ? list.CF0 : list.Groups[static_cast<std::size_t>(row)].Value;
    ui::SwitchColours(kValueBackground, kValueForeground);
    ShowFixedValue(kFlowValueColumn, windowRow, value, kFlowValueLastColumn);
    if (row > 0) {
        platform::GotoXY(kFlowCountColumn, windowRow);
        platform::WriteText(
            display::IntToText(list.Groups[static_cast<std::size_t>(row)].Count, kFlowCountWidth));
    }
    ui::RestoreColours();
}

// The triangles are code page 437's control-range glyphs 30 (up) and 31 (down).
constexpr std::uint8_t kMoreAbove = 30;
constexpr std::uint8_t kMoreBelow = 31;

void ShowScrollMark(int windowRow, bool more, std::uint8_t mark) {
    platform::GotoXY(kScrollMarkColumn, windowRow);
    platform::WriteChar(more ? mark : ' ');
}

}  // namespace

const char* ResultLabel(CashFlowResult result) {
    return kResultLabels[static_cast<std::size_t>(result)];
}

// Both forms are three columns wide, the space inside the row's box, and RunLabel highlights the
// same text that ShowFlowRow draws.
std::string FlowRowLabel(int row) {
    if (row == 0) return "CF0";
    return display::IntToText(static_cast<std::int16_t>(row), 3);
}

// With TopRow 5, row 7 stands on window row 4, while row 13 is the ninth from the top and gives 0.
// Zero is free to mean "not on view" because window rows start at 1. CashFlowLoop scrolls to the
// current row before an item runs, so the places it works from are on view.
int FlowWindowRow(int row) {
    int shown = row - Calc.CashFlowScreen.TopRow;
    if (shown < 0 || shown >= kFlowRowsShown) return 0;
    return kFirstFlowWindowRow + shown;
}

void ShowFlowRows() {
    // The caller's attribute is kept and put back at the end; in between, labels, marks and the
    // total use the window's colours, and only the value and count cells switch to their own.
    std::uint8_t attribute = platform::TextAttribute();
    platform::SetBackground(kWindowBackground);
    platform::SetForeground(kWindowForeground);
    int top = Calc.CashFlowScreen.TopRow;
    int count = Calc.CashFlows.GroupCount;
    for (int shown = 0; shown < kFlowRowsShown; ++shown) {
        ShowFlowRow(top + shown, kFirstFlowWindowRow + shown);
    }
    ShowScrollMark(kFirstFlowWindowRow, top > 0, kMoreAbove);
    // The last row on view is top + 7, so more lie below once top + 8 is still a group. From top
    // 0, seven groups fill the view together with CF0 and show no mark; an eighth brings it up.
    ShowScrollMark(kFirstFlowWindowRow + kFlowRowsShown - 1, top + kFlowRowsShown <= count,
                   kMoreBelow);
    // Erased first because the new text can be shorter, as when 10 groups become 9. The erasure
    // starts at the value column and so spares the box border drawn to the left on this row.
    EraseValueArea(kFlowValueColumn, kGroupTotalRow, kScrollMarkColumn);
    platform::GotoXY(kFlowValueColumn, kGroupTotalRow);
    platform::WriteText("groups: " + std::to_string(count) + " of " +
                        std::to_string(state::kMaxCashFlowGroups));
    platform::SetTextAttribute(attribute);
}

void ShowRate() {
    ui::SwitchColours(kValueBackground, kValueForeground);
    ShowValue(kFlowValueColumn, kRateRow, Calc.CashFlows.Rate);
    ui::RestoreColours();
}

// An empty value blanks the field, which is how ForgetResults takes a figure off the screen once
// the flows or the rate it was solved from have changed. The blanks are written before any switch
// to the value colours, so they take on the colours in force.
void ShowResult(CashFlowResult result, const std::optional<double>& value) {
    int row = ResultRow(result);
    if (!value) {
        EraseValueArea(kFlowValueColumn, row);
        return;
    }
    ui::SwitchColours(kValueBackground, kValueForeground);
    ShowValue(kFlowValueColumn, row, *value);
    ui::RestoreColours();
}

// The frame goes first, since the rows, the rate and the results are written into it; its empty
// strings leave window rows 2 to 9 to ShowFlowRows. The text at index i lands on row i + 1, so the
// I% line at index 11 must stay on kRateRow, 12, and NPV, NFV and IRR on 14, 16 and 18, as
// ResultRow computes them. TopRow must already be settled, which is why RunCashFlowWorksheet calls
// ScrollTo beforehand.
void DrawCashFlowWorksheet(const CashFlowResults& results) {
    for (std::size_t i = 0; i < kFrameRows.size(); ++i) {
        platform::GotoXY(1, static_cast<int>(i) + 1);
        WriteUtf8(kFrameRows[i]);
    }
    ShowFlowRows();
    ShowRate();
    for (int k = 0; k < kResultCount; ++k) {
        ShowResult(static_cast<CashFlowResult>(k), results[static_cast<std::size_t>(k)]);
    }
}

}  // namespace finance
