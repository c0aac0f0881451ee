// The fixed and scientific text forms of a real value, both laid out from the 18-digit
// expansion. In the fixed form digit Di stands for 10^(E - i + 1), so the integer part is
// D1..D(E+1) and decimal j is D(E+1+j); indexes below 1 are the leading zeros of a value
// under 1.
#include <cmath>
#include <string>

#include "display/digit_expansion.h"
#include "display/justify.h"
#include "display/number_format.h"
#include "platform/platform.h"

namespace display {

namespace {

constexpr int kMaxDecimals = 18;
// From 10^36 up the fixed form would be mostly invented zeros; such values are shown
// scientific with every digit.
constexpr int kFixedExponentLimit = 36;
constexpr int kExponentDigits = 4;

std::string NonFiniteText(double x) {
    if (std::isnan(x)) return "NAN";
    return std::signbit(x) ? "-INF" : "INF";
}

std::string FixedText(bool negative, const DigitExpansion& expansion, int decimals) {
    std::string text;
    if (negative) text += '-';
    int exponent = expansion.Exponent;
    if (exponent < 0) {
        text += '0';
    } else {
        for (int i = 1; i <= exponent + 1; ++i) text += DigitAt(expansion, i);
    }
    if (decimals > 0) {
        text += '.';
        for (int j = 1; j <= decimals; ++j) text += DigitAt(expansion, exponent + 1 + j);
    }
    return text;
}

// n + 8 characters: sign or blank, n digits with a point after the first, "E", the
// exponent's sign and four exponent digits.
std::string ScientificText(bool negative, const DigitExpansion& expansion, int digits) {
    std::string text(1, negative ? '-' : ' ');
    text += DigitAt(expansion, 1);
    if (digits > 1) {
        text += '.';
        for (int i = 2; i <= digits; ++i) text += DigitAt(expansion, i);
    }
    text += 'E';
    int exponent = expansion.Exponent;
    text += exponent >= 0 ? '+' : '-';
    int magnitude = exponent >= 0 ? exponent : -exponent;
    char exponentText[kExponentDigits];
    for (int i = kExponentDigits - 1; i >= 0; --i) {
        exponentText[i] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    text.append(exponentText, kExponentDigits);
    return text;
}

}  // namespace

std::string RealToText(double x, std::int16_t width, std::int16_t decimals) {
    if (!std::isfinite(x)) return RightJustify(NonFiniteText(x), width);
    bool negative = std::signbit(x);
    DigitExpansion expansion = ExpandDigits(x);
    bool fixed = decimals >= 0;
    int digits = width - 8;
    if (digits < 2) digits = 2;
    if (digits > kExpansionDigits) digits = kExpansionDigits;
    if (fixed && expansion.Exponent >= kFixedExponentLimit) {
        fixed = false;
        digits = kExpansionDigits;
    }
    if (fixed) {
        int places = decimals < kMaxDecimals ? decimals : kMaxDecimals;
        KeepDigits(expansion, places + expansion.Exponent + 1);
        return RightJustify(FixedText(negative, expansion, places), width);
    }
    KeepDigits(expansion, digits);
    return RightJustify(ScientificText(negative, expansion, digits), width);
}

void WriteReal(double x, std::int16_t width, std::int16_t decimals) {
    platform::WriteText(RealToText(x, width, decimals));
}

}  // namespace display
