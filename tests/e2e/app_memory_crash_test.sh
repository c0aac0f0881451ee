# Crash consistency: SIGKILL at random moments during a stream of lines never leaves a
# memory file that is not the state after some completed line. 300 kills, in four runs of
# the checker side by side.
set -euo pipefail
program=${1:?usage: $0 path-to-tavelox}
pids=()
for seed in 1 2 3 4; do
    python3 "$(dirname "$0")/memory_crash_check.py" "$program" 75 "$seed" &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit "$status"
