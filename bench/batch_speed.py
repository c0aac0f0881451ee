#!/usr/bin/env python3
"""Batch speed of Tavelox beside dc and bc, side by side in one run.

Writes one 100,000-line workload of arithmetic and functions in the three languages and
times it through `tavelox -f`, `dc` and `bc -l`; then a second 100,000-line workload of
transcendental functions, which dc lacks, through `tavelox -f` and `bc -l`; then the
start-up of `tavelox -e '1 2 +'` against `dc -e '1 2 + p'`; and the peak resident memory
of each batch run. Every figure is a median; the runs of the programs take turns, so that
a busy machine slows all of them alike. Output goes to /dev/null.

    bench/batch_speed.py TAVELOX [--runs N] [--startup-runs N] [--lines N]
"""
import argparse
import os
import random
import statistics
import sys
import tempfile
import time


def workloads(lines):
    """The equivalent inputs: (tavelox, dc, bc) texts for each workload."""
    rng = random.Random(1)
    main = ([], [], [])
    for i in range(lines):
        a, b, c = rng.randint(1, 999), rng.randint(1, 99), rng.randint(2, 9)
        kind = i % 5
        if kind == 0:
            line = (f"{a} {b} + {c} *", f"{a} {b} + {c} * p", f"({a}+{b})*{c}")
        elif kind == 1:
            line = (f"{a} {b} / {c} -", f"{a} {b} / {c} - p", f"{a}/{b}-{c}")
        elif kind == 2:
            line = (f"{a} SQRT {b} *", f"{a} v {b} * p", f"sqrt({a})*{b}")
        elif kind == 3:
            line = (f"{b} {c} ^ {a} -", f"{b} {c} ^ {a} - p", f"{b}^{c}-{a}")
        else:
            line = (f"{a} {b} * {c} / SQRT", f"{a} {b} * {c} / v p", f"sqrt({a}*{b}/{c})")
        for text, part in zip(main, line):
            text.append(part)
    functions = ([], [])
    for i in range(lines):
        x = rng.randint(1, 999) / 100
        kind = i % 4
        if kind == 0:
            line = (f"{x} LN", f"l({x})")
        elif kind == 1:
            line = (f"{x} EXP", f"e({x})")
        elif kind == 2:
            line = (f"{x} SIN", f"s({x})")
        else:
            line = (f"{x} ATAN", f"a({x})")
        for text, part in zip(functions, line):
            text.append(part)
    # dc keeps 20 decimals, as bc -l does.
    return ("\n".join(main[0]) + "\n", "20k\n" + "\n".join(main[1]) + "\n",
            "\n".join(main[2]) + "\n"), ("\n".join(functions[0]) + "\n",
                                        "\n".join(functions[1]) + "\n")


def run(argv, stdin_path=None):
    """Wall time of one run, its output to /dev/null; the peak resident memory (KiB) too
    when the run is under GNU time."""
    null = os.open(os.devnull, os.O_RDWR)
    source = os.open(stdin_path, os.O_RDONLY) if stdin_path else null
    actions = [(os.POSIX_SPAWN_DUP2, source, 0), (os.POSIX_SPAWN_DUP2, null, 1)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    os.close(null)
    if stdin_path:
        os.close(source)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(argv)} failed with status {os.waitstatus_to_exitcode(status)}")
    return elapsed


def take_turns(commands, runs):
    """Median time of each (name, argv, stdin) over `runs` rounds."""
    times = {name: [] for name, _, _ in commands}
    for _ in range(runs):
        for name, argv, stdin_path in commands:
            times[name].append(run(argv, stdin_path))
    return {name: statistics.median(t) for name, t in times.items()}


def peak_memory(commands, folder):
    """Peak resident memory (KiB) of each (name, argv, stdin), as GNU time reports it. A
    child of this Python process would count the interpreter's own memory: the figure the
    kernel keeps is carried over the exec, so a small program starts each one."""
    memory = {}
    for name, argv, stdin_path in commands:
        report = os.path.join(folder, "time.out")
        run(["/usr/bin/time", "-f", "%M", "-o", report] + argv, stdin_path)
        with open(report) as f:
            memory[name] = int(f.read().split()[-1])
    return memory


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("tavelox")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--startup-runs", type=int, default=301)
    parser.add_argument("--lines", type=int, default=100000)
    args = parser.parse_args()
    tavelox = os.path.abspath(args.tavelox)
    dc, bc = "/usr/bin/dc", "/usr/bin/bc"

    (t_main, dc_main, bc_main), (t_fn, bc_fn) = workloads(args.lines)
    with tempfile.TemporaryDirectory() as folder:
        paths = {}
        for name, text in [("main.tvx", t_main), ("main.dc", dc_main), ("main.bc", bc_main),
                           ("fn.tvx", t_fn), ("fn.bc", bc_fn)]:
            paths[name] = os.path.join(folder, name)
            with open(paths[name], "w") as f:
                f.write(text)

        lines = args.lines
        print(f"Batch runs of {lines} lines, medians of {args.runs} runs each, taking turns")
        main_commands = [("tavelox -f", [tavelox, "-f", paths["main.tvx"]], None),
                         ("dc", [dc, paths["main.dc"]], None),
                         ("bc -l", [bc, "-l", "-q"], paths["main.bc"])]
        main_times = take_turns(main_commands, args.runs)
        print("  arithmetic and functions (+ - * / ^ and square roots):")
        for name, seconds in main_times.items():
            print(f"    {name:12} {seconds * 1000:8.1f} ms  {lines / seconds:10.0f} lines/s")
        t = main_times["tavelox -f"]
        print(f"    tavelox against bc -l: {main_times['bc -l'] / t:.1f} times the lines a second"
              f" (target at least 5)")
        print(f"    tavelox against dc:    {main_times['dc'] / t:.1f} times the lines a second"
              f" (target at least 10)")

        fn_times = take_turns(
            [("tavelox -f", [tavelox, "-f", paths["fn.tvx"]], None),
             ("bc -l", [bc, "-l", "-q"], paths["fn.bc"])], args.runs)
        print("  transcendental functions (ln, exp, sin, atan; dc has none):")
        for name, seconds in fn_times.items():
            print(f"    {name:12} {seconds * 1000:8.1f} ms  {lines / seconds:10.0f} lines/s")
        print(f"    tavelox against bc -l: {fn_times['bc -l'] / fn_times['tavelox -f']:.1f} times")

        print("  peak resident memory of the first workload:")
        for name, kib in peak_memory(main_commands, folder).items():
            print(f"    {name:12} {kib / 1024:6.2f} MiB")

    startup = take_turns([("tavelox -e '1 2 +'", [tavelox, "-e", "1 2 +"], None),
                             ("dc -e '1 2 + p'", [dc, "-e", "1 2 + p"], None)],
                            args.startup_runs)
    print(f"Start-up, medians of {args.startup_runs} runs each, taking turns")
    for name, seconds in startup.items():
        print(f"    {name:20} {seconds * 1000:6.3f} ms")
    ratio = startup["tavelox -e '1 2 +'"] / startup["dc -e '1 2 + p'"]
    print(f"    tavelox against dc: {ratio:.2f} times (target at most 1.5)")


if __name__ == "__main__":
    main()
