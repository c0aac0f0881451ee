// Number text typed on the command line and in the fields. The syntax is checked by hand;
// the value of a real is then found by from_chars on a normalised copy (sign, all mantissa
// digits, a decimal exponent), so the result is the nearest double, correctly rounded once,
// and no locale is consulted. from_chars is several times faster than strtod, which counts
// in a batch run; it only reports a result beyond the range of a double without giving it,
// and strtod then tells an overflow from a value too small to be told from 0.
#include "display/number_input.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace display {

namespace {

constexpr int kMaxExponent = 4998;
// Accumulated magnitudes stop growing past this, well above every accepted value, so long
// runs of digits cannot overflow.
constexpr std::uint64_t kSaturation = std::uint64_t{1} << 40;
constexpr std::uint64_t kMaxIntMagnitude = 2147483647;
constexpr std::uint64_t kMaxPattern = 0xFFFFFFFF;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void SkipBlanks(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
}

// An optional "+" or "-"; true for "-".
bool ReadSign(std::string_view text, std::size_t& pos) {
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) return text[pos++] == '-';
    return false;
}

// Decimal digits, or "$" and hexadecimal digits; at least one digit. The magnitude
// saturates at kSaturation.
bool ReadUnsigned(std::string_view text, std::size_t& pos, std::uint64_t& magnitude) {
    std::uint64_t base = 10;
    if (pos < text.size() && text[pos] == '$') {
        base = 16;
        ++pos;
    }
    std::size_t start = pos;
    magnitude = 0;
    while (pos < text.size()) {
        int digit = base == 16 ? HexValue(text[pos]) : IsDigit(text[pos]) ? text[pos] - '0' : -1;
        if (digit < 0) break;
        magnitude = magnitude * base + static_cast<std::uint64_t>(digit);
        if (magnitude > kSaturation) magnitude = kSaturation;
        ++pos;
    }
    return pos > start;
}

}  // namespace

bool TextToReal(std::string_view text, double& value) {
    value = 0.0;
    std::size_t pos = 0;
    SkipBlanks(text, pos);
    if (pos == text.size()) return false;
    bool negative = ReadSign(text, pos);

    // The mantissa's digits, with the count of those after the point.
    std::string normalised(negative ? "-0" : "0");
    std::size_t mantissaStart = pos;
    long fractionDigits = 0;
    while (pos < text.size() && IsDigit(text[pos])) normalised += text[pos++];
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            normalised += text[pos++];
            ++fractionDigits;
        }
    }
    if (pos == mantissaStart) return false;

    long exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool exponentNegative = ReadSign(text, pos);
        std::uint64_t magnitude = 0;
        if (!ReadUnsigned(text, pos, magnitude) || magnitude > kMaxExponent) return false;
        exponent = exponentNegative ? -static_cast<long>(magnitude) : static_cast<long>(magnitude);
    }
    if (pos != text.size()) return false;

    normalised += 'e';
    normalised += std::to_string(exponent - fractionDigits);
    double result = 0.0;
    const char* end = normalised.data() + normalised.size();
    if (std::from_chars(normalised.data(), end, result).ec != std::errc()) {
        result = std::strtod(normalised.c_str(), nullptr);
    }
    // ERANGE also comes with results too small to be told from 0; only an overflow fails.
    if (std::isinf(result)) return false;
    value = result;
    return true;
}

bool TextToInt(std::string_view text, std::int32_t& value) {
    value = 0;
    std::size_t pos = 0;
    SkipBlanks(text, pos);
    bool negative = ReadSign(text, pos);
    bool hex = pos < text.size() && text[pos] == '$';
    std::uint64_t magnitude = 0;
    if (!ReadUnsigned(text, pos, magnitude) || pos != text.size()) return false;
    if (magnitude > (hex ? kMaxPattern : kMaxIntMagnitude)) return false;
    // Hexadecimal text is a 32-bit pattern: $FFFFFFFF is -1 and -$80000000 wraps to itself,
    // so the negation is done on the unsigned pattern.
    auto pattern = static_cast<std::uint32_t>(magnitude);
    if (negative) pattern = 0u - pattern;
    value = static_cast<std::int32_t>(pattern);
    return true;
}

}  // namespace display
