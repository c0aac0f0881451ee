#!/usr/bin/env python3
"""Memory probe: what continuous memory costs the real program in a pseudo-terminal.

  - start-up with a full saved state (ten values on the stack, every register, an
    80-character previous line) against start-up with no file, the two taking turns in the
    same run, and the ratio of the medians;
  - bytes written while idle for --idle seconds after a change was saved, from
    /proc/PID/io (write_bytes: to the disk; wchar: every write, the terminal included).

The saved state is made by the program itself: a first run types the lines that fill it and
exits. bench/measure.sh runs this with the README's figures:
  bench/memory_probe.py --runs 31 --idle 10 build/release/tavelox
"""

import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import terminal_probe as probe  # noqa: E402

# The last line fills the stack; the editor keeps its first 80 characters.
FILL_LINES = [f"{k}.{k}25 {k} !" for k in range(10)] + [
    "14.6 FIX", " ".join(f"{k}.75" for k in range(1, 16)) + " 1.2345 6.7 8.9"]


def home_env(home):
    return [f"HOME={home}", f"XDG_STATE_HOME={home}/state"]


def fill(program, home):
    pid, fd = probe.spawn([program], "80x24", home_env(home))
    probe.first_screen(fd, time.monotonic(), ["0>"])
    for line in FILL_LINES:
        os.write(fd, (line + "\r").encode())
        probe.read_until_quiet(fd)
    probe.finish(pid, fd, [b"\x1b", b"y"])
    state = os.path.join(home, "state", "tavelox", "state")
    with open(state) as f:
        text = f.read()
    if "depth 10\n" not in text:
        raise SystemExit(f"the filled state is not full:\n{text}")
    return len(text)


def startup(program, home, expect):
    started = time.monotonic()
    pid, fd = probe.spawn([program], "80x24", home_env(home))
    data, seconds = probe.first_screen(fd, started, expect)
    if b"memory file" in data:
        raise SystemExit(f"a memory notice at start-up: {data[:400]!r}")
    probe.finish(pid, fd, [b"\x1b", b"y"])
    return seconds


def io_counters(pid):
    with open(f"/proc/{pid}/io") as io:
        return {name: int(value) for name, value in (line.split(": ") for line in io)}


def idle_bytes(program, home, idle):
    pid, fd = probe.spawn([program], "80x24", home_env(home))
    probe.first_screen(fd, time.monotonic(), ["Tavelox"])
    os.write(fd, b"42 3 !\r")
    probe.read_until_quiet(fd)
    before = io_counters(pid)
    time.sleep(idle)
    after = io_counters(pid)
    probe.finish(pid, fd, [b"\x1b", b"y"])
    return {name: after[name] - before[name] for name in ("write_bytes", "wchar", "syscw")}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--runs", type=int, default=31)
    parser.add_argument("--idle", type=float, default=10)
    parser.add_argument("program")
    args = parser.parse_args()
    root = tempfile.mkdtemp(prefix="tvx-memory-probe-")
    try:
        empty, full = os.path.join(root, "empty"), os.path.join(root, "full")
        os.makedirs(empty)
        os.makedirs(full)
        size = fill(args.program, full)
        times = {"none": [], "full": []}
        for _ in range(args.runs):
            shutil.rmtree(os.path.join(empty, "state"), ignore_errors=True)
            times["none"].append(startup(args.program, empty, ["{Empty}", "0>"]))
            times["full"].append(startup(args.program, full, ["10>"]))
        none, full_ms = (statistics.median(times[k]) * 1000 for k in ("none", "full"))
        print(f"start-up, median of {args.runs} runs each, taking turns:")
        print(f"  no memory file              {none:8.2f} ms")
        print(f"  full memory file ({size} B) {full_ms:8.2f} ms")
        print(f"  ratio                       {full_ms / none:8.3f}")
        written = idle_bytes(args.program, full, args.idle)
        print(f"idle for {args.idle:g} s after a saved change: " +
              ", ".join(f"{name} {value}" for name, value in written.items()))
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
