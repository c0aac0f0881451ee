// The stack, register, display-format and constant words.
#include <array>

#include "engine_fixture.h"
#include "state/calc_state.h"

namespace engine_testing {
namespace {

// Drives the calculator's command line with short scripts and checks what it shows, how many
// errors it signals and what stays on the stack. The rows of this table go through one shared
// parameterised test. The tests after it read the calculator state directly, because a register or
// a display setting can be wrong while the printed line looks right. Expected stacks are listed
// oldest value first, so 1 2 3 ROT gives 2, 3, 1 with 1 on top. State lasts from one typed line to
// the next within a test, and several scripts depend on that.
const LineCase kWordCases[] = {
    // Stack words.
    {"Swap", {"1 2 SWAP"}, {"        1.00"}, 0, {2, 1}},
    {"Over", {"1 2 OVER"}, {"        1.00"}, 0, {1, 2, 1}},
    {"Rot", {"1 2 3 ROT"}, {"        1.00"}, 0, {2, 3, 1}},
    {"DupSquare", {"7 DUP *"}, {"       49.00"}, 0, {49}},
    {"DupOnFullStackDropsTheOldest",
     {"1 2 3 4 5 6 7 8 9 10 DUP"},
     {"       10.00"},
     0,
     {2, 3, 4, 5, 6, 7, 8, 9, 10, 10}},
    {"SwapWithOneValue", {"5 SWAP"}, {"RPN Stack underflow: 5 SWAP_"}, 1, {5, 0}},
    {"ClearStack", {"1 2 CLST"}, {"     {Empty}"}, 0, {}},
    {"DropPastTheBottom",
     {"1 2 3 DROP DROP DROP DROP"},
     {"RPN Stack underflow: 1 2 3 DROP DROP DROP DROP_"},
     1,
     {}},
    // Register words.
    {"StoreThenRecall", {"5 3 !", "3 @"}, {"     {Empty}", "        5.00"}, 0, {5}},
    {"RegisterTen", {"5 10 !"}, {"Invalid register: 5 10 !_"}, 1, {5, 10}},
    {"RegisterMinusOne", {"5 -1 !"}, {"Invalid register: 5 -1 !_"}, 1, {5, -1}},
    {"RegisterMinusHalfIsZero", {"5 -0.5 !"}, {"     {Empty}"}, 0, {}},
    {"Register65537", {"5 65537 !"}, {"Invalid register: 5 65537 !_"}, 1, {5, 65537}},
    {"Register1E12", {"5 1E12 !"}, {"Invalid register: 5 1E12 !_"}, 1, {5, 1e12}},
    {"AddToInvalidRegister", {"2 10 +!"}, {"Invalid register: 2 10 +!_"}, 1, {2, 10}},
    {"RecallInvalidRegister", {"9.99 @ 10 @"}, {"Invalid register: 9.99 @ 10 @_"}, 1, {0, 10}},
    {"AddToRegisterOverflows",
     {"1E308 0 !", "1E308 0 +!"},
     {"     {Empty}", "Data error: 1E308 0 +!_"},
     1,
     {1e308, 0}},
    {"FinancialStoreThenRecall", {"100 1 F!", "1 F@"}, {"     {Empty}", "      100.00"}, 0, {100}},
    {"FinancialRegisterZero", {"100 0 F!"}, {"Invalid financial register: 100 0 F!_"}, 1, {100, 0}},
    {"FinancialRegisterSix", {"100 6 F!"}, {"Invalid financial register: 100 6 F!_"}, 1, {100, 6}},
    {"FinancialRecallBelowOne", {"0.99 F@"}, {"Invalid financial register: 0.99 F@_"}, 1, {0.99}},
    {"CopyIntoWorksheetRegister",
     {"100 2 42", "SWAP F!"},
     {"       42.00", "      100.00"},
     0,
     {100}},
    // Display words and constants.
    {"FixOfWidthAndDecimals",
     {"3.14159", "12.2 FIX"},
     {"        3.14", "        3.14"},
     0,
     {3.14159}},
    {"FixOfNarrowWidth", {"3.14159", "4 FIX"}, {"        3.14", "       3"}, 0, {3.14159}},
    {"FixOfHugeValue", {"3.14159 1E300 FIX"}, {"       3"}, 0, {3.14159}},
    {"Sci", {"3.14159", "SCI"}, {"        3.14", " 3.14159000000000E+0000"}, 0, {3.14159}},
    {"FixOnEmptyStackStillSwitches",
     {"SCI", "FIX", ""},
     {"     {Empty}", "RPN Stack underflow: FIX_", "{Empty}"},
     1,
     {}},
    {"Pi", {"PI"}, {"        3.14"}, 0, {3.141592653589793}},
    {"E", {"E"}, {"        2.72"}, 0, {2.718281828459045}},
};

// Makes a separate test of each row, named through CaseName, so a failing script is reported by
// its own name.
INSTANTIATE_TEST_SUITE_P(StackRegisterDisplayWords, LineTable, ::testing::ValuesIn(kWordCases),
                         CaseName);

using RegisterWords = EngineTest;

TEST_F(RegisterWords, StoreAddAndRecallChangeOnlyTheirRegister) {
    // An index is cut towards zero before its range is checked. Register 3 gets 5 + 2 = 7, -0.5
    // becomes register 0 and takes 5, and 9.99 becomes register 9 and takes 6. Only the recalled 7
    // is left on the stack.
    RunLine("5 3 ! 2 3 +! 3 @ 5 -0.5 ! 6 9.99 !");
    std::array<double, 10> expected{5, 0, 0, 7, 0, 0, 0, 0, 0, 6};
    EXPECT_EQ(state::Calc.RegisterFile, expected);
    ExpectStack({7});
    // These indexes are still outside 0 to 9 once cut to whole numbers. Comparing the whole array
    // shows that none of the ten registers was touched.
    RunLine("1 10 ! 1 -1 +! 1E12 @");
    EXPECT_EQ(state::Calc.RegisterFile, expected);
}

TEST_F(RegisterWords, FailedAddToRegisterKeepsTheRegister) {
    // The sum 2E308 is above the largest double, about 1.8E308. The register must keep its old
    // value and not become infinite.
    RunLine("1E308 4 ! 1E308 4 +!");
    EXPECT_EQ(state::Calc.RegisterFile[4], 1e308);
}

TEST_F(RegisterWords, FinancialRegistersTakeOneToFive) {
    // 5.99 is cut to register 5. The last three numbers stay on the stack for the next line.
    RunLine("100 1 F! 200 5.99 F! 100 2 42");
    // SWAP turns 100 2 42 into 100 42 2, so F! stores 42 in register 2.
    RunLine("SWAP F!");
    // Slot 0 is part of the array, but the words take only 1 to 5, so it stays 0.
    std::array<double, 6> expected{0, 100, 42, 0, 0, 200};
    EXPECT_EQ(state::Calc.FinancialRegisters, expected);
    RunLine("7 0 F! 7 6 F! 0.99 F@");
    EXPECT_EQ(state::Calc.FinancialRegisters, expected);
}

TEST_F(RegisterWords, ClearRegistersLeavesTheFinancialOnesAndTheStack) {
    // Fills the first and the last register of both sets, where a wrong loop bound in the clearing
    // would show.
    RunLine("1 0 ! 2 9 ! 3 1 F! 4 5 F! 8");
    RunLine("CLRG");
    EXPECT_EQ(state::Calc.RegisterFile, (std::array<double, 10>{}));
    EXPECT_EQ(state::Calc.FinancialRegisters[1], 3);
    EXPECT_EQ(state::Calc.FinancialRegisters[5], 4);
    ExpectStack({8});
}

TEST_F(EngineTest, FixTakesWidthAndDecimalsModulo256) {
    struct FixCase {
        const char* Typed;
        int Width;
        int Decimals;
    };
    // The whole part gives the width and the first decimal, rounded, gives the decimals, both
    // modulo 256. So 300.5 gives 300 - 256 = 44 and 5, and -12.2 gives 256 - 12 = 244 and 256 - 2
    // = 254. In 12.96 the fraction rounds up to 10 decimals and does not carry into the width.
    const FixCase cases[] = {
        {"12.2", 12, 2},           {"15", 15, 0},
        {"20.5", 20, 5},           {"8.25", 8, 2},    // 2.5 rounds to even
        {"12.96", 12, 10},         {"10.45", 10, 4},  // the double lies just below 10.45
        {"300.5", 44, 5},          {"-1", 255, 0},
        {"-12.2", 244, 254},       {"1E300", 0, 0},
        {"1099511627777.5", 1, 5},  // 2^40 + 1.5: exact beyond 32 bits
    };
    for (const FixCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        // Leaves fixed mode first, so the check of FixedMode proves that this FIX switched it back
        // on.
        RunLine("SCI");
        RunLine(std::string(c.Typed) + " FIX");
        EXPECT_TRUE(state::Calc.DisplayFormat.FixedMode);
        EXPECT_EQ(state::Calc.DisplayFormat.Width, c.Width);
        EXPECT_EQ(state::Calc.DisplayFormat.Decimals, c.Decimals);
    }
}

}  // namespace
}  // namespace engine_testing
