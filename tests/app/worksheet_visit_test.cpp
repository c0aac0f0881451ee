// F3 from the prompt: the worksheet opens over the main window, and the detour that carries
// a value computed at the prompt into a financial register.
#include <gtest/gtest.h>

#include "app_harness.h"
#include "state/calc_state.h"
#include "support/screen_text.h"
#include "ui/popup_window.h"

namespace {

using namespace app_test;
using testing_support::RowSpan;

// Worksheet interior: screen columns 9..37, rows 7..22; the PV value is at its column 9,
// row 9.
std::string PvField() {
    return RowSpan(15, 17, 28);
}

void ClearField() {
    sc::AddKey(sc::kHome);
    for (int i = 0; i < 12; ++i) sc::AddKey(sc::kDel);
}

// From CLEAR down the labels to PV, then into its value field.
void WalkToPvField() {
    sc::AddKeys({sc::kDown, sc::kDown, sc::kDown, sc::kTab});
}

class WorksheetVisit : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
};

TEST_F(WorksheetVisit, EscClosesItAndThePromptComesBackInPlace) {
    auto session = [] { Line("1 2"); };
    ScreenState before = ScreenAfter(session);
    ScreenState after = ScreenAfter([&] {
        session();
        sc::AddKey(sc::FunctionKey(3));
        sc::AddKey(sc::kEsc);
    });
    ExpectSameScreen(before, after);
    EXPECT_EQ(ui::WindowDepth(), 1);
    EXPECT_EQ(platform::CurrentCursorShape().First, 6);
    EXPECT_EQ(sc::BeepCount(), 0);
}

TEST_F(WorksheetVisit, F3CarriesAValueComputedAtThePromptIntoPv) {
    sc::AddKey(sc::FunctionKey(3));
    WalkToPvField();
    ClearField();
    sc::TypeText("500");
    sc::AddKey(sc::FunctionKey(3));
    Line("2 600 *");
    sc::AddKey(sc::FunctionKey(3));
    RunUntilKeysRunOut();

    EXPECT_EQ(state::Calc.FinancialRegisters[state::kPV], 1200.0);
    EXPECT_FALSE(state::Calc.WorksheetSettings.PendingCopy);
    EXPECT_EQ(state::Calc.PreviousLine, "SWAP F!");
    EXPECT_EQ(state::Calc.ValueStack.Depth, 0);
    EXPECT_EQ(ui::WindowDepth(), 2) << "the worksheet is open again";
    EXPECT_EQ(PvField(), "     1200.00");
    EXPECT_EQ(platform::CurrentCursorShape().First, 6) << "editing the PV field";
}

TEST_F(WorksheetVisit, TheStoringLineIsEchoedBelowThePrompt) {
    sc::AddKey(sc::FunctionKey(3));
    WalkToPvField();
    sc::AddKey(sc::FunctionKey(3));  // leaves with 3 on the stack
    Line("2 600 *");
    sc::AddKey(sc::FunctionKey(3));
    sc::AddKeys({sc::kShiftTab, sc::kEsc});  // back to the PV label, then out
    RunUntilKeysRunOut();
    ExpectMainRows(2, {"1>2 600 *", "     1200.00", "2>", "     {Empty}", "0>"});
    EXPECT_EQ(state::Calc.FinancialRegisters[state::kPV], 1200.0);
    EXPECT_EQ(ui::WindowDepth(), 1);
}

TEST_F(WorksheetVisit, WithoutAPendingCopyF3OpensTheWorksheetDirectly) {
    Line("7");
    sc::AddKey(sc::FunctionKey(3));
    RunUntilKeysRunOut();
    EXPECT_EQ(state::Calc.ValueStack.Depth, 1);
    EXPECT_EQ(state::Calc.PreviousLine, "7");
    EXPECT_EQ(ui::WindowDepth(), 2);
    EXPECT_EQ(RowSpan(8, 11, 15), "CLEAR");
}

}  // namespace
