// The tape's text: a first line naming the format, then one record a line, each the local
// date and time a line ran, whether it failed ("=" ran, "!" failed), the line as typed and
// the rows the main window showed below it, separated by tabs:
//
//     Tavelox tape 1
//     2026-12-25 17:45:05<TAB>=<TAB>1 2 +<TAB>                   3.00
//
// A backslash, tab or line end inside a field is written \\, \t or \n, any other byte
// outside printable ASCII \xNN (lower-case hex), so that a record is one line of plain text
// and every entry has exactly one spelling.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct TapeEntry {
    std::string When;  // "YYYY-MM-DD HH:MM:SS", local time
    bool Failed = false;
    std::string Line;               // as typed, never empty
    std::vector<std::string> Rows;  // what the main window showed below the line
};

constexpr std::string_view kTapeHeader = "Tavelox tape 1\n";
constexpr std::size_t kTapeMaxLine = 255;  // the longest line the calculator takes
constexpr std::size_t kTapeMaxRows = 16;   // rows kept of one line's output
constexpr std::size_t kTapeMaxRow = 255;   // characters kept of one row

// The record of `entry` with its line end. The entry is within the limits above.
std::string TapeRecordText(const TapeEntry& entry);
// The header and the records of `entries`, the text a rewritten tape holds.
std::string TapeText(const std::vector<TapeEntry>& entries);

enum class TapeTextOutcome { kRead, kNewerVersion, kRefused };

struct TapeTextResult {
    TapeTextOutcome Outcome = TapeTextOutcome::kRead;
    std::string Reason;       // one line, for kRefused
    std::size_t Records = 0;  // whole records in the text
    bool TornTail = false;    // the text ends in a record without its line end, left out
};

// Reads a tape's text. Text after the last line end is a record torn by a kill in the middle
// of its append and is left out; any other record that does not read refuses the whole
// text. On kRead the last `keep` records are appended to `entries`, oldest first; otherwise
// `entries` is as it was. An empty text is an empty tape.
TapeTextResult ReadTapeText(std::string_view text, std::vector<TapeEntry>& entries,
                            std::size_t keep);

// The entry for `line` run at `when`: a line or row over its limit is cut, and only the last
// kTapeMaxRows rows are kept (the answer is the last).
TapeEntry MakeTapeEntry(std::string_view when, std::string_view line, bool failed,
                        std::vector<std::string> rows);

}  // namespace app
