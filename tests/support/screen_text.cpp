/*
 * Reads the in-memory screen for tests by fetching a row as code page 437 bytes, cutting or
 * trimming it while one byte is still one column, and converting to UTF-8 last.
 */
#include "support/screen_text.h"

#include "platform/cp437.h"
#include "platform/platform.h"

namespace testing_support {

std::string Row(int row) {
    return platform::Cp437ToUtf8(platform::ScreenRowBytes(row));
}

std::string RowSpan(int row, int first, int last) {
    std::string bytes = platform::ScreenRowBytes(row);
    return platform::Cp437ToUtf8(bytes.substr(static_cast<std::size_t>(first - 1),
                                              static_cast<std::size_t>(last - first + 1)));
}

std::string RowTrimmed(int row) {
    std::string bytes = platform::ScreenRowBytes(row);
    std::size_t end = bytes.find_last_not_of(' ');
    // A row of blanks gives npos here, so the erase starts at 0 and leaves an empty string.
    bytes.erase(end == std::string::npos ? 0 : end + 1);
    return platform::Cp437ToUtf8(bytes);
}

std::uint8_t Attr(int column, int row) {
    return platform::CellAttr(column, row);
}

std::string Dump() {
    std::string out;
    for (int row = 1; row <= platform::kScreenRows; ++row) {
        out += RowTrimmed(row);
        out += '\n';
    }
    return out;
}

}  // namespace testing_support
