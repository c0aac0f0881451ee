// A fresh scripted machine for every test of the UI layer, and the ways to look at it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "support/field_result_print.h"
#include "ui/cursor.h"
#include "ui/keyboard.h"
#include "ui/popup_window.h"

namespace ui_test {

namespace sc = platform::scripted;

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        sc::Reset();
        ui::ResetWindows();
        ui::InsertMode = false;
        ui::LastFieldResult = ui::FieldResult::kEnter;
    }
};

// Every cell a letter that depends on its place, in an attribute unlike any window's, so
// that a cell left alone can be told from one that was written.
inline void FillScreenWithPattern() {
    for (int row = 1; row <= platform::kScreenRows; ++row) {
        for (int column = 1; column <= platform::kScreenColumns; ++column) {
            std::size_t at = platform::CellOffset(column, row);
            platform::ScreenMemory[at] = static_cast<std::uint8_t>('a' + (column + row) % 26);
            platform::ScreenMemory[at + 1] = 0x42;
        }
    }
}

inline std::uint8_t PatternChar(int column, int row) {
    return static_cast<std::uint8_t>('a' + (column + row) % 26);
}

// Runs `body` until it asks for a key the script does not have; the test then sees the
// screen as it stands while the program waits.
template <typename Body>
void RunUntilKeysRunOut(Body body) {
    try {
        body();
        ADD_FAILURE() << "returned before the keys ran out";
    } catch (const sc::ScriptExhausted&) {
    }
}

// Columns first..last of screen row `row`, without the blanks at the end.
inline std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace ui_test
