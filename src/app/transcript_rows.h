// What the main window showed below a line, recorded as a transcript (platform.h,
// SetTranscript or SetOutputCopy), cut into its rows.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace app {

struct TranscriptRow {
    std::string Text;
    bool Report = false;  // a failure's report
};

// The rows of `transcript`, with the reports its marks name. A transcript that ends with a
// line end has no empty row after it. The first row is the typed line's own (ProcessLine
// starts with a line end).
std::vector<TranscriptRow> CutTranscript(const platform::Transcript& transcript);

}  // namespace app
