// The lines of a batch run: cut from a file descriptor through one fixed buffer, and checked
// against what the prompt accepts before they are evaluated. A line ends with LF or CRLF;
// the last line of a file need not end at all. Memory stays bounded whatever comes in: a
// line is kept up to one character past the longest allowed, the rest only counted.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace app {

// The longest line a batch run evaluates, the longest CommandLine holds.
constexpr std::size_t kBatchLineLimit = 255;

struct LineReader {
    int Fd = -1;
    std::vector<char> Buffer = std::vector<char>(65536);
    std::size_t Start = 0;  // Buffer[Start, End) is read but not yet taken
    std::size_t End = 0;
    bool AtEnd = false;  // the descriptor has reported its end
    int Error = 0;       // errno of a failed read
    // The line being taken, which may span several reads.
    std::string Line;
    bool Overlong = false;   // more than kBatchLineLimit characters (a final CR aside)
    bool LineTaken = false;  // Line was handed out; the next TakeLine starts a new one
    long Number = 0;         // 1-based number of the last line taken
};

// A reader of `fd` at its start.
void StartReader(LineReader& reader, int fd);
// Takes the next whole line into reader.Line (without its line end) and counts it; false when
// the buffer holds no whole line, and then reader.AtEnd says whether one can still come.
bool TakeLine(LineReader& reader);
// Reads more into the buffer, which TakeLine has emptied; sets AtEnd at the end of the input
// and Error when the read fails (a line it cut short is then not to be taken). Waits for
// input when none is ready.
void FillReader(LineReader& reader);

struct LineFault {
    enum class Kind { kNone, kTooLong, kRefusedCharacter } Kind = Kind::kNone;
    std::size_t Column = 0;  // 1-based, of the refused character
    unsigned char Character = 0;
};

// Turns each tab of `line` into a blank and finds the first reason not to evaluate it: more
// than kBatchLineLimit characters, or a character that the prompt refuses.
LineFault CheckLine(std::string& line);
// One line for the fault, without the place and without a line end.
std::string FaultText(const LineFault& fault);

}  // namespace app
