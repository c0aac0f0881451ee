// F4 and F5 from the prompt: the cash-flow worksheet and the schedule open over the main
// window, and the detour that carries a value computed at the prompt into a cash-flow field.
#include <gtest/gtest.h>

#include "app_harness.h"
#include "state/calc_state.h"
#include "support/screen_text.h"
#include "ui/popup_window.h"

namespace {

using namespace app_test;
using state::Calc;
using testing_support::RowSpan;

// The cash-flow window's interior is screen columns 9..37 and rows 4..23; flow row j stands on
// its row 2 + j, with the value in its columns 9..20.
std::string FlowValue(int row) {
    // Interior row 1 is screen row 4, so interior row 2 + j is screen row 5 + j, and interior
    // columns 9..20 are screen columns 17..28. Flow 2 is therefore read from screen row 7.
    return RowSpan(5 + row, 17, 28);
}

class CashFlowVisit : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
};

TEST_F(CashFlowVisit, TheBannerNamesTheNewKeysInEightyColumns) {
    RunUntilKeysRunOut();
    // The text is 79 characters long, so it still fits on one row.
    EXPECT_EQ(testing_support::RowTrimmed(2),
              "F1 words F2 stack F3 TVM F4 CF F5 loan F6 stat F7 bond F8 depr F9 tape Esc exit");
}

TEST_F(CashFlowVisit, EscClosesEitherScreenAndThePromptComesBackInPlace) {
    auto session = [] { Line("1 2"); };
    ScreenState before = ScreenAfter(session);
    for (int key : {4, 5}) {
        SCOPED_TRACE(key);
        ScreenState after = ScreenAfter([&] {
            session();
            sc::AddKeys({sc::FunctionKey(key), sc::kEsc});
        });
        ExpectSameScreen(before, after);
        EXPECT_EQ(ui::WindowDepth(), 1);
        // The schedule turns the cursor off while it is open (its shape starts at 48), so closing
        // it has to bring the prompt's shape back.
        EXPECT_EQ(platform::CurrentCursorShape().First, 6);
        EXPECT_EQ(sc::BeepCount(), 0);
    }
}

// Only queues keys; nothing happens until the run. F4 in the field goes out to the prompt and puts
// the field's old value, 400, on the stack; the line adds 25 * 20 = 500; the second F4 copies 500
// into the field and opens the worksheet there again.
void CarryIntoGroupTwo() {
    Line("-1000 CF0 300 CFJ 400 CFJ");
    sc::AddKeys({sc::FunctionKey(4), sc::kDown, sc::kDown, sc::kTab});  // group 2's value
    sc::AddKey(sc::FunctionKey(4));
    Line("25 20 *");
    sc::AddKey(sc::FunctionKey(4));
}

TEST_F(CashFlowVisit, F4CarriesAValueComputedAtThePromptIntoAGroup) {
    CarryIntoGroupTwo();
    RunUntilKeysRunOut();

    EXPECT_EQ(Calc.CashFlows.Groups[2].Value, 500.0);
    EXPECT_FALSE(Calc.CashFlowScreen.PendingCopy);
    // Both the old 400 and the new 500 are gone: the copy takes the two values off, not just the
    // one it stores.
    EXPECT_EQ(Calc.ValueStack.Depth, 0);
    EXPECT_EQ(ui::WindowDepth(), 2) << "the worksheet is open again";
    EXPECT_EQ(FlowValue(2), "      500.00");
    EXPECT_EQ(platform::CurrentCursorShape().First, 6) << "editing the field";

    ResetAll();
    CarryIntoGroupTwo();
    sc::AddKeys({sc::kShiftTab, sc::kEsc});
    RunUntilKeysRunOut();
    // The prompt shows the stack depth: 1 on leaving the field with 400, 2 once 500 is computed, 0
    // after the copy.
    ExpectMainRows(2, {"0>-1000 CF0 300 CFJ 400 CFJ", "     {Empty}", "1>25 20 *", "      500.00",
                       "2>", "     {Empty}", "0>"});
}

TEST_F(CashFlowVisit, F4CarriesACountAndTheRate) {
    Line("-100 CF0 60 CFJ 70 CFJ");
    sc::AddKeys({sc::FunctionKey(4), sc::kDown, sc::kDown, sc::kTab, sc::kTab});  // count 2
    sc::AddKey(sc::FunctionKey(4));
    Line("3");
    // This F4 delivers the 3 and is back in the count's field, so the Down starts from there. The
    // F4 after it begins a second detour, for the rate, which gets 12 / 12 = 1.
    sc::AddKeys({sc::FunctionKey(4), sc::kDown});  // down from count 2 to the rate
    sc::AddKey(sc::FunctionKey(4));
    Line("12 12 /");
    sc::AddKeys({sc::FunctionKey(4), sc::kDown, sc::kEsc});
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.CashFlows.Groups[2].Count, 3);
    EXPECT_EQ(Calc.CashFlows.Rate, 1.0);
    EXPECT_EQ(ui::WindowDepth(), 1);
    EXPECT_EQ(sc::BeepCount(), 0);
}

TEST_F(CashFlowVisit, AValueThatDoesNotFitOrAMissingNumberIsRefused) {
    struct Case {
        const char* Line;
        int DepthAfter;
    };
    // The detour puts the old count, 1, on the stack first. With 2.5 or 0 typed the refusal leaves
    // two values there; DROP removes the 1, so there is no number to copy and the depth stays 0.
    for (Case c : {Case{"2.5", 2}, Case{"DROP", 0}, Case{"0", 2}}) {
        SCOPED_TRACE(c.Line);
        ResetAll();
        Line("-100 CF0 60 CFJ");
        sc::AddKeys({sc::FunctionKey(4), sc::kDown, sc::kTab, sc::kTab});  // group 1's count
        sc::AddKey(sc::FunctionKey(4));
        Line(c.Line);
        sc::AddKeys({sc::FunctionKey(4), sc::kShiftTab, sc::kShiftTab, sc::kEsc});
        RunUntilKeysRunOut();
        EXPECT_EQ(Calc.CashFlows.Groups[1].Count, 1);
        EXPECT_EQ(Calc.ValueStack.Depth, c.DepthAfter) << "nothing taken off the stack";
        EXPECT_EQ(sc::BeepCount(), 1);
        EXPECT_FALSE(Calc.CashFlowScreen.PendingCopy);
        EXPECT_EQ(Calc.CashFlowScreen.Item, 3) << "opened on the count, left from its label";
        // The two typed lines and their results fill rows 2 to 5 and the waiting prompt row 6, so
        // the message comes on row 7.
        EXPECT_EQ(MainRow(7), "Data error:");
    }
}

TEST_F(CashFlowVisit, F5ShowsTheScheduleOfTheRegisters) {
    Line("360 1 F! .5 2 F! 100000 3 F! -599.55 4 F!");  // 0.5 % a month, CF and PF 1
    sc::AddKey(sc::FunctionKey(5));
    RunUntilKeysRunOut();
    EXPECT_EQ(ui::WindowDepth(), 2);
    // The first month's interest is 0.5 % of 100000, shown as -500.00. The first 26 characters
    // hold just the period and this amount.
    EXPECT_EQ(RowSpan(7, 10, 70).substr(0, 26), "        1          -500.00");
    EXPECT_EQ(platform::CurrentCursorShape().First, 48);
}

}  // namespace
