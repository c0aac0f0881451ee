// Numbers to text: the fixed and scientific forms, the fit-or-fall-back display of fixed
// mode, the echo in the current display format, and integer text.
#pragma once

#include <cstdint>
#include <string>

namespace display {

// decimals >= 0: fixed form with min(decimals, 18) decimals; decimals = -1: scientific form
// with clamp(width - 8, 2, 18) significant digits. Right-justified in `width`; a longer text
// stays whole (cut at 255 characters).
std::string RealToText(double x, std::int16_t width, std::int16_t decimals);
// RealToText at the cursor, no line end.
void WriteReal(double x, std::int16_t width, std::int16_t decimals);
// The fixed form when the value fits (width clamped to 8..80, decimals to width - 3), else
// the scientific form.
std::string FormatFixed(double x, std::uint8_t width, std::uint8_t decimals);
// Whether FormatFixed shows x in the fixed form, and with how many decimals (`shown`, the
// decimals clamped to the width).
bool FixedDecimals(double x, std::uint8_t width, std::uint8_t decimals, int& shown);
// The magnitudes that FormatFixed surely shows in the fixed form with `shown` decimals, of
// either sign: from `low` to `high`, each a hundredth of a decade inside the edges where the
// estimate of the decade decides, so that a caller rounding many values may skip the estimate
// for those between them.
void SurelyFixedRange(std::uint8_t width, std::uint8_t decimals, int& shown, long double& low,
                      long double& high);
// FormatFixed at the cursor, no line end.
void WriteFixed(double x, std::uint8_t width, std::uint8_t decimals);
// x in the current display format: FormatFixed with Width and Decimals in fixed mode, else
// the 23-character scientific text.
std::string EchoText(double x);
// EchoText at the cursor, no line end.
void WriteValue(double x);
// The value EchoText shows for x, read back from the text: x rounded to the decimals of
// FIX, or to the significant digits of the scientific form (in SCI, and in FIX for a value
// the fixed form does not fit). A zero comes back positive. False, `out` left alone, when
// the rounding carries past the largest double.
bool ShownValue(double x, double& out);
// Decimal digits of n, "-" in front when negative, right-justified in min(width, 11).
std::string IntToText(std::int16_t n, std::uint8_t width);

}  // namespace display
