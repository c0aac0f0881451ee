#include "platform/size_notice.h"

namespace platform {

namespace {

constexpr std::uint8_t kEsc = 27;

void (*exitHook)() = nullptr;

}  // namespace

NoticeKeyAction NoticeKeyActionOf(RawKey key, bool exitAsked) {
    if (!exitAsked) return key.Ascii == kEsc ? NoticeKeyAction::kAskExit : NoticeKeyAction::kRefuse;
    // An extended key has character 0, so its scan code never reads as an answer.
    switch (key.Ascii) {
        case 'Y':
        case 'y':
            return NoticeKeyAction::kExit;
        case 'N':
        case 'n':
            return NoticeKeyAction::kShowNotice;
        default:
            return NoticeKeyAction::kRefuse;
    }
}

void SetExitHook(void (*hook)()) {
    exitHook = hook;
}

void RunExitHook() {
    if (exitHook != nullptr) exitHook();
}

}  // namespace platform
