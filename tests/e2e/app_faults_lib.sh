# Shared steps of the app_faults_*_test.sh scripts, on top of lib.sh (source that first).

# Core dumps of the SIGQUIT runs would land in the test's folder.
ulimit -c 0


# open_screen WHAT: at the first prompt, opens WHAT (prompt: a line being typed, F1, F2,
# F3, exit: the exit question) and waits until it shows.
open_screen() {
    wait_for "0>"
    case $1 in
        prompt) type_text "12" && wait_for "0>12" ;;
        F1) send F1 && wait_for "Plus [a b ... a+b]" ;;
        F2) send F2 && wait_for "Registers" ;;
        F3) send F3 && wait_for "CLEAR" ;;
        exit) send Escape && wait_for "Exit from Tavelox (Y/N)?" ;;
        *) fail "open_screen: no screen $1" ;;
    esac
}

# expect_plain_pane WHAT: nothing on the pane is in colours or video attributes, and the
# cursor keys are in their normal mode: the program left no look of its own behind.
expect_plain_pane() {
    if screen_with_colours | grep -q $'\e\['; then
        fail "$1: colours or video attributes are left: $(screen_with_colours | cat -v | head -5)"
    fi
    [ "$(tmux_ display-message -p -t "$SESSION" '#{keypad_cursor_flag}')" = 0 ] ||
        fail "$1: the cursor keys are left in application mode"
}

# wait_ended MILLISECONDS: the program's process has ended within that time. A zombie has
# ended: when the terminal goes, the shell that would reap it goes too, and the process is
# left for init, which may take its time.
wait_ended() {
    local pid state deadline
    pid=$(program_pid)
    deadline=$(($(date +%s%N) + $1 * 1000000))
    while state=$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null) && [ "${state%% *}" != Z ]; do
        [ "$(date +%s%N)" -lt "$deadline" ] || fail "process $pid still runs after $1 ms"
        sleep 0.02
    done
}
