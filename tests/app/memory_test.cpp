// The memory file seen from the program: what a run finds at start-up, what it leaves on
// disk, and the row 3 notices when the file or the disk is not as it should be.
#include "app/memory.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app_harness.h"
#include "platform/state_file.h"
#include "state/calc_state.h"
#include "state/stat_list.h"
#include "state/state_text.h"
#include "support/screen_text.h"

namespace {

using namespace app_test;
namespace fs = std::filesystem;
using testing_support::RowSpan;

// The paths are derived from home_, so it must be read again after each ResetAll in a test.
// ResetProgram, by contrast, leaves the files in place and stands for a new run of the program on
// the same disk.
class Memory : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        home_ = fs::path(getenv("HOME"));
    }
    fs::path Folder() const { return home_ / "state" / "tavelox"; }
    fs::path File() const { return Folder() / "state"; }
    // Makes the folders too, since a test may need the file before the program has ever saved.
    // Binary mode keeps the bytes as given, which the comparisons with ReadAll rely on.
    void WriteFile(const std::string& text) const {
        fs::create_directories(Folder());
        std::ofstream(File(), std::ios::binary) << text;
    }
    // Row 3 of the screen, trailing blanks dropped.
    static std::string Notice() {
        std::string text = RowSpan(3, 1, 80);
        // On a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole text
        // is erased and the notice is the empty string.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    fs::path home_;
};

// A file that cannot be opened comes back as an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A state with a value of its own in several parts, so that a test can tell a loaded state from
// the start values. Slot 2 is the top of the stack, and the 4 decimals make it appear as 2.2500.
state::CalcState SavedState() {
    state::CalcState calc;
    calc.ValueStack.Slots[1] = 1.5;
    calc.ValueStack.Slots[2] = 2.25;
    calc.ValueStack.Depth = 2;
    calc.RegisterFile[3] = 42;
    calc.FinancialRegisters[state::kPV] = -1000;
    calc.DisplayFormat.Decimals = 4;
    calc.WorksheetSettings.CF = 12;
    calc.WorksheetSettings.WorksheetField = 4;
    calc.PreviousLine = "7 8 *";
    return calc;
}

// Up is not followed by Enter, so the recalled line stands at the prompt without being run and the
// saved depth of 2 still shows.
TEST_F(Memory, TheSavedStateIsBackOnTheFirstScreenAndUpRecallsTheLastLine) {
    WriteFile(state::WriteStateText(SavedState()));
    sc::AddKey(sc::kUp);
    RunUntilKeysRunOut();
    ExpectMainRows(1, {"      2.2500", "2>7 8 *"});
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(state::Calc.RegisterFile[3], 42);
    EXPECT_EQ(state::Calc.FinancialRegisters[state::kPV], -1000);
    EXPECT_EQ(state::Calc.WorksheetSettings.CF, 12);
    EXPECT_EQ(state::Calc.WorksheetSettings.WorksheetField, 4);
}

TEST_F(Memory, AChangeIsSavedPrivatelyAndNothingIsWrittenWithoutOne) {
    // Enter on an empty line, the stack window opened and closed, and HEX on an empty stack all
    // leave the saved state as it was.
    sc::AddKeys({sc::kEnter, sc::FunctionKey(2), sc::kEsc});
    Line("hex");
    RunUntilKeysRunOut();
    EXPECT_FALSE(fs::exists(File())) << "nothing changed, nothing written";
    EXPECT_TRUE(fs::exists(Folder() / "tape")) << "the line is on the tape all the same";

    ResetAll();
    home_ = fs::path(getenv("HOME"));
    // One line changes the stack and the other the display format; the file must hold the state
    // after both.
    Line("1 2 +");
    Line("4 FIX");
    RunUntilKeysRunOut();
    ASSERT_TRUE(fs::exists(File()));
    struct stat info {};
    ASSERT_EQ(stat(File().c_str(), &info), 0);
    // The file is for its owner alone, and so are both folders made on the way to it.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    for (const fs::path& folder : {home_ / "state", Folder()}) {
        ASSERT_EQ(stat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
    EXPECT_EQ(ReadAll(File()), state::WriteStateText(state::Calc));
    // The two entries are the memory file and the tape.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 2)
        << "no temporary file is left beside the memory and the tape";
}

struct BadFile {
    const char* What;
    std::string Text;
    const char* Notice;
};

// A file that fails to load is renamed rather than overwritten, so the user's bytes remain
// available, and the run begins as if there had been none.
TEST_F(Memory, ABadFileIsKeptAsideWithANoticeAndTheStartValuesAreUsed) {
    std::string good = state::WriteStateText(SavedState());
    std::string deep = good;
    // The 7 replaced characters are exactly `depth 2`; 11 is one more than the stack can hold.
    deep.replace(deep.find("depth 2"), 7, "depth 11");
    const BadFile cases[] = {
        {"junk", std::string("\x01\x02\xff junk\n"),
         "Bad memory file, kept as state.bad: line 1: not a Tavelox memory file"},
        {"depth", deep, "Bad memory file, kept as state.bad: line 2: depth 11 out of range 0..10"},
        {"empty", "", "Bad memory file, kept as state.bad: the file is empty"},
        {"large", std::string(140000, '\n'),
         "Bad memory file, kept as state.bad: larger than 128 KiB"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.What);
        ResetAll();
        home_ = fs::path(getenv("HOME"));
        WriteFile(c.Text);
        RunUntilKeysRunOut();
        EXPECT_EQ(Notice(), c.Notice);
        ExpectMainRows(1, {"     {Empty}", "0>"});
        // The old name is free after the rename, and a run without a change does not create the
        // file anew.
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_EQ(ReadAll(Folder() / "state.bad"), c.Text);
    }

    // The next bad file does not replace the first one kept, and the notice goes at a key.
    WriteFile("second\n");
    // The folder still holds state.bad from the last case, so the new file has to take the next
    // free name, state.bad.1.
    ResetProgram();
    sc::AddKey(sc::kEnter);
    RunUntilKeysRunOut();
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(ReadAll(Folder() / "state.bad.1"), "second\n");
    EXPECT_TRUE(fs::exists(Folder() / "state.bad"));
}

// The name of an unfinished file carries the process id of the program writing it. A file whose
// process still runs may be in the middle of a save and must be left alone.
TEST_F(Memory, StartUpRemovesTheUnfinishedNewFilesOfProgramsNoLongerRunning) {
    WriteFile(state::WriteStateText(SavedState()));
    const fs::path gone = Folder() / ".state.99999999.3.tmp";  // no such process
    // The test's own process id is sure to belong to a running process.
    const fs::path running = Folder() / (".state." + std::to_string(getpid()) + ".0.tmp");
    // Shares the prefix but not the full pattern of process id, number and .tmp, so it is not
    // taken for an unfinished save.
    const fs::path other = Folder() / ".state.notes";
    for (const fs::path& path : {gone, running, other}) std::ofstream(path) << "half\n";
    RunUntilKeysRunOut();
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other));
    ExpectMainRows(1, {"      2.2500"});
}

// A file of a later format is not a damaged one: it keeps its name and its bytes, and the run
// works from the start values without saving, even though 1 2 + changes the stack.
TEST_F(Memory, ANewerFileIsNeitherReadNorOverwritten) {
    const std::string newer = "tavelox-state 3\nsomething new\n";
    WriteFile(newer);
    Line("1 2 +");
    RunUntilKeysRunOut();
    EXPECT_EQ(ReadAll(File()), newer);
    EXPECT_FALSE(fs::exists(Folder() / "state.bad"));
    ExpectMainRows(1, {"     {Empty}", "0>1 2 +", "        3.00"});
}

TEST_F(Memory, WithoutAReadableFileOrAHomeMemoryIsOffForTheRun) {
    fs::create_directories(File());  // a folder in the file's place
    sc::AddKey(sc::kEnter);          // the notice goes at the next key ...
    Line("1 2 +");
    RunUntilKeysRunOut();
    EXPECT_EQ(Notice(), "");
    EXPECT_TRUE(fs::is_directory(File()));
    // The tape is a file of its own and goes on.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 2);
    EXPECT_TRUE(fs::exists(Folder() / "tape"));

    // The folder is still in the file's place, so the new run meets the same failure; with no key
    // queued the notice is still on the screen.
    ResetProgram();
    RunUntilKeysRunOut();  // ... and stands until then
    EXPECT_EQ(Notice(), "Memory off for this run: cannot read the file: Is a directory");

    ResetProgram();
    unsetenv("HOME");
    // HOME is gone and the other path is relative, which leaves no place for the file. A relative
    // path would depend on the folder the program was started in.
    setenv("XDG_STATE_HOME", "relative/state", 1);
    RunUntilKeysRunOut();
    EXPECT_EQ(Notice(), "Memory off for this run: no absolute HOME or XDG_STATE_HOME");
}

// An empty or relative value counts as not set, and the file goes to .local/state under HOME
// instead.
TEST_F(Memory, XdgStateHomeIsUsedOnlyWhenAbsolute) {
    for (const char* xdg : {"", "relative"}) {
        SCOPED_TRACE(xdg);
        ResetAll();
        home_ = fs::path(getenv("HOME"));
        setenv("XDG_STATE_HOME", xdg, 1);
        Line("5");
        RunUntilKeysRunOut();
        EXPECT_TRUE(fs::exists(home_ / ".local" / "state" / "tavelox" / "state"));
    }
}

TEST_F(Memory, NoMemoryReadsAndWritesNothing) {
    const std::string saved = state::WriteStateText(SavedState());
    WriteFile(saved);
    // Comes before the run, since the file is looked for at start-up. The empty stack and the two
    // decimals below show that the saved state was not loaded.
    app::DisableMemory();
    Line("1 2 +");
    RunUntilKeysRunOut();
    ExpectMainRows(1, {"     {Empty}", "0>1 2 +", "        3.00"});
    EXPECT_EQ(ReadAll(File()), saved);
    EXPECT_EQ(Notice(), "");
}

// Failing to save does not cost the result: the line is evaluated, echoed and followed by its
// prompt, and the failure appears just on row 3.
TEST_F(Memory, AFailedSaveIsShownAndTheCalculatorGoesOn) {
    // A file where the state folder should be: the folder cannot be made.
    std::ofstream(home_ / "state") << "in the way\n";
    Line("1 2 +");
    RunUntilKeysRunOut();
    EXPECT_EQ(Notice(), "Memory could not be saved: cannot create a folder: Not a directory");
    ExpectMainRows(2, {"0>1 2 +", "        3.00", "1>"});

    // The next change tries again, and succeeds once the way is clear.
    ResetProgram();
    // With the obstacle removed the folder can be made, and the file must match the final state
    // after both lines.
    fs::remove(home_ / "state");
    Line("1 2 +");
    Line("4 *");
    RunUntilKeysRunOut();
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(ReadAll(File()), state::WriteStateText(state::Calc));
}

// The system calls of a save, each made to fail in its turn. A write lands a few bytes
// before the disk is full, so that a half-written new file is what must go.
int writesBeforeFull = 0;

// Each successful call writes at most 8 bytes, a short write that the caller has to continue from.
// With writesBeforeFull at 2, up to 16 bytes reach the new file before the third call fails; the
// counter then stays below zero, so later calls fail as well.
ssize_t WriteUntilFull(int fd, const void* bytes, std::size_t count) {
    if (writesBeforeFull-- > 0) return write(fd, bytes, std::min<std::size_t>(count, 8));
    errno = ENOSPC;
    return -1;
}

int FailingFsync(int) {
    errno = EIO;
    return -1;
}

// Closes the descriptor for real before reporting the error, so the test does not leak one.
int FailingClose(int fd) {
    close(fd);
    errno = EIO;
    return -1;
}

int FailingRename(const char*, const char*) {
    errno = EXDEV;
    return -1;
}

// Only the flush of the folder fails: the new file is in place by then.
int FailingFolderFsync(int fd) {
    struct stat info {};
    // Going by the kind of descriptor lets the flush of the new file succeed, so that the save
    // gets as far as the rename and fails after it.
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) return FailingFsync(fd);
    return fsync(fd);
}

class FailedSave : public Memory {
protected:
    // SaveSystemCalls is a global that outlives the test; without this the tests that follow would
    // save through the failing calls.
    void TearDown() override { platform::SaveSystemCalls = platform::RealSaveCalls(); }
};

TEST_F(FailedSave, EachFailingCallLeavesTheOldFileAndNoNewOneAndIsShownOnRow3) {
    struct {
        const char* Name;
        // Receives the table of calls and swaps one entry, so the other steps of the save stay
        // real.
        void (*Break)(platform::SaveCalls& calls);
        const char* Notice;
    } cases[] = {
        {"Write", [](platform::SaveCalls& c) { c.Write = WriteUntilFull; },
         "Memory could not be saved: cannot write the new file: No space left on device"},
        {"Fsync", [](platform::SaveCalls& c) { c.Fsync = FailingFsync; },
         "Memory could not be saved: cannot flush the new file: Input/output error"},
        {"Close", [](platform::SaveCalls& c) { c.Close = FailingClose; },
         "Memory could not be saved: cannot close the new file: Input/output error"},
        {"Rename", [](platform::SaveCalls& c) { c.Rename = FailingRename; },
         "Memory could not be saved: cannot replace the file: Invalid cross-device link"},
    };
    const std::string old = state::WriteStateText(SavedState());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetAll();
        home_ = fs::path(getenv("HOME"));
        WriteFile(old);
        // Puts the real calls back before breaking the next one; otherwise the failure of the
        // earlier case would still be met first.
        platform::SaveSystemCalls = platform::RealSaveCalls();
        c.Break(platform::SaveSystemCalls);
        // Set again for each case because WriteUntilFull counts it down.
        writesBeforeFull = 2;
        Line("1 2 +");
        RunUntilKeysRunOut();
        EXPECT_EQ(Notice(), c.Notice);
        EXPECT_EQ(ReadAll(File()), old) << "the old file is kept byte for byte";
        // The half-written new file must be removed after the failure, whichever step it came
        // from.
        EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 2)
            << "no new file is left beside the memory and the tape";
        // The old file was loaded, so the stack starts with two values and four decimals; 1 2 +
        // adds a third, shown as 3.0000.
        ExpectMainRows(2, {"2>1 2 +", "      3.0000", "3>"});
        EXPECT_EQ(state::Calc.ValueStack.Depth, 3) << "the calculator goes on";
    }
}

// The rename has already happened when the folder is flushed, so the file holds the new state
// although the save is reported as failed.
TEST_F(FailedSave, AFolderThatCannotBeFlushedIsShownWithTheNewFileInPlace) {
    WriteFile(state::WriteStateText(SavedState()));
    platform::SaveSystemCalls.Fsync = FailingFolderFsync;
    Line("1 2 +");
    RunUntilKeysRunOut();
    EXPECT_EQ(Notice(), "Memory could not be saved: cannot flush the folder: Input/output error");
    EXPECT_EQ(ReadAll(File()), state::WriteStateText(state::Calc));
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 2)
        << "the memory and the tape";
}

// The list is kept with the rest; a pass that changes nothing writes nothing, and a change
// elsewhere saves the list along with it.
TEST_F(Memory, AFullStatisticsListIsKeptAndAPassWithoutChangeWritesNothing) {
    state::CalcState saved = SavedState();
    for (int k = 0; k < state::kMaxStatPoints; ++k) {
        // Multiples of 0.1 have no exact binary form, so the list comes back as the same text only
        // if the values are written and read without loss.
        state::AppendStatPoint(saved.Stats, state::StatKind::kTwoVariable, {k * 0.1, -k * 1e10});
    }
    const std::string text = state::WriteStateText(saved);
    WriteFile(text);
    struct stat before {};
    ASSERT_EQ(stat(File().c_str(), &before), 0);
    sc::AddKeys({sc::FunctionKey(2), sc::kEsc, platform::RawKey{0, 0x44}});
    RunUntilKeysRunOut();
    EXPECT_EQ(state::StatCount(state::Calc.Stats), state::kMaxStatPoints);
    struct stat after {};
    ASSERT_EQ(stat(File().c_str(), &after), 0);
    // A save writes a new file and renames it over the old one, which gives a new inode. The
    // number therefore reveals a rewrite even when the text is the same.
    EXPECT_EQ(after.st_ino, before.st_ino) << "nothing changed, nothing written";
    EXPECT_EQ(ReadAll(File()), text);

    ResetProgram();
    // NSTAT pushes the number of points, a change to the stack alone, and the file written for it
    // must still contain the full list.
    Line("NSTAT");
    RunUntilKeysRunOut();
    EXPECT_EQ(ReadAll(File()), state::WriteStateText(state::Calc));
    ResetProgram();
    RunUntilKeysRunOut();
    EXPECT_EQ(state::StatCount(state::Calc.Stats), state::kMaxStatPoints);
    // The two saved values are below it, so the count pushed by NSTAT is in slot 3, and it has
    // survived the restart.
    EXPECT_EQ(state::Calc.ValueStack.Slots[3], 999);
    EXPECT_EQ(Notice(), "");
}

}  // namespace

namespace {

// DFIRST is a setting: the next run finds it, and UNDO takes a change of it back.
TEST_F(Memory, TheFirstYearMonthsAreKeptAcrossARestartAndUndone) {
    Line("9.5 DFIRST");
    RunUntilKeysRunOut();
    // The newlines on both sides tie the match to a whole line. The value is stored as the bits of
    // the double in hexadecimal, followed by a readable decimal.
    EXPECT_NE(ReadAll(File()).find("\ndfirst 4023000000000000 9.5\n"), std::string::npos);

    ResetProgram();
    // 1000000 over 31.5 years is 31746.03 a year, and 9.5 of 12 months of that is 25132.28. The
    // result is right only if the setting came back from the file.
    Line("1000000 0 31.5 1 SL");
    RunUntilKeysRunOut();
    EXPECT_EQ(state::Calc.Depreciation.FirstMonths, 9.5);
    // The marker shows that DFIRST took its 9.5 off the stack before the first run was saved.
    ExpectMainRows(1, {"     {Empty}", "0>1000000 0 31.5 1 SL", "    25132.28"});

    ResetProgram();
    Line("6 DFIRST");
    // Undoes the whole line before it, and the restored setting must reach the file too, replacing
    // the 6.
    Line("UNDO");
    RunUntilKeysRunOut();
    EXPECT_EQ(state::Calc.Depreciation.FirstMonths, 9.5);
    EXPECT_NE(ReadAll(File()).find("\ndfirst 4023000000000000 9.5\n"), std::string::npos);
}

}  // namespace
