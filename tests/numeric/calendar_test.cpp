// Packed dates and Julian Day Numbers both ways, across the switch from the Julian to the
// Gregorian calendar, with the odd readings the packing allows.
#include "numeric/calendar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "numeric_expect.h"

namespace {

using numeric_test::NumericTest;

class Calendar : public NumericTest {};

struct DatePair {
    double packed, jdn;
};

TEST_F(Calendar, DatesAndDayNumbersBothWays) {
    const DatePair cases[] = {
        {2000.0101, 2451545}, {1999.1231, 2451544}, {2024.0229, 2460370}, {1970.0101, 2440588},
        {1900.0301, 2415080}, {1582.1015, 2299161}, {1582.1004, 2299160}, {1.0101, 1721424},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(numeric_test::Significant(c.packed, 17));
        EXPECT_EQ(numeric::DateToJdn(c.packed), c.jdn);
        EXPECT_EQ(numeric::JdnToDate(c.jdn), c.packed);
    }
    ExpectQuiet();
}

TEST_F(Calendar, PackedDatesReadThroughTheirBinaryFraction) {
    const DatePair cases[] = {
        // Just below 2000.12: month 11, day 100, which is 8 February 2001.
        {2000.12, 2451949},
        // Just above 2000.01015: the day rounds to 2.
        {2000.01015, 2451546},
        // Month 13 of 1999 is January 2000.
        {1999.1301, 2451545},
        // A negative packed date has a negative month and day.
        {-4712.9899, -2763},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(numeric_test::Significant(c.packed, 17));
        EXPECT_EQ(numeric::DateToJdn(c.packed), c.jdn);
    }
    ExpectQuiet();
}

TEST_F(Calendar, DayNumbersToDates) {
    const DatePair cases[] = {
        {-4712.9899, 0},          // 1 January of year -4713
        {-0.8769, 1721423},       // 31 December of year -1
        {2000.01015, 2451545.5},  // a fraction passes through to the day
        {2001.0208, 2451949},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(numeric_test::Significant(c.jdn, 17));
        EXPECT_EQ(numeric::JdnToDate(c.jdn), c.packed);
    }
    double month = 0, day = 0, year = 0;
    numeric::CalendarDate(2451545.5, month, day, year);
    EXPECT_EQ(month, 1);
    EXPECT_EQ(day, 1.5);
    EXPECT_EQ(year, 2000);
    EXPECT_EQ(numeric::JulianDayNumber(1, 1.5, 2000), 2451545.5);
    EXPECT_EQ(numeric::JulianDayNumber(12, 31, -1), 1721423);
    ExpectQuiet();
}

TEST_F(Calendar, YearZeroIsRefusedAndTheArgumentComesBack) {
    // -0.8769 is how year -1 is shown, but its whole part reads as year 0.
    for (double packed : {0.0101, -0.8769, 0.0}) {
        SCOPED_TRACE(numeric_test::Significant(packed, 17));
        Fresh();
        EXPECT_EQ(numeric::DateToJdn(packed), packed);
        ExpectFailure("Invalid year: ");
    }
    Fresh();
    numeric::JulianDayNumber(1, 1, 0);
    ExpectFailure("Invalid year: ");
}

// Every day from 1 January of year 1 to the end of 2400, typed as text: each reads as the
// day after the one before, 4 October 1582 runs straight into 15 October, and the day number
// converts back to the very double that was typed.
TEST_F(Calendar, EveryDateFromYearOneRoundTrips) {
    double previous = numeric::DateToJdn(1.0101) - 1;
    for (int year = 1; year <= 2400; ++year) {
        const bool gregorian = year > 1582;
        const bool leap = year % 4 == 0 && (!gregorian || year % 100 != 0 || year % 400 == 0);
        const int lengths[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= lengths[month - 1]; ++day) {
                if (year == 1582 && month == 10 && day == 5) day = 15;
                char text[48];
                std::snprintf(text, sizeof text, "%d.%02d%02d", year, month, day);
                const double packed = std::strtod(text, nullptr);
                const double jdn = numeric::DateToJdn(packed);
                if (jdn != previous + 1 || numeric::JdnToDate(jdn) != packed) {
                    FAIL() << text << " reads as " << jdn << " after " << previous
                           << " and converts back to " << numeric::JdnToDate(jdn);
                }
                previous = jdn;
            }
        }
    }
    EXPECT_EQ(previous, numeric::DateToJdn(2400.1231));
    ExpectQuiet();
}

}  // namespace
