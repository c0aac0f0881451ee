# The bytes the terminal backend writes (cursor styles, the bell, the cost of typing) and
# the end on a hang-up, checked in a pseudo-terminal of our own (tmux does not show them).
set -euo pipefail
python3 "$(dirname "$0")/terminal_pty_check.py" "${1:?usage: $0 path-to-program}"
