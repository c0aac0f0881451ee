// Text to numbers: the syntax accepted on the command line and in the typed fields.
#pragma once

#include <cstdint>
#include <string_view>

namespace display {

// Leading blanks, optional sign, mantissa (digits, optional point and digits, at least one
// character), optional exponent (E or e, optional sign, decimal digits or "$" and hex
// digits, -4998..4998), nothing after. The value is the double nearest to the text; a
// value outside the double range fails. On failure `value` is 0.0.
bool TextToReal(std::string_view text, double& value);
// Leading blanks, optional sign, decimal digits (magnitude at most 2147483647) or "$" and
// hex digits (a 32-bit pattern), nothing after. On failure `value` is 0.
bool TextToInt(std::string_view text, std::int32_t& value);

}  // namespace display
