# Continuous memory in a real terminal: what a run leaves is back at the next start, after
# a confirmed exit and after the program is killed right after a line; a bad file is kept
# aside with a notice; a failing save is shown while the calculator goes on; --no-memory
# leaves the file alone; UNDO brings back what CLRG cleared.
source "$(dirname "$0")/lib.sh"

state_dir() { echo "$TVX_HOME/state/tavelox"; }
state_file() { echo "$TVX_HOME/state/tavelox/state"; }

restart() {
    kill_server
    KEEP_HOME=1 start_tavelox 80 24 "$@"
}

# A session, ended at the exit question.
start_tavelox 80 24
wait_for "0>"
run_line "1.5 2.25" "2.25"
run_line "7 3 ! 3 @" "7.00"
run_line "DROP 10.3 FIX" "2.250"
send F3
wait_for "CLEAR"
send Down Down
send Escape
sleep 0.3
quit
[ "$(stat -c %a "$(state_file)")" = 600 ] || fail "the file's mode is $(stat -c %a "$(state_file)")"
[ "$(stat -c %a "$(state_dir)")" = 700 ] || fail "the folder's mode is $(stat -c %a "$(state_dir)")"
[ "$(stat -c %a "$TVX_HOME/state")" = 700 ] || fail "XDG_STATE_HOME's mode is wrong"
grep -qx "field 6" "$(state_file)" || fail "the worksheet item is not kept: $(cat "$(state_file)")"

# Everything is back, and Up recalls the last line.
restart
wait_for "2>"
expect_row 6 "    │     2.250                                                           │"
send Up
wait_for "2>DROP 10.3 FIX"
send Enter
wait_for "1.500"
run_line "3 @" "7.000"
run_line "CLRG 3 @" "0.000"
run_line "undo" "3>undo"
run_line "DROP DROP 3 @" "2>DROP DROP 3 @"
wait_rows 14 15 "    │     7.000                                                           │
    │1>                                                                   │" "UNDO after CLRG"
quit

# UNDO over a failed line, a worksheet visit (PV set to 500) and the lines before them, in
# a home of its own.
main_home=$TVX_HOME
kill_server
start_tavelox 80 24
wait_for "0>"
run_line "5" "5.00"
send F3
wait_for "CLEAR"
send Down Down Down Tab Home
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do send DC; done
type_text "500"
send Enter BTab
wait_for "500.00"
send Escape
tries=0
while screen | grep -q CLEAR; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || fail "the worksheet does not close"
    sleep 0.05
done
run_line "1 2 FOO" "FOO_"
run_line "UNDO" "│3>UNDO"
run_line "UNDO" "│1>UNDO"
wait_rows 6 15 "    │     {Empty}                                                         │
    │0>5                                                                  │
    │        5.00                                                         │
    │1>1 2 FOO                                                            │
    │Unknown RPN word: 1 2 FOO_                                           │
    │3>UNDO                                                               │
    │        5.00                                                         │
    │1>UNDO                                                               │
    │        5.00                                                         │
    │1>                                                                   │" "UNDO of a failed line and a worksheet visit"
run_line "CLS" "│1>"
run_line "3 F@" "0.00"
run_line "UNDO" "│2>UNDO"
run_line "UNDO" "│1>UNDO"
run_line "UNDO" "Nothing to undo"
wait_rows 6 15 "    │        5.00                                                         │
    │1>3 F@                                                               │
    │        0.00                                                         │
    │2>UNDO                                                               │
    │        5.00                                                         │
    │1>UNDO                                                               │
    │     {Empty}                                                         │
    │0>UNDO                                                               │
    │Nothing to undo                                                      │
    │0>                                                                   │" "UNDO back to the start"
quit
TVX_HOME=$main_home

# Killed right after a line: that line is kept.
depth=1
for signal in HUP TERM KILL; do
    kill_server
    KEEP_HOME=1 start_recorded 80 24
    wait_for "│$depth>"
    value=$((RANDOM % 1000 + 1))
    depth=$((depth + 1))
    run_line "$value 5 ! 5 @" "│$depth>"
    kill -s "$signal" "$(program_pid)"
    wait_gone 2000
    grep -qx "register 5 [0-9a-f]* $value" "$(state_file)" ||
        fail "SIG$signal lost the line: $(grep '^register 5' "$(state_file)")"
done
[ -z "$(find "$(state_dir)" -name '.state.*')" ] || fail "a new file was left behind"

# A bad file is kept aside, with a notice on row 3 that goes at the next key.
printf 'depth 99\n\033[2J\n' >"$(state_file)"
restart
wait_for "Bad memory file, kept as state.bad: line 1: not a Tavelox memory file"
wait_for "{Empty}"
printf 'depth 99\n\033[2J\n' | cmp -s - "$(state_dir)/state.bad" || fail "state.bad is not the bad file"
[ ! -e "$(state_file)" ] || fail "the bad file is still in place"
send Enter
wait_for "0>"
sleep 0.2
[ -z "$(row 3 | tr -d ' ')" ] || fail "the notice is still shown"
quit

# A save that fails: the calculator goes on, and the next change tries again.
restart
wait_for "0>"
mv "$(state_dir)" "$TVX_HOME/aside"
touch "$(state_dir)"
run_line "1 2 +" "Memory could not be saved: cannot create a new file: Not a directory"
wait_for "3.00"
rm "$(state_dir)"
mv "$TVX_HOME/aside" "$(state_dir)"
run_line "4 *" "12.00"
grep -qx "stack 1 [0-9a-f]* 12" "$(state_file)" || fail "the next change was not saved"
quit

# --no-memory reads nothing and leaves the file's bytes and time alone.
cp -p "$(state_file)" "$RUN_DIR/saved"
before=$(stat -c %Y.%y "$(state_file)")
restart_program=$TAVELOX_BIN
TAVELOX_BIN="$restart_program --no-memory"
restart
TAVELOX_BIN=$restart_program
wait_for "{Empty}"
run_line "5 6 *" "30.00"
quit
cmp -s "$RUN_DIR/saved" "$(state_file)" || fail "--no-memory changed the file"
[ "$(stat -c %Y.%y "$(state_file)")" = "$before" ] || fail "--no-memory touched the file"
# Two instances on one file: each save is whole, and the one that saved last wins.
kill_server
start_tavelox 80 24
wait_for "0>"
tmux_ new-session -d -s second -x 80 -y 24 "env TERM=xterm-256color LANG=C.UTF-8 $HOMES $TAVELOX_BIN; sleep 30"
SESSION=second wait_for "0>"
run_line "111" "111.00"
grep -qx "previous 111" "$(state_file)" || fail "the first instance's line is not saved"
SESSION=second run_line "222" "222.00"
grep -qx "previous 222" "$(state_file)" || fail "the second instance's line is not saved"
run_line "333" "333.00"
grep -qx "previous 333" "$(state_file)" && grep -qx "depth 2" "$(state_file)" ||
    fail "the last save is not the first instance's: $(head -4 "$(state_file)")"
quit

echo "memory: passed"
