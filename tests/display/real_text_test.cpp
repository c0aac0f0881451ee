// The two text forms of RealToText: digits, rounding on the 18-digit expansion, layout and
// justification.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "display/number_format.h"

namespace {

struct RealCase {
    double x;
    int width;
    int decimals;
    std::string text;
};

void ExpectTexts(const RealCase* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const RealCase& c = cases[i];
        SCOPED_TRACE(testing::Message()
                     << "x=" << c.x << " width=" << c.width << " decimals=" << c.decimals);
        EXPECT_EQ(display::RealToText(c.x, static_cast<std::int16_t>(c.width),
                                      static_cast<std::int16_t>(c.decimals)),
                  c.text);
    }
}

TEST(RealToText, ScientificEchoWidthShowsFifteenDigits) {
    const RealCase cases[] = {
        {3.141592653589793, 23, -1, " 3.14159265358979E+0000"},
        {-3.141592653589793, 23, -1, "-3.14159265358979E+0000"},
        {0.0, 23, -1, " 0.00000000000000E+0000"},
        {-0.0, 23, -1, "-0.00000000000000E+0000"},
        {123456.789, 23, -1, " 1.23456789000000E+0005"},
        {1.0 / 3.0, 23, -1, " 3.33333333333333E-0001"},
        {1e300, 23, -1, " 1.00000000000000E+0300"},
        {4.9406564584124654e-324, 23, -1, " 4.94065645841247E-0324"},
    };
    ExpectTexts(cases, std::size(cases));
}

TEST(RealToText, ScientificDigitsFollowTheWidth) {
    const RealCase cases[] = {
        {1234567890.0, 0, -1, " 1.2E+0009"},  // narrow widths still give two digits
        {1234567890.0, 10, -1, " 1.2E+0009"},
        {1234567890.0, 12, -1, " 1.235E+0009"},
        {1e40, 26, -1, " 1.00000000000000003E+0040"},  // the 18th digit is the double's own
        {1e40, 30, -1, "     1.00000000000000003E+0040"},
        {9.9996, 12, -1, " 1.000E+0001"},       // the carry moves one decade up
        {-0.00012345, 12, -1, "-1.234E-0004"},  // the double is 1.2344999999999999e-4
    };
    ExpectTexts(cases, std::size(cases));
}

TEST(RealToText, FixedFormRoundsHalfAwayFromZeroOnTheExpansion) {
    const RealCase cases[] = {
        {0.125, 0, 2, "0.13"},
        {2.675, 0, 2, "2.67"},  // the double is 2.67499999999999982...
        {-1.5, 0, 0, "-2"},
        {0.005, 0, 2, "0.01"},  // no digit kept, the first dropped one carries in
        {0.004, 0, 2, "0.00"},
        {-0.0001, 0, 2, "-0.00"},  // nothing left, the sign stays
        {-0.0, 6, 2, " -0.00"},
        {999.995, 0, 2, "1000.00"},   // carry through every kept digit
        {0.000123, 0, 5, "0.00012"},  // leading zeros of a value under 1
        {0.0000001, 0, 3, "0.000"},
        {12.5, 0, 0, "13"},
    };
    ExpectTexts(cases, std::size(cases));
}

TEST(RealToText, FixedFormLimits) {
    const RealCase cases[] = {
        {1.0 / 3.0, 0, 77, "0.333333333333333315"},  // at most 18 decimals
        {1e35, 0, 2, "99999999999999996900000000000000000.00"},
        {1e36, 0, 0, " 1.00000000000000004E+0036"},  // from 10^36 on, scientific with 18 digits
        {-1e36, 0, 2, "-1.00000000000000004E+0036"},
        {1.5, -5, 2, "1.50"},
    };
    ExpectTexts(cases, std::size(cases));
}

TEST(RealToText, AWideFieldStopsAt255CharactersWithTheDigitsWhole) {
    std::string text = display::RealToText(1.5, 300, 2);
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text, std::string(251, ' ') + "1.50");
}

TEST(RealToText, NonFiniteValuesHaveWords) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RealCase cases[] = {
        {inf, 6, 2, "   INF"}, {-inf, 6, 2, "  -INF"},
        {nan, 6, 2, "   NAN"}, {inf, 23, -1, std::string(20, ' ') + "INF"},
        {-nan, 0, -1, "NAN"},
    };
    ExpectTexts(cases, std::size(cases));
}

}  // namespace
