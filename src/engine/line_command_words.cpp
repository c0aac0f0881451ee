// The whole-line commands HEX, OCT, BIN, DOW and CLS. They show something or clear the window and
// leave the stack alone; none is an undo step.
#include <array>
#include <cmath>
#include <string_view>

#include "display/radix.h"
#include "engine/interpreter.h"
#include "engine/words.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/rounding.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

}  // namespace

void ShowHex() {
    display::ShowInRadix(16.0);
}

void ShowOct() {
    display::ShowInRadix(8.0);
}

void ShowBin() {
    display::ShowInRadix(2.0);
}

// Day 0 of the Julian Day count was a Monday, so (day + 1) mod 7 counts from Sunday. The
// remainder is taken exactly (fmod has no rounding, unlike t - 7 * Int(t / 7) in floating
// point, which can land on the wrong side of a multiple of 7), and a negative day is
// brought into the week by adding 7, so day -1 is a Sunday and day -2 a Saturday.
bool StackHoldsAValue() {
    if (state::Calc.ValueStack.Depth > 0) return true;
    platform::WriteText("Stack is empty");
    platform::WriteLineEnd();
    return false;
}

void ShowDayOfWeek() {
    const state::ValueStackRecord& stack = state::Calc.ValueStack;
    if (!StackHoldsAValue()) return;
    long double t = static_cast<long double>(stack.Slots[stack.Depth]) + 1.0L;
    long double whole = std::trunc(std::fmod(t, 7.0L));  // a whole number in -6..6
    std::int32_t index = state::Trunc(static_cast<double>(whole));
    if (index < 0) index += 7;
    platform::WriteText(kDayNames[static_cast<std::size_t>(index)]);
    platform::WriteLineEnd();
}

void ClearScreen() {
    platform::ClearWindow();
    state::Calc.CommandLine.clear();
    EvaluateLine();
}

}  // namespace engine
