// Command lines typed into the main window's interior, and what they leave on the screen
// and the stack.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine_testing {

// The interior of the main window: 69 columns by 10 rows, so long reports wrap.
constexpr int kLeft = 6, kTop = 6, kRight = 74, kBottom = 15;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Clears the window, evaluates `line` as the main loop does and returns the rows it wrote,
    // each up to its last written cell (so blanks written at the end of a row stay visible).
    // Checks that ErrorFlag is clear afterwards and that the output ended with a line end.
    std::vector<std::string> RunLine(std::string_view line);
};

// The stack, oldest value first.
std::vector<double> StackValues();
// The stack holds `expected`, oldest first, each value to 4 units in the last place.
void ExpectStack(const std::vector<double>& expected);

// Lines typed one after the other; the rows all of them write; beeps; the stack afterwards.
struct LineCase {
    const char* Name;
    std::vector<std::string> Lines;
    std::vector<std::string> Rows;
    int Beeps;
    std::vector<double> Stack;
};

// Failure messages name the case by its lines.
void PrintTo(const LineCase& c, std::ostream* os);

class LineTable : public EngineTest, public ::testing::WithParamInterface<LineCase> {};

std::string CaseName(const ::testing::TestParamInfo<LineCase>& info);

}  // namespace engine_testing
