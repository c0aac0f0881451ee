#!/usr/bin/env python3
"""Crash consistency of the memory file: the program is killed with SIGKILL at a random
moment while a stream of lines is typed into it, many times over; after every kill the file
must be missing (killed before the first save) or hold exactly the state after some line
of the stream, as a reference run recorded it.

Usage: memory_crash_check.py PROGRAM RUNS [SEED]
"""

import os
import pty
import random
import re
import select
import shutil
import signal
import struct
import sys
import tempfile
import termios
import fcntl
import time

# Every line changes what is kept (at the least the previous line), so every line saves.
LINES = [f"{n} {n % 10} ! {n}.5 FIX" if n % 3 == 0 else f"{n} {n} * SQRT" for n in range(1, 41)]
LINES[10] = "CLST"
LINES[20] = "CLRG 8.4 FIX"
LINES[30] = "[ 1 2 3"


def spawn(program, home):
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
        env = {"PATH": "/usr/bin:/bin", "TERM": "xterm-256color", "LANG": "C.UTF-8",
               "HOME": home, "XDG_STATE_HOME": os.path.join(home, "state")}
        os.execve(program, [program], env)
    return pid, fd


def drain(fd, seconds):
    """Reads the program's output for `seconds`, so that it never blocks on a full pty."""
    end = time.monotonic() + seconds
    while True:
        left = end - time.monotonic()
        if left <= 0:
            return
        ready, _, _ = select.select([fd], [], [], left)
        if ready:
            try:
                os.read(fd, 65536)
            except OSError:
                return


def wait_for_prompt(fd):
    """Reads until the first prompt shows: keys typed before the program has taken over the
    terminal may be flushed with the terminal's old modes."""
    seen = b""
    deadline = time.monotonic() + 10
    while not re.search(rb"Tavelox Version.*[0-9]>", seen, re.S):
        if time.monotonic() > deadline:
            sys.exit("the program did not show its first prompt")
        ready, _, _ = select.select([fd], [], [], 0.5)
        if ready:
            seen += os.read(fd, 65536)


def read_file(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def reference(program, home, state):
    """The file after each line, typed one at a time, waiting for each save."""
    pid, fd = spawn(program, home)
    wait_for_prompt(fd)
    states, last = [], None
    for line in LINES:
        os.write(fd, (line + "\r").encode())
        deadline = time.monotonic() + 5
        while True:
            drain(fd, 0.005)
            now = read_file(state)
            if now is not None and now != last:
                break
            if time.monotonic() > deadline:
                sys.exit(f"no save after the line {line!r}")
        states.append(now)
        last = now
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    os.close(fd)
    return states


def stream_time(program, home, state, stream, final):
    """Seconds from typing the whole stream at once to the last line's save."""
    pid, fd = spawn(program, home)
    wait_for_prompt(fd)
    started = time.monotonic()
    os.write(fd, stream)
    while read_file(state) != final:
        drain(fd, 0.002)
        if time.monotonic() - started > 20:
            sys.exit("the stream typed at once did not end in the last state")
    took = time.monotonic() - started
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    os.close(fd)
    return took


def main():
    program, runs = sys.argv[1], int(sys.argv[2])
    root = tempfile.mkdtemp(prefix="tvx-crash-")
    try:
        home = os.path.join(root, "home")
        folder = os.path.join(home, "state", "tavelox")
        state = os.path.join(folder, "state")
        os.makedirs(home)
        states = reference(program, home, state)
        known = set(states)
        if len(known) != len(LINES):
            sys.exit(f"the reference run left {len(known)} states for {len(LINES)} lines")
        stream = "".join(line + "\r" for line in LINES).encode()
        shutil.rmtree(os.path.join(home, "state"))
        took = stream_time(program, home, state, stream, states[-1])
        rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 2026)
        seen_missing = seen_states = 0
        distinct = set()
        left_behind = 0
        for run in range(runs):
            shutil.rmtree(os.path.join(home, "state"), ignore_errors=True)
            pid, fd = spawn(program, home)
            wait_for_prompt(fd)
            os.write(fd, stream)
            drain(fd, rng.uniform(0.0, took * 1.2))
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            os.close(fd)
            now = read_file(state)
            if os.path.isdir(folder):
                left_behind += sum(1 for name in os.listdir(folder) if name.endswith(".tmp"))
            if now is None:
                seen_missing += 1
            elif now in known:
                seen_states += 1
                distinct.add(now)
            else:
                bad = os.path.join(tempfile.gettempdir(), "tvx-crash-bad-state")
                with open(bad, "wb") as f:
                    f.write(now)
                sys.exit(f"run {run}: the file holds no state of the stream (kept in {bad})")
        # The next start clears what the kills left unfinished.
        pid, fd = spawn(program, home)
        wait_for_prompt(fd)
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
        os.close(fd)
        if os.path.isdir(folder) and any(n.endswith(".tmp") for n in os.listdir(folder)):
            sys.exit("unfinished new files are left after a restart")
        print(f"{runs} kills: {seen_states} left one of {len(distinct)} different states of the"
              f" stream, {seen_missing} no file yet, {left_behind} unfinished new files left;"
              f" the stream takes {took:.2f} s")
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
