// The table is in F1's order: the symbols first, then the names alphabetically, the brackets
// last. Lookups compare whole names, so the order decides nothing for the interpreter.
// Descriptions are code page 437 text: E3h is pi, FBh the square root sign, E4h the capital
// sigma.
#include "engine/word_table.h"

#include "engine/undo.h"

namespace engine {

namespace {

// A row gives the name, the procedure, F1's list name, the description and, for some, the
// WholeLine flag. Leaving the flag off makes the word a token that FindWord returns; true hands
// the row to FindLineCommand instead. A hex escape takes in every hex digit after it, so SQRT's
// text is split after \xFB: joined to the "a" it would be read as \xFBa, one number too large for
// a char. The "]" row has no description because the "[" row lists both brackets under "[ ... ]".
// If two rows of the same kind shared a name, the first would win.
constexpr WordEntry kWords[] = {
    {"+", Add, {}, "Plus [a b ... a+b]"},
    {"-", Subtract, {}, "Minus [a b ... a-b]"},
    {"*", Multiply, {}, "Times [a b ... a*b]"},
    {"/", Divide, {}, "Divide [a b ... a/b]"},
    {"^", RaiseToPower, {}, "Raise to power [a b ... a^b]"},
    {"\\", Reciprocal, {}, "Inverse [a ... 1/n]"},
    {"%", Percent, {}, "Percent [a b ... a*b/100]"},
    {"%CH", PercentChangeWord, {}, "Percent change from a to b [a b ... 100(b-a)/a]"},
    {"%T", PercentOfTotalWord, {}, "b as a percent of the total a [a b ... 100b/a]"},
    {"!", Store, {}, "Store to register [a r ...]"},
    {"+!", AddToRegister, {}, "Add to register [a r ...]"},
    {"@", Recall, {}, "Fetch from register [r ... a]"},
    {"ABS", AbsoluteValue, {}, "Absolute value [a ... |a|]"},
    {"ACOS", ArcCosine, {}, "Arccosine [a ... acos(a)]"},
    {"ACOSH", HyperbolicArcCosine, {}, "Inverse hyperbolic cosine [a ... acosh(a)]"},
    {"AMORT", Amortize, {}, "Amortize payments k1..k2 [k1 k2 ... prin int]"},
    {"AND", BitwiseAnd, {}, "Bitwise and, 32 bits [a b ... a AND b]"},
    {"ASIN", ArcSine, {}, "Arcsine [a ... asin(a)]"},
    {"ASINH", HyperbolicArcSine, {}, "Inverse hyperbolic sine [a ... asinh(a)]"},
    {"ATAN", ArcTangent, {}, "Arctangent [a ... atan(a)]"},
    {"ATANH", HyperbolicArcTangent, {}, "Inverse hyperbolic tangent [a ... atanh(a)]"},
    {"B360", SetBond360, {}, "Bonds count days on the 30/360 basis"},
    {"BACT", SetBondActual, {}, "Bonds count actual days (ACT/ACT)"},
    {"BAL", LoanBalance, {}, "Loan balance after payment k [k ... bal]"},
    {"BDUR", BondDurationWord, {}, "Bond modified duration in years [sd md cpn yld ... dur]"},
    {"BFREQ", SetBondFrequency, {}, "Bond coupons a year, 1 or 2 [m ... ]"},
    {"BIN", ShowBin, {}, "Display as binary", true},
    {"BPRICE", BondPriceWord, {}, "Bond price per 100 [sd md cpn yld ... accr price]"},
    {"BRV", SetBondRedemption, {}, "Bond redemption value per 100 [v ... ]"},
    {"BYIELD", BondYieldWord, {}, "Bond yield to maturity in % [sd md cpn price ... yld]"},
    {"CEFF", ContinuousRateWord, {}, "Effective % of continuous compounding [nom ... eff]"},
    {"CF0", SetInitialCashFlow, {}, "Set initial cash flow [a ... ]"},
    {"CFJ", AppendCashFlow, {}, "Add a cash flow group of count 1 [a ... ]"},
    {"CHS", ChangeSign, {}, "Change sign [a ... -a]"},
    {"CLCF", ClearCashFlows, {}, "Clear cash flows"},
    {"CLRG", ClearRegisters, {}, "Clear registers"},
    {"CLS", ClearScreen, {}, "Clear screen", true},
    {"CLST", ClearStack, {}, "Clear stack"},
    {"CLSTAT", ClearStats, {}, "Clear the statistics list"},
    {"COPY", CopyTop, {}, "Copy the top value to the clipboard", true},
    {"CORR", PushCorrelation, {}, "Correlation coefficient of x and y [ ... r]"},
    {"COS", Cosine, {}, "Cosine [a ... cos(a)]"},
    {"COSH", HyperbolicCosine, {}, "Hyperbolic cosine [a ... cosh(a)]"},
    {"D360", Days360Word, {}, "Days between dates, 30/360 [d1 d2 ... days]"},
    {"DATE", ToDate, {}, "[JDN ... YYYY.MMDD]"},
    {"DB", DecliningBalanceWord, {}, "Declining balance [c s l f y ... rdv dep]"},
    {"DBSL", DecliningToStraightWord, {}, "Declining balance to SL [c s l f y ... rdv dep]"},
    {"DDAYS", ActualDaysWord, {}, "Actual days between dates [d1 d2 ... days]"},
    {"DEG", DegreesMode, {}, "Angles in degrees"},
    {"DFIRST", SetFirstYearMonths, {}, "Months in the first year of depreciation [m ... ]"},
    {"DOW", ShowDayOfWeek, {}, "Display day of the week for JDN", true},
    {"DROP", Drop, {}, "Drop [a ... ]"},
    {"DUP", Duplicate, {}, "Dup [a ... a a]"},
    {"E", PushE, "e", "Base of natural logarithms [ ... e]"},
    {"EFF", EffectiveRateWord, {}, "Effective % of nominal compounded n times [nom n ... eff]"},
    {"EXP", Exponential, {}, "Exponential [a ... e^a]"},
    {"F!", StoreFinancial, {}, "Store to financial register [a r ...]"},
    {"F@", RecallFinancial, {}, "Fetch from financial register [r ... a]"},
    {"FACT", Factorial, {}, "Factorial [n ... n!]"},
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
    {"LR", PushLinearFit, {}, "Least-squares line y=a+b*x [ ... a b]"},
    {"MEAN", PushMeanX, {}, "Mean of x [ ... mean]"},
    {"MEANY", PushMeanY, {}, "Mean of y [ ... mean]"},
    {"MIRR", ModifiedInternalRateWord, {}, "Modified IRR in % at rates f r [f r ... mirr]"},
    {"MOD", Modulo, {}, "Modulo [a b ... mod(a,b)]"},
    {"NCR", Combinations, {}, "Combinations [n r ... nCr]"},
    {"NFV", NetFutureValueWord, {}, "Net future value at r % [r ... nfv]"},
    {"NJ", SetCashFlowCount, {}, "Count of the last cash flow group [n ... ]"},
    {"NOM", NominalRateWord, {}, "Nominal % compounded n times of effective [eff n ... nom]"},
    {"NOT", BitwiseNot, {}, "Bitwise not, 32 bits [a ... NOT a]"},
    {"NPR", Permutations, {}, "Permutations [n r ... nPr]"},
    {"NPV", NetPresentValueWord, {}, "Net present value at r % [r ... npv]"},
    {"NSTAT", PushStatCount, {}, "Number of statistics points [ ... n]"},
    {"OCT", ShowOct, {}, "Display as octal", true},
    {"OR", BitwiseOr, {}, "Bitwise or, 32 bits [a b ... a OR b]"},
    {"OVER", Over, {}, "Over [a b ... a b a]"},
    {"PI", PushPi, {}, "Pi [ ... \xE3]"},
    {"PSDEV", PushPopulationDevX, {}, "Population standard deviation of x [ ... \xE5]"},
    {"PSDEVY", PushPopulationDevY, {}, "Population standard deviation of y [ ... \xE5]"},
    {"RAD", RadiansMode, {}, "Angles in radians"},
    {"RND", RoundAsShown, {}, "Round as displayed [a ... rnd(a)]"},
    {"ROT", Rotate, {}, "Rot [a b c ... b c a]"},
    {"S+", AddStatPoint, {}, "Add the statistics point x [x ... ]"},
    {"S-", RemoveStatValue, {}, "Remove the statistics point x [x ... ]"},
    {"SCI", ScientificFormat, {}, "Display using scientific notation"},
    {"SDEV", PushSampleDevX, {}, "Sample standard deviation of x [ ... s]"},
    {"SDEVY", PushSampleDevY, {}, "Sample standard deviation of y [ ... s]"},
    {"SHL", ShiftLeft, {}, "Shift left, 32 bits [a n ... a<<n]"},
    {"SHR", ShiftRight, {}, "Shift right [a n ... a>>n]"},
    {"SIN", Sine, {}, "Sine [a ... sin(a)]"},
    {"SINH", HyperbolicSine, {}, "Hyperbolic sine [a ... sinh(a)]"},
    {"SL", StraightLineWord, {}, "Straight-line depreciation [c s l y ... rdv dep]"},
    {"SOYD", SumOfDigitsWord, {}, "Sum of years' digits [c s l y ... rdv dep]"},
    {"SQR", Square, {}, "Square [a ... a*a]"},
    {"SQRT",
     SquareRoot,
     {},
     "Square root [a ... \xFB"
     "a]"},
    {"SWAP", Swap, {}, "Swap [a b ... b a]"},
    {"TAN", Tangent, {}, "Tangent [a ... tan(a)]"},
    {"TANH", HyperbolicTangent, {}, "Hyperbolic tangent [a ... tanh(a)]"},
    {"UNDO", UndoLastStep, {}, "Undo the last change", true},
    {"WMEAN", PushWeightedMean, {}, "Mean of x weighted by y [ ... \xE4xy/\xE4y]"},
    {"XHAT", ForecastXWord, {}, "The line's x for y [y ... x]"},
    {"XOR", BitwiseXor, {}, "Bitwise exclusive or, 32 bits [a b ... a XOR b]"},
    {"XY+", AddStatPair, {}, "Add the statistics pair [x y ... ]"},
    {"XY-", RemoveStatPair, {}, "Remove the statistics pair [x y ... ]"},
    {"YHAT", ForecastYWord, {}, "The line's y for x [x ... y]"},
    {"[", OpenBracket, "[ ... ]", "Sum nos. within brackets, e.g. [ 1 2 3 4 5 ] == \xE4 1..5"},
    {"]", CloseBracket, {}, {}},
};

}  // namespace

// The span points straight at the table, so nothing is copied and it stays valid for the whole run
// of the program. Callers can read the rows but not change them.
std::span<const WordEntry> AllWords() {
    // The length comes from the array's own type, so a new row is included without a count to keep
    // in step.
    return kWords;
}

// Scans the rows from the top and hands back the bare procedure, which the caller must test for
// nullptr before calling. "SWAP" gives Swap; "swap" gives nullptr, because the names are stored in
// upper case and no case is folded here; "HEX" gives nullptr too, because its row is a whole-line
// command. An empty name matches no row.
WordProcedure FindWord(std::string_view name) {
    // The entry is taken by reference, so the scan copies no rows. The cost grows with the table,
    // as each lookup starts again at the first row.
    for (const WordEntry& entry : kWords) {
        // Both length and characters must agree, so "%" does not stop at "%CH", nor "CLS" at
        // "CLST". A whole-line row is passed over rather than ending the search, so a token row of
        // the same name further down would still be found.
        if (!entry.WholeLine && entry.Name == name) return entry.Procedure;
    }
    // Reached for an unknown name and for a whole-line command alike; the caller cannot tell the
    // two apart from this result.
    return nullptr;
}

// The counterpart of FindWord: the WholeLine flag decides which of the two can return a row, so no
// row is found by both. It returns the row and not just the procedure, which gives the caller the
// name and description as well. Nothing is trimmed or split here: "HEX" matches, while "HEX " with
// a trailing blank or "10 HEX" does not.
const WordEntry* FindLineCommand(std::string_view line) {
    for (const WordEntry& entry : kWords) {
        // The address is that of the element in kWords, so it remains valid after the return. With
        // a loop variable held by value instead of by reference, this would point at a copy that
        // is gone once the function ends.
        if (entry.WholeLine && entry.Name == line) return &entry;
    }
    // An ordinary line such as "2 3 +" ends here after every row has been tried, and so does an
    // empty line.
    return nullptr;
}

}  // namespace engine
