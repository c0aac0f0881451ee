// The one table of the language's words: what the interpreter finds by name, what the main
// loop runs as a whole line, and what F1 lists with its description. Adding a word is adding
// one row here; every user of the table sees it.
#pragma once

#include <span>
#include <string_view>

#include "engine/words.h"

namespace engine {

struct WordEntry {
    std::string_view Name;  // as typed, upper case; matched exactly
    WordProcedure Procedure;
    // How F1 lists the word ("e" for E, "[ ... ]" for the brackets); empty: F1 shows Name.
    std::string_view ListName;
    // F1's one-line description in code page 437; empty: the word is not listed.
    std::string_view Description;
    // A whole-line command runs only when it is the entire line, never as a token.
    bool WholeLine = false;
};

// Every row, in F1's order.
std::span<const WordEntry> AllWords();
// The procedure of the interpreter word named exactly `name`, or nullptr when there is none
// (whole-line commands are not tokens).
WordProcedure FindWord(std::string_view name);
// The whole-line command that `line` (already upper-cased) is in full, or nullptr.
const WordEntry* FindLineCommand(std::string_view line);

}  // namespace engine
