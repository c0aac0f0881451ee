# Shared steps of the end-to-end tests: run the program in a private tmux server, type keys,
# read the pane. Source it, then call start_tavelox COLUMNS ROWS.
set -euo pipefail

TAVELOX_BIN=${1:?usage: $0 path-to-tavelox}
SOCKET="tvx-e2e-$$-$RANDOM"
SESSION=main

tmux_() { tmux -L "$SOCKET" "$@"; }

cleanup() { tmux_ kill-server 2>/dev/null || true; }
trap cleanup EXIT

# start_tavelox COLUMNS ROWS [env assignments...]: starts the program and waits for its
# first prompt.
start_tavelox() {
    local columns=$1 rows=$2
    shift 2
    tmux_ -f /dev/null new-session -d -s "$SESSION" -x "$columns" -y "$rows" \
        "env TERM=xterm-256color LANG=C.UTF-8 $* $TAVELOX_BIN; echo \"exit status \$?\"; sleep 30"
    tmux_ set-option -t "$SESSION" remain-on-exit on >/dev/null
}

# send KEY...: tmux send-keys names (Enter, Escape, F1, Up, BSpace, ...) or literal text with -l.
send() { tmux_ send-keys -t "$SESSION" "$@"; }
type_text() { tmux_ send-keys -t "$SESSION" -l "$1"; }

# screen: the pane as text.
screen() { tmux_ capture-pane -p -t "$SESSION"; }

# wait_for TEXT [SECONDS]: waits until the pane shows TEXT (a fixed string).
wait_for() {
    local text=$1 limit=${2:-5} waited=0
    until screen | grep -qF -- "$text"; do
        sleep 0.05
        waited=$((waited + 1))
        if [ "$waited" -ge $((limit * 20)) ]; then
            echo "timed out waiting for: $text" >&2
            screen >&2
            exit 1
        fi
    done
}

# row N: line N (1-based) of the pane.
row() { screen | sed -n "${1}p"; }

# expect_row N TEXT: line N of the pane, trailing blanks dropped, equals TEXT.
expect_row() {
    local got
    got=$(row "$1" | sed 's/[[:space:]]*$//')
    if [ "$got" != "$2" ]; then
        echo "row $1: expected [$2] got [$got]" >&2
        screen >&2
        exit 1
    fi
}

fail() {
    echo "FAIL: $*" >&2
    screen >&2
    exit 1
}
