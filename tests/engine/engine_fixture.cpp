/*
 * Evaluates command lines through engine::EvaluateLine and reads the results back from the screen
 * cells and the value stack. RunLine clears the window, evaluates one line and collects its rows;
 * the LineTable test does this for each line of a case, then compares rows, beeps and stack.
 * Calculator and screen state are global, so they carry over between the lines of one test, and
 * SetUp has to reset them first.
 */
#include "engine_fixture.h"

#include "engine/interpreter.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"
#include "support/screen_text.h"

namespace engine_testing {

namespace {

// Cells the line never wrote keep the clearing colour; written cells have the text colour.
constexpr std::uint8_t kClearedAttr = 0x10;
constexpr std::uint8_t kWrittenAttr = 0x07;

// Goes by each cell's attribute, not its character, so written blanks count. `last` starts one
// column left of the window; if it stays there, the row is empty.
std::string WrittenPart(int row) {
    int last = kLeft - 1;
    for (int column = kLeft; column <= kRight; ++column) {
        if (platform::CellAttr(column, row) == kWrittenAttr) last = column;
    }
    return last < kLeft ? std::string() : testing_support::RowSpan(row, kLeft, last);
}

}  // namespace

void EngineTest::SetUp() {
    platform::scripted::Reset();
    state::InitCalcState();
    platform::SetTextWindow(kLeft, kTop, kRight, kBottom);
}

std::vector<std::string> EngineTest::RunLine(std::string_view line) {
    platform::SetTextAttribute(kClearedAttr);
    platform::ClearWindow();
    platform::SetTextAttribute(kWrittenAttr);
    state::Calc.CommandLine = std::string(line);
    engine::EvaluateLine();
    EXPECT_FALSE(state::Calc.ErrorFlag);
    EXPECT_EQ(platform::WhereX(), 1) << "no line end after: " << line;
    std::vector<std::string> rows;
    // WhereY counts from 1 within the window, so y = 1 is screen row 6. The cursor's own row,
    // begun by the last line end, is left out.
    for (int y = 1; y < platform::WhereY(); ++y) rows.push_back(WrittenPart(kTop + y - 1));
    return rows;
}

std::vector<double> StackValues() {
    const state::ValueStackRecord& stack = state::Calc.ValueStack;
    // Values occupy slots 1 to Depth; slot 0 is skipped.
    return {stack.Slots.begin() + 1, stack.Slots.begin() + 1 + stack.Depth};
}

void ExpectStack(const std::vector<double>& expected) {
    std::vector<double> stack = StackValues();
    // Fatal, because the loop indexes both vectors by one size.
    ASSERT_EQ(stack.size(), expected.size());
    for (std::size_t i = 0; i < stack.size(); ++i) {
        EXPECT_DOUBLE_EQ(stack[i], expected[i]) << "slot " << i + 1;
    }
}

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.Name << ":";
    for (const std::string& line : c.Lines) *os << " \"" << line << "\"";
}

std::string CaseName(const ::testing::TestParamInfo<LineCase>& info) {
    return info.param.Name;
}

TEST_P(LineTable, WritesRowsBeepsAndLeavesStack) {
    const LineCase& c = GetParam();
    std::vector<std::string> rows;
    for (const std::string& line : c.Lines) {
        for (std::string& row : RunLine(line)) rows.push_back(std::move(row));
    }
    EXPECT_EQ(rows, c.Rows);
    EXPECT_EQ(platform::scripted::BeepCount(), c.Beeps);
    ExpectStack(c.Stack);
}

}  // namespace engine_testing
