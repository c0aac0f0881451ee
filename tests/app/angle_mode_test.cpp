// The angle mode as the user meets it: the DEG mark at the right end of the first banner
// line and in F2's heading, UNDO taking the mode back, and the mode kept across a restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app_harness.h"
#include "state/calc_state.h"
#include "support/screen_text.h"
#include "ui/popup_window.h"

namespace {

using namespace app_test;
using testing_support::Attr;
using testing_support::RowSpan;

// Each test starts from ResetAll; tests that play a second scenario call it again themselves.
class AngleMode : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
};

// The mark occupies the last three columns of row 1, so its absence reads as three blanks, not as
// an empty string.
std::string Mark() {
    return RowSpan(1, 78, 80);
}

// Reads the whole saved state file below HOME; a file that cannot be opened gives an empty string.
std::string MemoryText() {
    std::ifstream in(std::filesystem::path(std::getenv("HOME")) / "state" / "tavelox" / "state");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(AngleMode, DegShowsItsMarkOnTheBannerAndRadTakesItAway) {
    Line("DEG");
    Line("30 SIN");
    RunUntilKeysRunOut();
    EXPECT_EQ(Mark(), "DEG");
    EXPECT_EQ(Attr(78, 1), 0x0E) << "yellow, to be seen";
    EXPECT_EQ(RowSpan(1, 1, 19), "Tavelox Version 1.1") << "the title stays";
    // The sine of 30 degrees is 0.5, so the answer proves that the mode reaches the calculation
    // and not just the banner.
    ExpectMainRows(4, {"0>30 SIN", "        0.50"});

    ResetAll();
    Line("deg");
    Line("rad");
    Line("30 SIN");
    RunUntilKeysRunOut();
    EXPECT_EQ(Mark(), "   ");
    // The sine of 30 radians is about -0.988, shown as -0.99. Each command here takes an input row
    // and an answer row, which puts the third answer in row 7.
    EXPECT_EQ(MainRow(7), "       -0.99");
}

TEST_F(AngleMode, UndoTakesTheModeBack) {
    Line("DEG");
    Line("UNDO");
    Line("30 SIN");
    RunUntilKeysRunOut();
    EXPECT_EQ(state::Calc.AngleMode, state::AngleUnit::kRadians);
    EXPECT_EQ(Mark(), "   ");
    EXPECT_EQ(MainRow(7), "       -0.99");

    ResetAll();
    Line("DEG RAD");  // changes nothing: no step, and UNDO has nothing to take back
    Line("UNDO");
    RunUntilKeysRunOut();
    EXPECT_EQ(MainRow(5), "Nothing to undo");
    // With two real mode changes, UNDO takes back only the newer one, so the mode returns to
    // degrees and not to the initial radians.
    ResetAll();
    Line("DEG");
    Line("RAD");
    Line("UNDO");
    RunUntilKeysRunOut();
    EXPECT_EQ(state::Calc.AngleMode, state::AngleUnit::kDegrees);
    EXPECT_EQ(Mark(), "DEG");
}

TEST_F(AngleMode, DegreesAreKeptAcrossARestart) {
    Line("DEG");
    RunUntilKeysRunOut();
    // The line breaks on both sides make this match a complete line of the file.
    EXPECT_NE(MemoryText().find("\nangle deg\n"), std::string::npos) << MemoryText();
    // Unlike ResetAll, ResetProgram leaves the saved state in place, so it stands for a restart.
    ResetProgram();
    RunUntilKeysRunOut();
    EXPECT_EQ(Mark(), "DEG") << "shown from the first screen on";
    ResetProgram();
    Line("0.5 ASIN");
    Line("RAD");
    RunUntilKeysRunOut();
    // The arc sine of 0.5 is 30 in degrees but about 0.52 in radians, so the restored mode was in
    // force before RAD ran.
    EXPECT_EQ(MainRow(3), "       30.00");
    EXPECT_EQ(MemoryText().substr(0, 16), "tavelox-state 1\n") << "radians write no section";
    // A further restart checks that the return to radians was saved as well, and that the earlier
    // DEG does not come back.
    ResetProgram();
    RunUntilKeysRunOut();
    EXPECT_EQ(Mark(), "   ");
}

TEST_F(AngleMode, TheStackWindowShowsTheMode) {
    Line("DEG 1 2");
    sc::AddKey(sc::FunctionKey(2));
    RunUntilKeysRunOut();
    // F2 leaves two windows open. The assertion stops the test here if they are not, since the
    // heading checks below would then read other screen content.
    ASSERT_EQ(ui::WindowDepth(), 2);
    EXPECT_EQ(RowSpan(8, 21, 44), " Stack              DEG ");
    EXPECT_EQ(RowSpan(8, 45, 55), "│ Registers");

    ResetAll();
    Line("1 2");
    sc::AddKey(sc::FunctionKey(2));
    RunUntilKeysRunOut();
    // The same 24 columns as above: six for the word with its leading blank, and 18 blanks where
    // the mark would otherwise stand.
    EXPECT_EQ(RowSpan(8, 21, 44), " Stack" + std::string(18, ' '));
}

}  // namespace
