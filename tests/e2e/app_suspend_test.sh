# Ctrl-Z and `fg` under an interactive shell with job control, as a user runs the program:
# the job stops as with SIGTSTP, the terminal is the shell's again exactly as it was before
# the start (its modes, the cursor, the normal screen, plain colours, the cursor keys), and
# `fg` brings back the same picture, colours included, with a half-typed line still there
# and still editable in insert mode. A SIGTSTP sent to the job from outside and Ctrl-Z in
# a pop-up screen do the same.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/app_faults_lib.sh"

# An interactive bash whose first prompt runs the program as its first job, with the
# terminal's modes as found saved beforehand and the program's pid in $RUN_DIR/pid. A shell
# in the job waits for the program and shows its exit status, so that the job stops only if
# the whole process group does, as the terminal's own Ctrl-Z would make it.
cat >"$RUN_DIR/job_shell.sh" <<'SCRIPT'
dir=$1
program=$2
printf '%s\n' "sh -c 'echo \$\$ >\"\$0/pid\"; exec \"\$1\"' \"$dir\" \"$program\"" \
    'echo "exit status $?"' >"$dir/launch.sh"
cat >"$dir/rc" <<RC
PS1='$ '
PROMPT_COMMAND='PROMPT_COMMAND=; stty -a >"$dir/before"; sh "$dir/launch.sh"'
RC
exec bash --rcfile "$dir/rc" -i
SCRIPT
start_tavelox 80 24 bash "$RUN_DIR/job_shell.sh" "$RUN_DIR"
wait_for "0>"

program_pid() { cat "$RUN_DIR/pid"; }
# The process group of the job, as `kill %1` in the shell would address it.
job_group() { sed 's/.*) //' "/proc/$(program_pid)/stat" | cut -d' ' -f3; }

# shell_modes NAME WHAT: the shell saves the terminal's modes in $RUN_DIR/NAME.
shell_modes() {
    rm -f "$RUN_DIR/$1"
    type_text "stty -a >$RUN_DIR/$1"
    send Enter
    local tries=0
    until [ -s "$RUN_DIR/$1" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || fail "$2: the shell does not answer"
        sleep 0.05
    done
}

# expect_stopped WHAT: the program is a stopped job of the shell, stopped by SIGTSTP (the
# shell says "Stopped", not "Stopped (signal)"), and the terminal is as it was found. The
# shell is asked with `jobs`: when the stop comes from outside, the shell may report it
# while the program is still leaving the alternate screen, which then hides that report.
stops=0
expect_stopped() {
    stops=$((stops + 1))
    local tries=0 answer="$RUN_DIR/jobs.$stops"
    until [ "$(sed 's/.*) //' "/proc/$(program_pid)/stat" | cut -d' ' -f1)" = T ] &&
        [ "$(tmux_ display-message -p -t "$SESSION" '#{alternate_on}')" = 0 ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || fail "$1: the program does not stop"
        sleep 0.05
    done
    type_text "jobs >$answer"
    send Enter
    tries=0
    until grep -q "Stopped" "$answer" 2>/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || fail "$1: the shell reports no stopped job"
        sleep 0.05
    done
    grep -q "Stopped (" "$answer" && fail "$1: not stopped as by SIGTSTP"
    local state
    state=$(sed 's/.*) //' "/proc/$(program_pid)/stat")
    [ "${state%% *}" = T ] || fail "$1: the process is not stopped (state ${state%% *})"
    [ "$(tmux_ display-message -p -t "$SESSION" '#{alternate_on}')" = 0 ] ||
        fail "$1: the terminal is left on the alternate screen"
    [ "$(tmux_ display-message -p -t "$SESSION" '#{cursor_flag}')" = 1 ] ||
        fail "$1: the cursor is hidden"
    screen | grep -q "Tavelox Version" && fail "$1: the picture is still shown"
    expect_plain_pane "$1"
    shell_modes during "$1"
    diff "$RUN_DIR/before" "$RUN_DIR/during" >&2 || fail "$1: the terminal's modes are not as found"
}

# stop_and_fg WHAT HOW: stops the program by HOW (C-z: the key; TSTP: the signal from
# outside), expects it stopped, and brings it back with `fg` to the pane as it was before
# the stop, colours included.
stop_and_fg() {
    local picture colours
    sleep 0.2
    picture=$(screen)
    colours=$(screen_with_colours)
    case $2 in
        C-z) send C-z ;;
        TSTP) kill -s TSTP -- "-$(job_group)" ;;
    esac
    expect_stopped "$1"
    type_text "fg"
    send Enter
    wait_rows 1 24 "$picture" "$1: fg"
    [ "$(screen_with_colours)" = "$colours" ] || fail "$1: the colours are not as before the stop"
}

# A half-typed line, the cursor moved back into it and insert mode on.
type_text "12 3 +"
wait_for "0>12 3 +"
send Left Left Left Left IC
stop_and_fg "Ctrl-Z while a line is edited" C-z
type_text "5"
send Enter
wait_for "      128.00"
wait_for "1>"

# The same way out for a SIGTSTP from outside, here with the worksheet open.
send F3
wait_for "CLEAR"
stop_and_fg "SIGTSTP in the worksheet" TSTP
send Escape
wait_rows 8 9 "$(printf '    │%-69s│\n' "      128.00" "1>")" "Esc in the worksheet"

# Ctrl-Z in the help list; the list goes on where it was.
send F1
wait_for "Plus [a b ... a+b]"
send Down
stop_and_fg "Ctrl-Z in the help list" C-z
send Escape
wait_rows 8 9 "$(printf '    │%-69s│\n' "      128.00" "1>")" "Esc in the help list"
send Escape
wait_for "Exit from Tavelox (Y/N)?"
type_text "y"
wait_for "exit status 0"
shell_modes after "the exit"
diff "$RUN_DIR/before" "$RUN_DIR/after" >&2 || fail "the exit: the terminal's modes are not as found"
echo "ok"
