// Everything the calculator remembers, in one process-wide record, and the rolling stack.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace state {

constexpr int kStackSize = 10;

struct ValueStackRecord {
    // Slots[1] is the oldest value, Slots[Depth] the top; Slots[0] is unused so that the
    // indexes read as the stack positions users see.
    std::array<double, kStackSize + 1> Slots{};
    std::int16_t Depth = 0;
};

struct DisplayFormatRecord {
    bool FixedMode = true;
    std::uint8_t Width = 12;
    std::uint8_t Decimals = 2;
};

struct WorksheetSettingsRecord {
    std::int16_t CF = 1;               // compounding periods per year
    std::int16_t PF = 1;               // payment periods per year
    std::uint8_t CompoundingMode = 1;  // 1 discrete, 0 continuous
    std::uint8_t PaymentTiming = 1;    // 1 end of period, 0 beginning
    std::int16_t WorksheetField = 1;   // current worksheet item, 1..15
    bool PendingCopy = false;          // F3 left a register field for the calculator
};

// Financial register numbers, as FinancialRegisters is indexed.
enum FinancialRegister : int { kN = 1, kI = 2, kPV = 3, kPMT = 4, kFV = 5 };

struct CalcState {
    ValueStackRecord ValueStack;
    std::array<double, 10> RegisterFile{};
    std::array<double, 6> FinancialRegisters{};  // 1..5: N, I, PV, PMT, FV; [0] unused
    DisplayFormatRecord DisplayFormat;
    bool ErrorFlag = false;
    std::int16_t BracketState = 0;  // 0 off, 1 "[" read, 2 summing
    WorksheetSettingsRecord WorksheetSettings;
    std::string CommandLine;
    std::string PreviousLine;
};

extern CalcState Calc;

// Gives every member its start value.
void InitCalcState();
// Puts x on top; a full stack drops its oldest value.
void PushValue(double x);
// Takes the top value off. On an empty stack it writes "RPN Stack underflow: " at the
// cursor, sets ErrorFlag and returns 0.0.
double PopValue();

}  // namespace state
