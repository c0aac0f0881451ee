# Shared steps of the end-to-end tests: run the program in a private tmux server, type keys,
# read the pane. Source it, then call start_tavelox COLUMNS ROWS.
set -euo pipefail

TAVELOX_BIN=${1:?usage: $0 path-to-tavelox}
SOCKET="tvx-e2e-$$-$RANDOM"
SESSION=main

tmux_() { tmux -L "$SOCKET" "$@"; }

# Scratch files of the recorded runs below.
RUN_DIR=$(mktemp -d)

# A program the server's end hangs up on may still be saving its memory into a home under
# RUN_DIR while the folder is removed, so the removal is tried again for a moment; what is
# left of scratch files never fails a test.
cleanup() {
    tmux_ kill-server 2>/dev/null || true
    local tries=0
    until rm -rf "$RUN_DIR" 2>/dev/null || [ "$tries" -ge 50 ]; do
        tries=$((tries + 1))
        sleep 0.02
    done
    return 0
}

# kill_server: ends this test's tmux server and waits until it is gone, so that a
# new-session right after it does not reach the dying server.
kill_server() {
    tmux_ kill-server 2>/dev/null || true
    local tries=0 answer
    until answer=$(tmux_ list-sessions 2>&1)
        [[ $answer == *"no server running"* || $answer == *"error connecting"* ]]; do
        tries=$((tries + 1))
        [ "$tries" -lt 500 ] || { echo "the previous tmux server does not end" >&2; exit 1; }
        sleep 0.02
    done
}
trap cleanup EXIT

# fresh_home: a new empty HOME for the next run, in TVX_HOME; its XDG_STATE_HOME is
# $TVX_HOME/state. Each start gets one of its own unless KEEP_HOME=1, which lets a test
# restart the program on the memory of the run before.
TVX_HOME=
fresh_home() { TVX_HOME=$(mktemp -d "$RUN_DIR/home.XXXXXX"); }
prepare_home() {
    if [ -z "$TVX_HOME" ] || [ "${KEEP_HOME:-0}" != 1 ]; then fresh_home; fi
    HOMES="HOME=$TVX_HOME XDG_STATE_HOME=$TVX_HOME/state"
}

# start_tavelox COLUMNS ROWS [env assignments...]: starts the program and waits for its
# first prompt. The assignments come after HOME and XDG_STATE_HOME and may replace them.
start_tavelox() {
    local columns=$1 rows=$2
    shift 2
    prepare_home
    tmux_ -f /dev/null new-session -d -s "$SESSION" -x "$columns" -y "$rows" \
        "env TERM=xterm-256color LANG=C.UTF-8 $HOMES $* $TAVELOX_BIN; echo \"exit status \$?\"; sleep 30"
    tmux_ set-option -t "$SESSION" remain-on-exit on >/dev/null
}

# send KEY...: tmux send-keys names (Enter, Escape, F1, Up, BSpace, ...) or literal text with -l.
send() { tmux_ send-keys -t "$SESSION" "$@"; }
type_text() { tmux_ send-keys -t "$SESSION" -l "$1"; }

# screen: the pane as text.
screen() { tmux_ capture-pane -p -t "$SESSION"; }

# wait_for TEXT [SECONDS]: waits until the pane shows TEXT (a fixed string).
wait_for() {
    local text=$1 limit=${2:-10} waited=0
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

# run_line TEXT EXPECT: types a line, Enter, and waits for EXPECT on the pane.
run_line() {
    type_text "$1"
    send Enter
    wait_for "$2"
}

# quit: Esc, Y at the exit question, and the shell's report of status 0.
quit() {
    send Escape
    wait_for "Exit from Tavelox (Y/N)?"
    type_text y
    wait_for "exit status 0"
}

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

# wait_rows FIRST LAST EXPECTED WHAT: waits (10 s at the most, for a loaded machine) until
# pane lines FIRST..LAST read EXPECTED; WHAT names the step in the failure.
wait_rows() {
    local first=$1 last=$2 expected=$3 what=$4 tries=0
    until [ "$(screen | sed -n "${first},${last}p")" = "$expected" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || fail "the screen is not as expected after $what"
        sleep 0.05
    done
}

# ---- Recorded runs: the terminal's modes before and after, the pid, standard error ----

# start_recorded COLUMNS ROWS [env assignments...]: starts the program in a fresh tmux
# server through a wrapper that saves `stty -g` before and after the run, the program's
# pid and its standard error (in $RUN_DIR), and shows "exit status N" when it ends.
start_recorded() {
    local columns=$1 rows=$2
    shift 2
    prepare_home
    kill_server
    rm -f "$RUN_DIR"/before "$RUN_DIR"/after "$RUN_DIR"/pid "$RUN_DIR"/stderr
    cat >"$RUN_DIR/run.sh" <<'SCRIPT'
dir=$1
shift
stty -g >"$dir/before"
sh -c 'echo $$ >"$0/pid"; exec env "$@"' "$dir" "$@" 2>"$dir/stderr"
status=$?
stty -g >"$dir/after"
echo "exit status $status"
exec sleep 600
SCRIPT
    tmux_ -f /dev/null new-session -d -s "$SESSION" -x "$columns" -y "$rows" \
        "sh $RUN_DIR/run.sh $RUN_DIR TERM=xterm-256color LANG=C.UTF-8 $HOMES $* $TAVELOX_BIN"
    local waited=0
    until [ -s "$RUN_DIR/pid" ]; do
        sleep 0.05
        waited=$((waited + 1))
        [ "$waited" -lt 100 ] || fail "the program did not start"
    done
}

program_pid() { cat "$RUN_DIR/pid"; }

# wait_gone MILLISECONDS: the program's process ends within that time.
wait_gone() {
    local pid deadline
    pid=$(program_pid)
    deadline=$(($(date +%s%N) + $1 * 1000000))
    while kill -0 "$pid" 2>/dev/null; do
        [ "$(date +%s%N)" -lt "$deadline" ] || fail "process $pid still runs after $1 ms"
        sleep 0.02
    done
}

# wait_text_gone TEXT: waits until the pane no longer shows TEXT; a key typed before a window
# has closed could follow Esc so closely that it reads as Alt and that key.
wait_text_gone() {
    local tries=0
    while screen | grep -qF -- "$1"; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || fail "still shown: $1"
        sleep 0.05
    done
}

# expect_terminal_restored: the modes are as before the run, the cursor is visible and the
# terminal is back on its normal screen.
expect_terminal_restored() {
    wait_for "exit status"
    cmp -s "$RUN_DIR/before" "$RUN_DIR/after" ||
        fail "stty settings changed: $(cat "$RUN_DIR/before") -> $(cat "$RUN_DIR/after")"
    [ "$(tmux_ display-message -p -t "$SESSION" '#{cursor_flag}')" = 1 ] || fail "the cursor is hidden"
    [ "$(tmux_ display-message -p -t "$SESSION" '#{alternate_on}')" = 0 ] ||
        fail "the terminal is left on the alternate screen"
}

# screen_with_colours: the pane with its colours as escape sequences.
screen_with_colours() { tmux_ capture-pane -e -p -t "$SESSION"; }
