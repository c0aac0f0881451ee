// The clock and calendar words HMS, HR, JDN and DATE: one conversion each, with the
// conversion's own failures handled around it.
#include <cmath>

#include "engine/word_results.h"
#include "engine/words.h"
#include "numeric/calendar.h"
#include "state/calc_state.h"

namespace engine {

namespace {

// Whole hours are read as a 32-bit integer; beyond that the digit groups mean nothing.
constexpr double kHourLimit = 2147483648.0;  // 2^31

}  // namespace

void ToHms() {
    double x = state::PopValue();
    PushResult(numeric::HoursToHms(x), x);
}

void ToHours() {
    double x = state::PopValue();
    if (std::fabs(x) >= kHourLimit) {
        Refuse(x);
        return;
    }
    PushResult(numeric::HmsToHours(x), x);
}

void ToJdn() {
    // For year 0 the conversion reports "Invalid year: " itself and yields its argument,
    // which is pushed like any result; the line stops on the flag it set.
    double x = state::PopValue();
    PushResult(numeric::DateToJdn(x), x);
}

void ToDate() {
    double x = state::PopValue();
    PushResult(numeric::JdnToDate(x), x);
}

}  // namespace engine
