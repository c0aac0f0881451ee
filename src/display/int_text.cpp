// Integer text for the integer fields.
#include <string>

#include "display/justify.h"
#include "display/number_format.h"

namespace display {

namespace {

// Room for the sign and the ten digits of any 32-bit value.
constexpr int kMaxIntWidth = 11;

}  // namespace

std::string IntToText(std::int16_t n, std::uint8_t width) {
    int limit = width < kMaxIntWidth ? width : kMaxIntWidth;
    return RightJustify(std::to_string(n), limit);
}

}  // namespace display
