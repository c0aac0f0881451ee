// The words of the command-line language. Every word takes its operands with PopValue and
// leaves its results with PushValue; a word that fails writes its message at the cursor (no
// line end) and sets ErrorFlag. engine/word_table.h finds them by name.
#pragma once

namespace engine {

using WordProcedure = void (*)();

// Arithmetic: + - * / \ %
void Add();
void Subtract();
void Multiply();
void Divide();
void Reciprocal();
void Percent();

// Stack: DUP DROP SWAP OVER ROT CLST
void Duplicate();
void Drop();
void Swap();
void Over();
void Rotate();
void ClearStack();

// Registers: ! +! @ F! F@ CLRG
void Store();
void AddToRegister();
void Recall();
void StoreFinancial();
void RecallFinancial();
void ClearRegisters();

// Display format and constants: SCI FIX PI E
void ScientificFormat();
void FixedFormat();
void PushPi();
void PushE();

// Functions: ^ SIN COS TAN ASIN ACOS ATAN EXP INT FRAC SQRT SQR LN LOG ABS CHS MOD
void RaiseToPower();
void Sine();
void Cosine();
void Tangent();
void ArcSine();
void ArcCosine();
void ArcTangent();
void Exponential();
void IntegerPart();
void FractionalPart();
void SquareRoot();
void Square();
void NaturalLog();
void CommonLog();
void AbsoluteValue();
void ChangeSign();
void Modulo();

// Angles, counting, hyperbolic functions and rounding: DEG RAD FACT NCR NPR SINH COSH TANH
// ASINH ACOSH ATANH RND
void DegreesMode();
void RadiansMode();
void Factorial();
void Combinations();
void Permutations();
void HyperbolicSine();
void HyperbolicCosine();
void HyperbolicTangent();
void HyperbolicArcSine();
void HyperbolicArcCosine();
void HyperbolicArcTangent();
void RoundAsShown();

// Bits of whole numbers from 0 to 4294967295: AND OR XOR NOT SHL SHR
void BitwiseAnd();
void BitwiseOr();
void BitwiseXor();
void BitwiseNot();
void ShiftLeft();
void ShiftRight();

// Clock and calendar: HMS HR JDN DATE
void ToHms();
void ToHours();
void ToJdn();
void ToDate();

// Cash flows: CF0 CFJ NJ CLCF NPV NFV IRR
void SetInitialCashFlow();
void AppendCashFlow();
void SetCashFlowCount();
void ClearCashFlows();
void NetPresentValueWord();
void NetFutureValueWord();
void InternalRateWord();

// Statistics list: S+ S- XY+ XY- CLSTAT; its measures: NSTAT MEAN SDEV PSDEV MEANY SDEVY
// PSDEVY WMEAN LR CORR YHAT XHAT
void AddStatPoint();
void RemoveStatValue();
void AddStatPair();
void RemoveStatPair();
void ClearStats();
void PushStatCount();
void PushMeanX();
void PushSampleDevX();
void PushPopulationDevX();
void PushMeanY();
void PushSampleDevY();
void PushPopulationDevY();
void PushWeightedMean();
void PushLinearFit();
void PushCorrelation();
void ForecastYWord();
void ForecastXWord();
// Day counts and bonds: DDAYS D360 BPRICE BYIELD BDUR BRV BFREQ BACT B360. The bond words
// take settle maturity coupon and the yield or the price, and use RV, M and the basis kept in
// state::Calc.Bond.
void ActualDaysWord();
void Days360Word();
void BondPriceWord();
void BondYieldWord();
void BondDurationWord();
void SetBondRedemption();
void SetBondFrequency();
void SetBondActual();
void SetBond360();

// Rates and percentages: EFF NOM CEFF %CH %T MIRR
void EffectiveRateWord();
void NominalRateWord();
void ContinuousRateWord();
void PercentChangeWord();
void PercentOfTotalWord();
void ModifiedInternalRateWord();

// The loan in the financial registers: AMORT BAL
void Amortize();
void LoanBalance();

// Depreciation: SL SOYD DB DBSL DFIRST. Each of the first four takes the asset and a year
// and leaves the remaining depreciable value after the year and, on top, the year's amount;
// DFIRST sets the months of the first year.
void StraightLineWord();
void SumOfDigitsWord();
void DecliningBalanceWord();
void DecliningToStraightWord();
void SetFirstYearMonths();

// Whole-line commands: HEX OCT BIN DOW CLS COPY UNDO (UNDO is UndoLastStep in
// engine/undo.h).
// Each writes its answer and a line end; CLS clears the window and echoes the top.
void ShowHex();
void ShowOct();
void ShowBin();
void ShowDayOfWeek();
void ClearScreen();
// COPY: the echo of the top value, and the same text without its blanks sent to the
// terminal's clipboard.
void CopyTop();
// For the whole-line commands on the top value: true when there is one, else writes
// "Stack is empty" and a line end.
bool StackHoldsAValue();

// Bracket summing: [ ]
void OpenBracket();
void CloseBracket();

}  // namespace engine
