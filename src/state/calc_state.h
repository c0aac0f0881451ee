// Everything the calculator remembers, in one process-wide record, and the rolling stack.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

// An uneven series of cash flows: CF0 at period 0, then groups of equal flows, each
// repeating for Count consecutive periods (group 1 covers periods 1..Count of group 1, the
// next group the periods after it).
constexpr int kMaxCashFlowGroups = 50;
constexpr std::int16_t kMaxCashFlowCount = 9999;

struct CashFlowGroup {
    double Value = 0.0;
    std::int16_t Count = 1;  // 1..kMaxCashFlowCount
};

struct CashFlowListRecord {
    double CF0 = 0.0;
    // Groups[1..GroupCount] are in use; Groups[0] is unused so that the indexes read as the
    // group numbers users see.
    std::array<CashFlowGroup, kMaxCashFlowGroups + 1> Groups{};
    std::int16_t GroupCount = 0;  // 0..kMaxCashFlowGroups
    double Rate = 0.0;            // the cash-flow worksheet's rate, percent per period
};

// Where the cash-flow worksheet was left, so that it reopens there. Only for this run: none
// of it belongs with the values a user keeps.
struct CashFlowScreenRecord {
    std::int16_t Item = 0;     // the current item, as the worksheet numbers them
    std::int16_t TopRow = 0;   // the flow row shown first (0 is CF0)
    bool PendingCopy = false;  // F4 left a field for the calculator
};

// The bond words' settings and the bond worksheet's values. Dates are packed YYYY.MMDD; the
// coupon and the yield are yearly percentages, the price and RV per 100 of face value.
constexpr double kStartRedemption = 100.0;
constexpr std::int8_t kStartCouponFrequency = 2;
constexpr std::int16_t kBondItems = 15;  // the bond worksheet's items, numbered from 1

struct BondRecord {
    double Settlement = 0.0;
    double Maturity = 0.0;
    double Coupon = 0.0;
    double Yield = 0.0;
    double Price = 0.0;
    double Redemption = kStartRedemption;           // RV
    std::int8_t Frequency = kStartCouponFrequency;  // M, coupons a year: 1 or 2
    bool Basis360 = false;                          // 30/360 instead of ACT/ACT
    std::int16_t Field = 1;                         // the worksheet's current item
    bool PendingCopy = false;                       // F7 left a field for the calculator
};

// The asset of the depreciation worksheet and the months of its first year, which the
// depreciation words use as well. Nothing here is checked when stored: a schedule refuses an
// asset that makes none, and says why. FirstMonths alone is kept within 0 < m <= 12.
enum DepreciationMethod : std::uint8_t { kSL = 0, kSOYD = 1, kDB = 2, kDBSL = 3 };
constexpr int kDepreciationMethods = 4;

struct DepreciationRecord {
    double Cost = 0.0;
    double Salvage = 0.0;
    double Life = 0.0;          // years; a fraction is allowed but for SOYD
    double Factor = 200.0;      // percent of the straight-line rate, for DB and DBSL
    double FirstMonths = 12.0;  // months in the first year; 12: bought at its start
    std::uint8_t Method = kSL;  // a DepreciationMethod
};

// Where the depreciation worksheet was left, for this run only.
struct DepreciationScreenRecord {
    std::int16_t Item = 0;     // the current item, as the worksheet numbers them
    std::int32_t Year = 1;     // the highlighted year of the schedule
    std::int32_t TopYear = 1;  // the first year on view
    bool Chart = false;        // the bars instead of the table
    bool PendingCopy = false;  // F8 left a field for the calculator
};

// The characters a command line is made of: what the prompt lets a user start a line with
// and type in it. Every other character is refused there.
constexpr std::string_view kCommandChars =
    " !%*+-./0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^abcdefghijklmnopqrstuvwxyz";

// How SIN, COS and TAN read their argument and ASIN, ACOS and ATAN give their result.
enum class AngleUnit : std::uint8_t { kRadians, kDegrees };

// Financial register numbers, as FinancialRegisters is indexed.
enum FinancialRegister : int { kN = 1, kI = 2, kPV = 3, kPMT = 4, kFV = 5 };

struct CalcState {
    ValueStackRecord ValueStack;
    std::array<double, 10> RegisterFile{};
    std::array<double, 6> FinancialRegisters{};  // 1..5: N, I, PV, PMT, FV; [0] unused
    DisplayFormatRecord DisplayFormat;
    bool ErrorFlag = false;
    // A failure was reported while the current line ran (see ReportLineFailure). Unlike
    // ErrorFlag it also counts the failures that do not stop a line; the batch run clears
    // it before each line and reads it for its exit status.
    bool LineFailed = false;
    std::int16_t BracketState = 0;  // 0 off, 1 "[" read, 2 summing
    WorksheetSettingsRecord WorksheetSettings;
    CashFlowListRecord CashFlows;
    AngleUnit AngleMode = AngleUnit::kRadians;
    CashFlowScreenRecord CashFlowScreen;
    BondRecord Bond;
    DepreciationRecord Depreciation;
    DepreciationScreenRecord DepreciationScreen;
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
// Called right after a failure's text and its line end are written: sets LineFailed and marks
// that text in the transcript (platform::MarkReport), for a batch run to send it to standard
// error. Nothing is written and the line goes on: stopping it is ErrorFlag's business.
void ReportLineFailure();

}  // namespace state
