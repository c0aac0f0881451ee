// UNDO at the prompt: each line or worksheet visit that changed the state is one step back.
#include <gtest/gtest.h>

#include <string>

#include "app_harness.h"
#include "state/calc_state.h"

namespace {

using namespace app_test;

// Scripted sessions that queue prompt lines and keys, play them through RunUntilKeysRunOut and
// then check what UNDO left in the global state::Calc and on the screen. The checks must follow
// the run, since queued lines have no effect before it. ResetAll gives a test, or the second half
// of one, a fresh start.
class Undo : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
};

TEST_F(Undo, StepsBackOverSeveralLinesThenSaysThereIsNothingLeft) {
    Line("1");
    Line("2 3");
    Line("+ 4 FIX");
    Line("UNDO");
    Line("undo");
    Line("Undo");
    Line("UNDO");
    RunUntilKeysRunOut();
    // The window has scrolled by six rows.
    ExpectMainRows(1, {"       5", "2>UNDO", "        3.00", "3>undo", "        1.00", "1>Undo",
                       "     {Empty}", "0>UNDO", "Nothing to undo", "0>"});
    // Three lines changed the state, so only the fourth UNDO finds nothing and beeps.
    EXPECT_EQ(sc::BeepCount(), 1);
    EXPECT_EQ(state::Calc.DisplayFormat.Decimals, 2);
}

TEST_F(Undo, BringsBackClearedRegistersAndStackAndKeepsThePreviousLine) {
    Line("5 3 ! 6 7");
    Line("CLRG CLST");
    Line("UNDO");
    // Up recalls the CLRG CLST line, which shows that UNDO does not record itself as the previous
    // line.
    sc::AddKey(sc::kUp);
    RunUntilKeysRunOut();
    EXPECT_EQ(state::Calc.RegisterFile[3], 5);
    EXPECT_EQ(state::Calc.ValueStack.Depth, 2);
    ExpectMainRows(6, {"0>UNDO", "        7.00", "2>CLRG CLST"});
}

TEST_F(Undo, AFailedLineIsOneStepAndLinesThatChangeNothingAreNone) {
    Line("7");
    Line("1 2 FOO 3");  // fails after pushing 1 and 2
    Line("HEX");
    Line("DOW");
    Line("CLS");
    sc::AddKey(sc::kEnter);
    Line("+X");
    Line("UNDO");
    RunUntilKeysRunOut();
    // One UNDO passes over the five entries that changed nothing and takes back the failed line's
    // 1 and 2, leaving 7.
    EXPECT_EQ(state::Calc.ValueStack.Depth, 1);
    EXPECT_EQ(state::Calc.ValueStack.Slots[1], 7);
    ResetAll();
    Line("7");
    Line("UNDO");
    Line("UNDO");  // no redo: the first UNDO is not a step
    RunUntilKeysRunOut();
    ExpectMainRows(4, {"1>UNDO", "     {Empty}", "0>UNDO", "Nothing to undo"});
}

// Into the PV field, 500, Enter to keep it, back to the label and out.
void SetPvInTheWorksheet() {
    sc::AddKey(sc::FunctionKey(3));
    sc::AddKeys({sc::kDown, sc::kDown, sc::kDown, sc::kTab, sc::kHome});
    // Twelve deletions from the start empty the 12-column field, so old digits cannot mix with
    // 500.
    for (int i = 0; i < 12; ++i) sc::AddKey(sc::kDel);
    sc::TypeText("500");
    sc::AddKeys({sc::kEnter, sc::kShiftTab, sc::kEsc});
}

TEST_F(Undo, AWorksheetVisitIsOneStep) {
    Line("9");
    SetPvInTheWorksheet();
    RunUntilKeysRunOut();
    // Without this first run, the checks after UNDO would also pass if the keys never reached the
    // PV field.
    ASSERT_EQ(state::Calc.FinancialRegisters[state::kPV], 500);
    ASSERT_NE(state::Calc.WorksheetSettings.WorksheetField, 1);

    ResetAll();
    Line("9");
    SetPvInTheWorksheet();
    Line("UNDO");
    RunUntilKeysRunOut();
    EXPECT_EQ(state::Calc.FinancialRegisters[state::kPV], 0);
    EXPECT_EQ(state::Calc.WorksheetSettings.WorksheetField, 1);
    EXPECT_EQ(state::Calc.ValueStack.Depth, 1) << "the line before the visit stays done";
}

TEST_F(Undo, GoesBackAtLeastAHundredSteps) {
    for (int k = 1; k <= 110; ++k) Line(std::to_string(k) + " 0 !");
    for (int k = 1; k <= 100; ++k) Line("UNDO");
    RunUntilKeysRunOut();
    // Line k stores k in register 0, so 110 lines less 100 steps leaves 10; a history one step
    // short would leave 11.
    EXPECT_EQ(state::Calc.RegisterFile[0], 10);
}

TEST_F(Undo, TakesBackTheBondSettings) {
    Line("103.5 BRV 1 BFREQ B360");
    Line("2004.0428 2018.0604 6.75 4.75 BPRICE");
    Line("UNDO");
    Line("UNDO");
    RunUntilKeysRunOut();
    EXPECT_EQ(state::Calc.Bond.Redemption, 100);
    EXPECT_EQ(state::Calc.Bond.Frequency, 2);
    EXPECT_FALSE(state::Calc.Bond.Basis360);
    EXPECT_EQ(state::Calc.ValueStack.Depth, 0);
}

}  // namespace
