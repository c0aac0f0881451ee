// The tape seen from the program: what a run keeps and where, what a restart finds, the
// limit and its rewrite, a bad or newer file when it is first read, and --tape's listing.
#include "app/tape.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/memory.h"
#include "app_harness.h"
#include "state/calc_state.h"
#include "support/screen_text.h"

namespace {

using namespace app_test;
namespace fs = std::filesystem;

// The clock is handed over as a plain function, so its time and step are kept outside it, and
// SetUp puts both back before each test.
std::time_t clockNow = 1798189200;  // 2026-12-25 09:00:00 UTC
std::time_t clockStep = 0;          // seconds the clock moves on at each reading
// The time is returned before it moves on, so the first reading is exactly the start time and the
// second is one step later.
std::time_t FixedClock() {
    std::time_t now = clockNow;
    clockNow += clockStep;
    return now;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The mark is always "=", so failed lines have to be spelled out in the tests that need them.
std::string Record(const char* when, const std::string& line, const std::string& row) {
    return std::string(when) + "\t=\t" + line + "\t" + row + "\n";
}

// `count` records of lines "1", "2", ... at one time.
std::string ManyRecords(int count) {
    // The header brings its own line end, so record n stands on line n + 1 of the file. The
    // bad-tape and limit tests count on that.
    std::string text(app::kTapeHeader);
    for (int n = 1; n <= count; ++n) {
        text += Record("2026-12-24 08:00:00", std::to_string(n), "x");
    }
    return text;
}

class Tape : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "UTC0", 1);
        tzset();
        clockNow = 1798189200;
        clockStep = 0;
        app::SetTapeClock(FixedClock);
        ResetAll();
        // HOME is read only after ResetAll, and the tests that call ResetAll again also read it
        // again, so that File() and Folder() point into the folder in use.
        home_ = fs::path(getenv("HOME"));
    }
    void TearDown() override { app::SetTapeClock(nullptr); }
    fs::path Folder() const { return home_ / "state" / "tavelox"; }
    fs::path File() const { return Folder() / "tape"; }
    void WriteFile(const std::string& text) const {
        fs::create_directories(Folder());
        std::ofstream(File(), std::ios::binary) << text;
    }
    static std::string Notice() {
        std::string text = testing_support::RowSpan(3, 1, 80);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    fs::path home_;
};

TEST_F(Tape, EachLineRunIsKeptAsTypedWithWhatItShowedAndBlankLinesAreNot) {
    // A step of 61 seconds makes each reading visible in both minutes and seconds. The four kept
    // records are exactly one step apart, which shows that the empty and the blank line did not
    // even read the clock.
    clockStep = 61;
    Line("1 2 +");
    sc::AddKey(sc::kEnter);  // an empty line
    Line("   ");
    Line("5 foo");
    Line("hex");
    Line("cls");
    RunUntilKeysRunOut();
    EXPECT_EQ(ReadAll(File()),
              "Tavelox tape 1\n"
              "2026-12-25 09:00:00\t=\t1 2 +\t        3.00\n"
              "2026-12-25 09:01:01\t!\t5 foo\tUnknown RPN word: 5 FOO_\n"
              "2026-12-25 09:02:02\t=\thex\t           5\n"
              "2026-12-25 09:03:03\t=\tcls\t        5.00\n");
    struct stat info {};
    ASSERT_EQ(stat(File().c_str(), &info), 0);
    // The file holds what the user typed, so only its owner may read or write it.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(app::TapeEntries().size(), 4u);
    EXPECT_TRUE(app::TapeEntries()[1].Failed);

    // A restart finds the entries and appends after them.
    ResetProgram();
    // Four readings have brought the clock to 09:04:04. The step is now 0, so the line after the
    // restart gets that time.
    clockStep = 0;
    Line("4");
    RunUntilKeysRunOut();
    ASSERT_EQ(app::TapeEntries().size(), 5u);
    EXPECT_EQ(app::TapeEntries()[0].Line, "1 2 +");
    EXPECT_EQ(app::TapeEntries()[4].Rows, std::vector<std::string>{"        4.00"});
    EXPECT_EQ(ReadAll(File()).substr(ReadAll(File()).rfind("2026")),
              "2026-12-25 09:04:04\t=\t4\t        4.00\n");
}

TEST_F(Tape, NoMemoryKeepsNoTape) {
    app::DisableMemory();
    Line("1");
    RunUntilKeysRunOut();
    // Memory is switched on again by hand, as the fixture's TearDown resets only the clock.
    app::EnableMemory();
    EXPECT_FALSE(fs::exists(Folder()));
    EXPECT_TRUE(app::TapeEntries().empty());
}

TEST_F(Tape, ATornLastRecordIsDroppedWithoutANoticeAndTheNextLineStartsItsOwn) {
    std::string whole = app::kTapeHeader.data() + Record("2026-12-24 08:00:00", "7", "x");
    // The last record has no line end, the mark of a write cut short. It has to be removed from
    // the file as well as skipped, or the next record would be joined to it.
    WriteFile(whole + "2026-12-24 08:00:01\t=\t8 9");
    Line("2");
    RunUntilKeysRunOut();
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(ReadAll(File()), whole + Record("2026-12-25 09:00:00", "2", "        2.00"));
    EXPECT_EQ(app::TapeEntries().size(), 2u);
}

TEST_F(Tape, ABadTapeIsKeptAsideWithANoticeAndANewOneBegins) {
    WriteFile("a list of my own\n");
    Line("1");
    RunUntilKeysRunOut();
    // The unreadable text is renamed rather than overwritten, and the line just typed goes into a
    // new tape with its own header.
    EXPECT_EQ(Notice(), "Bad tape, kept as tape.bad: line 1: not a tape");
    EXPECT_EQ(ReadAll(Folder() / "tape.bad"), "a list of my own\n");
    EXPECT_EQ(ReadAll(File()),
              "Tavelox tape 1\n" + Record("2026-12-25 09:00:00", "1", "        1.00"));

    // The file is read when the tape is first needed: here F9, whose window leaves row 3.
    std::string bad = ManyRecords(3);
    bad.replace(bad.rfind("2026-12-24"), 4, "20x6");
    WriteFile(bad);
    ResetProgram();
    sc::AddKey(sc::FunctionKey(9));
    RunUntilKeysRunOut();
    EXPECT_EQ(Notice(), "Bad tape, kept as tape.bad.1: line 4: bad date and time");
    EXPECT_EQ(ReadAll(Folder() / "tape.bad.1"), bad);
    // F9 only reads, so after the bad file is moved away no new one appears until a line is run.
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_TRUE(app::TapeEntries().empty());
}

TEST_F(Tape, ANewerOrUnreadableTapeTurnsTheTapeOffAndIsLeftAlone) {
    const struct {
        bool Folder;
        const char* Notice;
    } cases[] = {
        {false, "Tape off for this run: the tape is of a newer version"},
        {true, "Tape off for this run: cannot read the file: Is a directory"},
    };
    for (const auto& c : cases) {
        ResetAll();
        home_ = fs::path(getenv("HOME"));
        if (c.Folder) {
            // A folder in the file's place makes the read fail whatever rights the user running
            // the tests has.
            fs::create_directories(File());
        } else {
            WriteFile("Tavelox tape 2\nwhatever it holds\n");
        }
        Line("1");
        RunUntilKeysRunOut();
        EXPECT_EQ(Notice(), c.Notice) << "after the line, until the next key";
        if (!c.Folder) {
            EXPECT_EQ(ReadAll(File()), "Tavelox tape 2\nwhatever it holds\n");
        }
        EXPECT_FALSE(fs::exists(Folder() / "tape.bad"));
        EXPECT_TRUE(app::TapeEntries().empty());
    }
}

// Past 11,000 records the file is replaced (a new file renamed over it) by one of the last
// 10,000, when it is first read or after the line that passes the limit.
TEST_F(Tape, PastItsLimitTheTapeIsRewrittenWithTheLastTenThousand) {
    // With 11,001 records the file is cut on reading to 1002 through 11001, and the new line
    // follows, making 10,001. With 11,000 it is still within the limit; the new line passes it,
    // and the cut keeps 1002 through 11000 and the 7. Either way the first record left is 1002.
    for (int start : {11001, 11000}) {
        SCOPED_TRACE(start);
        ResetAll();
        home_ = fs::path(getenv("HOME"));
        WriteFile(ManyRecords(start));
        struct stat before {};
        ASSERT_EQ(stat(File().c_str(), &before), 0);
        Line("7");
        RunUntilKeysRunOut();
        std::string text = ReadAll(File());
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 1 + app::kTapeKeep + (start == 11001 ? 1 : 0));
        EXPECT_EQ(lines[1], "2026-12-24 08:00:00\t=\t1002\tx");
        EXPECT_EQ(lines.back(), "2026-12-25 09:00:00\t=\t7\t        7.00");
        struct stat after {};
        ASSERT_EQ(stat(File().c_str(), &after), 0);
        // The old file still exists while the new one is written, so a rename must give a
        // different inode, where a rewrite in place would keep it. The loop below checks that no
        // temporary file is left behind.
        EXPECT_NE(before.st_ino, after.st_ino);
        EXPECT_EQ(after.st_mode & 0777, 0600u);
        for (const auto& entry : fs::directory_iterator(Folder())) {
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
        }
        EXPECT_EQ(app::TapeEntries().size(), lines.size() - 1);
        EXPECT_EQ(app::TapeEntries().back().Line, "7");
    }
}

class TapeListing : public Tape {
protected:
    // The listing writes to file descriptors, so two files catch its output. O_TRUNC matters
    // because a test calls this several times, and each call replaces out_ and err_.
    int List(bool results) {
        std::string out = (home_ / "out").string(), err = (home_ / "err").string();
        int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int status = app::WriteTapeListing(results, outFd, errFd);
        close(outFd);
        close(errFd);
        out_ = ReadAll(out);
        err_ = ReadAll(err);
        return status;
    }
    std::string out_, err_;
};

TEST_F(TapeListing, LinesOldestFirstAndWithResultsTheRowsAsABatchRunWritesThem) {
    // With no tape at all the listing succeeds and writes nothing, not even a message.
    EXPECT_EQ(List(false), 0);
    EXPECT_EQ(out_ + err_, "");
    // The records cover a row with trailing blanks, which the listing drops, a failed line with
    // its message, a line without rows, and a torn last record, which is left out silently.
    WriteFile("Tavelox tape 1\n" + Record("2026-12-24 08:00:00", "1 2 +", "        3.00  ") +
              "2026-12-24 08:00:00\t!\t5 foo\tUnknown RPN word: 5 FOO_\n" +
              "2026-12-24 08:00:00\t=\tCLS\n" + "2026-12-24 08:00:01\t=\t9");
    EXPECT_EQ(List(false), 0);
    EXPECT_EQ(out_, "1 2 +\n5 foo\nCLS\n");
    EXPECT_EQ(List(true), 0);
    EXPECT_EQ(out_, "1 2 +\n        3.00\n5 foo\nUnknown RPN word: 5 FOO_\nCLS\n");
    EXPECT_EQ(err_, "");

    WriteFile("not a tape\n");
    // A bad tape gives status 2 and a message on the error side only. Unlike a normal run, the
    // listing must not move the file aside.
    EXPECT_EQ(List(false), 2);
    EXPECT_EQ(out_, "");
    EXPECT_EQ(err_,
              "tavelox: cannot read the tape '" + File().string() + "': line 1: not a tape\n");
    EXPECT_TRUE(fs::exists(File())) << "--tape only reads";
}

}  // namespace
