// Stopping and continuing the job, as full-screen terminal programs do. Ctrl-Z (an ordinary
// byte in raw mode) and a SIGTSTP from outside end in the same StopJob, which runs outside
// any signal handler: the terminal is given back as it was found, the process stops as
// SIGTSTP's default action stops it (so that the shell's job control sees a stopped job),
// and after the continue the program takes the terminal again and paints every cell.
//
// In a process group that no shell controls (an orphaned one, as when a terminal runs the
// program itself) the kernel drops SIGTSTP, since nobody could continue the job: Ctrl-Z is
// then no more than a repaint, while a SIGTSTP sent from outside stops the program anyway,
// for its sender to continue.
#include <errno.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include "platform/terminal_backend.h"

namespace platform {

namespace {

// From the background (after the shell's `bg`) this stops the process with SIGTTOU until
// it is in the foreground again, so that nothing is drawn over the shell's own work.
void TakeModesAgain() {
    while (tcsetattr(STDIN_FILENO, TCSADRAIN, &Terminal.ProgramModes) != 0 && errno == EINTR) {
    }
}

// Returns after the continue, or at once when the kernel drops the stop.
void StopAsSigtstpDoes(StopCause cause) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    struct sigaction ours {};
    (void)sigaction(SIGTSTP, &fallback, &ours);
    if (cause == StopCause::SuspendKey) {
        // As the terminal's suspend character does: a shell or `time` around the program is
        // part of the job and stops with it, so that the shell sees the whole job stopped.
        (void)kill(0, SIGTSTP);
    } else {
        (void)raise(SIGTSTP);
    }
    (void)sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace

void StopJob(StopCause cause) {
    // Only a continue from here on counts below, not one that came before the key.
    if (cause == StopCause::SuspendKey) (void)TakeSignalNews();
    SignalNews news{};
    do {
        GiveTerminalBack();
        // A continue since the stop was asked for overtakes it. It comes when the shell saw
        // the job stopped before the program was (a shell waits only for its own child, so a
        // job of `sh -c tavelox` counts as stopped once sh is): the program, still giving the
        // terminal back, was stopped by SIGTTOU, and `fg` now wants it running.
        if (!TakeSignalNews().Continued) {
            StopAsSigtstpDoes(cause);
            news = TakeSignalNews();
            if (!news.Continued && cause == StopCause::Signal) {
                // The stop was dropped, as in an orphaned process group, where no shell
                // would continue a stopped job. Whoever sent the signal can, though.
                (void)raise(SIGSTOP);
            }
        }
        cause = StopCause::Signal;
        // Armed before the modes, so that a signal that ends the program during the return
        // still gives the terminal back.
        ArmEmergencyRestore();
        TakeModesAgain();
        Emit(Terminal.Strings.EnterFullScreen);
        Terminal.RepaintDue = true;
        // The continue that ended the stop, and a resize meanwhile, are what the repaint
        // takes care of; only another stop asked for since is left to act on.
        news = TakeSignalNews();
    } while (news.Stop);
}

void TakeUpSignalNews() {
    SignalNews news = TakeSignalNews();
    if (news.Stop) StopJob(StopCause::Signal);
    if (news.Continued) {
        // After a stop that could not be caught (SIGSTOP) the shell has put its own modes
        // back, and the terminal may show anything.
        TakeModesAgain();
        Terminal.RepaintDue = true;
    }
    if (news.Resized) Terminal.RepaintDue = true;
}

}  // namespace platform
