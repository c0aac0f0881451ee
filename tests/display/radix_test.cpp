// HEX, OCT and BIN display of the top of the stack, read off the screen.
#include "display/radix.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"
#include "support/screen_text.h"

namespace {

using testing_support::RowTrimmed;

class ShowInRadixOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        platform::scripted::Reset();
        state::InitCalcState();
    }

    // Shows `top` and checks that one whole line was written and the stack kept.
    std::string Show(double top, double base) {
        state::PushValue(top);
        display::ShowInRadix(base);
        EXPECT_EQ(platform::WhereX(), 1);
        EXPECT_EQ(platform::WhereY(), 2);
        EXPECT_EQ(state::Calc.ValueStack.Depth, 1);
        EXPECT_EQ(state::Calc.ValueStack.Slots[1], top);
        EXPECT_FALSE(state::Calc.ErrorFlag);
        return RowTrimmed(1);
    }
};

struct RadixCase {
    double top;
    double base;
    std::string text;
};

TEST_F(ShowInRadixOnScreen, DigitsRightJustifiedInTheWidth) {
    const RadixCase cases[] = {
        {255.0, 16.0, "          FF"},
        {255.0, 2.0, "    11111111"},
        {4294967295.0, 16.0, "    FFFFFFFF"},
        {4294967295.0, 2.0, std::string(32, '1')},  // wider than the field: written whole
        {255.9, 16.0, "          FF"},
        {-0.5, 16.0, "           0"},  // truncates to negative zero, which is not below 0
        {0.0, 2.0, "           0"},
        {48879.0, 16.0, "        BEEF"},
        {255.0, 8.0, "         377"},
        {4294967295.0, 8.0, " 37777777777"},
        {8.0, 8.0, "          10"},
        {0.0, 8.0, "           0"},
        {4294967296.0, 8.0, "data error"},
        {-1.0, 16.0, "data error"},
        {4294967296.0, 2.0, "data error"},
        {1e300, 16.0, "data error"},
    };
    for (const RadixCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "top=" << c.top << " base=" << c.base);
        SetUp();
        EXPECT_EQ(Show(c.top, c.base), c.text);
        // Only the refusal fails the line (and a batch run with it).
        EXPECT_EQ(state::Calc.LineFailed, c.text == "data error");
    }
}

TEST_F(ShowInRadixOnScreen, TheWidthComesFromTheDisplayFormat) {
    state::Calc.DisplayFormat.Width = 4;
    EXPECT_EQ(Show(10.0, 16.0), "   A");
    SetUp();
    state::Calc.DisplayFormat.Width = 0;
    EXPECT_EQ(Show(5.0, 2.0), "101");
}

TEST_F(ShowInRadixOnScreen, EmptyStack) {
    display::ShowInRadix(16.0);
    EXPECT_EQ(RowTrimmed(1), "Stack is empty");
    EXPECT_EQ(platform::WhereY(), 2);
    EXPECT_EQ(state::Calc.ValueStack.Depth, 0);
    EXPECT_FALSE(state::Calc.ErrorFlag);
    EXPECT_FALSE(state::Calc.LineFailed);  // an answer, as {Empty} is
}

}  // namespace
