# Crash consistency of the tape: SIGKILL at random moments during a stream of lines; the
# tape reads after every kill and holds every completed line, at most one more. 120 kills
# in two runs of the checker side by side.
set -euo pipefail
program=${1:?usage: $0 path-to-tavelox}
pids=()
for seed in 1 2; do
    python3 "$(dirname "$0")/tape_checks.py" crash "$program" 60 "$seed" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit "$status"
