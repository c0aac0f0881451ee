# The tape in a real terminal: the lines of a session kept in the tape file, F9 showing and
# narrowing them, Enter recalling a line into the editor, Tab and COPY reaching tmux's
# paste buffer through OSC 52, the tape back after a restart, and `--tape` replayed with -f
# giving the results the session showed.
source "$(dirname "$0")/lib.sh"

tape_file() { echo "$TVX_HOME/state/tavelox/tape"; }

run_line() {
    type_text "$1"
    send Enter
    wait_for "$2"
}

start_tavelox 80 24
tmux_ set-option -g set-clipboard on
wait_for "0>"
run_line "1 2 +" "3.00"
run_line "4 *" "12.00"
run_line "hex" "1>hex"
run_line "7 3 /" "2.33"
run_line "copy" "2>copy"
[ "$(tmux_ show-buffer)" = "2.33" ] || fail "COPY did not reach the paste buffer: $(tmux_ show-buffer)"
[ "$(stat -c %a "$(tape_file)")" = 600 ] || fail "the tape's mode is $(stat -c %a "$(tape_file)")"
[ "$(grep -c . "$(tape_file)")" = 6 ] || fail "the tape holds: $(cat "$(tape_file)")"

# F9: the newest entry at the bottom, typed text narrows, Tab copies, Enter recalls.
send F9
wait_for "Type to find"
expect_row 21 "    │            2.33                                                     │"
row 20 | grep -qF "│ copy  " || fail "the newest entry is not at the bottom"
type_text "12"
wait_for "Find: 12"
expect_row 21 "    │           12.00                                                     │"
send Tab
wait_for "copied"
[ "$(tmux_ show-buffer)" = "12.00" ] || fail "Tab did not reach the paste buffer: $(tmux_ show-buffer)"
send Enter
wait_for "2>4 *"
sleep 0.2
screen | grep -qF "9.33" && fail "the recalled line ran before Enter"
send Enter
wait_for "9.33"

# A restart finds the tape; --tape replays through -f to the same results.
kill_server
KEEP_HOME=1 start_tavelox 80 24
wait_for "2>"
send F9
wait_for "Type to find"
screen | grep -qF " 1 2 +" || fail "the tape is not back after a restart"
send Escape
sleep 0.2
homes=(env "HOME=$TVX_HOME" "XDG_STATE_HOME=$TVX_HOME/state")
"${homes[@]}" "$TAVELOX_BIN" --tape >"$RUN_DIR/work.rpn"
printf '1 2 +\n4 *\nhex\n7 3 /\ncopy\n4 *\n' | cmp -s - "$RUN_DIR/work.rpn" ||
    fail "--tape wrote: $(cat "$RUN_DIR/work.rpn")"
"${homes[@]}" "$TAVELOX_BIN" --tape=results >"$RUN_DIR/results"
"$TAVELOX_BIN" -f "$RUN_DIR/work.rpn" >"$RUN_DIR/replay"
grep -vxF -f "$RUN_DIR/work.rpn" "$RUN_DIR/results" | cmp -s - "$RUN_DIR/replay" ||
    fail "the replay differs: $(diff "$RUN_DIR/results" "$RUN_DIR/replay")"
[ "$(sed -n 2p "$RUN_DIR/results")" = "        3.00" ] || fail "--tape=results: $(cat "$RUN_DIR/results")"
echo "tape: kept, shown, narrowed, copied, recalled, listed and replayed"
