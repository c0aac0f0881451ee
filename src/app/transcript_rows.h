// What the main window showed below a line, recorded as a transcript (platform.h,
// SetTranscript or SetOutputCopy), cut into its rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

struct TranscriptRow {
    std::string Text;
    bool Report = false;  // the error report of a failed line: the row the bell follows
};

// The rows of `transcript`; the bell marks the row it stands in, or the one before when it
// comes at the start of a row. A transcript that ends with a line end has no empty row after
// it. The first row is the typed line's own (ProcessLine starts with a line end).
std::vector<TranscriptRow> CutTranscript(std::string_view transcript);
// Whether a row of `rows` is an error report.
bool AnyReport(const std::vector<TranscriptRow>& rows);

}  // namespace app
