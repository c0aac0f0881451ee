// The top of the stack in hexadecimal, octal or binary. The digits are produced right to left in a
// 32-place buffer (enough for 4294967295 in binary), the last place starting as "0" so that
// a zero top still shows one digit.
#include "display/radix.h"

#include <string>

#include "display/justify.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/rounding.h"

namespace display {

namespace {

constexpr char kRadixDigits[] = "0123456789ABCDEF";
constexpr int kRadixPlaces = 32;
constexpr double kLargestShown = 4294967295.0;

void WriteLine(const std::string& text) {
    platform::WriteText(text);
    platform::WriteLineEnd();
}

}  // namespace

void ShowInRadix(double base) {
    const state::ValueStackRecord& stack = state::Calc.ValueStack;
    if (stack.Depth < 1) {
        WriteLine("Stack is empty");
        return;
    }
    double v = state::Int(stack.Slots[static_cast<std::size_t>(stack.Depth)]);
    // Written as a range test rather than two "outside" tests so that a NaN is refused too.
    // A top in (-1, 0) truncates to -0.0, which passes and shows as 0.
    if (!(v >= 0.0 && v <= kLargestShown)) {
        WriteLine("data error");
        state::ReportLineFailure();
        return;
    }
    std::string places(kRadixPlaces - 1, ' ');
    places += '0';
    // The place count bounds the loop whatever the base; for 2, 8 and 16 it is never reached.
    for (int p = kRadixPlaces - 1; v > 0.0 && p >= 0; --p) {
        double q = state::Int(v / base);
        double r = v - q * base;
        int digit = state::TruncatesInto(r, 0.0, 15.0) ? state::Trunc(r) : 0;
        places[static_cast<std::size_t>(p)] = kRadixDigits[digit];
        v = q;
    }
    std::size_t first = places.find_first_not_of(' ');
    WriteLine(RightJustify(places.substr(first), state::Calc.DisplayFormat.Width));
}

}  // namespace display
