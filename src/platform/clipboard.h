// The terminal's clipboard, through the OSC 52 control sequence: terminals that take it put
// the text on the clipboard of the machine they run on, tmux into its paste buffer (with
// set-clipboard on), also at the far end of an SSH connection.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The OSC 52 sequence that sets the clipboard to `text`: ESC ] 52 ; c ; base64 BEL.
std::string ClipboardSequence(std::string_view text);
// Sends the sequence of `text` without the blanks around it to the terminal: what is copied
// is a value as the echo shows it, whose right-justifying blanks are no part of it.
void CopyToClipboard(std::string_view text);

}  // namespace platform
