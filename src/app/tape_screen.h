// F9: the tape on screen, a window as wide as the main one over it. Each entry shows its
// line with the time of day at the right (and the date where it changes from the entry
// above), and below it the rows the line showed; the newest entry stands at the bottom and
// is highlighted. Typed text narrows the list to the entries that hold it, letter case
// ignored.
#pragma once

#include <string>

namespace app {

// Runs the window until Enter or Esc. Enter returns true with the highlighted entry's line
// in `line`, for the line editor; Tab sends the entry's result (its last row, without the
// blanks around it) to the terminal's clipboard. The screen is as before on return.
bool ShowTapeScreen(std::string& line);

}  // namespace app
