// Comparing computed doubles with figures given either to the last bit or to fewer digits.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/scripted_backend.h"
#include "state/calc_state.h"
#include "support/screen_text.h"

namespace numeric_test {

// Compare exactly: the figure has all the digits of its double.
constexpr int kExact = 0;

// `v` with `digits` significant digits, in scientific form.
inline std::string Significant(double v, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, v);
    return text;
}

// `actual` equals `expected` to the last bit, or to `digits` significant digits.
inline void ExpectFigure(double actual, double expected, int digits) {
    if (digits == kExact) {
        EXPECT_EQ(actual, expected);
    } else {
        EXPECT_EQ(Significant(actual, digits), Significant(expected, digits));
    }
}

// `actual` is the correctly rounded `expected` or one of its two neighbours. A zero
// expected value admits only a zero, of either sign.
inline void ExpectWithinOneUlp(double actual, double expected) {
    if (expected == 0.0) {
        EXPECT_EQ(actual, 0.0);
        return;
    }
    EXPECT_TRUE(actual == expected || actual == std::nextafter(expected, 0.0) ||
                actual == std::nextafter(expected, 2 * expected))
        << Significant(actual, 17) << " is more than 1 ulp from " << Significant(expected, 17);
}

// A fresh screen and calculator state, and checks of what a call left on the screen.
class NumericTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    static void Fresh() {
        platform::scripted::Reset();
        state::InitCalcState();
    }
    // Nothing written and no error raised.
    static void ExpectQuiet() {
        EXPECT_EQ(testing_support::RowTrimmed(1), "");
        EXPECT_EQ(platform::WhereX(), 1);
        EXPECT_EQ(platform::WhereY(), 1);
        EXPECT_FALSE(state::Calc.ErrorFlag);
    }
    // `message` written once on the first row with no line end, and ErrorFlag set.
    static void ExpectFailure(const std::string& message) {
        EXPECT_EQ(testing_support::Row(1).substr(0, message.size() + 1), message + " ");
        EXPECT_EQ(testing_support::RowTrimmed(2), "");
        EXPECT_EQ(platform::WhereX(), static_cast<int>(message.size()) + 1);
        EXPECT_EQ(platform::WhereY(), 1);
        EXPECT_TRUE(state::Calc.ErrorFlag);
    }
};

}  // namespace numeric_test
