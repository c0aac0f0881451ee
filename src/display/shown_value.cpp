// Rounding a value as it is shown. Reading the echo's own text back is what makes the
// result agree with the screen to the last digit: the display rounds its 18-digit
// expansion half away from zero, so 0.125 at two decimals is 0.13, and the value read back
// is the double nearest the digits shown.
#include <charconv>
#include <string>
#include <system_error>

#include "display/number_format.h"

namespace display {

bool ShownValue(double x, double& out) {
    const std::string text = EchoText(x);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    double shown = 0.0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data() + first, end, shown);
    if (error != std::errc{} || stop != end) return false;  // beyond the double range
    out = shown == 0.0 ? 0.0 : shown;
    return true;
}

}  // namespace display
