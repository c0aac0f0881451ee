# However the program is ended from outside, the terminal is given back whole (modes, the
# cursor, the normal screen, the terminal's own colours) and the process is gone within a
# second: SIGTERM, SIGHUP, SIGINT and SIGQUIT at the prompt or with a pop-up screen open,
# and the terminal itself going away (its pane, or the whole tmux server, killed), also
# when SIGHUP is ignored and only the dead terminal tells the program to stop.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/app_faults_lib.sh"

# end_by_signal SIGNAL SCREEN: the program, with SCREEN open (see open_screen), ended by
# SIGNAL; the shell sees it killed by that signal.
end_by_signal() {
    local signal=$1 screen_open=$2
    start_recorded 80 24
    open_screen "$screen_open"
    kill -s "${signal#SIG}" "$(program_pid)"
    wait_ended 1000
    wait_for "exit status $((128 + $(kill -l "${signal#SIG}")))"
    expect_terminal_restored
    screen | grep -q "Tavelox Version" && fail "$signal with $screen_open: the picture is still shown"
    expect_plain_pane "$signal with $screen_open"
}

end_by_signal SIGTERM prompt
end_by_signal SIGHUP F2
end_by_signal SIGINT F3
end_by_signal SIGQUIT F1
end_by_signal SIGTERM exit

# close_terminal HOW SCREEN [command...]: the terminal goes away under the program (HOW:
# kill-pane or kill-server) while SCREEN is open.
close_terminal() {
    local how=$1 screen_open=$2
    shift 2
    start_recorded 80 24 "$@"
    open_screen "$screen_open"
    tmux_ "$how" -t "$SESSION" 2>/dev/null || tmux_ "$how"
    wait_ended 1000
}

close_terminal kill-pane F2
close_terminal kill-server F3
# With SIGHUP ignored (as under nohup) nothing but the terminal's end of input is left to
# notice the hang-up; the program must not keep waiting on, or spinning over, a dead terminal.
printf '%s\n' "trap '' HUP" 'exec "$@"' >"$RUN_DIR/ignore_hup.sh"
close_terminal kill-pane prompt sh "$RUN_DIR/ignore_hup.sh"
close_terminal kill-pane F2 sh "$RUN_DIR/ignore_hup.sh"
echo "ok"
