# Without a terminal to take over the program says why in one line on standard error and
# exits with status 1, leaving the terminal untouched: standard input or output not a
# terminal, a terminal type that terminfo does not know, one that cannot place its cursor.
source "$(dirname "$0")/lib.sh"

# expect_one_line FILE TEXT: FILE holds exactly one line, and it contains TEXT.
expect_one_line() {
    [ "$(wc -l <"$1")" = 1 ] || fail "expected one line on standard error, got: $(cat "$1")"
    grep -qF -- "$2" "$1" || fail "expected [$2] on standard error, got: $(cat "$1")"
}

out="$RUN_DIR/out"
err="$RUN_DIR/err"
# Neither is a terminal.
status=0
TERM=xterm-256color "$TAVELOX_BIN" </dev/null >"$out" 2>"$err" || status=$?
[ "$status" = 1 ] || fail "exit status $status, expected 1"
expect_one_line "$err" "standard input and output must be a terminal"
[ ! -s "$out" ] || fail "something was written to standard output: $(od -c "$out" | head -3)"

# One of them is the terminal (a tmux pane), the other is not.
for redirect in "</dev/null" ">$out"; do
    kill_server
    rm -f "$out" "$err"
    tmux_ -f /dev/null new-session -d -s "$SESSION" -x 80 -y 24 \
        "TERM=xterm-256color $TAVELOX_BIN $redirect 2>$err; echo \"exit status \$?\"; sleep 600"
    wait_for "exit status"
    expect_row 1 "exit status 1"
    expect_one_line "$err" "standard input and output must be a terminal"
    [ ! -s "$out" ] || fail "something was written to standard output: $(od -c "$out" | head -3)"
done

for type in no-such-terminal dumb; do
    start_recorded 80 24 TERM=$type
    wait_for "exit status 1"
    expect_terminal_restored
    expect_row 1 "exit status 1"
    case $type in
        dumb) expect_one_line "$RUN_DIR/stderr" "cannot place its cursor" ;;
        *) expect_one_line "$RUN_DIR/stderr" "unknown terminal type \"$type\"" ;;
    esac
done
