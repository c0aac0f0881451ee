// Text from outside (file names, arguments) made safe to put in a message on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace app {

// `text` with every byte outside the printable ASCII range (control characters, escape
// sequences, bytes of 128 and above) and the backslash written as \xNN.
std::string PrintableText(std::string_view text);
// PrintableText(text) between single quotes, as messages name a file or an argument.
std::string QuotedText(std::string_view text);

}  // namespace app
