#!/usr/bin/env python3
"""Terminal probe: runs a full-screen program in a pseudo-terminal and measures what it
costs the terminal and the machine.

Figures, each the median over --runs runs:
  - bytes written per typed character (the --type text, one character at a time),
  - bytes written for each --step (a key script, e.g. opening and closing a pop-up),
  - processor time (user + system) used while idle for --idle seconds,
  - peak resident memory (VmHWM).

Run it by hand, not in CI (it takes --idle seconds per run):
  bench/terminal_probe.py build/terminal/tests/e2e/terminal_demo
  bench/terminal_probe.py --setup '' --type '1 2 +' --step 'stack window=<F2>' --step 'close=<Esc>' \\
      --quit '<Esc>y' build/release/tavelox

Keys in --type, --step and --quit: characters as they are, Python escapes (\\x10), and
names in angle brackets: <Enter> <Esc> <Tab> <BTab> <BSpace> <Up> <Down> <Left> <Right>
<Home> <End> <Ins> <Del> <PgUp> <PgDn> <F1>..<F10>.
"""

import argparse
import codecs
import fcntl
import os
import pty
import re
import select
import signal
import statistics
import struct
import sys
import termios
import time

KEY_NAMES = {
    "Enter": "\r", "Esc": "\x1b", "Tab": "\t", "BTab": "\x1b[Z", "BSpace": "\x7f",
    "Up": "\x1b[A", "Down": "\x1b[B", "Right": "\x1b[C", "Left": "\x1b[D",
    "Home": "\x1b[H", "End": "\x1b[F", "Ins": "\x1b[2~", "Del": "\x1b[3~",
    "PgUp": "\x1b[5~", "PgDn": "\x1b[6~",
    "F1": "\x1bOP", "F2": "\x1bOQ", "F3": "\x1bOR", "F4": "\x1bOS", "F5": "\x1b[15~",
    "F6": "\x1b[17~", "F7": "\x1b[18~", "F8": "\x1b[19~", "F9": "\x1b[20~", "F10": "\x1b[21~",
}

# Output counts as finished when the program has been quiet this long. Longer than the
# 50 ms in which a program tells a lone Esc from a sequence.
QUIET_SECONDS = 0.15


def parse_keys(script):
    """The key script as a list of keys (each the bytes one key press sends)."""
    text = codecs.decode(script, "unicode_escape").encode("latin-1").decode("utf-8")
    keys = []
    for match in re.finditer(r"<([A-Za-z0-9]+)>|(.)", text, re.S):
        if match.group(1) in KEY_NAMES:
            keys.append(KEY_NAMES[match.group(1)].encode())
        elif match.group(1):
            raise SystemExit(f"unknown key name <{match.group(1)}>")
        else:
            keys.append(match.group(2).encode())
    return keys


def read_until_quiet(fd, quiet=QUIET_SECONDS, limit=10.0):
    """Everything the program writes until it has been quiet for `quiet` seconds."""
    data = b""
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], quiet)
        if not ready:
            break
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        data += chunk
    return data


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def one_run(args):
    rows, columns = (int(n) for n in args.size.lower().split("x")[::-1])
    pid, fd = pty.fork()
    if pid == 0:
        os.environ.update({"TERM": "xterm-256color", "LANG": "C.UTF-8"})
        for assignment in args.env:
            name, _, value = assignment.partition("=")
            os.environ[name] = value
        os.execvp(args.program[0], args.program)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
    figures = {"start": len(read_until_quiet(fd, quiet=0.5))}
    for key in parse_keys(args.setup):
        os.write(fd, key)
        read_until_quiet(fd)

    typed = parse_keys(args.type)
    total = 0
    for key in typed:
        os.write(fd, key)
        total += len(read_until_quiet(fd))
    figures["per typed character"] = total / max(len(typed), 1)

    for step in args.step:
        name, _, script = step.partition("=")
        total = 0
        for key in parse_keys(script):
            os.write(fd, key)
            total += len(read_until_quiet(fd))
        figures[name] = total

    before = cpu_seconds(pid)
    time.sleep(args.idle)
    figures["idle cpu s"] = cpu_seconds(pid) - before
    figures["peak rss MiB"] = peak_rss_kib(pid) / 1024

    for key in parse_keys(args.quit):
        os.write(fd, key)
        read_until_quiet(fd)
    for _ in range(100):
        done, _ = os.waitpid(pid, os.WNOHANG)
        if done:
            break
        time.sleep(0.02)
    else:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
    os.close(fd)
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--size", default="80x25", help="COLUMNSxROWS")
    parser.add_argument("--env", action="append", default=[], help="NAME=VALUE for the program")
    parser.add_argument("--setup", default="\\x14",
                        help="keys sent before measuring (the demo's: stop showing key codes)")
    parser.add_argument("--type", default="1234567890" * 4, help="text typed at the prompt")
    parser.add_argument("--step", action="append", default=None,
                        help="NAME=KEYS: bytes written for these keys (repeatable)")
    parser.add_argument("--idle", type=float, default=10.0, help="idle seconds measured")
    parser.add_argument("--quit", default="\\x18", help="keys that end the program")
    parser.add_argument("program", nargs="+")
    args = parser.parse_args()
    if args.step is None:
        args.step = ["pop-up open=\\x10", "pop-up close=\\x10"]

    runs = [one_run(args) for _ in range(args.runs)]
    print(f"{' '.join(args.program)}: medians over {args.runs} runs at {args.size}")
    for name in runs[0]:
        values = [run[name] for run in runs]
        print(f"  {name:24} {statistics.median(values):10.2f}   (runs: "
              + ", ".join(f"{v:.2f}" for v in values) + ")")


if __name__ == "__main__":
    sys.exit(main())
