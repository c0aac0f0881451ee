// Number text in both directions. The input is read as text by TextToReal and TextToInt,
// whose verdicts are compared with a syntax checker written here from the rules alone and
// with strtod on the normalised text; every value they produce, and the input's first eight
// bytes taken as a double, then go through RealToText and FormatFixed, whose results must
// keep to the width rules and still read back as the value.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "display/number_format.h"
#include "display/number_input.h"
#include "fuzz_check.h"

namespace {

int DigitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    return v < base ? v : -1;
}

// Reads digits of `base` from t[i..], saturating the value well above any limit the rules
// test against. Returns the number of digits read.
std::size_t ReadDigits(std::string_view t, std::size_t& i, int base, std::uint64_t& value) {
    const std::size_t start = i;
    value = 0;
    for (; i < t.size() && DigitValue(t[i], base) >= 0; ++i) {
        const auto d = static_cast<std::uint64_t>(DigitValue(t[i], base));
        value =
            value > (std::uint64_t{1} << 40) ? value : value * static_cast<std::uint64_t>(base) + d;
    }
    return i - start;
}

// The text that strtod reads as the same number ("[-]mantissa e exponent", the exponent in
// decimal), or nothing when the text breaks the real-number syntax.
std::optional<std::string> NormaliseReal(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    std::string out;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') out += '-';
        ++i;
    }
    std::string mantissa;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) mantissa += t[i];
    if (i < t.size() && t[i] == '.') {
        mantissa += t[i++];
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) mantissa += t[i];
    }
    if (mantissa.empty()) return std::nullopt;
    out += mantissa == "." ? "0" : mantissa;
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
        int base = 10;
        if (i < t.size() && t[i] == '$') {
            base = 16;
            ++i;
        }
        std::uint64_t magnitude = 0;
        if (ReadDigits(t, i, base, magnitude) == 0) return std::nullopt;
        if (magnitude > 4998) return std::nullopt;
        exponent =
            negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    }
    if (i != t.size()) return std::nullopt;
    return out + "e" + std::to_string(exponent);
}

// The integer the rules give for `t`, or nothing when they refuse it.
std::optional<std::int32_t> ReadInteger(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    std::uint64_t magnitude = 0;
    if (i < t.size() && t[i] == '$') {
        ++i;
        if (ReadDigits(t, i, 16, magnitude) == 0 || magnitude > 0xFFFFFFFFu) return std::nullopt;
    } else {
        if (ReadDigits(t, i, 10, magnitude) == 0 || magnitude > 2147483647u) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    const auto pattern = static_cast<std::uint32_t>(magnitude);
    return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
}

bool SameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckTextToReal(const std::string& text) {
    double value = 1.0;
    const bool ok = display::TextToReal(text, value);
    const std::optional<std::string> normal = NormaliseReal(text);
    if (!normal) {
        FUZZ_CHECK(!ok, "TextToReal accepted \"%s\" (value %.17g), which breaks the syntax",
                   text.c_str(), value);
    } else {
        const double expected = std::strtod(normal->c_str(), nullptr);
        if (std::isinf(expected)) {
            FUZZ_CHECK(!ok, "TextToReal accepted \"%s\", beyond the double range", text.c_str());
        } else if (std::fabs(expected) == DBL_MAX && !ok) {
            // Within half a unit of the largest double: reading it as the largest double
            // or refusing it as out of range are both sound.
        } else {
            FUZZ_CHECK(ok, "TextToReal refused \"%s\" (strtod reads %.17g)", text.c_str(),
                       expected);
            FUZZ_CHECK(SameDouble(value, expected), "TextToReal(\"%s\") = %.17g, nearest is %.17g",
                       text.c_str(), value, expected);
        }
    }
    if (!ok) FUZZ_CHECK(SameDouble(value, 0.0), "failed TextToReal left %.17g, not 0", value);
}

void CheckTextToInt(const std::string& text) {
    std::int32_t value = 1;
    const bool ok = display::TextToInt(text, value);
    const std::optional<std::int32_t> expected = ReadInteger(text);
    FUZZ_CHECK(ok == expected.has_value(), "TextToInt(\"%s\") %s", text.c_str(),
               ok ? "accepted a text the rules refuse" : "refused a valid text");
    FUZZ_CHECK(value == (ok ? *expected : 0), "TextToInt(\"%s\") = %d, expected %d", text.c_str(),
               value, ok ? *expected : 0);
}

// ---- The forms of RealToText ----------------------------------------------------------------

bool AllDigits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "-"? digits ("." and exactly `decimals` digits)?, the integer part without leading zeros.
bool IsFixedForm(std::string_view s, int decimals) {
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    const std::size_t point = s.find('.');
    const std::string_view whole = s.substr(0, point);
    if (whole.empty() || !AllDigits(whole) || (whole.size() > 1 && whole[0] == '0')) return false;
    if (decimals == 0) return point == std::string_view::npos;
    return point != std::string_view::npos && s.size() - point - 1 == std::size_t(decimals) &&
           AllDigits(s.substr(point + 1));
}

// Sign blank or "-", one digit, "." and digits - 1 more when digits > 1, "E", sign, four
// exponent digits: digits + 8 characters.
bool IsScientificForm(std::string_view s, int digits) {
    if (s.size() != std::size_t(digits) + 8 || (s[0] != ' ' && s[0] != '-')) return false;
    const std::string_view mantissa = s.substr(1, std::size_t(digits) + 1);
    const std::string_view exponent = s.substr(std::size_t(digits) + 2);
    return mantissa[0] >= '0' && mantissa[0] <= '9' && mantissa[1] == '.' &&
           AllDigits(mantissa.substr(2)) && exponent[0] == 'E' &&
           (exponent[1] == '+' || exponent[1] == '-') && AllDigits(exponent.substr(2));
}

long double ReadBack(std::string_view s) {
    return std::strtold(std::string(s).c_str(), nullptr);
}

// A fixed text of `decimals` decimals is within half a unit of its last place of x, plus
// the error of rounding x to 18 digits first.
void CheckFixedValue(double x, std::string_view core, int decimals) {
    const long double error = std::fabs(ReadBack(core) - static_cast<long double>(x));
    const long double bound = 0.5L * std::pow(10.0L, -decimals) * (1 + 1e-12L) +
                              std::fabs(static_cast<long double>(x)) * 1e-17L;
    FUZZ_CHECK(error <= bound, "\"%s\" is %Lg away from %.17g", std::string(core).c_str(), error,
               x);
    FUZZ_CHECK(std::signbit(x) == (core[0] == '-'), "sign of \"%s\" for %.17g",
               std::string(core).c_str(), x);
}

void CheckScientificValue(double x, std::string_view core, int digits) {
    const long double back = ReadBack(core);
    const long double ax = std::fabs(static_cast<long double>(x));
    const long double bound = ax * (0.5L * std::pow(10.0L, 1 - digits) * (1 + 1e-12L) + 1e-17L);
    FUZZ_CHECK(std::fabs(back - static_cast<long double>(x)) <= bound,
               "\"%s\" does not read as %.17g", std::string(core).c_str(), x);
    FUZZ_CHECK(std::signbit(x) == (core[0] == '-'), "sign of \"%s\" for %.17g",
               std::string(core).c_str(), x);
    FUZZ_CHECK(x == 0 || core[1] != '0', "\"%s\" has a leading zero", std::string(core).c_str());
}

int ScientificDigits(int width) {
    return width - 8 < 2 ? 2 : (width - 8 > 18 ? 18 : width - 8);
}

// Right-justified in `width`: blanks in front and nothing else, and a text longer than the
// width stays whole.
void CheckJustified(std::string_view text, std::string_view core, int width) {
    const std::size_t expected =
        core.size() > std::size_t(width < 0 ? 0 : width) ? core.size() : std::size_t(width);
    FUZZ_CHECK(text.size() == (expected > 255 ? 255 : expected),
               "\"%s\" is %zu long; core %zu, width %d", std::string(text).c_str(), text.size(),
               core.size(), width);
    FUZZ_CHECK(text.find_first_not_of(' ') >= text.size() - core.size(), "padding of \"%s\"",
               std::string(text).c_str());
}

void CheckRealToText(double x, std::int16_t width, std::int16_t decimals) {
    const std::string text = display::RealToText(x, width, decimals);
    FUZZ_CHECK(text.size() <= 255, "RealToText gave %zu characters", text.size());
    if (!std::isfinite(x)) {
        const std::string core = std::isnan(x) ? "NAN" : (x < 0 ? "-INF" : "INF");
        FUZZ_CHECK(text.size() >= core.size() && text.substr(text.size() - core.size()) == core,
                   "\"%s\" for a non-finite value", text.c_str());
        CheckJustified(text, core, width);
        return;
    }
    if (decimals < 0) {
        const int digits = ScientificDigits(width);
        FUZZ_CHECK(text.size() >= std::size_t(digits) + 8, "\"%s\" too short", text.c_str());
        const std::string_view core =
            std::string_view(text).substr(text.size() - std::size_t(digits) - 8);
        FUZZ_CHECK(IsScientificForm(core, digits), "\"%s\" is not the scientific form of %d digits",
                   text.c_str(), digits);
        CheckScientificValue(x, core, digits);
        CheckJustified(text, core, width);
        return;
    }
    const int d = decimals > 18 ? 18 : decimals;
    const std::size_t first = text.find_first_not_of(' ');
    FUZZ_CHECK(first != std::string::npos, "RealToText(%.17g) is blank", x);
    std::string_view core = std::string_view(text).substr(first);
    if (core.size() == 25 && first > 0 &&
        IsScientificForm(std::string_view(text).substr(first - 1), 18)) {
        core = std::string_view(text).substr(first - 1);  // the form of values from 1e36 on
        FUZZ_CHECK(std::fabs(x) >= 9.9e35, "%.17g shown as \"%s\"", x, text.c_str());
        CheckScientificValue(x, core, 18);
    } else if (core.size() == 26 && IsScientificForm(core, 18)) {
        FUZZ_CHECK(std::fabs(x) >= 9.9e35, "%.17g shown as \"%s\"", x, text.c_str());
        CheckScientificValue(x, core, 18);
    } else {
        FUZZ_CHECK(IsFixedForm(core, d), "\"%s\" is not the fixed form with %d decimals of %.17g",
                   text.c_str(), d, x);
        FUZZ_CHECK(std::fabs(x) < 1.01e36, "%.17g in the fixed form", x);
        CheckFixedValue(x, core, d);
    }
    CheckJustified(text, core, width);
}

// The base-10 logarithm estimate that picks the form, and whether it lies too close to a
// half for this check to know which way the code under test rounded it.
std::optional<int> FitExponent(double x) {
    if (x == 0) return 0;
    const long double q = std::log(std::fabs(static_cast<long double>(x))) / 2.302585093L;
    const long double distance = std::fabs(q - std::floor(q) - 0.5L);
    if (distance < 1e-9L) return std::nullopt;
    return static_cast<int>(std::lround(q));
}

void CheckFormatFixed(double x, std::uint8_t width, std::uint8_t decimals) {
    const std::string text = display::FormatFixed(x, width, decimals);
    if (!std::isfinite(x)) return;  // the stack and the registers never hold one
    const int w = width < 8 ? 8 : (width > 80 ? 80 : width);
    const int d = decimals > w - 3 ? w - 3 : decimals;
    FUZZ_CHECK(text.size() == std::size_t(w < 10 ? 10 : w) || text.size() == std::size_t(w),
               "FormatFixed(%.17g, %d, %d) is %zu long: \"%s\"", x, width, decimals, text.size(),
               text.c_str());
    const int digits = ScientificDigits(w);
    const bool scientific =
        text.size() >= std::size_t(digits) + 8 &&
        IsScientificForm(std::string_view(text).substr(text.size() - std::size_t(digits) - 8),
                         digits);
    const std::string_view tail = std::string_view(text).substr(text.find_first_not_of(' '));
    const bool fixed = IsFixedForm(tail, d > 18 ? 18 : d) ||
                       (tail.size() == 25 && text.size() >= 26 &&
                        IsScientificForm(std::string_view(text).substr(text.size() - 26), 18));
    FUZZ_CHECK(scientific || fixed, "FormatFixed(%.17g, %d, %d) = \"%s\"", x, width, decimals,
               text.c_str());
    if (fixed)
        FUZZ_CHECK(text.size() == std::size_t(w), "fixed \"%s\" is not %d wide", text.c_str(), w);
    if (const std::optional<int> e = FitExponent(x)) {
        const int room = w - d - 1 - (x < 0 ? 1 : 0);
        const bool fits = *e >= -d && *e < room;
        FUZZ_CHECK(fits == (fixed && !scientific) || (fits && x != 0 && std::fabs(x) >= 9.9e35),
                   "FormatFixed(%.17g, %d, %d) = \"%s\": e = %d, room %d", x, width, decimals,
                   text.c_str(), *e, room);
    }
}

void CheckIntToText(std::int16_t n, std::uint8_t width) {
    const std::string text = display::IntToText(n, width);
    const std::string digits = std::to_string(n);
    const std::size_t w = width > 11 ? 11 : width;
    FUZZ_CHECK(text.size() == (digits.size() > w ? digits.size() : w) &&
                   text.substr(text.size() - digits.size()) == digits &&
                   text.find_first_not_of(' ') == text.size() - digits.size(),
               "IntToText(%d, %d) = \"%s\"", n, width, text.c_str());
}

struct Format {
    std::int16_t Width, Decimals;
};
constexpr Format kFormats[] = {{0, 0},   {1, 0},  {7, 5},   {8, 7},     {9, 2},
                               {12, 2},  {12, 0}, {20, 5},  {23, -1},   {26, -1},
                               {80, 77}, {80, 0}, {10, -1}, {255, 255}, {255, 2}};

void CheckFormats(double x) {
    for (const Format& f : kFormats) {
        CheckRealToText(x, f.Width, f.Decimals);
        CheckFormatFixed(x, static_cast<std::uint8_t>(f.Width),
                         static_cast<std::uint8_t>(f.Decimals));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckTextToReal(text);
    CheckTextToInt(text);

    double real = 0;
    if (display::TextToReal(text, real)) CheckFormats(real);
    std::int32_t integer = 0;
    if (display::TextToInt(text, integer)) {
        CheckFormats(integer);
        CheckIntToText(static_cast<std::int16_t>(integer), static_cast<std::uint8_t>(size));
    }
    if (size >= 10) {
        double bits;
        std::memcpy(&bits, data, sizeof bits);
        CheckFormats(bits);
        CheckRealToText(bits, data[8], static_cast<std::int8_t>(data[9]));
        CheckFormatFixed(bits, data[8], data[9]);
    }
    return 0;
}
