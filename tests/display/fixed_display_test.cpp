// The fit-or-fall-back rule of fixed mode, and WriteValue on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "display/number_format.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "state/calc_state.h"
#include "support/screen_text.h"

namespace {

using testing_support::Row;
using testing_support::RowTrimmed;

// Tables of values run through display::FormatFixed, followed by checks of what
// display::WriteValue puts on the scripted screen. Fixed text is kept when an estimate of the
// decade, the rounded base-10 logarithm, says that the value fits the width and is not too small
// for the decimals; otherwise the result is scientific. The screen tests share the global
// state::Calc, whose DisplayFormat supplies mode, width and decimals.
struct FixedCase {
    double x;
    int width;
    int decimals;
    std::string text;
};

void ExpectFormats(const FixedCase* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const FixedCase& c = cases[i];
        SCOPED_TRACE(testing::Message()
                     << "x=" << c.x << " width=" << c.width << " decimals=" << c.decimals);
        // The table holds plain ints so that the trace prints numbers, as a uint8_t would be
        // streamed as a character. Entries must stay within 0 to 255 or the casts wrap.
        EXPECT_EQ(display::FormatFixed(c.x, static_cast<std::uint8_t>(c.width),
                                       static_cast<std::uint8_t>(c.decimals)),
                  c.text);
    }
}

std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

TEST(FormatFixed, StartUpFormat) {
    // Width 12 with 2 decimals leaves 9 places for sign and integer digits. An estimate of 8 means
    // 9 digits and fits, while -99999999.0 also estimates 8 but needs a tenth place for its sign.
    // At the small end, 0.003 has logarithm -2.52, which rounds to -3 and falls back.
    const FixedCase cases[] = {
        {0.0, 12, 2, "        0.00"},
        {-0.0, 12, 2, "       -0.00"},  // negative zero does not lose a place
        {0.125, 12, 2, "        0.13"},
        {2.675, 12, 2, "        2.67"},
        {0.004, 12, 2, "        0.00"},  // decade estimate -2, not below -2
        {0.0032, 12, 2, "        0.00"},
        {0.003, 12, 2, " 3.000E-0003"},
        {99999999.999, 12, 2, "100000000.00"},  // rounding adds a ninth integer digit
        {316227766.0, 12, 2, "316227766.00"},
        {316227767.0, 12, 2, " 3.162E+0008"},  // log10 just above 8.5 rounds to 9
        {1234567890.0, 12, 2, " 1.235E+0009"},
        {-9999999.0, 12, 2, " -9999999.00"},
        {-99999999.0, 12, 2, "-1.000E+0008"},  // the sign takes a place
        {6.1257422745431e-17, 12, 2, " 6.126E-0017"},
    };
    ExpectFormats(cases, std::size(cases));
}

TEST(FormatFixed, NoDecimalsRoundHalfAwayFromZero) {
    const FixedCase cases[] = {
        {0.5, 12, 0, "           1"},  {2.5, 12, 0, "           3"}, {-1.5, 12, 0, "          -2"},
        {0.31, 12, 0, " 3.100E-0001"},  // the rounded logarithm turns at about 0.316
        {0.32, 12, 0, "           0"},
    };
    ExpectFormats(cases, std::size(cases));
}

TEST(FormatFixed, WidthAndDecimalsAreClamped) {
    // 1e40 would fit in 80 columns, yet it comes out scientific because fixed text ends at 10^36;
    // its 26 characters are then padded by 54 blanks.
    const FixedCase cases[] = {
        {123.456, 5, 2, "  123.46"},  // width 5 acts as 8
        {1.5, 8, 7, " 1.50000"},      // 7 decimals act as 5
        {1.0 / 3.0, 80, 77, Blanks(60) + "0.333333333333333315"},
        {1e35, 80, 2, Blanks(42) + "99999999999999996900000000000000000.00"},
        {1e40, 80, 0, Blanks(54) + " 1.00000000000000003E+0040"},
        {1234567890.0, 8, 2, " 1.2E+0009"},  // the fall-back is wider than the field
        {1.5, 200, 2, Blanks(76) + "1.50"},  // width 200 acts as 80
    };
    ExpectFormats(cases, std::size(cases));
}

TEST(FormatFixed, NonFiniteValuesDoNotCrash) {
    const double inf = std::numeric_limits<double>::infinity();
    // The logarithm of these values is not finite and gives no usable decade, so they must come
    // out as words, right-justified like numbers.
    const FixedCase cases[] = {
        {inf, 12, 2, "         INF"},
        {-inf, 12, 2, "        -INF"},
        {std::numeric_limits<double>::quiet_NaN(), 12, 2, "         NAN"},
    };
    ExpectFormats(cases, std::size(cases));
}

class WriteValueOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        platform::scripted::Reset();
        state::InitCalcState();
    }
};

TEST_F(WriteValueOnScreen, FixedModeUsesTheDisplayFormat) {
    platform::WriteText(">");
    display::WriteValue(3.0);
    EXPECT_EQ(RowTrimmed(1), ">        3.00");
    // The prompt sign takes column 1 and the value columns 2 to 13.
    EXPECT_EQ(platform::WhereX(), 14);  // no line end
    EXPECT_EQ(platform::WhereY(), 1);

    state::Calc.DisplayFormat.Width = 20;
    state::Calc.DisplayFormat.Decimals = 4;
    platform::WriteLineEnd();
    display::WriteValue(-2.5);
    EXPECT_EQ(RowTrimmed(2), "             -2.5000");
}

TEST_F(WriteValueOnScreen, FixedModeFallsBackToScientific) {
    // The estimate is 9, so 10 digits, the point and 2 decimals would need 13 columns of the 12.
    display::WriteValue(1234567890.0);
    EXPECT_EQ(RowTrimmed(1), " 1.235E+0009");
}

TEST_F(WriteValueOnScreen, ScientificModeIsAlways23Characters) {
    state::Calc.DisplayFormat.FixedMode = false;
    state::Calc.DisplayFormat.Width = 8;  // width and decimals play no part
    display::WriteValue(3.141592653589793);
    // The 24th character is compared too, to show that nothing follows the 23 written.
    EXPECT_EQ(Row(1).substr(0, 24), " 3.14159265358979E+0000 ");
    EXPECT_EQ(platform::WhereX(), 24);
}

}  // namespace
