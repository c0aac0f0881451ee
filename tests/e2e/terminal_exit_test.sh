# Every way out gives the terminal back as it was (modes, cursor, normal screen) and ends
# the process at once: the program's own exit, SIGTERM, SIGHUP, SIGINT and SIGQUIT from
# outside, and a crash, each of which then ends the program with its signal. A stop from
# outside gives the terminal back too, and the continue takes it again with the picture.
source "$(dirname "$0")/lib.sh"

# run_until_end HOW STATUS: starts the program, changes the cursor to a block, ends it by
# HOW (a tmux key or a signal name) and expects the shell's exit status STATUS.
run_until_end() {
    local how=$1 status=$2
    start_recorded 80 24
    wait_for "Cursor: underline"
    send IC
    wait_for "Cursor: block"
    case $how in
        SIG*) kill -s "${how#SIG}" "$(program_pid)" ;;
        *) send "$how" ;;
    esac
    wait_gone 1000
    wait_for "exit status $status"
    expect_terminal_restored
    screen | grep -q "Tavelox terminal demo" && fail "$how: the program's picture is still shown"
    return 0
}

run_until_end C-x 0
run_until_end SIGTERM 143
run_until_end SIGHUP 129
run_until_end SIGINT 130
run_until_end SIGQUIT 131
run_until_end C-k 139   # the demo's crash key: SIGSEGV

# Ctrl-C and Ctrl-\ are keys in raw mode, not signals.
start_recorded 80 24
wait_for "Cursor: underline"
send C-c 'C-\'
wait_for "Keys: 2  Last: Ascii 28 Scan 43"
kill -0 "$(program_pid)" || fail "Ctrl-C or Ctrl-\\ ended the program"
send C-x
expect_terminal_restored

start_recorded 80 24
wait_for "Cursor: underline"
type_text "12"
wait_for "0>12"
kill -s TSTP "$(program_pid)"
sleep 0.3
[ "$(tmux_ display-message -p -t "$SESSION" '#{alternate_on}')" = 0 ] || fail "a stop kept the alternate screen"
kill -s CONT "$(program_pid)"
wait_for "0>12"
type_text "3"
wait_for "0>123"
send C-x
expect_terminal_restored
