// Every word of the language by exact name. The order is the order in which the
// interpreter tries its rules; since names are compared whole it decides nothing, but it
// keeps the table readable beside the list of rules. Numbers and the tokens that begin with
// a sign are classified before the table is consulted (line_interpreter.cpp).
#include <array>

#include "engine/words.h"

namespace engine {

namespace {

struct WordEntry {
    std::string_view Name;
    WordProcedure Procedure;
};

constexpr std::array<WordEntry, 54> kWords{{
    {"+", Add},
    {"+!", AddToRegister},
    {"*", Multiply},
    {"-", Subtract},
    {"/", Divide},
    {"^", RaiseToPower},
    {"\\", Reciprocal},
    {"%", Percent},
    {"!", Store},
    {"@", Recall},
    {"F!", StoreFinancial},
    {"F@", RecallFinancial},
    {"PI", PushPi},
    {"SIN", Sine},
    {"COS", Cosine},
    {"TAN", Tangent},
    {"ASIN", ArcSine},
    {"ACOS", ArcCosine},
    {"ATAN", ArcTangent},
    {"EXP", Exponential},
    {"INT", IntegerPart},
    {"FRAC", FractionalPart},
    {"SQRT", SquareRoot},
    {"SQR", Square},
    {"LN", NaturalLog},
    {"LOG", CommonLog},
    {"E", PushE},
    {"ABS", AbsoluteValue},
    {"CHS", ChangeSign},
    {"MOD", Modulo},
    {"DUP", Duplicate},
    {"DROP", Drop},
    {"SWAP", Swap},
    {"OVER", Over},
    {"ROT", Rotate},
    {"SCI", ScientificFormat},
    {"FIX", FixedFormat},
    {"CLST", ClearStack},
    {"CLRG", ClearRegisters},
    {"HMS", ToHms},
    {"HR", ToHours},
    {"JDN", ToJdn},
    {"DATE", ToDate},
    {"CF0", SetInitialCashFlow},
    {"CFJ", AppendCashFlow},
    {"NJ", SetCashFlowCount},
    {"CLCF", ClearCashFlows},
    {"NPV", NetPresentValueWord},
    {"NFV", NetFutureValueWord},
    {"IRR", InternalRateWord},
    {"AMORT", Amortize},
    {"BAL", LoanBalance},
    {"[", OpenBracket},
    {"]", CloseBracket},
}};

}  // namespace

WordProcedure FindWord(std::string_view name) {
    for (const WordEntry& entry : kWords) {
        if (entry.Name == name) return entry.Procedure;
    }
    return nullptr;
}

}  // namespace engine
