#!/usr/bin/env bash
# Runs one batch case: tests/batch/cases/NAME/ holds `cmd` (a shell command line in which
# `tavelox` is the program under test; `tavelox` alone when there is none) and/or `script`
# (standard input; /dev/null when there is none), and the expected `stdout`, `stderr` and
# `status`. The command runs in the case's folder with TERM unset, so file names in it and in
# the messages are relative, and no terminal is there to lean on.
# Usage: run_case.sh PROGRAM CASE_FOLDER
set -u
program=$(realpath "$1")
case_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$program" "$work/bin/tavelox"

cd "$case_dir" || exit 1
command="tavelox"
[ -f cmd ] && command=$(cat cmd)
input=/dev/null
[ -f script ] && input=script
status=0
env -u TERM PATH="$work/bin:$PATH" bash -c "$command" <"$input" >"$work/stdout" 2>"$work/stderr" ||
    status=$?

failed=0
for stream in stdout stderr; do
    if ! cmp -s "$stream" "$work/$stream"; then
        echo "$stream differs (expected, then got; line ends shown as \$):"
        diff <(cat -A "$stream") <(cat -A "$work/$stream") | head -40
        failed=1
    fi
done
expected_status=$(cat status)
if [ "$status" != "$expected_status" ]; then
    echo "exit status $status, expected $expected_status"
    failed=1
fi
exit "$failed"
