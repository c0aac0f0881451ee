// The tape reader on arbitrary bytes: it never crashes; on success it leaves out only a
// torn tail and what it reads is written back byte for byte (a text has one spelling);
// on refusal it gives a one-line reason and leaves the entries alone. Entries built from the
// same bytes always come back through the writer and the reader unchanged.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/tape_text.h"
#include "fuzz_check.h"

namespace {

app::TapeEntry EntryFrom(FuzzedDataProvider& data) {
    std::vector<std::string> rows(data.ConsumeIntegralInRange<std::size_t>(0, 20));
    for (std::string& row : rows) row = data.ConsumeRandomLengthString(300);
    std::string line = data.ConsumeRandomLengthString(300);
    if (line.empty())
        line.push_back(
            '1');  // appending: GCC 12 mistakes an assignment here for an overlapping copy
    return app::MakeTapeEntry("2026-12-25 09:00:00", line, data.ConsumeBool(), rows);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    std::vector<app::TapeEntry> entries(1);
    app::TapeTextResult result = app::ReadTapeText(text, entries, 1u << 20);
    if (result.Outcome == app::TapeTextOutcome::kRead) {
        FUZZ_CHECK(entries.size() == result.Records + 1, "entries and records differ");
        entries.erase(entries.begin());
        std::string whole(text.substr(0, text.rfind('\n') + 1));
        FUZZ_CHECK(result.TornTail == (whole.size() != text.size()), "a torn tail not told");
        if (!whole.empty()) {
            FUZZ_CHECK(app::TapeText(entries) == whole,
                       "accepted a text the writer would not write");
        }
        std::vector<app::TapeEntry> last;
        app::ReadTapeText(text, last, 2);
        FUZZ_CHECK(last.size() == std::min<std::size_t>(2, entries.size()), "keep not kept");
    } else {
        FUZZ_CHECK(entries.size() == 1, "a refused text changed the entries");
        FUZZ_CHECK(result.Outcome == app::TapeTextOutcome::kNewerVersion ||
                       (!result.Reason.empty() && result.Reason.find('\n') == std::string::npos),
                   "a refusal needs a reason of one line");
    }

    FuzzedDataProvider data(bytes, size);
    std::vector<app::TapeEntry> built(data.ConsumeIntegralInRange<std::size_t>(1, 4));
    for (app::TapeEntry& entry : built) entry = EntryFrom(data);
    const std::string written = app::TapeText(built);
    std::vector<app::TapeEntry> back;
    result = app::ReadTapeText(written, back, 100);
    FUZZ_CHECK(result.Outcome == app::TapeTextOutcome::kRead, "the writer's text refused: %s",
               result.Reason.c_str());
    FUZZ_CHECK(app::TapeText(back) == written, "the writer's text changed on reading");
    return 0;
}
