/*
 * Writes a question, then reads keys through ReadChar until one is in the allowed set, and echoes
 * it; the yes/no question is the same loop with the set N and Y.
 */
#include "ui/prompts.h"

#include "platform/platform.h"
#include "ui/text_fit.h"

namespace ui {

namespace {
std::uint8_t UpperCase(std::uint8_t ch) {
    return ch >= 'a' && ch <= 'z' ? static_cast<std::uint8_t>(ch - 'a' + 'A') : ch;
}
}  // namespace

void ReadKeyInSet(std::uint8_t x, std::uint8_t y, char& ch, const std::string& prompt,
                  const CharSet& allowed) {
    std::string_view shown(prompt);
    // The width passed on is 8 bits: 254 characters plus the blank make 255, while one more would
    // wrap to 0.
    shown = shown.substr(0, 254);
    WriteAt(x, y, shown, static_cast<std::uint8_t>(shown.size() + 1));
    std::uint8_t key = 0;
    for (;;) {
        key = UpperCase(ReadChar());
        if (key == 0) {
            // The scan code of an extended key is no answer: Shift-F6 (89) would read as Y.
            ReadChar();
            continue;
        }
        // The key is already upper-cased, so a lower-case letter in the allowed set can never
        // match.
        if (allowed[key]) break;
    }
    platform::WriteChar(key);
    ch = static_cast<char>(key);
}

bool AskYesNo(const std::string& question) {
    char answer = 0;
    ReadKeyInSet(static_cast<std::uint8_t>(platform::WhereX()),
                 static_cast<std::uint8_t>(platform::WhereY()), answer, question + " (Y/N)? ",
                 MakeCharSet("NY"));
    return answer == 'Y';
}

}  // namespace ui
