// Giving the terminal back on every way out. The handlers cannot call curses (it is not
// safe inside a signal handler), so the bytes that undo the session (plain video, the
// terminal's own cursor, leaving the full-screen mode) are prepared beforehand and written
// with write(), and the modes found at the start are put back with tcsetattr(); both are
// safe there. Then the signal takes its default course, so that the program ends as the
// sender meant: killed by SIGTERM, SIGHUP, SIGINT, SIGQUIT, or by the crash itself.
//
// A stop (SIGTSTP), a continue and a resize are only noted here and wake the key wait
// through a pipe; the stop itself, and taking the terminal again after it, happen outside
// the handlers (terminal_job_control.cpp), where nothing limits what may be called.
#include <curses.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "platform/terminal_backend.h"

namespace platform {

namespace {

constexpr std::array<int, 4> kEndingSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array<int, 7> kCrashSignals = {SIGSEGV, SIGBUS,  SIGFPE, SIGILL,
                                              SIGABRT, SIGTRAP, SIGSYS};
constexpr std::array<int, 3> kOtherSignals = {SIGTSTP, SIGCONT, SIGWINCH};
constexpr std::size_t kHandledSignals =
    kEndingSignals.size() + kCrashSignals.size() + kOtherSignals.size();

struct SavedAction {
    int Signal;
    struct sigaction Previous;
};
std::array<SavedAction, kHandledSignals> saved{};
std::size_t savedCount = 0;

int wakePipe[2] = {-1, -1};

// Two buffers, so that a handler never reads one that is being rebuilt after a resize.
constexpr std::size_t kRestoreCapacity = 512;
char restoreBytes[2][kRestoreCapacity];
std::size_t restoreLength[2] = {0, 0};
volatile sig_atomic_t restoreIndex = 0;
volatile sig_atomic_t armed = 0;
volatile sig_atomic_t stopRequested = 0;
volatile sig_atomic_t continued = 0;
volatile sig_atomic_t resized = 0;

void WriteAll(const char* bytes, std::size_t length) {
    while (length > 0) {
        ssize_t count = write(STDOUT_FILENO, bytes, length);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return;
        bytes += count;
        length -= static_cast<std::size_t>(count);
    }
}

void RestoreTerminalNow() {
    int index = restoreIndex;
    WriteAll(restoreBytes[index], restoreLength[index]);
    (void)tcsetattr(STDIN_FILENO, TCSANOW, &Terminal.Original);
}

// Notes `news` and wakes the key wait.
void WakeUp(volatile sig_atomic_t& news) {
    int savedErrno = errno;
    news = 1;
    char byte = 'w';
    (void)!write(wakePipe[1], &byte, 1);
    errno = savedErrno;
}

void OnEndingSignal(int signal) {
    GiveTerminalBack();
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    (void)sigaction(signal, &fallback, nullptr);
    // Blocked until this handler returns; then the default action ends the program (or,
    // for a crash, the faulting instruction runs again without a handler).
    (void)raise(signal);
}

void OnStop(int) {
    WakeUp(stopRequested);
}

void OnContinue(int) {
    // A stop asked for and not yet made is overtaken: the sender wants the program running.
    stopRequested = 0;
    WakeUp(continued);
}

void OnResize(int) {
    WakeUp(resized);
}

bool Install(int signal, void (*handler)(int), bool keepIgnored) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) != 0) return false;
    // A signal ignored by whoever started the program (nohup, a background job) stays so.
    if (keepIgnored && previous.sa_handler == SIG_IGN) return true;
    struct sigaction action {};
    action.sa_handler = handler;
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (sigaction(signal, &action, nullptr) != 0) return false;
    saved[savedCount++] = SavedAction{signal, previous};
    return true;
}

void CopyBytes(const std::string& bytes, char* buffer, std::size_t& length) {
    length = std::min(bytes.size(), kRestoreCapacity);
    std::memcpy(buffer, bytes.data(), length);
}

}  // namespace

bool InstallSignalHandlers(std::string& error) {
    savedCount = 0;
    if (pipe2(wakePipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        error = std::string("cannot create a pipe: ") + strerror(errno);
        return false;
    }
    bool installed = true;
    for (int signal : kEndingSignals)
        installed = installed && Install(signal, OnEndingSignal, true);
    for (int signal : kCrashSignals)
        installed = installed && Install(signal, OnEndingSignal, false);
    installed = installed && Install(SIGTSTP, OnStop, true) &&
                Install(SIGCONT, OnContinue, false) && Install(SIGWINCH, OnResize, false);
    if (!installed) {
        error = std::string("cannot install the signal handlers: ") + strerror(errno);
        RemoveSignalHandlers();
        return false;
    }
    return true;
}

void ArmEmergencyRestore() {
    const TerminalStrings& strings = Terminal.Strings;
    std::string bytes;
    EmitTo(bytes, strings.PlainVideo);
    EmitTo(bytes, strings.PlainColours);
    EmitTo(bytes, strings.LineDrawingOff);
    bytes += CursorRestoreBytes();
    // Without a full-screen mode to leave, the shell's prompt goes below the picture.
    if (strings.LeaveFullScreen == nullptr) {
        EmitTo(bytes, tiparm(strings.MoveCursor, Terminal.Rows - 1, 0));
        bytes += "\r\n";
    }
    EmitTo(bytes, strings.LeaveFullScreen);
    EmitTo(bytes, strings.KeypadOff);
    int next = 1 - restoreIndex;
    CopyBytes(bytes, restoreBytes[next], restoreLength[next]);
    restoreIndex = next;
    armed = 1;
}

void GiveTerminalBack() {
    if (armed == 0) return;
    RestoreTerminalNow();
    // Only now: a signal that ends the program halfway through must still find the bytes.
    armed = 0;
}

bool JobStopsAllowed() {
    struct sigaction current {};
    return sigaction(SIGTSTP, nullptr, &current) == 0 && current.sa_handler == OnStop;
}

void RemoveSignalHandlers() {
    armed = 0;
    while (savedCount > 0) {
        --savedCount;
        (void)sigaction(saved[savedCount].Signal, &saved[savedCount].Previous, nullptr);
    }
    for (int& end : wakePipe) {
        if (end >= 0) (void)close(end);
        end = -1;
    }
}

int WakeUpFd() {
    return wakePipe[0];
}

SignalNews TakeSignalNews() {
    // The news is read and cleared with the handlers held off, so that none is lost between
    // the two and a continue cannot overtake a stop unseen.
    sigset_t held;
    sigset_t previous;
    sigemptyset(&held);
    for (int signal : kOtherSignals) sigaddset(&held, signal);
    (void)sigprocmask(SIG_BLOCK, &held, &previous);
    char drained[64];
    while (read(wakePipe[0], drained, sizeof drained) > 0) {
    }
    SignalNews news{stopRequested != 0, continued != 0, resized != 0};
    stopRequested = 0;
    continued = 0;
    resized = 0;
    (void)sigprocmask(SIG_SETMASK, &previous, nullptr);
    return news;
}

}  // namespace platform
