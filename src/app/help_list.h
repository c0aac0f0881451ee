// F1 at the prompt: the words in a scrolling pick list at the right of the screen, with a
// one-line description of the highlighted word in a box at the left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// The word names in list order (index 0 holds the first word, which the list numbers 1).
extern std::vector<std::string> HelpWords;

// F1: the pick list of the words with the description of the highlighted one. On return the
// screen, the cursor position and the cursor shape are as before.
void ShowHelpList();
// Fills HelpWords with the names of the listed words of the word table.
void FillHelpWords();
// The pick-list hook: shows the description of word `index` (1 = first; any other index gets
// "Say What?") in a box at column 7, row 10. `key` is not used.
void ShowWordHelp(char& key, std::uint8_t index);

}  // namespace app
