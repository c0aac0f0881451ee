// F7 from the prompt: the bond worksheet opens over the main window, the detour carries a
// value computed at the prompt into a bond field, and the visit is one undo step.
#include <gtest/gtest.h>

#include "app_harness.h"
#include "state/calc_state.h"
#include "support/screen_text.h"
#include "ui/popup_window.h"

namespace {

using namespace app_test;
using state::Calc;
using testing_support::RowSpan;

constexpr platform::RawKey kF7 = sc::FunctionKey(7);

// The bond window's interior is screen columns 7..54 and rows 5..21; the coupon's value stands
// on its row 9 from its column 11.
std::string CouponValue() {
    return RowSpan(13, 17, 28);
}

class BondVisit : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
};

TEST_F(BondVisit, EscClosesTheWorksheetAndThePromptComesBackInPlace) {
    auto session = [] { Line("1 2"); };
    ScreenState before = ScreenAfter(session);
    ScreenState after = ScreenAfter([&] {
        session();
        sc::AddKeys({kF7, sc::kEsc});
    });
    ExpectSameScreen(before, after);
    EXPECT_EQ(ui::WindowDepth(), 1);
    EXPECT_EQ(sc::BeepCount(), 0);
}

// Into the coupon's field (CLEAR, down to SDT, MDT, CPN, then Tab), out with F7, and back with
// the coupon computed at the prompt.
void CarryIntoTheCoupon() {
    sc::AddKeys({kF7, sc::kDown, sc::kDown, sc::kDown, sc::kTab, kF7});
    Line("13.5 2 /");
    sc::AddKey(kF7);
}

TEST_F(BondVisit, F7CarriesAValueComputedAtThePromptIntoAField) {
    CarryIntoTheCoupon();
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.Bond.Coupon, 6.75);
    EXPECT_FALSE(Calc.Bond.PendingCopy);
    EXPECT_EQ(Calc.ValueStack.Depth, 0);
    EXPECT_EQ(ui::WindowDepth(), 2) << "the worksheet is open again";
    EXPECT_EQ(CouponValue(), "        6.75");
    EXPECT_EQ(platform::CurrentCursorShape().First, 6) << "editing the field";

    ResetAll();
    CarryIntoTheCoupon();
    sc::AddKeys({sc::kShiftTab, sc::kEsc});
    Line("UNDO");
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.Bond.Coupon, 0) << "the copy and the visit are one step";
    EXPECT_EQ(Calc.ValueStack.Depth, 2);
}

TEST_F(BondVisit, AValueThatDoesNotFitOrAMissingNumberIsRefused) {
    for (const char* line : {"0", "DROP"}) {
        SCOPED_TRACE(line);
        ResetAll();
        // Into RV's field: up from CLEAR to the RV label, then Tab.
        sc::AddKeys({kF7, sc::kUp, sc::kTab, kF7});
        Line(line);
        sc::AddKeys({kF7, sc::kShiftTab, sc::kEsc});
        RunUntilKeysRunOut();
        EXPECT_EQ(Calc.Bond.Redemption, 100);
        EXPECT_EQ(sc::BeepCount(), 1);
        EXPECT_FALSE(Calc.Bond.PendingCopy);
        EXPECT_EQ(MainRow(5), "Data error:");
    }
}

}  // namespace
