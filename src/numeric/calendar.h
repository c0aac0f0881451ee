// Packed dates YYYY.MMDD and Julian Day Numbers; packed clock times HH.MMSSCC and decimal
// hours. Julian calendar before 15 October 1582, Gregorian from that day on.
#pragma once

namespace numeric {

double DateToJdn(double packed);
double JdnToDate(double jdn);
// For year 0: "Invalid year: " at the cursor, ErrorFlag set.
double JulianDayNumber(double month, double day, double year);
void CalendarDate(double jdn, double& month, double& day, double& year);
double HoursToHms(double hours);
double HmsToHours(double hms);

}  // namespace numeric
