#!/usr/bin/env python3
"""The tape file under kills and under two programs at once.

crash PROGRAM RUNS [SEED]: a stream of lines is typed at once and the program killed with
SIGKILL at a random moment, many times over. After every kill the tape must read (`--tape`
succeeds), hold the stream's lines in order from its first, and hold every line that
completed: the memory, saved after each line's record, tells how far the program got, and
the tape may be one line ahead of it (killed between the two) but never behind.

two PROGRAM: two programs on one home, each typed its own stream at once; the tape then
holds every line of both, whole, each program's lines in their order.
"""

import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from memory_crash_check import LINES, drain, read_file, reference, spawn, wait_for_prompt  # noqa: E402


def listed(program, home):
    env = {"PATH": "/usr/bin:/bin", "HOME": home, "XDG_STATE_HOME": os.path.join(home, "state")}
    done = subprocess.run([program, "--tape"], env=env, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"--tape failed ({done.returncode}): {done.stderr.strip()}")
    return done.stdout.splitlines()


def kill(pid, fd):
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    os.close(fd)


def crash(program, runs, seed):
    root = tempfile.mkdtemp(prefix="tvx-tape-crash-")
    try:
        home = os.path.join(root, "home")
        folder = os.path.join(home, "state", "tavelox")
        state = os.path.join(folder, "state")
        os.makedirs(home)
        states = reference(program, home, state)
        if listed(program, home) != LINES:
            sys.exit("the reference run's tape is not the stream")
        stream = "".join(line + "\r" for line in LINES).encode()
        rng = random.Random(seed)
        ahead = 0
        took = 0.0
        for run in range(runs):
            shutil.rmtree(os.path.join(home, "state"), ignore_errors=True)
            pid, fd = spawn(program, home)
            wait_for_prompt(fd)
            started = time.monotonic()
            os.write(fd, stream)
            if run == 0:
                # The first run goes to the end, to learn how long the stream takes.
                while read_file(state) != states[-1]:
                    drain(fd, 0.002)
                    if time.monotonic() - started > 20:
                        sys.exit("the stream did not end in the last state")
                took = time.monotonic() - started
            else:
                drain(fd, rng.uniform(0.0, took * 1.2))
            kill(pid, fd)
            now = read_file(state)
            done = 0 if now is None else states.index(now) + 1 if now in states else -1
            if done < 0:
                sys.exit(f"run {run}: the memory holds no state of the stream")
            tape = listed(program, home)
            if tape != LINES[: len(tape)]:
                sys.exit(f"run {run}: the tape is not the stream's start: {tape}")
            if not done <= len(tape) <= done + 1:
                sys.exit(f"run {run}: {done} lines completed, the tape holds {len(tape)}")
            if os.path.exists(os.path.join(folder, "tape.bad")):
                sys.exit(f"run {run}: the tape was set aside")
            ahead += len(tape) == done + 1
        print(f"{runs} kills: the tape read every time and held each completed line;"
              f" {ahead} times it was one line ahead of the memory")
    finally:
        shutil.rmtree(root, ignore_errors=True)


def two(program):
    root = tempfile.mkdtemp(prefix="tvx-tape-two-")
    try:
        home = os.path.join(root, "home")
        os.makedirs(home)
        streams = [[f"{n} {n} +" for n in range(1, 61)], [f"{n} DUP *" for n in range(1, 61)]]
        programs = []
        for _ in streams:
            pid, fd = spawn(program, home)
            wait_for_prompt(fd)
            programs.append((pid, fd))
        for (pid, fd), lines in zip(programs, streams):
            os.write(fd, "".join(line + "\r" for line in lines).encode())
        deadline = time.monotonic() + 30
        tape_path = os.path.join(home, "state", "tavelox", "tape")
        while True:
            for _, fd in programs:
                drain(fd, 0.01)
            lines_now = (read_file(tape_path) or b"").count(b"\n")
            if lines_now >= 1 + sum(len(s) for s in streams):
                break
            if time.monotonic() > deadline:
                sys.exit(f"the tape holds {lines_now} lines after 30 s")
        for pid, fd in programs:
            kill(pid, fd)
        tape = listed(program, home)
        for lines in streams:
            mine = [line for line in tape if line in set(lines)]
            if mine != lines:
                sys.exit(f"a program's lines are not all there in order: {mine}")
        if len(tape) != sum(len(s) for s in streams):
            sys.exit(f"the tape holds {len(tape)} lines")
        switches = sum(1 for a, b in zip(tape, tape[1:]) if (a in streams[0]) != (b in streams[0]))
        print(f"two programs: {len(tape)} lines, every one whole, switching {switches} times")
    finally:
        shutil.rmtree(root, ignore_errors=True)


def main():
    mode, program = sys.argv[1], sys.argv[2]
    if mode == "crash":
        crash(program, int(sys.argv[3]), int(sys.argv[4]) if len(sys.argv) > 4 else 2026)
    else:
        two(program)


if __name__ == "__main__":
    main()
