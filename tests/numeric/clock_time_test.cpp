// Decimal hours to packed clock times HH.MMSSCC and back: the rounding of the hundredths
// and its carries, and the reading of the digit groups out of a binary fraction.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "numeric/calendar.h"
#include "numeric_expect.h"

namespace {

using numeric_test::ExpectFigure;
using numeric_test::kExact;
using numeric_test::NumericTest;

class ClockTime : public NumericTest {};

TEST_F(ClockTime, HoursToPackedTime) {
    const struct {
        double hours, packed;
    } cases[] = {
        {1.5, 1.3},
        {2.75, 2.45},
        {12.5125, 12.3045},
        {0.1, 0.06},
        {0.01, 0.0036},
        // The hundredths round to 100 and carry through the seconds into the minutes ...
        {1.3333333333333333, 1.2},
        // ... and on into the hour.
        {0.999999, 1.0},
        {-1.5, -1.3},
        // A negative time never carries.
        {-0.999999, -0.596},
        {3e9 + 0.25, 3e9 + 0.15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(numeric_test::Significant(c.hours, 17));
        EXPECT_EQ(numeric::HoursToHms(c.hours), c.packed);
    }
    ExpectQuiet();
}

TEST_F(ClockTime, PackedTimeToHours) {
    const struct {
        double packed, hours;
        int digits;
    } cases[] = {
        {1.3, 1.5, kExact},
        {2.45, 2.75, kExact},
        {10.3015, 10.504166666667, 14},
        {12.304512, 12.512533333333, 14},
        // 60 minutes simply add up.
        {1.6, 2.0, kExact},
        // Doubles just below their decimals still read as written.
        {1.2, 1.3333333333333, 14},
        {3.07, 3.1166666666667, 14},
        {-1.3, -1.5, kExact},
        {-12.304512, -12.512533333333, 14},
        // Beyond six decimals the reading rounds, into the hour if need be.
        {1.9999999, 2.0, kExact},
        // Hours beyond the 32-bit range read like any others.
        {3e9 + 0.3, 3e9 + 0.5, kExact},
        {-3e9 - 0.3, -3e9 - 0.5, kExact},
        {1e300, 1e300, kExact},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(numeric_test::Significant(c.packed, 17));
        ExpectFigure(numeric::HmsToHours(c.packed), c.hours, c.digits);
    }
    ExpectQuiet();
}

// Every minute, second and hundredth, typed with six decimals, reads as exactly those
// digits, whichever side of its decimals the double falls.
TEST_F(ClockTime, EverySixDecimalTimeReadsItsOwnDigits) {
    for (int hours : {0, 1, 23, 99999}) {
        for (int minutes = 0; minutes < 60; ++minutes) {
            for (int seconds = 0; seconds < 60; ++seconds) {
                for (int hundredths = 0; hundredths < 100; ++hundredths) {
                    char text[64];
                    std::snprintf(text, sizeof text, "%d.%02d%02d%02d", hours, minutes, seconds,
                                  hundredths);
                    const long double s = seconds + static_cast<long double>(hundredths) / 100;
                    const double expected = static_cast<double>(hours + (minutes + s / 60) / 60);
                    const double read = numeric::HmsToHours(std::strtod(text, nullptr));
                    if (read != expected) FAIL() << text << " reads as " << read;
                }
            }
        }
    }
}

}  // namespace
