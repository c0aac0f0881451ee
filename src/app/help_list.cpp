// The word list of F1: the rows of the word table that have a description, in the table's
// order. The pick list numbers its items from 1, HelpWords from 0.
#include "app/help_list.h"

#include <string_view>

#include "engine/word_table.h"
#include "toolkit/toolkit.h"

namespace app {

std::vector<std::string> HelpWords;

namespace {

// The descriptions of the listed words, in list order, filled with HelpWords.
std::vector<std::string_view> HelpDescriptions;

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
    HelpDescriptions.clear();
    for (const engine::WordEntry& entry : engine::AllWords()) {
        if (entry.Description.empty()) continue;
        HelpWords.emplace_back(entry.ListName.empty() ? entry.Name : entry.ListName);
        HelpDescriptions.push_back(entry.Description);
    }
}

void ShowWordHelp(char& /*key*/, std::uint8_t index) {
    if (HelpDescriptions.empty()) FillHelpWords();
    std::string text = "Say What?";
    if (index >= 1 && index <= HelpDescriptions.size()) {
        text = std::string(HelpDescriptions[index - 1]);
    }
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
