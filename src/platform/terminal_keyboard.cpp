// Keys from the terminal. The wait for a key blocks in poll() until input, a resize or a
// continue arrives, so the program uses no processor time while it waits; before it
// sleeps, the screen is shown. Bytes that may be the start of an escape sequence wait at
// most kEscapeWait for the rest: a lone Esc is a key only once the terminal has been quiet
// that long. Ctrl-Z and Ctrl-L are the backend's own keys and never reach the layers above;
// nor does any key while the terminal is too small to show the picture (size_notice.h).
#include <curses.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "platform/key_decoder.h"
#include "platform/size_notice.h"
#include "platform/terminal_backend.h"

namespace platform {

namespace {

constexpr int kEscapeWaitMilliseconds = 50;

KeyDecoder decoder;
std::deque<RawKey> pending;
std::vector<RawKey> decoded;

// The terminal's own strings for the keys the system knows, in addition to the xterm and
// VT sequences the decoder has built in.
struct TerminalKey {
    const char* Capability;
    RawKey Key;
};
constexpr std::array<TerminalKey, 20> kTerminalKeys = {{
    {"kf1", {0, 59}},
    {"kf2", {0, 60}},
    {"kf3", {0, 61}},
    {"kf4", {0, 62}},
    {"kf5", {0, 63}},
    {"kf6", {0, 64}},
    {"kf7", {0, 65}},
    {"kf8", {0, 66}},
    {"kf9", {0, 67}},
    {"kf10", {0, kScanF10}},
    {"kcuu1", {0, kScanUp}},
    {"kcud1", {0, kScanDown}},
    {"kcub1", {0, kScanLeft}},
    {"kcuf1", {0, kScanRight}},
    {"khome", {0, kScanHome}},
    {"kend", {0, kScanEnd}},
    {"kich1", {0, kScanIns}},
    {"kdch1", {0, kScanDel}},
    {"kcbt", {0, kScanShiftTab}},
    {"kent", {13, 28}},
}};
constexpr std::array<TerminalKey, 2> kTerminalPageKeys = {{
    {"kpp", {0, kScanPgUp}},
    {"knp", {0, kScanPgDn}},
}};

void Decode(std::string_view bytes, bool timedOut) {
    decoded.clear();
    FeedKeyBytes(decoder, bytes, timedOut, decoded);
    pending.insert(pending.end(), decoded.begin(), decoded.end());
}

// Reads what the terminal has sent; false when it has nothing (it was a spurious wake-up).
bool ReadInput() {
    char bytes[256];
    ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) {
        Decode(std::string_view(bytes, static_cast<std::size_t>(count)), false);
        return true;
    }
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    HangUp();  // end of input or an error: the terminal is gone
}

// Waits for input for at most `milliseconds` (-1: as long as it takes), showing the
// screen again after a resize. True when input is there.
bool WaitForInput(int milliseconds) {
    for (;;) {
        std::array<pollfd, 2> watched = {{{STDIN_FILENO, POLLIN, 0}, {WakeUpFd(), POLLIN, 0}}};
        int ready = poll(watched.data(), watched.size(), milliseconds);
        if (ready < 0 && errno == EINTR) {
            Present();
            continue;
        }
        if (ready < 0) HangUp();
        if (ready == 0) return false;
        if ((watched[1].revents & POLLIN) != 0) Present();
        if ((watched[0].revents & POLLIN) != 0) return true;
        if ((watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) HangUp();
    }
}

[[noreturn]] void NotStarted() {
    std::fputs("the keyboard was read before the terminal was taken over\n", stderr);
    std::exit(1);
}

}  // namespace

void SetUpKeyboard() {
    ResetKeyDecoder(decoder, Terminal.Utf8);
    pending.clear();
    auto learn = [](const TerminalKey& key) {
        char* bytes = tigetstr(key.Capability);
        if (bytes != nullptr && bytes != reinterpret_cast<char*>(-1)) {
            AddKeySequence(decoder, bytes, key.Key);
        }
    };
    for (const auto& key : kTerminalKeys) learn(key);
    for (const auto& key : kTerminalPageKeys) learn(key);
}

namespace {

// Fills `pending` with at least one key. Keys typed ahead are taken before anything is
// drawn, so that a burst of keys costs one picture, not one for each.
void FetchKeys() {
    if (!Terminal.Active) NotStarted();
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (!KeyDecoderHolds(decoder) && poll(&input, 1, 0) > 0 && (input.revents & POLLIN) != 0) {
        (void)ReadInput();
        if (!pending.empty()) return;
    }
    Present();
    while (pending.empty()) {
        bool holding = KeyDecoderHolds(decoder);
        if (WaitForInput(holding ? kEscapeWaitMilliseconds : -1)) {
            (void)ReadInput();
        } else if (holding) {
            Decode({}, true);
        }
    }
}

// The keys are acted on in their turn among the others, as the program reaches them.
void ActOn(BackendKey key) {
    if (key == BackendKey::Repaint) {
        Terminal.RepaintDue = true;
    } else if (JobStopsAllowed()) {
        StopJob(StopCause::SuspendKey);
    } else {
        Beep();  // whoever started the program keeps it from being stopped
    }
}

// A key while the notice of a terminal too small stands in place of the picture: it would
// act unseen, so it is refused, unless it asks or answers the exit question.
void ActUnderNotice(RawKey key) {
    switch (NoticeKeyActionOf(key, Terminal.ExitAsked)) {
        case NoticeKeyAction::kRefuse:
            Beep();
            break;
        case NoticeKeyAction::kAskExit:
            ShowExitQuestion(true);
            break;
        case NoticeKeyAction::kShowNotice:
            ShowExitQuestion(false);
            break;
        case NoticeKeyAction::kExit:
            RunExitHook();
            ExitProgram(0);
    }
}

}  // namespace

bool KeyWaiting() {
    for (;;) {
        if (pending.empty()) FetchKeys();
        RawKey raw = pending.front();
        BackendKey key = BackendKeyOf(raw);
        if (key == BackendKey::None && !PictureHidden()) return true;
        pending.pop_front();
        if (key == BackendKey::None) {
            ActUnderNotice(raw);
        } else {
            ActOn(key);
        }
    }
}

RawKey TakeKey() {
    (void)KeyWaiting();
    RawKey key = pending.front();
    pending.pop_front();
    return key;
}

std::uint8_t ShiftState() {
    return 0;
}

void HangUp() {
    StopPlatform();
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    (void)sigaction(SIGHUP, &fallback, nullptr);
    (void)raise(SIGHUP);
    _exit(128 + SIGHUP);
}

}  // namespace platform
