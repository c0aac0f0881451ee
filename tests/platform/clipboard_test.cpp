// The clipboard's control sequence, checked against base64 of known texts (every padding
// case), and sent to the terminal as one piece.
#include "platform/clipboard.h"

#include <gtest/gtest.h>

#include "platform/scripted_backend.h"

namespace {

TEST(Clipboard, SequenceIsOsc52WithBase64OfTheText) {
    const struct {
        const char* Text;
        const char* Encoded;
    } cases[] = {
        {"", ""},
        {"1", "MQ=="},
        {"12", "MTI="},
        {"123", "MTIz"},
        {"-1,234.50", "LTEsMjM0LjUw"},
        {"\xff\xfe\x7f", "//5/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ClipboardSequence(c.Text), std::string("\x1b]52;c;") + c.Encoded + "\a")
            << c.Text;
    }
}

TEST(Clipboard, CopyingSendsTheTextWithoutTheBlanksAroundItToTheTerminal) {
    platform::scripted::Reset();
    platform::CopyToClipboard("        3.00 ");
    platform::CopyToClipboard("   ");
    EXPECT_EQ(platform::scripted::TerminalBytes(), "\x1b]52;c;My4wMA==\a\x1b]52;c;\a");
}

}  // namespace
