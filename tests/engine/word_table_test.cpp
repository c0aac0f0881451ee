// The one table of words: each name once, the interpreter and the whole-line commands each
// finding only their own rows, F1's order, and the fuzzer's dictionary knowing every word.
#include "engine/word_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

TEST(WordTable, ListsEveryNameOnceWithAProcedure) {
    std::set<std::string_view> seen;
    for (const engine::WordEntry& entry : engine::AllWords()) {
        EXPECT_TRUE(seen.insert(entry.Name).second) << entry.Name << " is listed twice";
        EXPECT_NE(entry.Procedure, nullptr) << entry.Name;
        if (entry.WholeLine) {
            EXPECT_FALSE(entry.Description.empty()) << entry.Name;
        }
    }
}

TEST(WordTable, TokensAndWholeLinesFindOnlyTheirOwnRows) {
    for (const engine::WordEntry& entry : engine::AllWords()) {
        SCOPED_TRACE(entry.Name);
        if (entry.WholeLine) {
            EXPECT_EQ(engine::FindWord(entry.Name), nullptr);
            EXPECT_EQ(engine::FindLineCommand(entry.Name), &entry);
        } else {
            EXPECT_EQ(engine::FindWord(entry.Name), entry.Procedure);
            EXPECT_EQ(engine::FindLineCommand(entry.Name), nullptr);
        }
    }
    EXPECT_EQ(engine::FindWord("sin"), nullptr) << "names match exactly";
    EXPECT_EQ(engine::FindLineCommand(" HEX"), nullptr);
}

// F1 reads as a reference card: the symbols first, then the names in alphabetical order
// whatever their case, the brackets last.
TEST(WordTable, ListedNamesAreInAlphabeticalOrderAfterTheSymbols) {
    std::string previous;
    for (const engine::WordEntry& entry : engine::AllWords()) {
        std::string_view shown = entry.ListName.empty() ? entry.Name : entry.ListName;
        if (entry.Description.empty() || !std::isalpha(static_cast<unsigned char>(shown[0]))) {
            continue;
        }
        std::string key = Lower(shown);
        EXPECT_LT(previous, key) << shown << " is out of order";
        previous = key;
    }
}

TEST(WordTable, TheCommandLineFuzzDictionaryHoldsEveryWord) {
    std::ifstream file(TAVELOX_SOURCE_DIR "/fuzz/command_line.dict");
    ASSERT_TRUE(file) << "fuzz/command_line.dict not found";
    std::set<std::string> entries;
    for (std::string line; std::getline(file, line);) {
        if (line.size() < 2 || line.front() != '"' || line.back() != '"') continue;
        std::string entry;
        for (std::size_t i = 1; i + 1 < line.size(); ++i) {
            if (line[i] == '\\' && i + 2 < line.size()) ++i;  // \\ and \" stand for one character
            entry.push_back(line[i]);
        }
        entries.insert(entry);
    }
    for (const engine::WordEntry& entry : engine::AllWords()) {
        EXPECT_TRUE(entries.contains(std::string(entry.Name))) << entry.Name << " is missing";
    }
}

}  // namespace
