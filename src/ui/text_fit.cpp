/*
 * Fits text to an exact width, so that writing it also blanks whatever the field showed beyond the
 * text's end.
 */
#include "ui/text_fit.h"

#include <algorithm>

#include "platform/platform.h"

namespace ui {

namespace {
constexpr std::int16_t kMaxText = 255;
}

std::string RepeatChar(char ch, std::int16_t n) {
    // A negative count must stop here, because the cast to size_t would make it enormous.
    if (n <= 0) return {};
    return std::string(static_cast<std::size_t>(std::min(n, kMaxText)), ch);
}

std::string PadOrCut(std::string_view s, std::uint8_t width) {
    std::string text(s.substr(0, std::min<std::size_t>(s.size(), width)));
    text.resize(width, ' ');
    return text;
}

void WriteAt(std::uint8_t x, std::uint8_t y, std::string_view s, std::uint8_t width) {
    platform::GotoXY(x, y);
    platform::WriteText(PadOrCut(s, width));
}

}  // namespace ui
