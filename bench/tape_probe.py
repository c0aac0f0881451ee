#!/usr/bin/env python3
"""Tape probe: what a full tape costs the real program's start-up in a pseudo-terminal.

Start-up with a tape of 10,000 entries against start-up with none, taking turns in the same
run, and the ratio of the medians; neither home has a memory file. bench/measure.sh runs
this with the README's figures:
  bench/tape_probe.py --runs 31 build/release/tavelox
"""

import argparse
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from memory_probe import startup  # noqa: E402


def write_full_tape(home, entries):
    folder = os.path.join(home, "state", "tavelox")
    os.makedirs(folder)
    with open(os.path.join(folder, "tape"), "w") as tape:
        tape.write("Tavelox tape 1\n")
        for n in range(1, entries + 1):
            tape.write(f"2026-12-25 09:00:00\t=\t{n} 12.5 *\t        {n}2.50\n")
    return os.path.getsize(os.path.join(folder, "tape"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--runs", type=int, default=31)
    parser.add_argument("program")
    args = parser.parse_args()
    root = tempfile.mkdtemp(prefix="tvx-tape-probe-")
    try:
        empty, full = os.path.join(root, "empty"), os.path.join(root, "full")
        os.makedirs(empty)
        size = write_full_tape(full, 10000)
        times = {"none": [], "full": []}
        for _ in range(args.runs):
            times["none"].append(startup(args.program, empty, ["{Empty}", "0>"]))
            times["full"].append(startup(args.program, full, ["{Empty}", "0>"]))
        none, full_ms = (statistics.median(times[k]) * 1000 for k in ("none", "full"))
        print(f"start-up, median of {args.runs} runs each, taking turns:")
        print(f"  no tape                          {none:8.2f} ms")
        print(f"  tape of 10,000 entries ({size} B) {full_ms:8.2f} ms")
        print(f"  ratio                            {full_ms / none:8.3f}")
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
