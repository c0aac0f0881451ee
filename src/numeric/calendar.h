// Packed dates YYYY.MMDD and Julian Day Numbers; packed clock times HH.MMSSCC and decimal
// hours. Julian calendar before 15 October 1582, Gregorian from that day on.
#pragma once

namespace numeric {

// The day number of a packed date. The month is truncated and the day rounded out of the
// fraction. For year 0 it reports as JulianDayNumber does and yields `packed` unchanged.
double DateToJdn(double packed);
// The packed date year + (month + day / 100) / 100 of a day number; a fraction of a day
// stays in the day.
double JdnToDate(double jdn);
// The day number of a date; months and days out of their ranges count on. For year 0:
// "Invalid year: " at the cursor, ErrorFlag set, and 0.0, which is of no use.
double JulianDayNumber(double month, double day, double year);
// The month, day and year of a day number (years before 1 count -1, -2, ...).
void CalendarDate(double jdn, double& month, double& day, double& year);
// Decimal hours to HH.MMSSCC, the hundredths of a second rounded and carried upwards.
double HoursToHms(double hours);
// HH.MMSSCC to decimal hours. The fraction is read to six decimals (hundredths of a
// second); minutes and seconds of 60 or more simply add up.
double HmsToHours(double hms);

}  // namespace numeric
