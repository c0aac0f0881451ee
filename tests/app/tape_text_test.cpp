// The tape's text: entries written and read back unchanged, a torn last record left out, the
// last entries kept, and a table of texts refused with their reason.
#include "app/tape_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::TapeEntry;
using app::TapeTextOutcome;

// The seconds value 60 is a leap second, which the reader has to accept. In the last row of that
// entry a backslash is followed by the letter t, which must not come back as a tab.
std::vector<TapeEntry> Sample() {
    return {
        {"2026-12-25 09:00:00", false, "1 2 +", {"                  3.00"}},
        {"2026-12-25 09:00:07", true, "5 foo", {"Unknown RPN word: 5 FOO_"}},
        // Bytes that need their escapes, and an entry with no rows and one with empty rows.
        {"2026-12-26 00:00:60", false, "a\\b\tc\nd\x01\x7f\xe3", {"", "\xfb", "x\\ty"}},
        {"2026-12-26 23:59:59", false, "CLS", {}},
    };
}

TEST(TapeText, EntriesComeBackAsWrittenAndTheTextIsOneLineEach) {
    const std::string text = app::TapeText(Sample());
    EXPECT_EQ(text.substr(0, 15), "Tavelox tape 1\n");
    // Real tabs part the fields, while tabs inside the text are written as a backslash and t. The
    // two tabs in a row after the line are its empty first row.
    EXPECT_NE(
        text.find("2026-12-26 00:00:60\t=\ta\\\\b\\tc\\nd\\x01\\x7f\\xe3\t\t\\xfb\tx\\\\ty\n"),
        std::string::npos)
        << text;
    std::vector<TapeEntry> back;
    app::TapeTextResult result = app::ReadTapeText(text, back, 100);
    ASSERT_EQ(result.Outcome, TapeTextOutcome::kRead) << result.Reason;
    EXPECT_EQ(result.Records, 4u);
    EXPECT_FALSE(result.TornTail);
    // Writing the entries again and comparing the texts checks each field at once. The row counts
    // below also show that a missing row and an empty one stay distinct.
    EXPECT_EQ(app::TapeText(back), text);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_TRUE(back[1].Failed);
    EXPECT_EQ(back[2].Rows.size(), 3u);
    EXPECT_TRUE(back[3].Rows.empty());
}

TEST(TapeText, ATornLastRecordIsLeftOutAndOnlyTheLastEntriesAreKept) {
    const std::string text = app::TapeText(Sample());
    // Cutting one byte takes only the final line end, and the record counts as torn although its
    // fields are complete. Cutting ten still falls within the last record, which is 26 bytes long,
    // so three entries remain either way.
    for (std::size_t cut : {text.size() - 1, text.size() - 10}) {
        std::vector<TapeEntry> back;
        app::TapeTextResult result = app::ReadTapeText(text.substr(0, cut), back, 100);
        ASSERT_EQ(result.Outcome, TapeTextOutcome::kRead) << result.Reason;
        EXPECT_TRUE(result.TornTail);
        EXPECT_EQ(back.size(), 3u);
    }
    // An empty text and a header alone are both complete, empty tapes. Only a header broken off in
    // the middle is torn.
    for (std::string torn : {"", "Tavelox ta", "Tavelox tape 1\n"}) {
        std::vector<TapeEntry> back;
        app::TapeTextResult result = app::ReadTapeText(torn, back, 100);
        EXPECT_EQ(result.Outcome, TapeTextOutcome::kRead) << torn;
        EXPECT_EQ(result.TornTail, torn == "Tavelox ta") << torn;
        EXPECT_TRUE(back.empty());
    }
    // The limit applies to the entries read, not to those already in the vector: one is there, two
    // are appended and three result. Records still counts all four in the text.
    std::vector<TapeEntry> last{Sample()[0]};
    app::TapeTextResult result = app::ReadTapeText(text, last, 2);
    EXPECT_EQ(result.Records, 4u);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(last[1].When, "2026-12-26 00:00:60");
    EXPECT_EQ(last[2].Line, "CLS");
}

TEST(TapeText, TextsTheWriterNeverWritesAreRefusedWithTheirLine) {
    const std::string good = "2026-12-25 09:00:00\t=\t1 2 +\t  3.00\n";
    // Each text has one fault, and the reason names its line. Seventeen tabs after the line make
    // seventeen empty rows, one too many. An escape is refused if the writer would spell the byte
    // otherwise: \x41 is a plain A and \x0a is written \n, so each entry has exactly one spelling.
    const struct {
        std::string Text;
        std::string Reason;
    } cases[] = {
        {"Tavelox memory 1\n", "line 1: not a tape"},
        {"Tavelox tape 01\n", "line 1: not a tape"},
        {"Tavelox tape 0\n", "line 1: not a tape"},
        {"Tavelox tape 1 \n", "line 1: not a tape"},
        {"Tavelox tape 1\n" + good + "2026-13-25 09:00:00\t=\t1\n", "line 3: bad date and time"},
        {"Tavelox tape 1\n2026-12-25 24:00:00\t=\t1\n", "line 2: bad date and time"},
        {"Tavelox tape 1\n2026-12-25T09:00:00\t=\t1\n", "line 2: bad date and time"},
        {"Tavelox tape 1\n2026-12-25 09:00\t=\t1\n", "line 2: bad date and time"},
        {"Tavelox tape 1\n2026-12-25 09:00:00\t?\t1\n", "line 2: bad mark (not = or !)"},
        {"Tavelox tape 1\n2026-12-25 09:00:00\t=\n", "line 2: fields missing"},
        {"Tavelox tape 1\n\n", "line 2: bad date and time"},
        {"Tavelox tape 1\n2026-12-25 09:00:00\t=\t\n", "line 2: the line is empty or too long"},
        {"Tavelox tape 1\n2026-12-25 09:00:00\t=\t" + std::string(256, '1') + "\n",
         "line 2: the line is empty or too long"},
        {"Tavelox tape 1\n2026-12-25 09:00:00\t=\t1\t" + std::string(256, 'r') + "\n",
         "line 2: too many rows or a row too long"},
        {"Tavelox tape 1\n2026-12-25 09:00:00\t=\t1" + std::string(17, '\t') + "\n",
         "line 2: too many rows or a row too long"},
        {"Tavelox tape 1\n2026-12-25 09:00:00\t=\t1\\q\n", "line 2: bad character or escape"},
        {"Tavelox tape 1\n2026-12-25 09:00:00\t=\t1\\\n", "line 2: bad character or escape"},
        {"Tavelox tape 1\n2026-12-25 09:00:00\t=\t1\\x4\n", "line 2: bad character or escape"},
        {"Tavelox tape 1\n2026-12-25 09:00:00\t=\t1\\xE3\n", "line 2: bad character or escape"},
        // Bytes with a shorter spelling, and raw bytes that are escaped when written.
        {"Tavelox tape 1\n2026-12-25 09:00:00\t=\t1\\x41\n", "line 2: bad character or escape"},
        {"Tavelox tape 1\n2026-12-25 09:00:00\t=\t1\\x0a\n", "line 2: bad character or escape"},
        {"Tavelox tape 1\n2026-12-25 09:00:00\t=\t1\\x5c\n", "line 2: bad character or escape"},
        {"Tavelox tape 1\n2026-12-25 09:00:00\t=\t1\r\n", "line 2: bad character or escape"},
        {"Tavelox tape 1\n2026-12-25 09:00:00\t=\t1\xe3\n", "line 2: bad character or escape"},
    };
    for (const auto& c : cases) {
        // One entry is put in beforehand so that a reader that had cleared the vector, or added a
        // part of the bad text, would be caught.
        std::vector<TapeEntry> entries{Sample()[0]};
        app::TapeTextResult result = app::ReadTapeText(c.Text, entries, 100);
        EXPECT_EQ(result.Outcome, TapeTextOutcome::kRefused) << c.Text;
        EXPECT_EQ(result.Reason, c.Reason) << c.Text;
        EXPECT_EQ(entries.size(), 1u) << "a refused text leaves the entries alone";
    }
    std::vector<TapeEntry> entries;
    // A higher version number is reported as such without judging what follows, so the second text
    // may hold lines that are no records.
    for (const char* newer : {"Tavelox tape 2\n", "Tavelox tape 17\nanything\n"}) {
        EXPECT_EQ(app::ReadTapeText(newer, entries, 100).Outcome, TapeTextOutcome::kNewerVersion);
    }
}

TEST(TapeText, AnEntryIsCutToTheLimitsTheReaderTakes) {
    std::vector<std::string> rows;
    // The rows are numbered so that the cut can be seen: of 0 to 19 the last sixteen stay, which
    // puts 4 in front. The overlong last row is kept but shortened.
    for (int i = 0; i < 20; ++i) rows.push_back(std::to_string(i));
    rows.back() = std::string(300, '9');
    TapeEntry entry = app::MakeTapeEntry("2026-12-25 09:00:00", std::string(300, '1'), true, rows);
    EXPECT_EQ(entry.Line.size(), app::kTapeMaxLine);
    ASSERT_EQ(entry.Rows.size(), app::kTapeMaxRows);
    EXPECT_EQ(entry.Rows.front(), "4");
    EXPECT_EQ(entry.Rows.back().size(), app::kTapeMaxRow);
    std::vector<TapeEntry> back;
    // An entry cut to exactly the limits must still be readable, so the writer's and the reader's
    // limits have to agree.
    EXPECT_EQ(app::ReadTapeText(app::TapeText({entry}), back, 1).Outcome, TapeTextOutcome::kRead);
}

}  // namespace
