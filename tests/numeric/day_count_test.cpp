// Actual and 30/360 day counts across month ends, February and leap years, and the packed
// dates that name no day. Expected counts computed independently with a Gregorian date type.
#include "numeric/day_count.h"

#include <gtest/gtest.h>

#include "numeric_expect.h"

namespace {

using numeric_test::NumericTest;

class DayCount : public NumericTest {};

struct Count {
    double From, To;
    double Actual, Basis360;
};

TEST_F(DayCount, ActualAnd360Days) {
    const Count cases[] = {
        {2004.0603, 2005.1014, 498, 491},
        {2004.0131, 2004.0301, 30, 31},  // D1 31 counts as 30; February has no rule of its own
        {2004.0228, 2004.0301, 2, 3},
        {2003.0228, 2003.0301, 1, 3},
        {2004.0130, 2004.0331, 61, 60},  // D1 30, so D2 31 counts as 30
        {2004.0131, 2004.0331, 60, 60},
        {2004.0229, 2004.0331, 31, 32},  // D1 29: D2 31 stays 31
        {2004.0301, 2004.0131, -30, -30},
        {2000.0229, 2001.0228, 365, 359},
        {1999.1231, 2000.0101, 1, 1},
        {2004.0428, 2004.0428, 0, 0},
        {1582.1004, 1582.1015, 1, 11},  // the calendar switch: one actual day
    };
    for (const Count& c : cases) {
        SCOPED_TRACE(numeric_test::Significant(c.From, 8) + " " +
                     numeric_test::Significant(c.To, 8));
        double actual = -1, basis360 = -1;
        EXPECT_TRUE(numeric::ActualDays(c.From, c.To, actual));
        EXPECT_TRUE(numeric::Days360(c.From, c.To, basis360));
        EXPECT_EQ(actual, c.Actual);
        EXPECT_EQ(basis360, c.Basis360);
    }
    ExpectQuiet();
}

TEST_F(DayCount, DatesThatAreNoneAreRefused) {
    const double none[] = {
        2003.0229,  2004.0230, 2004.0431,  2004.1301,  2004.0001, 2004.0100, 2100.0229,
        1582.1010,  // skipped when the Gregorian calendar began
        1700.0229,  // Gregorian: no leap year
        2004.04281, 0.0101,    -2004.0101, 10000.0101, 2004.0,
    };
    for (double date : none) {
        SCOPED_TRACE(numeric_test::Significant(date, 12));
        double days = 7;
        numeric::CalendarDay day{1, 1, 1};
        EXPECT_FALSE(numeric::ReadCalendarDay(date, day));
        EXPECT_EQ(day.Year, 1);
        EXPECT_FALSE(numeric::ActualDays(date, 2004.0101, days));
        EXPECT_FALSE(numeric::Days360(2004.0101, date, days));
        EXPECT_EQ(days, 7);
    }
    numeric::CalendarDay day{};
    EXPECT_TRUE(numeric::ReadCalendarDay(2000.0229, day));
    EXPECT_EQ(day.Day, 29);
    EXPECT_TRUE(numeric::ReadCalendarDay(9999.1231, day));
    EXPECT_TRUE(numeric::ReadCalendarDay(1.0101, day));
    EXPECT_TRUE(numeric::ReadCalendarDay(1500.0229, day)) << "a Julian leap year";
    EXPECT_TRUE(numeric::ReadCalendarDay(1582.1015, day));
    EXPECT_TRUE(numeric::ReadCalendarDay(1582.1004, day));
    ExpectQuiet();
}

}  // namespace
