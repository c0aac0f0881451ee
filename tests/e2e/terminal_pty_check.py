#!/usr/bin/env python3
"""Checks of the terminal backend that need the bytes it writes, which tmux does not show:
the cursor styles, the bell, the cost of typing, the stop and the repaint, and the end when
the terminal hangs up.
Usage: terminal_pty_check.py PROGRAM"""

import fcntl
import os
import pty
import select
import signal
import struct
import sys
import termios
import time

PROGRAM = sys.argv[1]
failures = []


def start(stop_ignored=False):
    pid, fd = pty.fork()
    if pid == 0:
        os.environ.update({"TERM": "xterm-256color", "LANG": "C.UTF-8"})
        if stop_ignored:
            signal.signal(signal.SIGTSTP, signal.SIG_IGN)
        os.execv(PROGRAM, [PROGRAM])
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
    return pid, fd


def read_until_quiet(fd, quiet=0.1):
    data = b""
    while True:
        ready, _, _ = select.select([fd], [], [], quiet)
        if not ready:
            return data
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            return data
        if not chunk:
            return data
        data += chunk


def send(fd, keys):
    os.write(fd, keys)
    return read_until_quiet(fd)


def check(condition, what, got=b""):
    if not condition:
        failures.append(f"{what}: got {got!r}")


def wait_for_end(pid, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            return status
        time.sleep(0.01)
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    return None


UNDERLINE, BLOCK, DEFAULT = b"\x1b[3 q", b"\x1b[1 q", b"\x1b[0 q"
HIDDEN = b"\x1b[?25l"

pid, fd = start()
first = read_until_quiet(fd, 0.5)
check(UNDERLINE in first, "the underline cursor at the start", first[-60:])
send(fd, b"\x14")  # the demo stops showing key codes
out = send(fd, b"\x1b[2~")
check(out.endswith(BLOCK) and b"\x1b[?25" not in out, "Ins: the block cursor", out)
out = send(fd, b"\x1b[2~")
check(out.endswith(UNDERLINE) and b"\x1b[?25" not in out, "Ins again: the underline cursor", out)
out = send(fd, b"\x0f")
check(out.endswith(HIDDEN), "Ctrl-O: the cursor hidden", out)
out = send(fd, b"\x0f")
check(out.endswith(UNDERLINE) and b"\x1b[?25h" in out, "Ctrl-O again: the cursor back", out)
out = send(fd, b"\x07")
check(out == b"\x07", "Ctrl-G: the bell alone", out)
typed = b"".join(send(fd, bytes([ch])) for ch in b"1234567890" * 4)
check(len(typed) <= 4 * 40, f"typing 40 characters cost {len(typed)} bytes", typed[:80])

# Ctrl-Z with the block cursor: the pty's child leads an orphaned process group, where the
# kernel drops the stop, so the terminal is given back (default cursor style, then the
# normal screen) and taken again at once (the full screen, the block cursor).
send(fd, b"\x1b[2~")
out = send(fd, b"\x1a")
order = [out.find(part) for part in (DEFAULT, b"\x1b[?1049l", b"\x1b[?1049h", BLOCK)]
check(-1 not in order and order == sorted(order),
      "Ctrl-Z: default cursor style, normal screen, full screen, block cursor", out)
out = send(fd, b"\x0c")
check(b"Tavelox terminal demo" in out and out.endswith(BLOCK), "Ctrl-L: the whole picture again", out)

# A SIGTSTP from outside stops the program even so, with the terminal given back in the
# modes it is left in at the exit, and the continue brings the picture back.
os.kill(pid, signal.SIGTSTP)
out = read_until_quiet(fd, 0.3)
stopped_modes = termios.tcgetattr(fd)
with open(f"/proc/{pid}/stat") as stat:
    state = stat.read().rsplit(")", 1)[1].split()[0]
check(state == "T", "SIGTSTP: the process stopped", state.encode())
check(out.find(DEFAULT) >= 0 and out.find(b"\x1b[?1049l") > out.find(DEFAULT),
      "SIGTSTP: default cursor style, then the normal screen", out)
os.kill(pid, signal.SIGCONT)
out = read_until_quiet(fd, 0.3)
check(b"\x1b[?1049h" in out and b"Tavelox terminal demo" in out and out.endswith(BLOCK),
      "SIGCONT: the full screen and the whole picture again", out)

out = send(fd, b"\x18")
check(out.find(DEFAULT) >= 0 and out.find(b"\x1b[?1049l") > out.find(DEFAULT),
      "at the end the default cursor style, then the normal screen", out)
status = wait_for_end(pid, 1)
check(status is not None and os.WIFEXITED(status) and os.WEXITSTATUS(status) == 0,
      "exit status 0", str(status).encode())
check(termios.tcgetattr(fd) == stopped_modes, "SIGTSTP: the modes of the exit while stopped")
os.close(fd)

# Started with the stop signal ignored, the program is not to be stopped: Ctrl-Z only beeps.
pid, fd = start(stop_ignored=True)
read_until_quiet(fd, 0.5)
out = send(fd, b"\x1a")
check(out == b"\x07", "Ctrl-Z with SIGTSTP ignored: the bell alone", out)
send(fd, b"\x18")
status = wait_for_end(pid, 1)
check(status is not None and os.WIFEXITED(status), "Ctrl-Z with SIGTSTP ignored: still running")
os.close(fd)

# The terminal goes away: the program ends at once, as a hang-up does.
pid, fd = start()
read_until_quiet(fd, 0.5)
os.close(fd)
status = wait_for_end(pid, 1)
check(status is not None, "still running 1 s after the terminal hung up")
check(status is None or (os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGHUP),
      "ended by SIGHUP", str(status).encode())

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
