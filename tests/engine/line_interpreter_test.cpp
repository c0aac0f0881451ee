// Tokens, number notations, bracket sums, the arithmetic words, the error report and the
// echo, as seen on the main window's interior.
#include <string>
#include <vector>

#include "engine/interpreter.h"
#include "engine_fixture.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"
#include "support/screen_text.h"

namespace engine_testing {
namespace {

// Returns an empty string when `times` is zero or negative.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// `text` as the main window's 69-column interior shows it, one row a piece.
std::vector<std::string> WindowRows(const std::string& text) {
    std::vector<std::string> rows;
    // The step is the window width, 74 - 6 + 1 = 69. substr shortens the last piece, and a text of
    // exactly 69 characters gives one row with no empty row after it. In ReportOfCutLine the
    // report has 16 + 252 + 4 = 272 characters, which makes three full rows and one of 65.
    for (std::size_t at = 0; at < text.size(); at += 69) rows.push_back(text.substr(at, 69));
    return rows;
}

// In LineCutAt255 the 127 pairs fill 254 characters, so only the 2 of 23 is read and FOO is never
// seen. An error stops the line before a later `]`, so summing stays on: `[ 1 DROP 2 ]` fails at
// the 2 but keeps it, and the next line's 5 makes 7. A trailing H decides how digits are read: 1E5
// is 100000, but 1E5H is 256 + 224 + 5 = 485. Likewise 1BH is 27 and 1B is binary 1.
const LineCase kInterpreterCases[] = {
    // The echo and the empty-stack marker.
    {"EmptyLineEchoesTheTopAgain", {"7", ""}, {"        7.00", "        7.00"}, 0, {7}},
    {"EmptyStackShowsMarker", {""}, {"     {Empty}"}, 0, {}},
    {"EmptyTokensAreSkipped", {"1  2   +  "}, {"        3.00"}, 0, {3}},
    // Arithmetic.
    {"Add", {"1 2 +"}, {"        3.00"}, 0, {3}},
    {"Subtract", {"5 2 -"}, {"        3.00"}, 0, {3}},
    {"Percent", {"2 3 %"}, {"        0.06"}, 0, {0.06}},
    {"Reciprocal", {"4 \\"}, {"        0.25"}, 0, {0.25}},
    {"DivideByZeroKeepsOperands", {"2 0 /"}, {">Data error: 2 0 /_"}, 1, {2, 0}},
    {"DivideByNegativeZero", {"2 -0 /"}, {">Data error: 2 -0 /_"}, 1, {2, -0.0}},
    {"ReciprocalOfZero", {"0 \\"}, {"Data error: 0 \\_"}, 1, {0}},
    {"AddOnEmptyStack", {"+"}, {"RPN Stack underflow: RPN Stack underflow: +_"}, 1, {0}},
    // The error report.
    {"UnknownWordStopsTheLine", {"1 2 FOO 3 +"}, {"Unknown RPN word: 1 2 FOO_ 3 +"}, 1, {1, 2}},
    {"InvalidNumber", {"1.2.3"}, {"Invalid number: 1.2.3_"}, 1, {}},
    {"BlankAfterTheMarker", {"5 SIN! "}, {"Unknown RPN word: 5 SIN!_ "}, 1, {5}},
    {"NameWithSomethingAttached", {"1 DUP2"}, {"Unknown RPN word: 1 DUP2_"}, 1, {1}},
    {"HexIsNoWordInsideALine", {"5 HEX"}, {"Unknown RPN word: 5 HEX_"}, 1, {5}},
    {"LongReportWraps",
     {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 NOPE 23 24"},
     {"Unknown RPN word: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 ", "21 22 NOPE_ 23 24"},
     1,
     {13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
    // Only the first 255 characters are read, in the report too.
    {"LineCutAt255",
     {Repeat("1 ", 127) + "23 FOO"},
     {"        2.00"},
     0,
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
    {"ReportOfCutLine",
     {Repeat("1 ", 126) + "2X FOO"},
     WindowRows("Invalid number: " + Repeat("1 ", 126) + "2X_ "),
     1,
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"ElevenNumbersKeepTheLastTen",
     {"1 2 3 4 5 6 7 8 9 10 11"},
     {"       11.00"},
     0,
     {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    // Number notations.
    {"Hexadecimal", {"0FFH"}, {"      255.00"}, 0, {255}},
    {"Binary", {"101B"}, {"        5.00"}, 0, {5}},
    {"HexProduct", {"0AH 0AH *"}, {"      100.00"}, 0, {100}},
    {"DecimalBeforeHex", {"1E5"}, {"   100000.00"}, 0, {100000}},
    {"HexWithAnE", {"1E5H"}, {"      485.00"}, 0, {485}},
    {"HexEndingInB", {"1BH 1B"}, {"        1.00"}, 0, {27, 1}},
    {"NotBinary", {"102B"}, {"Invalid number: 102B_"}, 1, {}},
    {"NotHex", {"0FGH"}, {"Invalid number: 0FGH_"}, 1, {}},
    {"TwelveB", {"12B"}, {"Invalid number: 12B_"}, 1, {}},
    {"LowerCaseHex", {"0ffh"}, {"Invalid number: 0ffh_"}, 1, {}},
    {"HexMustStartWithADigit", {"FFH"}, {"Unknown RPN word: FFH_"}, 1, {}},
    {"SignedHex", {"+0FFH"}, {"Invalid number: +0FFH_"}, 1, {}},
    {"PlusNumber", {"+5"}, {"        5.00"}, 0, {5}},
    {"MinusPoint", {"-.5"}, {"       -0.50"}, 0, {-0.5}},
    {"NegativeNumbers", {"-5 -3 -"}, {"       -2.00"}, 0, {-2}},
    {"LoneMinusSubtracts", {"10 5 - 3"}, {"        3.00"}, 0, {5, 3}},
    {"OtherSignTokensIgnored", {"1 +X -X ++ -- 2 +"}, {"        3.00"}, 0, {3}},
    {"LonePoint", {"."}, {"        0.00"}, 0, {0}},
    {"PlusPoint", {"+."}, {"        0.00"}, 0, {0}},
    {"MinusPointIsNegativeZero", {"-."}, {"       -0.00"}, 0, {-0.0}},
    {"BeyondDoubleRange", {"1E400"}, {"Invalid number: 1E400_"}, 1, {}},
    {"BeyondDoubleRangeNegative", {"3 -1E400"}, {"Invalid number: 3 -1E400_"}, 1, {3}},
    // Bracket sums, within a line and across lines.
    {"BracketSum", {"[ 1 2 3 4 5 ]"}, {"       15.00"}, 0, {15}},
    {"EmptyBrackets", {"[ ]"}, {"     {Empty}"}, 0, {}},
    {"BracketSumOfNotations", {"[ 10 -3 0AH 101B ]"}, {"       22.00"}, 0, {22}},
    {"TwoBracketSums", {"[ 1 2 ] [ 3 4 ]"}, {"        7.00"}, 0, {3, 7}},
    {"NumberAddsToWhateverIsOnTop", {"[ 1 2 DUP 3 ]"}, {"        6.00"}, 0, {3, 6}},
    {"BracketSumOnEmptyStack",
     {"[ 1 DROP 2 ]", "5"},
     {"RPN Stack underflow: [ 1 DROP 2_ ]", "        7.00"},
     1,
     {7}},
    {"BracketSumAcrossLines",
     {"[ 1 2", "3 ]", "4"},
     {"        3.00", "        6.00", "        4.00"},
     0,
     {6, 4}},
    // Results beyond the double range fail and keep the operands.
    {"ProductOverflows", {"1E308 10 *"}, {"Data error: 1E308 10 *_"}, 1, {1e308, 10}},
    {"SumOverflows", {"1E308 1E308 +"}, {"Data error: 1E308 1E308 +_"}, 1, {1e308, 1e308}},
    {"DifferenceOverflows",
     {"-1E308 1E308 -"},
     {"Data error: -1E308 1E308 -_"},
     1,
     {-1e308, 1e308}},
    {"QuotientOverflows", {"1E308 1E-10 /"}, {"Data error: 1E308 1E-10 /_"}, 1, {1e308, 1e-10}},
    {"ReciprocalOverflows", {"1E-310 \\"}, {"Data error: 1E-310 \\_"}, 1, {1e-310}},
    {"PercentOverflows", {"1E200 1E200 %"}, {"Data error: 1E200 1E200 %_"}, 1, {1e200, 1e200}},
    {"PercentProductMayPassTheRange", {"1E300 1E10 %"}, {" 1.000E+0308"}, 0, {1e308}},
    // 1 + (2^-53 + 2^-105) is rounded to the extended 64-bit significand first, which loses
    // the bit that would have rounded the double up.
    {"SumRoundsThroughExtended", {"1 1.1102230246251568E-16 + 1 -"}, {"        0.00"}, 0, {0.0}},
    {"OverflowOnFullStackRestoresIt",
     {"1 2 3 4 5 6 7 8 1E308 1E308 +"},
     {"Data error: 1 2 3 4 5 6 7 8 1E308 1E308 +_"},
     1,
     {1, 2, 3, 4, 5, 6, 7, 8, 1e308, 1e308}},
    {"BracketSumOverflowKeepsSumAndSumming",
     {"[ 1E308 1E308 ]", "1"},
     {"Data error: [ 1E308 1E308_ ]", " 1.000E+0308"},
     1,
     {1e308}},
};

// SetUp runs before every case, so each starts with an empty stack and no beeps counted. Values,
// an open bracket or an angle mode can pass only between the lines of one case, which is why the
// cases that span lines list them together.
INSTANTIATE_TEST_SUITE_P(Interpreter, LineTable, ::testing::ValuesIn(kInterpreterCases), CaseName);

using Interpreter = EngineTest;

// The line is stored after its leading blanks are removed, and both fields must hold that
// shortened form. RunLine also checks that ErrorFlag is clear, so a refused line has to clean up
// after its report.
TEST_F(Interpreter, LeadingBlanksAreRemovedAndEveryLineBecomesThePreviousLine) {
    RunLine("  1 2 +");
    EXPECT_EQ(state::Calc.CommandLine, "1 2 +");
    EXPECT_EQ(state::Calc.PreviousLine, "1 2 +");
    // Covers a line that stops at its first word, an empty line that must replace the earlier
    // text, and a trailing blank that must survive.
    for (const char* line : {"FOO 1", "", "SWAP F!", "3 "}) {
        RunLine(line);
        EXPECT_EQ(state::Calc.PreviousLine, line);
    }
}

// Calls InterpretLine directly, because RunLine goes through EvaluateLine, which also echoes. The
// cursor still being at 1, 1 is the evidence that nothing was written.
TEST_F(Interpreter, InterpretLineReturnsTheTopAndWritesNothing) {
    EXPECT_EQ(engine::InterpretLine("2 3 *"), 6.0);
    EXPECT_FALSE(state::Calc.ErrorFlag);
    EXPECT_EQ(platform::WhereX(), 1);
    EXPECT_EQ(platform::WhereY(), 1);
}

// State 0 means no sum is open, 1 that `[` was read but no number yet, and 2 that a number has
// started the sum. In state 1 a number is pushed; in state 2 it is added to the top. That is why
// `[ 1 2 ] [ 3 4 ]` leaves 3 and 7 rather than one total.
TEST_F(Interpreter, BracketStateFollowsTheTokens) {
    struct Step {
        const char* Line;
        int State;
    };
    // The steps share one calculator, so their order matters. FOO must leave the open sum at 2,
    // and the `[` after it must go back to 1 without a `]` in between. DUP is not a number and so
    // does not move the state on to 2.
    for (Step step : {Step{"[", 1}, {"]", 0}, {"[ 1", 2}, {"FOO", 2}, {"[ DUP", 1}, {"]", 0}}) {
        SCOPED_TRACE(step.Line);
        RunLine(step.Line);
        EXPECT_EQ(state::Calc.BracketState, step.State);
    }
}

TEST_F(Interpreter, RadixToValueReadsEverythingButTheSuffix) {
    EXPECT_EQ(engine::RadixToValue("0FFH", 16), 255.0);
    EXPECT_EQ(engine::RadixToValue("101B", 2), 5.0);
    // All 53 bits of a double's significand are ones here, so a digit lost or rounded on the way
    // would change the result, and EXPECT_EQ allows no tolerance.
    EXPECT_EQ(engine::RadixToValue("1FFFFFFFFFFFFFH", 16), 9007199254740991.0);  // 2^53 - 1
    // With the suffix taken off no digits remain, and the value is 0.
    EXPECT_EQ(engine::RadixToValue("H", 16), 0.0);
}

TEST_F(Interpreter, OutputScrollsInsideTheWindow) {
    // The window is cleared once and the lines go straight to EvaluateLine, because RunLine would
    // clear it before each line and nothing would ever scroll.
    platform::ClearWindow();
    for (int i = 1; i <= 12; ++i) {
        state::Calc.CommandLine = std::to_string(i);
        engine::EvaluateLine();
    }
    // Twelve echoes plus the empty row the cursor ends on need 13 rows, and the window has 10, so
    // the first three scroll away. Row 1 then shows 4.00 and row 9 shows 12.00.
    for (int y = 1; y <= 9; ++y) {
        std::string echo = std::to_string(y + 3) + ".00";
        // The echo is right-aligned in 12 columns. These texts have 4 or 5 characters, so the
        // padding count cannot go below zero.
        EXPECT_EQ(testing_support::RowSpan(kTop + y - 1, kLeft, kLeft + 11),
                  std::string(12 - echo.size(), ' ') + echo);
    }
    // The line end after the twelfth echo scrolled the window and left the cursor on this blank
    // bottom row.
    EXPECT_EQ(testing_support::RowTrimmed(kBottom), "");
    EXPECT_EQ(platform::WhereY(), 10);
}

}  // namespace
}  // namespace engine_testing
