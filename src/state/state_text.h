// The memory file's text: what the calculator keeps between runs, one item a line, in a
// fixed order. Pure text in both directions; the file itself is the platform's business.
//
// Every double is kept as the 16 hexadecimal digits of its bit pattern, which the reader
// takes as the value, with the shortest exact decimal beside it for a person to read; the
// reader also insists that the decimal is the one the writer puts there. The reader accepts
// exactly the texts the writer produces and nothing else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "state/calc_state.h"

namespace state {

// The first line of every memory file.
constexpr std::string_view kStateTextMagic = "tavelox-state";
// The newest version this program writes and reads. Version 2 added the sections of the
// later features; a state that uses none of them is still written as version 1, byte for
// byte as before, so that an older program keeps reading it.
constexpr int kStateTextVersion = 2;
// A file larger than this is refused unread.
constexpr std::size_t kMaxStateTextBytes = 64 * 1024;

enum class StateTextOutcome {
    kRead,          // the text was valid; the state was filled
    kRefused,       // not a valid memory text; the reason says why
    kNewerVersion,  // written by a newer Tavelox; neither read nor to be overwritten
};

struct StateTextResult {
    StateTextOutcome Outcome;
    std::string Reason;  // one line, empty when read
};

// The kept part of `calc` as text: the stack, the registers, the financial registers, the
// display format, bracket summing, the worksheet settings but the pending copy, the
// cash-flow list, the angle mode and PreviousLine.
std::string WriteStateText(const CalcState& calc);

// Reads `text` into `into`, all or nothing: on success `into` becomes the start values with
// the kept part taken from the text; otherwise `into` is left alone.
StateTextResult ReadStateText(std::string_view text, CalcState& into);

}  // namespace state
