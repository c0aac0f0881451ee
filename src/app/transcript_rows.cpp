#include "app/transcript_rows.h"

#include <algorithm>

namespace app {

std::vector<TranscriptRow> CutTranscript(std::string_view transcript) {
    std::vector<TranscriptRow> rows(1);
    for (char ch : transcript) {
        if (ch == '\n') {
            rows.emplace_back();
        } else if (ch == '\a') {
            bool inRow = !rows.back().Text.empty() || rows.size() == 1;
            rows[inRow ? rows.size() - 1 : rows.size() - 2].Report = true;
        } else {
            rows.back().Text.push_back(ch);
        }
    }
    // A transcript that ends with a line end leaves an empty row that nothing was written in.
    if (rows.size() > 1 && rows.back().Text.empty() && !rows.back().Report) rows.pop_back();
    return rows;
}

bool AnyReport(const std::vector<TranscriptRow>& rows) {
    return std::any_of(rows.begin(), rows.end(),
                       [](const TranscriptRow& row) { return row.Report; });
}

}  // namespace app
