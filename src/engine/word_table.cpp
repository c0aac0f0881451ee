// The table is in F1's order: the symbols first, then the names alphabetically, the brackets
// last. Lookups compare whole names, so the order decides nothing for the interpreter.
// Descriptions are code page 437 text: E3h is pi, FBh the square root sign, E4h the capital
// sigma.
#include "engine/word_table.h"

#include "engine/undo.h"

namespace engine {

namespace {

constexpr WordEntry kWords[] = {
    {"+", Add, {}, "Plus [a b ... a+b]"},
    {"-", Subtract, {}, "Minus [a b ... a-b]"},
    {"*", Multiply, {}, "Times [a b ... a*b]"},
    {"/", Divide, {}, "Divide [a b ... a/b]"},
    {"^", RaiseToPower, {}, "Raise to power [a b ... a^b]"},
    {"\\", Reciprocal, {}, "Inverse [a ... 1/n]"},
    {"%", Percent, {}, "Percent [a b ... a*b/100]"},
    {"!", Store, {}, "Store to register [a r ...]"},
    {"+!", AddToRegister, {}, "Add to register [a r ...]"},
    {"@", Recall, {}, "Fetch from register [r ... a]"},
    {"ABS", AbsoluteValue, {}, "Absolute value [a ... |a|]"},
    {"ACOS", ArcCosine, {}, "Arccosine [a ... acos(a)]"},
    {"AMORT", Amortize, {}, "Amortize payments k1..k2 [k1 k2 ... prin int]"},
    {"ASIN", ArcSine, {}, "Arcsine [a ... asin(a)]"},
    {"ATAN", ArcTangent, {}, "Arctangent [a ... atan(a)]"},
    {"BAL", LoanBalance, {}, "Loan balance after payment k [k ... bal]"},
    {"BIN", ShowBin, {}, "Display as binary", true},
    {"CF0", SetInitialCashFlow, {}, "Set initial cash flow [a ... ]"},
    {"CFJ", AppendCashFlow, {}, "Add a cash flow group of count 1 [a ... ]"},
    {"CHS", ChangeSign, {}, "Change sign [a ... -a]"},
    {"CLCF", ClearCashFlows, {}, "Clear cash flows"},
    {"CLRG", ClearRegisters, {}, "Clear registers"},
    {"CLS", ClearScreen, {}, "Clear screen", true},
    {"CLST", ClearStack, {}, "Clear stack"},
    {"COPY", CopyTop, {}, "Copy the top value to the clipboard", true},
    {"COS", Cosine, {}, "Cosine [a ... cos(a)]"},
    {"DATE", ToDate, {}, "[JDN ... YYYY.MMDD]"},
    {"DOW", ShowDayOfWeek, {}, "Display day of the week for JDN", true},
    {"DROP", Drop, {}, "Drop [a ... ]"},
    {"DUP", Duplicate, {}, "Dup [a ... a a]"},
    {"E", PushE, "e", "Base of natural logarithms [ ... e]"},
    {"EXP", Exponential, {}, "Exponential [a ... e^a]"},
    {"F!", StoreFinancial, {}, "Store to financial register [a r ...]"},
    {"F@", RecallFinancial, {}, "Fetch from financial register [r ... a]"},
    {"FIX", FixedFormat, {}, "Display using fixed format [w.d ...]"},
    {"FRAC", FractionalPart, {}, "Fractional part [a ... frac(a)]"},
    {"HEX", ShowHex, {}, "Display as hexadecimal", true},
    {"HMS", ToHms, {}, "[HH.ffff ... HH.MMSSCC]"},
    {"HR", ToHours, {}, "[HH.MMSSCC ... HH.ffff"},
    {"INT", IntegerPart, {}, "Integer part [a ... int(a)]"},
    {"IRR", InternalRateWord, {}, "Internal rate of return in % [ ... irr]"},
    {"JDN", ToJdn, {}, "[YYYY.MMDD ... JDN]"},
    {"LN", NaturalLog, {}, "Natural log [a ... ln(a)]"},
    {"LOG", CommonLog, {}, "Base 10 log [a ... log(a)]"},
    {"MOD", Modulo, {}, "Modulo [a b ... mod(a,b)]"},
    {"NFV", NetFutureValueWord, {}, "Net future value at r % [r ... nfv]"},
    {"NJ", SetCashFlowCount, {}, "Count of the last cash flow group [n ... ]"},
    {"NPV", NetPresentValueWord, {}, "Net present value at r % [r ... npv]"},
    {"OVER", Over, {}, "Over [a b ... a b a]"},
    {"PI", PushPi, {}, "Pi [ ... \xE3]"},
    {"ROT", Rotate, {}, "Rot [a b c ... b c a]"},
    {"SCI", ScientificFormat, {}, "Display using scientific notation"},
    {"SIN", Sine, {}, "Sine [a ... sin(a)]"},
    {"SQR", Square, {}, "Square [a ... a*a]"},
    {"SQRT",
     SquareRoot,
     {},
     "Square root [a ... \xFB"
     "a]"},
    {"SWAP", Swap, {}, "Swap [a b ... b a]"},
    {"TAN", Tangent, {}, "Tangent [a ... tan(a)]"},
    {"UNDO", UndoLastStep, {}, "Undo the last change", true},
    {"[", OpenBracket, "[ ... ]", "Sum nos. within brackets, e.g. [ 1 2 3 4 5 ] == \xE4 1..5"},
    {"]", CloseBracket, {}, {}},
};

}  // namespace

std::span<const WordEntry> AllWords() {
    return kWords;
}

WordProcedure FindWord(std::string_view name) {
    for (const WordEntry& entry : kWords) {
        if (!entry.WholeLine && entry.Name == name) return entry.Procedure;
    }
    return nullptr;
}

const WordEntry* FindLineCommand(std::string_view line) {
    for (const WordEntry& entry : kWords) {
        if (entry.WholeLine && entry.Name == line) return &entry;
    }
    return nullptr;
}

}  // namespace engine
