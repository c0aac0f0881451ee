# Two programs on one home append to one tape at once: every line of both is there, whole,
# each program's in its order.
set -euo pipefail
exec python3 "$(dirname "$0")/tape_checks.py" two "${1:?usage: $0 path-to-tavelox}"
