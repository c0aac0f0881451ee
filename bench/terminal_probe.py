#!/usr/bin/env python3
"""Terminal probe: runs a full-screen program in a pseudo-terminal and measures what it
costs the terminal and the machine.

Figures, each the median over --runs runs:
  - start-up: seconds from the fork that runs the program to the last byte of its first
    screen (the program then waits for a key), and the bytes of that screen; --expect names
    texts the first screen must hold,
  - bytes written per typed character (the --type text, one character at a time),
  - bytes written for each --step (a key script, e.g. opening and closing a pop-up),
  - processor time (user + system) used while idle for --idle seconds,
  - peak resident memory (VmHWM).

With --baseline PROGRAM the start-up of another program (a minimal curses one) is timed
too, --startup-runs times each, the two taking turns, and the ratio of the medians shown.

Run it by hand, not in CI (it takes --idle seconds per run); bench/measure.sh runs it on
Tavelox with every figure the README shows:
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


def read_timed(fd, quiet, limit=10.0):
    """Everything the program writes until it has been quiet for `quiet` seconds, and the
    time (time.monotonic) its last byte came, or None."""
    data = b""
    last = None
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
        last = time.monotonic()
        data += chunk
    return data, last


def read_until_quiet(fd, quiet=QUIET_SECONDS):
    return read_timed(fd, quiet)[0]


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


def spawn(argv, size, env):
    """Starts argv in a new pseudo-terminal of `size` (COLUMNSxROWS); (pid, fd)."""
    columns, rows = (int(n) for n in size.lower().split("x"))
    pid, fd = pty.fork()
    if pid == 0:
        # The size is set before the exec, so that the program never sees another one.
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        os.environ.update({"TERM": "xterm-256color", "LANG": "C.UTF-8"})
        for assignment in env:
            name, _, value = assignment.partition("=")
            os.environ[name] = value
        try:
            os.execvp(argv[0], argv)
        except OSError as error:
            os.write(2, f"{argv[0]}: {error}\n".encode())
        os._exit(127)
    return pid, fd


def first_screen(fd, started, expect):
    """The first screen's bytes and the seconds from `started` to its last byte."""
    data, last = read_timed(fd, quiet=0.3)
    text = data.decode("utf-8", "replace")
    missing = [marker for marker in expect if marker not in text]
    if last is None or missing:
        raise SystemExit(f"the first screen lacks {missing}: {data[:400]!r}")
    return data, last - started


def finish(pid, fd, quit_keys):
    """Types quit_keys and waits for the program to end (killing it after 2 s)."""
    for key in quit_keys:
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


def startup_seconds(argv, args, expect, quit_keys):
    started = time.monotonic()
    pid, fd = spawn(argv, args.size, args.env)
    _, seconds = first_screen(fd, started, expect)
    finish(pid, fd, quit_keys)
    return seconds


def one_run(args):
    started = time.monotonic()
    pid, fd = spawn(args.program, args.size, args.env)
    data, seconds = first_screen(fd, started, args.expect)
    figures = {"start-up ms": seconds * 1000, "start bytes": len(data)}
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

    finish(pid, fd, parse_keys(args.quit))
    return figures


def report(title, runs):
    print(title)
    for name in runs[0]:
        values = [run[name] for run in runs]
        print(f"  {name:24} {statistics.median(values):10.2f}   (runs: "
              + ", ".join(f"{v:.2f}" for v in values) + ")")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--size", default="80x25", help="COLUMNSxROWS")
    parser.add_argument("--expect", action="append", default=[],
                        help="a text the program's first screen holds (repeatable)")
    parser.add_argument("--baseline", help="a program whose start-up is timed for comparison")
    parser.add_argument("--baseline-quit", default="q", help="keys that end the baseline")
    parser.add_argument("--startup-runs", type=int, default=21,
                        help="start-up timings of the program and of the baseline")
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
    report(f"{' '.join(args.program)}: medians over {args.runs} runs at {args.size}", runs)
    if args.baseline:
        quit_keys = parse_keys(args.quit)
        baseline_quit = parse_keys(args.baseline_quit)
        timings = []
        for turn in range(args.startup_runs):
            # Turn about, so that neither program always follows the other.
            pair = [("program", args.program, args.expect, quit_keys),
                    ("baseline", [args.baseline], [], baseline_quit)]
            timing = {}
            for name, argv, expect, keys in pair[::1 if turn % 2 == 0 else -1]:
                timing[name] = startup_seconds(argv, args, expect, keys) * 1000
            timings.append(timing)
        program = statistics.median(t["program"] for t in timings)
        baseline = statistics.median(t["baseline"] for t in timings)
        report(f"start-up, medians over {args.startup_runs} runs each, taking turns", [
            {"program ms": t["program"], "baseline ms": t["baseline"]} for t in timings])
        print(f"  {'program / baseline':24} {program / baseline:10.2f}   "
              f"({args.program[0]} / {args.baseline})")


if __name__ == "__main__":
    sys.exit(main())
