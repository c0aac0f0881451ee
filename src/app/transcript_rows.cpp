#include "app/transcript_rows.h"

#include <algorithm>

namespace app {

namespace {

// The row a report mark at `offset` names: the one its text stands in, or, at the start of a
// row, the row that has just ended.
std::size_t MarkedRow(const std::string& text, std::size_t offset) {
    std::size_t row = static_cast<std::size_t>(
        std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
    bool rowStarted = offset > 0 && text[offset - 1] != '\n';
    return rowStarted || row == 0 ? row : row - 1;
}

}  // namespace

std::vector<TranscriptRow> CutTranscript(const platform::Transcript& transcript) {
    const std::string& text = transcript.Text;
    std::vector<TranscriptRow> rows(1);
    for (char ch : text) {
        if (ch == '\n') {
            rows.emplace_back();
        } else {
            rows.back().Text.push_back(ch);
        }
    }
    for (std::size_t offset : transcript.Reports) {
        rows[MarkedRow(text, std::min(offset, text.size()))].Report = true;
    }
    // A transcript that ends with a line end leaves an empty row that nothing was written in.
    if (rows.size() > 1 && rows.back().Text.empty() && !rows.back().Report) rows.pop_back();
    return rows;
}

}  // namespace app
