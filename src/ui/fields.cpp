// Typed number fields. The text holds at most 20 characters, and the length given to the
// editor stays within 1..20 whatever width the caller asks for; a real field wider than 20
// is formatted 20 wide, so that its starting text is never cut into another number.
#include "ui/fields.h"

#include <algorithm>
#include <limits>
#include <string>

#include "display/number_format.h"
#include "display/number_input.h"
#include "platform/platform.h"
#include "ui/line_editor.h"

namespace ui {

namespace {

constexpr std::size_t kMaxFieldText = 20;

std::int16_t EditLength(std::uint8_t width) {
    return static_cast<std::int16_t>(std::clamp<int>(width, 1, kMaxFieldText));
}

void WriteLabel(const std::string& label) {
    platform::WriteText(std::string_view(label).substr(0, 255));
}

void WriteRange(const std::string& lo, const std::string& hi) {
    platform::WriteText(" [" + lo + ".." + hi + "] => ");
}

// Edits `text` at (x, y) until `accept` takes it or Esc or Ctrl-C ends the edit. `accept`
// converts the text into the caller's value and tells whether it is valid.
template <typename Accept>
void EditUntilValid(std::string& text, std::uint8_t width, const CharSet& chars,
                    FieldResult& result, Accept accept) {
    const int x = platform::WhereX();
    const int y = platform::WhereY();
    for (;;) {
        platform::GotoXY(x, y);
        EditLine(text, "", EditLength(width), chars, result);
        if (Discarded(result)) return;
        if (accept(text)) return;
        result = FieldResult::kInvalid;
    }
}

}  // namespace

void IntegerField(std::int16_t& value, const std::string& label, std::int16_t lo, std::int16_t hi,
                  std::uint8_t width, FieldResult& result) {
    static const CharSet kChars = MakeCharSet("+-0123456789");
    WriteLabel(label);
    if (lo > hi) std::swap(lo, hi);
    const bool ranged = lo != hi;
    if (ranged) WriteRange(std::to_string(lo), std::to_string(hi));
    std::string text;
    if (result == kStartEmpty) {
        value = 0;
    } else {
        text = display::IntToText(value, width).substr(0, kMaxFieldText);
        result = FieldResult::kEnter;
    }
    EditUntilValid(text, width, kChars, result, [&](const std::string& t) {
        if (t.empty()) return false;
        std::int32_t number = 0;
        bool ok = display::TextToInt(t, number);
        // A number beyond 16 bits is refused rather than wrapped into another value.
        if (number < std::numeric_limits<std::int16_t>::min() ||
            number > std::numeric_limits<std::int16_t>::max()) {
            ok = false;
            number = 0;
        }
        value = static_cast<std::int16_t>(number);
        return ok && !(ranged && (value < lo || value > hi));
    });
}

void RealField(double& value, const std::string& label, double lo, double hi, std::uint8_t width,
               std::uint8_t decimals, FieldResult& result) {
    static const CharSet kChars = MakeCharSet("+-.0123456789");
    WriteLabel(label);
    if (lo > hi) std::swap(lo, hi);
    const bool ranged = lo != hi;
    if (ranged) {
        WriteRange(display::FormatFixed(lo, width, decimals),
                   display::FormatFixed(hi, width, decimals));
    }
    std::string text;
    if (result == kStartEmpty) {
        value = 0.0;
    } else {
        auto textWidth = std::min<std::uint8_t>(width, kMaxFieldText);
        text = display::FormatFixed(value, textWidth, decimals).substr(0, kMaxFieldText);
        result = FieldResult::kEnter;
    }
    // The starting text rounds the value to its shown digits. Left as it is, it still stands
    // for the value it was made from: passing through a field must not round the value away
    // (0.004 shown as 0.00), and for the largest doubles (1.798E+0308) the shown digits lie
    // beyond the double range and would not convert at all.
    const std::string startText = text;
    const double startValue = value;
    EditUntilValid(text, width, kChars, result, [&](std::string& t) {
        if (!t.empty() && t.front() == '.') t = ("0" + t).substr(0, kMaxFieldText);
        if (t.empty()) return false;
        double number = 0.0;
        bool ok = display::TextToReal(t, number);
        if (t == startText) {
            number = startValue;
            ok = true;
        }
        value = number;
        return ok && !(ranged && (value < lo || value > hi));
    });
}

}  // namespace ui
