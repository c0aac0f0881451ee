// Keys while the terminal is too small for the picture: only Esc does anything, and then
// only Y and N answer the exit question it asks.
#include "platform/size_notice.h"

#include <gtest/gtest.h>

namespace {

using platform::NoticeKeyAction;

struct NoticeKeyCase {
    const char* What;
    platform::RawKey Key;
    NoticeKeyAction AtNotice, AtQuestion;
};

const NoticeKeyCase kCases[] = {
    {"Esc", {27, 1}, NoticeKeyAction::kAskExit, NoticeKeyAction::kRefuse},
    {"a digit", {'7', 8}, NoticeKeyAction::kRefuse, NoticeKeyAction::kRefuse},
    {"Enter", {13, 28}, NoticeKeyAction::kRefuse, NoticeKeyAction::kRefuse},
    {"Y", {'Y', 21}, NoticeKeyAction::kRefuse, NoticeKeyAction::kExit},
    {"y", {'y', 21}, NoticeKeyAction::kRefuse, NoticeKeyAction::kExit},
    {"N", {'N', 49}, NoticeKeyAction::kRefuse, NoticeKeyAction::kShowNotice},
    {"n", {'n', 49}, NoticeKeyAction::kRefuse, NoticeKeyAction::kShowNotice},
    {"F3", {0, 61}, NoticeKeyAction::kRefuse, NoticeKeyAction::kRefuse},
    // Shift-F6 has the scan code of Y's character (89): an extended key is no answer.
    {"Shift-F6", {0, 89}, NoticeKeyAction::kRefuse, NoticeKeyAction::kRefuse},
    {"Up", {0, 72}, NoticeKeyAction::kRefuse, NoticeKeyAction::kRefuse},
};

TEST(SizeNotice, OnlyEscAsksAndOnlyYAndNAnswer) {
    for (const NoticeKeyCase& c : kCases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(platform::NoticeKeyActionOf(c.Key, false), c.AtNotice);
        EXPECT_EQ(platform::NoticeKeyActionOf(c.Key, true), c.AtQuestion);
    }
}

}  // namespace
