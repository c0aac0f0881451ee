#include "app/printable_text.h"

namespace app {

std::string PrintableText(std::string_view text) {
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out.push_back(ch);
        } else {
            out += "\\x";
            out.push_back(kHexDigits[byte >> 4]);
            out.push_back(kHexDigits[byte & 0x0F]);
        }
    }
    return out;
}

std::string QuotedText(std::string_view text) {
    // Appended piece by piece: GCC 12 at -O3 sees a false overlap in "'" + text + "'".
    std::string quoted(1, '\'');
    quoted += PrintableText(text);
    quoted += '\'';
    return quoted;
}

}  // namespace app
