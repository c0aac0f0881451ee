/*
 * Turns tape entries into the text of the tape file and back. A record is one line of
 * tab-separated fields: time, mark, typed line, then one field for each row shown. Escaping keeps
 * raw tabs and line ends out of the fields, so the reader can split on those bytes before it
 * decodes anything. Reading is strict: one bad record refuses the whole text, while an unfinished
 * last line is dropped and reported as a torn tail. MakeTapeEntry cuts new entries to the limits
 * the reader enforces, so that what is written can be read again.
 */
#include "app/tape_text.h"

#include <algorithm>

namespace app {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr std::string_view kHeaderStart = "Tavelox tape ";

// The backslash is not plain because it starts every escape; both the writer and the reader depend
// on this one test.
bool Plain(unsigned char c) {
    return c >= 0x20 && c <= 0x7E && c != '\\';
}

void AppendEscaped(std::string& out, std::string_view field) {
    for (char ch : field) {
        // Unsigned, so that a byte of 128 or more gives table indexes 0..15 below: 0xB3 becomes
        // \xb3.
        auto c = static_cast<unsigned char>(ch);
        if (Plain(c)) {
            out.push_back(ch);
        } else if (c == '\\') {
            out.append("\\\\");
        } else if (c == '\t') {
            out.append("\\t");
        } else if (c == '\n') {
            out.append("\\n");
        } else {
            out.append("\\x");
            out.push_back(kHexDigits[c >> 4]);
            out.push_back(kHexDigits[c & 15]);
        }
    }
}

// Capitals are refused, since AppendEscaped writes lower-case digits.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Decodes one field into `out`; false for a byte or escape the writer never writes.
bool Unescape(std::string_view field, std::string& out) {
    // A field without escapes is copied whole; the backslash fails Plain, so anything that needs
    // decoding goes on to the loop.
    if (std::all_of(field.begin(), field.end(),
                    [](char c) { return Plain(static_cast<unsigned char>(c)); })) {
        out.assign(field);
        return true;
    }
    out.clear();
    for (std::size_t i = 0; i < field.size(); ++i) {
        auto c = static_cast<unsigned char>(field[i]);
        if (Plain(c)) {
            out.push_back(field[i]);
            continue;
        }
        // A raw byte that should have been escaped, or a backslash with nothing after it.
        if (c != '\\' || i + 1 == field.size()) return false;
        char kind = field[++i];
        if (kind == '\\') {
            out.push_back('\\');
        } else if (kind == 't') {
            out.push_back('\t');
        } else if (kind == 'n') {
            out.push_back('\n');
        } else if (kind == 'x' && i + 2 < field.size() && HexValue(field[i + 1]) >= 0 &&
                   HexValue(field[i + 2]) >= 0) {
            // \x1b gives 1 * 16 + 11 = 27. A byte has one accepted spelling, so decoding a field
            // and writing it again gives the same text.
            int value = HexValue(field[i + 1]) * 16 + HexValue(field[i + 2]);
            // Only the bytes that have no shorter spelling.
            if (Plain(static_cast<unsigned char>(value)) || value == '\\' || value == '\t' ||
                value == '\n') {
                return false;
            }
            out.push_back(static_cast<char>(value));
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

// Does no bounds check: `at + count` must lie within `text`, which ValidWhen ensures by testing
// the size first.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int low, int high) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return value >= low && value <= high;
}

// "YYYY-MM-DD HH:MM:SS" with each part in its range (a leap second allowed).
bool ValidWhen(std::string_view when) {
    return when.size() == 19 && when[4] == '-' && when[7] == '-' && when[10] == ' ' &&
           when[13] == ':' && when[16] == ':' && Digits(when, 0, 4, 0, 9999) &&
           Digits(when, 5, 2, 1, 12) && Digits(when, 8, 2, 1, 31) && Digits(when, 11, 2, 0, 23) &&
           Digits(when, 14, 2, 0, 59) && Digits(when, 17, 2, 0, 60);
}

// Reads one record (without its line end) into `entry`; an empty `reason` on success.
void ReadRecord(std::string_view record, TapeEntry& entry, std::string& reason) {
    // The caller reuses one entry for skipped records, so rows of the previous record must go. On
    // failure the entry is left half filled and is the caller's to discard.
    entry.Rows.clear();
    std::size_t field = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = record.find('\t', start);
        std::string_view raw = record.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (field == 0) {
            if (!ValidWhen(raw)) {
                reason = "bad date and time";
                return;
            }
            entry.When.assign(raw);
        } else if (field == 1) {
            if (raw != "=" && raw != "!") {
                reason = "bad mark (not = or !)";
                return;
            }
            entry.Failed = raw == "!";
        } else if (field == 2) {
            if (!Unescape(raw, entry.Line)) {
                reason = "bad character or escape";
                return;
            }
            // The limits here and for rows apply to the decoded text, as in MakeTapeEntry, so
            // escapes do not count against them.
            if (entry.Line.empty() || entry.Line.size() > kTapeMaxLine) {
                reason = "the line is empty or too long";
                return;
            }
        } else {
            if (entry.Rows.size() == kTapeMaxRows) {
                reason = "too many rows or a row too long";
                return;
            }
            std::string& row = entry.Rows.emplace_back();
            if (!Unescape(raw, row)) {
                reason = "bad character or escape";
                return;
            }
            if (row.size() > kTapeMaxRow) {
                reason = "too many rows or a row too long";
                return;
            }
        }
        ++field;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // The time, mark and line are required; a record with no rows is complete.
    if (field < 3) reason = "fields missing";
}

}  // namespace

// `When` is written without escaping and must already have the form ValidWhen accepts, or the file
// is refused when read. The line "2 3 +" with the row "5" gives the time, a tab, "=", a tab, "2 3
// +", a tab, "5" and a line end.
std::string TapeRecordText(const TapeEntry& entry) {
    std::string out = entry.When;
    out.append(entry.Failed ? "\t!\t" : "\t=\t");
    AppendEscaped(out, entry.Line);
    for (const std::string& row : entry.Rows) {
        out.push_back('\t');
        AppendEscaped(out, row);
    }
    out.push_back('\n');
    return out;
}

std::string TapeText(const std::vector<TapeEntry>& entries) {
    std::string out(kTapeHeader);
    for (const TapeEntry& entry : entries) out.append(TapeRecordText(entry));
    return out;
}

// Appends to `entries` the last `keep` records; on refusal the entries that were there before
// remain.
TapeTextResult ReadTapeText(std::string_view text, std::vector<TapeEntry>& entries,
                            std::size_t keep) {
    TapeTextResult result;
    // A record counts only once its line end is there, so the text after the last one is left out.
    // From here on each search for a line end succeeds.
    std::size_t whole = text.rfind('\n');
    if (whole == std::string_view::npos) {
        result.TornTail = !text.empty();
        return result;
    }
    result.TornTail = whole + 1 != text.size();
    text = text.substr(0, whole + 1);
    std::size_t headerEnd = text.find('\n');
    std::string_view header = text.substr(0, headerEnd);
    if (header != kTapeHeader.substr(0, kTapeHeader.size() - 1)) {
        // The min keeps substr from throwing on a header shorter than the start text.
        std::string_view version = header.substr(std::min(header.size(), kHeaderStart.size()));
        // "Tavelox tape 2" is newer, "Tavelox tape 02" is refused. The difference matters to the
        // caller: a newer tape is left untouched, a refused one is set aside.
        bool newer = header.substr(0, kHeaderStart.size()) == kHeaderStart && !version.empty() &&
                     version.size() < 10 &&
                     std::all_of(version.begin(), version.end(),
                                 [](char c) { return c >= '0' && c <= '9'; }) &&
                     version != "0" && version != "1" && version[0] != '0';
        result.Outcome = newer ? TapeTextOutcome::kNewerVersion : TapeTextOutcome::kRefused;
        if (!newer) result.Reason = "line 1: not a tape";
        return result;
    }
    std::string_view body = text.substr(headerEnd + 1);
    std::size_t records = static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n'));
    // With 10500 records and a `keep` of 10000, records 0..499 are decoded into `scratch`: still
    // checked, but not kept.
    std::size_t skip = records > keep ? records - keep : 0;
    std::size_t first = entries.size();
    TapeEntry scratch;
    std::size_t number = 0;
    for (std::size_t start = 0; start < body.size(); ++number) {
        std::size_t end = body.find('\n', start);
        bool kept = number >= skip;
        TapeEntry& entry = kept ? entries.emplace_back() : scratch;
        std::string reason;
        ReadRecord(body.substr(start, end - start), entry, reason);
        if (!reason.empty()) {
            entries.resize(first);
            result.Outcome = TapeTextOutcome::kRefused;
            result.Reason = "line " + std::to_string(number + 2) + ": " + reason;
            return result;
        }
        start = end + 1;
    }
    // Counts the skipped records too; the caller decides by it when the file has grown enough to
    // be rewritten.
    result.Records = records;
    return result;
}

TapeEntry MakeTapeEntry(std::string_view when, std::string_view line, bool failed,
                        std::vector<std::string> rows) {
    TapeEntry entry;
    entry.When.assign(when);
    entry.Failed = failed;
    entry.Line.assign(line.substr(0, kTapeMaxLine));
    // The oldest rows go, since the last row is the one the tape screen copies as the result.
    if (rows.size() > kTapeMaxRows) rows.erase(rows.begin(), rows.end() - kTapeMaxRows);
    for (std::string& row : rows) {
        if (row.size() > kTapeMaxRow) row.resize(kTapeMaxRow);
    }
    entry.Rows = std::move(rows);
    return entry;
}

}  // namespace app
