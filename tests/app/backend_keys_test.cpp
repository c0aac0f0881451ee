// Ctrl-Z and Ctrl-L on every screen: the platform keeps them to itself (it stops the job or
// paints the terminal again), so the program goes on as if they had never been typed.
#include <gtest/gtest.h>

#include <vector>

#include "app_harness.h"
#include "state/calc_state.h"
#include "support/key_script.h"
#include "ui/keyboard.h"
#include "ui/popup_window.h"

namespace {

using namespace app_test;
using platform::RawKey;

using testing_support::operator+;
using testing_support::Typed;

// A place in the program (`Before` leads there) and what the user does next there.
struct Place {
    const char* Name;
    std::vector<RawKey> Before;
    std::vector<RawKey> After;
};

struct Outcome {
    ScreenState Screen;
    int Beeps;
    int Depth;
    std::string PreviousLine;
    double Top;
    int Windows;
    platform::CursorShape Shape;
};

Outcome OutcomeOf(const std::vector<RawKey>& keys) {
    ResetAll();
    sc::AddKeys(keys);
    RunUntilKeysRunOut();
    const state::ValueStackRecord& stack = state::Calc.ValueStack;
    return Outcome{CaptureScreen(),
                   sc::BeepCount(),
                   stack.Depth,
                   state::Calc.PreviousLine,
                   stack.Depth > 0 ? stack.Slots[static_cast<std::size_t>(stack.Depth)] : 0.0,
                   ui::WindowDepth(),
                   platform::CurrentCursorShape()};
}

TEST(SuspendAndRepaintKeys, CtrlZAndCtrlLChangeNothingWhereverTheyAreTyped) {
    const std::vector<RawKey> left4{sc::kLeft, sc::kLeft, sc::kLeft, sc::kLeft};
    const std::vector<Place> places = {
        {"at the prompt", Typed("1 2") + std::vector{sc::kEnter},
         Typed("+") + std::vector{sc::kEnter}},
        {"in a half-typed line", Typed("12 3 +") + left4, Typed("5") + std::vector{sc::kEnter}},
        {"in insert mode", Typed("12 3 +") + left4 + std::vector{sc::kIns},
         Typed("5") + std::vector{sc::kEnter}},
        {"in the help list", {sc::FunctionKey(1), sc::kDown, sc::kDown}, {sc::kDown}},
        {"in the stack window", Typed("7") + std::vector{sc::kEnter, sc::FunctionKey(2)}, {}},
        {"among the worksheet's items", {sc::FunctionKey(3), sc::kDown}, {sc::kDown}},
        {"in a worksheet field",
         std::vector{sc::FunctionKey(3), sc::kDown, sc::kDown, sc::kDown, sc::kTab} + Typed("12"),
         Typed("3") + std::vector{sc::kEnter}},
        {"at the exit question", {sc::kEsc}, Typed("n")},
    };
    const std::vector<RawKey> backendKeys{sc::kCtrlZ, sc::kCtrlL, sc::kCtrlZ};
    for (const Place& place : places) {
        SCOPED_TRACE(place.Name);
        const Outcome plain = OutcomeOf(place.Before + place.After);
        const Outcome with = OutcomeOf(place.Before + backendKeys + place.After);
        ExpectSameScreen(plain.Screen, with.Screen);
        EXPECT_EQ(with.Beeps, plain.Beeps);
        EXPECT_EQ(with.Depth, plain.Depth);
        EXPECT_EQ(with.PreviousLine, plain.PreviousLine);
        EXPECT_EQ(with.Top, plain.Top);
        EXPECT_EQ(with.Windows, plain.Windows);
        EXPECT_EQ(with.Shape.First, plain.Shape.First);
        EXPECT_EQ(sc::SuspendCount(), 2);
        EXPECT_EQ(sc::RepaintCount(), 1);
    }
}

// The edit goes on where it was: the insertion lands between the digits and the blank.
TEST(SuspendAndRepaintKeys, AHalfTypedLineIsFinishedAsIfNothingHadHappened) {
    ResetAll();
    sc::TypeText("12 3 +");
    sc::AddKeys({sc::kLeft, sc::kLeft, sc::kLeft, sc::kLeft, sc::kIns, sc::kCtrlZ, sc::kCtrlL});
    sc::TypeText("5");
    sc::AddKey(sc::kEnter);
    RunUntilKeysRunOut();
    ExpectMainRows(2, {"0>125 3 +", "      128.00", "1>"});
    EXPECT_EQ(sc::BeepCount(), 0);
}

}  // namespace
