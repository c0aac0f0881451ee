// The words of the command-line language and the table that finds them by name. Every word
// takes its operands with PopValue and leaves its results with PushValue; a word that fails
// writes its message at the cursor (no line end) and sets ErrorFlag.
#pragma once

#include <string_view>

namespace engine {

using WordProcedure = void (*)();

// The procedure of the word named exactly `name`, or nullptr when there is none.
WordProcedure FindWord(std::string_view name);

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

// The loan in the financial registers: AMORT BAL
void Amortize();
void LoanBalance();

// Bracket summing: [ ]
void OpenBracket();
void CloseBracket();

}  // namespace engine
