/*
 * Cuts the bytes of a descriptor into numbered lines and judges them by length and by character.
 * After StartReader the caller alternates two steps: TakeLine until it returns false, then
 * FillReader unless AtEnd is set. A line that spans several reads grows in reader.Line while the
 * buffer is refilled. CheckLine and FaultText need no reader, so they serve lines from elsewhere
 * too.
 */
#include "app/batch_lines.h"

#include <errno.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "app/command_chars.h"
#include "app/printable_text.h"

namespace app {

namespace {

// Kept of a line: the limit and one more, so that a CR before the LF still fits.
constexpr std::size_t kKeptLength = kBatchLineLimit + 1;

// With 250 characters kept and 10 more arriving, room is 256 - 250 = 6: six are appended, and
// Overlong records that the rest was dropped.
void AppendToLine(LineReader& reader, const char* from, std::size_t length) {
    std::size_t room = kKeptLength - std::min(reader.Line.size(), kKeptLength);
    if (length > room) reader.Overlong = true;
    reader.Line.append(from, std::min(length, room));
}

// The line in reader.Line is complete: its CR goes, its length is judged.
void FinishLine(LineReader& reader) {
    // 255 characters and a CR fill the 256 kept, and the line passes at 255 once the CR goes. In
    // an overlong line the last kept character is not the line's end, so a CR there stays.
    if (!reader.Line.empty() && reader.Line.back() == '\r' && !reader.Overlong) {
        reader.Line.pop_back();
    }
    if (reader.Line.size() > kBatchLineLimit) reader.Overlong = true;
    ++reader.Number;
}

}  // namespace

void StartReader(LineReader& reader, int fd) {
    reader.Fd = fd;
    reader.Start = reader.End = 0;
    reader.AtEnd = false;
    reader.Error = 0;
    reader.Line.clear();
    reader.Overlong = false;
    reader.LineTaken = false;
    reader.Number = 0;
}

bool TakeLine(LineReader& reader) {
    if (reader.LineTaken) {
        reader.Line.clear();
        reader.Overlong = false;
        reader.LineTaken = false;
    }
    const char* begin = reader.Buffer.data() + reader.Start;
    std::size_t available = reader.End - reader.Start;
    const void* found = std::memchr(begin, '\n', available);
    std::size_t length = found != nullptr
                             ? static_cast<std::size_t>(static_cast<const char*>(found) - begin)
                             : available;
    AppendToLine(reader, begin, length);
    reader.Start += length;
    if (found != nullptr) {
        ++reader.Start;  // the LF
    } else if (!reader.AtEnd || (reader.Line.empty() && !reader.Overlong)) {
        // Input that ends in a, LF, b still gives b as a line; after a final LF no empty line is
        // added.
        return false;  // more is to come, or nothing is left
    }
    // A line that ends with its LF, or the last line of the input without one.
    FinishLine(reader);
    reader.LineTaken = true;
    return true;
}

void FillReader(LineReader& reader) {
    reader.Start = reader.End = 0;
    for (;;) {
        ssize_t got = read(reader.Fd, reader.Buffer.data(), reader.Buffer.size());
        if (got > 0) {
            reader.End = static_cast<std::size_t>(got);
            return;
        }
        if (got == 0) {
            reader.AtEnd = true;
            return;
        }
        if (errno == EINTR) continue;
        // AtEnd stays false here, so the caller has to look at Error before going on.
        reader.Error = errno;
        return;
    }
}

LineFault CheckLine(std::string& line) {
    if (line.size() > kBatchLineLimit) return LineFault{LineFault::Kind::kTooLong, 0, 0};
    const ui::CharSet& allowed = CommandChars();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') line[i] = ' ';
        // As unsigned, a byte above 127 cannot become a negative character code.
        auto ch = static_cast<unsigned char>(line[i]);
        if (!allowed.test(ch)) return LineFault{LineFault::Kind::kRefusedCharacter, i + 1, ch};
    }
    return LineFault{};
}

std::string FaultText(const LineFault& fault) {
    switch (fault.Kind) {
        case LineFault::Kind::kNone:
            break;
        case LineFault::Kind::kTooLong:
            return "line longer than " + std::to_string(kBatchLineLimit) + " characters";
        case LineFault::Kind::kRefusedCharacter: {
            std::string shown = PrintableText(std::string(1, static_cast<char>(fault.Character)));
            if (shown.size() == 1) shown = QuotedText(shown);
            return "character " + shown + " at column " + std::to_string(fault.Column) +
                   " is not allowed in a command line";
        }
    }
    return {};
}

}  // namespace app
