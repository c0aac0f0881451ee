// The word list of F1. The names and their descriptions are one table in list order; the
// pick list numbers its items from 1, the table from 0. Descriptions are code page 437
// text: E3h is pi, FBh the square root sign, E4h the capital sigma.
#include "app/help_list.h"

#include <array>

#include "toolkit/toolkit.h"

namespace app {

std::vector<std::string> HelpWords;

namespace {

struct HelpEntry {
    const char* Word;
    const char* Description;
};

constexpr std::array<HelpEntry, 57> kHelpEntries{{
    {"+", "Plus [a b ... a+b]"},
    {"-", "Minus [a b ... a-b]"},
    {"*", "Times [a b ... a*b]"},
    {"/", "Divide [a b ... a/b]"},
    {"^", "Raise to power [a b ... a^b]"},
    {"\\", "Inverse [a ... 1/n]"},
    {"%", "Percent [a b ... a*b/100]"},
    {"!", "Store to register [a r ...]"},
    {"+!", "Add to register [a r ...]"},
    {"@", "Fetch from register [r ... a]"},
    {"ABS", "Absolute value [a ... |a|]"},
    {"ACOS", "Arccosine [a ... acos(a)]"},
    {"AMORT", "Amortize payments k1..k2 [k1 k2 ... prin int]"},
    {"ASIN", "Arcsine [a ... asin(a)]"},
    {"ATAN", "Arctangent [a ... atan(a)]"},
    {"BAL", "Loan balance after payment k [k ... bal]"},
    {"BIN", "Display as binary"},
    {"CF0", "Set initial cash flow [a ... ]"},
    {"CFJ", "Add a cash flow group of count 1 [a ... ]"},
    {"CHS", "Change sign [a ... -a]"},
    {"CLCF", "Clear cash flows"},
    {"CLRG", "Clear registers"},
    {"CLS", "Clear screen"},
    {"CLST", "Clear stack"},
    {"COS", "Cosine [a ... cos(a)]"},
    {"DATE", "[JDN ... YYYY.MMDD]"},
    {"DOW", "Display day of the week for JDN"},
    {"DROP", "Drop [a ... ]"},
    {"DUP", "Dup [a ... a a]"},
    {"e", "Base of natural logarithms [ ... e]"},
    {"F!", "Store to financial register [a r ...]"},
    {"F@", "Fetch from financial register [r ... a]"},
    {"FIX", "Display using fixed format [w.d ...]"},
    {"FRAC", "Fractional part [a ... frac(a)]"},
    {"HEX", "Display as hexadecimal"},
    {"HMS", "[HH.ffff ... HH.MMSSCC]"},
    {"HR", "[HH.MMSSCC ... HH.ffff"},
    {"INT", "Integer part [a ... int(a)]"},
    {"IRR", "Internal rate of return in % [ ... irr]"},
    {"JDN", "[YYYY.MMDD ... JDN]"},
    {"LN", "Natural log [a ... ln(a)]"},
    {"LOG", "Base 10 log [a ... log(a)]"},
    {"MOD", "Modulo [a b ... mod(a,b)]"},
    {"NFV", "Net future value at r % [r ... nfv]"},
    {"NJ", "Count of the last cash flow group [n ... ]"},
    {"NPV", "Net present value at r % [r ... npv]"},
    {"OVER", "Over [a b ... a b a]"},
    {"PI", "Pi [ ... \xE3]"},
    {"ROT", "Rot [a b c ... b c a]"},
    {"SCI", "Display using scientific notation"},
    {"SIN", "Sine [a ... sin(a)]"},
    {"SQR", "Square [a ... a*a]"},
    {"SQRT",
     "Square root [a ... \xFB"
     "a]"},
    {"SWAP", "Swap [a b ... b a]"},
    {"TAN", "Tangent [a ... tan(a)]"},
    {"UNDO", "Undo the last change"},
    {"[ ... ]", "Sum nos. within brackets, e.g. [ 1 2 3 4 5 ] == \xE4 1..5"},
}};

constexpr std::uint8_t kWordSize = 8;  // the longest name, "[ ... ]", has 7

// The list hangs at the right, the description box at the left; both black on light grey.
constexpr std::uint8_t kListLeft = 60, kListTop = 4, kListRows = 15;
constexpr std::uint8_t kBoxColumn = 7, kBoxRow = 10;
constexpr std::uint8_t kBlack = 0, kLightGrey = 7;
constexpr std::uint8_t kSingleLine = 1;
constexpr int kScreenSlot = 1;

}  // namespace

void FillHelpWords() {
    HelpWords.clear();
    for (const HelpEntry& entry : kHelpEntries) HelpWords.emplace_back(entry.Word);
}

void ShowWordHelp(char& /*key*/, std::uint8_t index) {
    const char* text = "Say What?";
    if (index >= 1 && index <= kHelpEntries.size()) text = kHelpEntries[index - 1].Description;
    toolkit::MessageBox(kBoxColumn, kBoxRow, kBlack, kLightGrey, kSingleLine, text);
}

void ShowHelpList() {
    toolkit::SaveScreenSlot(kScreenSlot);
    toolkit::ToolkitCursorOff();
    FillHelpWords();

    toolkit::PickListSettingsRecord& settings = toolkit::PickListSettings;
    settings.VisibleRows = kListRows;
    settings.TopRow = kListTop;
    settings.LeftColumn = kListLeft;
    settings.LeftMark = ' ';
    settings.RightMark = ' ';
    settings.Tagging = false;
    settings.Hook = ShowWordHelp;
    settings.ItemForeground = kBlack;
    settings.ItemBackground = kLightGrey;
    settings.BorderForeground = kBlack;
    settings.BorderBackground = kLightGrey;
    settings.HookOnEveryHighlight = true;

    // The list is a reference card: which word was chosen does not matter.
    toolkit::PickList(HelpWords, kWordSize, static_cast<std::uint8_t>(HelpWords.size()));

    toolkit::ToolkitCursorOn();
    toolkit::RestoreScreenSlot(kScreenSlot);
}

}  // namespace app
