#!/usr/bin/env bash
# Every speed and size figure of the README's "Speed and size" in one run, on the program
# as built in BUILD (build/release by default, configured as a Release build when missing):
# the terminal probe on the real program in an 80 x 24 pseudo-terminal (start-up against a
# minimal ncursesw program, bytes written, idle processor time, peak memory), then the
# medians of the Google Benchmarks. Takes about two minutes; run it on a quiet machine.
#   bench/measure.sh [BUILD]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
benches=(display_format_bench engine_line_bench finance_solver_bench app_memory_save_bench
    app_tape_bench)

[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tavelox minimal_curses "${benches[@]}" >/dev/null
echo "$(grep -m1 CMAKE_BUILD_TYPE: "$build/CMakeCache.txt") in $build, $(nproc) processors"

# 40 characters typed at the prompt one by one, then Enter on the line; each pop-up screen
# opened from the prompt and closed again. Every run starts the same, from no memory, in a
# home of its own (memory_probe.py measures the memory).
probe_home=$(mktemp -d)
trap 'rm -rf "$probe_home"' EXIT
python3 "$root/bench/terminal_probe.py" --size 80x24 --runs 5 --idle 10 \
    --expect "Tavelox Version 1.1" --expect "{Empty}" --expect "0>" --expect "┘" \
    --setup '' --type '12.5 7.25 + 3 * 100 4 / - 2 ^ 9 8 76 + +' \
    --step 'echoed line (Enter)=<Enter>' \
    --step 'F1 word list open=<F1>' --step 'F1 word list close=<Esc>' \
    --step 'F2 stack window open=<F2>' --step 'F2 stack window close=<Esc>' \
    --step 'F3 worksheet open=<F3>' --step 'F3 worksheet close=<Esc>' \
    --step 'F4 cash-flow worksheet open=<F4>' --step 'F4 cash-flow worksheet close=<Esc>' \
    --step 'loan in the registers=360 1 F! .5 2 F! 100000 3 F! -599.55 4 F!<Enter>' \
    --step 'F5 schedule open=<F5>' --step 'F5 schedule PgDn=<PgDn>' \
    --step 'F5 schedule chart=<Tab>' --step 'F5 schedule close=<Esc>' \
    --step 'Esc exit question=<Esc>' --step 'exit question N=n' \
    --quit '<Esc>y' --baseline "$build/bench/minimal_curses" --startup-runs 31 \
    --env "HOME=$probe_home" --env "XDG_STATE_HOME=$probe_home/state" -- "$build/tavelox" --no-memory

echo
python3 "$root/bench/memory_probe.py" --runs 31 --idle 10 "$build/tavelox"
echo
python3 "$root/bench/tape_probe.py" --runs 31 "$build/tavelox"

echo
echo "Google Benchmarks, medians of 9 repetitions"
for bench in "${benches[@]}"; do
    "$build/bench/$bench" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
        --benchmark_min_time=0.2 2>/dev/null | grep '_median' | sed "s/^/  $bench  /"
done
