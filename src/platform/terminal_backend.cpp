// Taking the terminal over and giving it back. The terminal is left exactly as it was found
// on every way out: the modes saved at the start are put back, the full-screen mode is
// left, video attributes and the cursor are the terminal's own again. Standard input and
// output must both be the terminal; nothing is sent to it before that and the terminal
// type are known to be good.
#include "platform/terminal_backend.h"

#include <curses.h>
#include <errno.h>
#include <langinfo.h>
#include <strings.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

TerminalState Terminal;

namespace {

bool LocaleIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr &&
           (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0);
}

std::string TerminalType() {
    const char* type = std::getenv("TERM");
    return type != nullptr ? type : "";
}

// Input exactly as typed: no signals from Ctrl-C, no flow control, Enter as 13, all 8 bits.
bool EnterRawMode() {
    if (raw() == ERR || noecho() == ERR || nonl() == ERR) return false;
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) != 0) return false;
    modes.c_iflag &= ~static_cast<tcflag_t>(ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    modes.c_cflag = (modes.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSADRAIN, &modes) != 0) return false;
    if (tcgetattr(STDIN_FILENO, &Terminal.ProgramModes) != 0) return false;
    return def_prog_mode() != ERR;
}

void CloseScreen() {
    // endwin reports ERR only when curses was not started; the modes are put back below
    // in any case.
    (void)endwin();
    delscreen(static_cast<SCREEN*>(Terminal.Screen));
    Terminal.Screen = nullptr;
    (void)tcsetattr(STDIN_FILENO, TCSADRAIN, &Terminal.Original);
}

bool GiveUp(std::string& error, const std::string& reason) {
    CloseScreen();
    RemoveSignalHandlers();
    error = reason;
    return false;
}

void ResetPictureState() {
    Terminal.ShownValid = false;
    Terminal.RepaintDue = false;
    Terminal.NoticeShown = false;
    Terminal.LookApplied = false;
    Terminal.StyleChanged = false;
    Terminal.Row = kUnknown;
    Terminal.Column = kUnknown;
    Terminal.Attribute = kUnknown;
    Terminal.LineDrawing = kUnknown;
    Terminal.Out.clear();
}

// The bell and the sender of bytes outside the picture, handed to the common half only
// while the terminal is held.
void SoundBell() {
    Emit(Terminal.Strings.Bell != nullptr ? Terminal.Strings.Bell : "\a");
    if (!FlushOutput()) HangUp();
}

void SendBytes(std::string_view bytes) {
    EmitText(bytes);
    if (!FlushOutput()) HangUp();
}

}  // namespace

bool StartPlatform(std::string& error) {
    if (Terminal.Active) return true;
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
        error = "standard input and output must be a terminal";
        return false;
    }
    // The character type only: how numbers are written must not depend on the locale.
    (void)std::setlocale(LC_CTYPE, "");
    Terminal.Utf8 = LocaleIsUtf8();
    if (tcgetattr(STDIN_FILENO, &Terminal.Original) != 0) {
        error = std::string("cannot read the terminal's modes: ") + std::strerror(errno);
        return false;
    }
    std::string type = TerminalType();
    if (type.empty()) {
        error = "the terminal type is not set (TERM)";
        return false;
    }
    if (!InstallSignalHandlers(error)) return false;
    SCREEN* screen = newterm(type.c_str(), stdout, stdin);
    if (screen == nullptr) {
        RemoveSignalHandlers();
        error = "unknown terminal type \"" + type + "\"";
        return false;
    }
    Terminal.Screen = screen;
    if (!EnterRawMode()) return GiveUp(error, "cannot switch the terminal to raw input");
    if (!LoadTerminalStrings(error)) return GiveUp(error, error + " (\"" + type + "\")");
    Terminal.Depth = DepthToDraw(DepthOfTerminal(), std::getenv("NO_COLOR"));
    // The first refresh enters the full-screen mode and clears it; from then on curses is
    // only asked for control strings.
    if (refresh() == ERR) return GiveUp(error, "cannot draw on the terminal");
    SetUpKeyboard();
    ResetPictureState();
    ReadTerminalSize();
    ArmEmergencyRestore();
    Terminal.Active = true;
    SetDeviceBell(SoundBell);
    SetTerminalSender(SendBytes);
    static bool exitHookInstalled = false;
    if (!exitHookInstalled) exitHookInstalled = std::atexit([] { StopPlatform(); }) == 0;
    return true;
}

void StopPlatform() {
    if (!Terminal.Active) return;
    Terminal.Active = false;
    SetDeviceBell(nullptr);
    SetTerminalSender(nullptr);
    Terminal.Out.clear();
    Terminal.Attribute = kUnknown;
    UseAttribute(kDefaultColours);
    Emit(Terminal.Strings.LineDrawingOff);
    ResetCursorStyle();
    (void)FlushOutput();  // a terminal that is gone cannot be given anything back
    CloseScreen();
    RemoveSignalHandlers();
}

[[noreturn]] void ExitProgram(int code) {
    StopPlatform();
    std::exit(code);
}

bool ShowsBraille() {
    return Terminal.Utf8;
}

}  // namespace platform
