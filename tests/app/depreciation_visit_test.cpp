// F8 from the prompt: the depreciation worksheet opens over the main window, a visit is one
// undo step, and the detour carries a value computed at the prompt into one of its fields.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app_harness.h"
#include "state/calc_state.h"
#include "support/screen_text.h"
#include "ui/popup_window.h"

namespace {

using namespace app_test;
using state::Calc;
using testing_support::RowSpan;

class DepreciationVisit : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
};

// The worksheet's interior is screen columns 10..70 and rows 5..22; the cost stands in its
// columns 11..26 of row 1 and the life on row 2.
std::string Cost() {
    return RowSpan(5, 20, 35);
}

TEST_F(DepreciationVisit, EscClosesItAndThePromptComesBackInPlace) {
    auto session = [] { Line("1 2"); };
    ScreenState before = ScreenAfter(session);
    ScreenState after = ScreenAfter([&] {
        session();
        sc::AddKeys({sc::FunctionKey(8), sc::kEsc});
    });
    ExpectSameScreen(before, after);
    EXPECT_EQ(ui::WindowDepth(), 1);
    EXPECT_EQ(sc::BeepCount(), 0);
}

// Into the life field by F8 and out to the calculator; 63 2 / computes the life; F8 brings it
// back into the field and reopens the worksheet there.
void TypeIntoField(std::string_view text) {
    sc::AddKey(sc::kHome);
    for (int i = 0; i < 16; ++i) sc::AddKey(sc::kDel);
    sc::TypeText(text);
}

void CarryIntoTheLife() {
    Line("9.5 DFIRST");
    sc::AddKey(sc::FunctionKey(8));
    TypeIntoField("1000000");
    sc::AddKeys({sc::kTab, sc::kTab});
    sc::AddKey(sc::FunctionKey(8));
    Line("63 2 /");
    sc::AddKey(sc::FunctionKey(8));
}

TEST_F(DepreciationVisit, F8CarriesAValueComputedAtThePromptIntoAField) {
    CarryIntoTheLife();
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.Depreciation.Life, 31.5);
    EXPECT_FALSE(Calc.DepreciationScreen.PendingCopy);
    EXPECT_EQ(Calc.ValueStack.Depth, 0);
    EXPECT_EQ(ui::WindowDepth(), 2) << "the worksheet is open again";
    EXPECT_EQ(RowSpan(10, 10, 70), "        1         25132.28        974867.72        974867.72 ");
}

TEST_F(DepreciationVisit, AVisitAndTheLineBeforeItAreUndoneOneByOne) {
    Line("10000 500 5 1 SL");
    sc::AddKey(sc::FunctionKey(8));
    TypeIntoField("10000");
    sc::AddKeys({sc::kTab, sc::kEsc});
    Line("UNDO");
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.Depreciation.Cost, 0);
    EXPECT_EQ(Calc.ValueStack.Depth, 2) << "the line before the visit stays done";
    ResetAll();
    Line("6 DFIRST");
    Line("UNDO");
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.Depreciation.FirstMonths, 12);
}

TEST_F(DepreciationVisit, WithoutAValueToCarryF8OpensTheWorksheetDirectly) {
    sc::AddKey(sc::FunctionKey(8));
    RunUntilKeysRunOut();
    EXPECT_EQ(ui::WindowDepth(), 2);
    EXPECT_NE(Cost().find("0.00"), std::string::npos) << Cost();
    EXPECT_EQ(sc::BeepCount(), 0);
}

}  // namespace
