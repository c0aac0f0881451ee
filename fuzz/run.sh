#!/usr/bin/env bash
# Builds the libFuzzer targets in build/fuzz with clang and runs each for a fixed time,
# starting from its seed corpus in fuzz/corpus/<target>/. Inputs found along the way go to
# build/fuzz/corpus/<target>/, crashes to build/fuzz/artifacts/.
# Usage: fuzz/run.sh [SECONDS] [TARGET...]   (default: 60 seconds, every target)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
build=build/fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVELOX_FUZZ=ON -DTAVELOX_TESTS=OFF -DTAVELOX_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzzers -j "$(nproc)" >/dev/null

if [ $# -eq 0 ]; then
    set -- $(cd "$build/fuzz" && ls -- *_fuzzer)
fi

failed=0
mkdir -p "$build/artifacts" "$build/logs"
for target in "$@"; do
    mkdir -p "$build/corpus/$target"
    log="$build/logs/$target.log"
    options=()
    dict="fuzz/${target%_fuzzer}.dict"
    [ -f "$dict" ] && options+=(-dict="$dict")
    status=0
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-" "${options[@]}" \
        "$build/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    if [ "$status" -eq 0 ]; then
        echo "$target: ${runs:-?} inputs in ${seconds} s, no failure"
    else
        echo "$target: FAILED (exit $status); the log is $log" >&2
        grep -v '^#\|^INFO\|^stat::' "$log" | tail -n 40 >&2
        failed=1
    fi
done
exit "$failed"
