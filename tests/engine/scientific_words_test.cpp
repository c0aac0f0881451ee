// The angle mode, counting, the hyperbolic functions, rounding to the display and the bit
// words, as lines typed at the prompt: what each echoes, how each fails (the message, the
// marked line, one beep, the operands back) and what stays on the stack.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine_fixture.h"
#include "state/calc_state.h"

namespace engine_testing {
namespace {

// Every line echoes, so `DEG` alone shows the empty marker. 1E20 degrees is exact as a double and
// leaves 280 modulo 360, whose sine is -0.98. Bits shifted past 32 are dropped: 4294967295 1 SHL
// gives 4294967294. RND follows what the display shows: 1234567890.00 needs 13 characters, one
// more than the field, so it appears as 1.235E+0009 and rounds to 1235000000. The largest double
// would round up past the range and is refused. The `20.9 FIX` line shows that RND changed the
// stored value, not just its echo.
const LineCase kScientificCases[] = {
    // Degrees: the exact angles are exact, and the mode lasts from line to line.
    {"ThirtyDegreeSine", {"DEG 30 SIN"}, {"        0.50"}, 0, {0.5}},
    {"NinetyDegreeCosine", {"DEG 90 COS"}, {"        0.00"}, 0, {0}},
    {"HalfTurnSineIsAPositiveZero", {"DEG 180 SIN"}, {"        0.00"}, 0, {0}},
    {"FortyFiveDegreeTangent", {"DEG 45 TAN"}, {"        1.00"}, 0, {1}},
    {"NinetyDegreeTangent", {"DEG", "90 TAN"}, {"     {Empty}", "Data error: 90 TAN_"}, 1, {90}},
    {"ArcSineInDegrees", {"DEG", "0.5 ASIN"}, {"     {Empty}", "       30.00"}, 0, {30}},
    {"ArcCosineOfOneInDegrees", {"DEG 1 ACOS -1 ACOS"}, {"      180.00"}, 0, {0, 180}},
    {"ArcTangentInDegrees", {"DEG 1 ATAN"}, {"       45.00"}, 0, {45}},
    {"HugeDegreeAngle", {"DEG 1E20 SIN"}, {"       -0.98"}, 0, {-0.984807753012208}},
    {"ArcSineBeyondOneInDegrees", {"DEG 2 ASIN"}, {"Data error: DEG 2 ASIN_"}, 1, {2}},
    {"ArcCosineBeyondOneInDegrees", {"DEG -1.5 ACOS"}, {"Data error: DEG -1.5 ACOS_"}, 1, {-1.5}},
    {"TangentOnAnEmptyStackInDegrees", {"DEG TAN"}, {"RPN Stack underflow: DEG TAN_"}, 1, {0}},
    {"RadiansAgain", {"DEG RAD 30 SIN"}, {"       -0.99"}, 0, {std::sin(30.0)}},
    // Counting.
    {"Factorials", {"0 FACT 5 FACT 20 FACT"}, {" 2.433E+0018"}, 0, {1, 120, 2432902008176640000.0}},
    {"LargestFactorial", {"170 FACT"}, {" 7.257E+0306"}, 0, {7.257415615307999e306}},
    {"FactorialBeyondTheRange", {"171 FACT"}, {"Data error: 171 FACT_"}, 1, {171}},
    {"FactorialOfAFraction", {"2.5 FACT"}, {"Data error: 2.5 FACT_"}, 1, {2.5}},
    {"FactorialOfANegative", {"-1 FACT"}, {"Data error: -1 FACT_"}, 1, {-1}},
    {"CardHands", {"52 5 NCR 52 5 NPR"}, {"311875200.00"}, 0, {2598960, 311875200}},
    {"MiddleCoefficientOf1000", {"1000 500 NCR"}, {" 2.703E+0299"}, 0, {2.7028824094543655e299}},
    {"CombinationsBeyondTheRange", {"1030 515 NCR"}, {"Data error: 1030 515 NCR_"}, 1, {1030, 515}},
    {"MoreChosenThanThereAre", {"5 6 NPR"}, {"Data error: 5 6 NPR_"}, 1, {5, 6}},
    {"CombinationsWithOneOperand", {"5 NCR"}, {"RPN Stack underflow: 5 NCR_"}, 1, {0, 5}},
    // Hyperbolic functions.
    {"HyperbolicSine", {"1 SINH"}, {"        1.18"}, 0, {1.1752011936438014}},
    {"HyperbolicOfHugeArgument", {"1E300 ASINH"}, {"      691.47"}, 0, {691.4686750787737}},
    {"HyperbolicTangentAndInverse", {"0.5 TANH ATANH"}, {"        0.50"}, 0, {0.5}},
    {"HyperbolicCosineOverflows", {"711 COSH"}, {"Data error: 711 COSH_"}, 1, {711}},
    {"ArcCoshBelowOne", {"0.5 ACOSH"}, {"Data error: 0.5 ACOSH_"}, 1, {0.5}},
    {"ArcTanhOfOne", {"1 ATANH"}, {"Data error: 1 ATANH_"}, 1, {1}},
    {"HyperbolicOnAnEmptyStack", {"SINH"}, {"RPN Stack underflow: SINH_"}, 1, {0}},
    // Rounding to the display.
    {"RoundTwoThirds",
     {"2 3 / RND", "20.9 FIX"},
     {"        0.67", "         0.670000000"},
     0,
     {0.67}},
    {"RoundAHalfUp", {"0.125 RND"}, {"        0.13"}, 0, {0.13}},
    {"RoundANegativeHalf", {"0 FIX -2.5 RND"}, {"      -3"}, 0, {-3}},
    {"RoundedToZeroIsPositive", {"-0.004 RND"}, {"        0.00"}, 0, {0}},
    {"RoundInScientific", {"SCI 2 3 / RND"}, {" 6.66666666666667E-0001"}, 0, {0.666666666666667}},
    {"RoundWhatFixShowsScientific", {"1234567890 RND"}, {" 1.235E+0009"}, 0, {1235000000}},
    {"RoundPastTheLargestDouble",
     {"SCI 1.7976931348623157E308 RND"},
     {"Data error: SCI 1.7976931348623157E308 RND_"},
     1,
     {1.7976931348623157e308}},
    // Bits.
    {"AndOrXor", {"12 10 AND 12 10 OR 12 10 XOR"}, {"        6.00"}, 0, {8, 14, 6}},
    {"NotOfTheEnds", {"0 NOT 4294967295 NOT"}, {"        0.00"}, 0, {4294967295.0, 0}},
    {"ShiftEdges",
     {"1 31 SHL 4294967295 1 SHL 4294967295 31 SHR 4294967295 0 SHR 1 0 SHL"},
     {"        1.00"},
     0,
     {2147483648.0, 4294967294.0, 1, 4294967295.0, 1}},
    {"BitsAtTheEnds",
     {"4294967295 0 AND 4294967295 0 OR 4294967295 4294967295 XOR 0 0 OR 4294967295 DUP AND"},
     {" 4.295E+0009"},
     0,
     {0, 4294967295.0, 0, 0, 4294967295.0}},
    {"ShiftsOfTheEnds",
     {"0 31 SHL 4294967295 31 SHL 0 31 SHR 2147483648 31 SHR"},
     {"        1.00"},
     0,
     {0, 2147483648.0, 0, 1}},
    {"ShiftPast31", {"1 32 SHL"}, {"Data error: 1 32 SHL_"}, 1, {1, 32}},
    {"NegativeShift", {"8 -1 SHR"}, {"Data error: 8 -1 SHR_"}, 1, {8, -1}},
    {"BeyondThirtyTwoBits",
     {"4294967296 1 AND"},
     {"Data error: 4294967296 1 AND_"},
     1,
     {4294967296.0, 1}},
    {"FractionInABitWord", {"2.5 1 OR"}, {"Data error: 2.5 1 OR_"}, 1, {2.5, 1}},
    {"NotOfANegative", {"-1 NOT"}, {"Data error: -1 NOT_"}, 1, {-1}},
    {"XorWithOneOperand", {"5 XOR"}, {"RPN Stack underflow: 5 XOR_"}, 1, {0, 5}},
};

// These rows are compared through ExpectStack, which tolerates 4 units in the last place. The
// rounding tests below need the exact double, so they read slot 1 themselves and compare with
// EXPECT_EQ.
INSTANTIATE_TEST_SUITE_P(ScientificWords, LineTable, ::testing::ValuesIn(kScientificCases),
                         CaseName);

// Adds nothing to EngineTest; it gives the rounding tests a suite name of their own.
class RoundAsShown : public EngineTest {};

// At every decimals setting of a field wide enough for all of them, the rounded value is the
// double nearest the digits shown; past the width's room (width - 3) the decimals stop.
TEST_F(RoundAsShown, EveryDecimalsSetting) {
    // Indexed by the number of decimals, 0 to 18, so it needs 19 entries in this order. The last
    // ones end in 66, 663 and 6630 instead of rounding up to 7, because they follow the digits of
    // the double nearest two thirds, not those of the fraction itself.
    const char* const twoThirds[] = {"1",
                                     "0.7",
                                     "0.67",
                                     "0.667",
                                     "0.6667",
                                     "0.66667",
                                     "0.666667",
                                     "0.6666667",
                                     "0.66666667",
                                     "0.666666667",
                                     "0.6666666667",
                                     "0.66666666667",
                                     "0.666666666667",
                                     "0.6666666666667",
                                     "0.66666666666667",
                                     "0.666666666666667",
                                     "0.6666666666666666",
                                     "0.66666666666666663",
                                     "0.666666666666666630"};
    // Has to stop at the last index of `twoThirds`.
    for (int decimals = 0; decimals <= 18; ++decimals) {
        SCOPED_TRACE("40." + std::to_string(decimals) + " FIX");
        // Empties the stack, so each result lands in slot 1; otherwise that slot would still hold
        // the value from the first pass. It has to come before the format is set, because it also
        // restores the default format.
        state::InitCalcState();
        // Sets width 40 and the decimals directly, so the line under test holds only the
        // calculation. The cast is needed because braces reject narrowing an int to the 8-bit
        // field.
        state::Calc.DisplayFormat = {true, 40, static_cast<std::uint8_t>(decimals)};
        RunLine("2 3 / RND");
        // Fatal, so slot 1 is not read unless exactly one value is there.
        ASSERT_EQ(state::Calc.ValueStack.Depth, 1);
        // strtod gives the double nearest the listed digits, and RND must produce that same
        // double, not one a unit away.
        EXPECT_EQ(state::Calc.ValueStack.Slots[1], std::strtod(twoThirds[decimals], nullptr));
    }
    // Width 12 has room for 12 - 3 = 9 decimals. The loop starts at 9, where setting and room
    // agree, and every larger setting up to 40 must give the same nine digits, 0.666666667.
    for (int decimals = 9; decimals <= 40; ++decimals) {
        SCOPED_TRACE("12." + std::to_string(decimals) + " FIX");
        state::InitCalcState();
        state::Calc.DisplayFormat = {true, 12, static_cast<std::uint8_t>(decimals)};
        RunLine("2 3 / RND");
        EXPECT_EQ(state::Calc.ValueStack.Slots[1], 0.666666667);
    }
}

// The display rounds its 18-digit expansion half away from zero: a true half goes up in
// magnitude, and a value held just below a half in binary stays below it.
TEST_F(RoundAsShown, Halves) {
    // 0.125 and 0.375 are exact in binary, so they are true halves and go up to 0.13 and 0.38.
    // 2.675 is stored as about 2.67499999999999982, which is below the half, and gives 2.67; 1.005
    // and 0.145 go down for the same reason. With no decimals 2.5 gives 3, where rounding halves
    // to even would give 2.
    const struct {
        // A line without FIX relies on the default of two decimals; the others set their format
        // before the value.
        const char* line;
        double rounded;
    } cases[] = {
        {"0.125 RND", 0.13},
        {"-0.125 RND", -0.13},
        {"0.375 RND", 0.38},
        {"2.675 RND", 2.67},
        {"1.005 RND", 1.0},
        {"0.145 RND", 0.14},
        {"0 FIX 0.5 RND", 1},
        {"0 FIX 1.5 RND", 2},
        {"0 FIX 2.5 RND", 3},
        {"0 FIX -0.5 RND", -1},
        {"0.4 FIX 1.00005 RND", 1.0001},
        {"0.4 FIX 1.00015 RND", 1.0002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this reset a FIX from one case would set the decimals of the next, and results
        // would pile up above slot 1.
        state::InitCalcState();
        RunLine(c.line);
        ASSERT_EQ(state::Calc.ValueStack.Depth, 1);
        // Compared exactly, since the expected value is the double nearest the rounded decimal.
        EXPECT_EQ(state::Calc.ValueStack.Slots[1], c.rounded);
    }
}

}  // namespace
}  // namespace engine_testing
