# Sizes: the program starts at 80 x 24, 79 x 24, 80 x 23 and 1 x 1, gets keys while the
# terminal may be too small to show anything (which change nothing there), and is resized
# up and down a hundred times with a pop-up screen open. It never crashes, and at 80 x 24 it
# ends on exactly the picture it shows when the size never changes.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/app_faults_lib.sh"

# Sizes above, at and below the 80 x 24 the picture needs, down to a single cell.
SIZES=(100x30 60x20 80x24 79x24 80x23 1x1 132x50 80x25 40x10)

# session_keys SCREEN: three numbers on the stack, then SCREEN (F2 or F3) opened, typed
# without looking at the pane.
session_keys() {
    type_text "1 2 3"
    send Enter
    send "$1"
}

# settle SIZE EXPECTED: waits until the pane shows what SIZE calls for: the EXPECTED
# picture on a terminal large enough, otherwise the notice (cut to the width it has).
settle() {
    local columns=${1%x*} rows=${1#*x}
    if [ "$columns" -ge 80 ] && [ "$rows" -ge 24 ]; then
        wait_rows 1 24 "$2" "a resize to $1"
    elif [ "$columns" -ge 49 ]; then
        wait_for "Tavelox needs 80 x 24; this terminal is $columns x $rows."
    elif [ "$columns" -ge 22 ]; then
        wait_for "Tavelox needs 80 x 24"
    fi
    kill -0 "$(program_pid)" 2>/dev/null || fail "the program ended after a resize to $1"
}

# resize_storm EXPECTED: a hundred resizes of the tmux window through SIZES, every 13th
# waited for, back to 80 x 24. tmux passes a burst of resizes on to the program a few at a
# time, so a second hundred go to the pane's terminal directly (as a terminal emulator
# being dragged sends them), each a SIGWINCH of its own, and then the size tmux has.
resize_storm() {
    local i size tty
    for i in $(seq 99); do
        size=${SIZES[i % ${#SIZES[@]}]}
        tmux_ resize-window -t "$SESSION" -x "${size%x*}" -y "${size#*x}"
        if [ $((i % 13)) = 0 ]; then settle "$size" "$1"; fi
    done
    tmux_ resize-window -t "$SESSION" -x 80 -y 24
    settle 80x24 "$1"
    tty=$(tmux_ display-message -p -t "$SESSION" '#{pane_tty}')
    for i in $(seq 100); do
        size=${SIZES[i % ${#SIZES[@]}]}
        stty -F "$tty" cols "${size%x*}" rows "${size#*x}"
    done
    stty -F "$tty" cols 80 rows 24
    settle 80x24 "$1"
}

# leave EXPECTED_MAIN: closes the pop-up screen, expects the session's main screen, and
# leaves through the exit question with the terminal given back.
leave() {
    send Escape
    wait_rows 1 24 "$1" "closing the pop-up screen"
    send Escape
    wait_for "Exit from Tavelox (Y/N)?"
    type_text "y"
    wait_for "exit status 0"
    expect_terminal_restored
}

# The pictures at a size that never changes.
start_recorded 80 24
wait_for "0>"
first_screen=$(screen)
type_text "1 2 3"
send Enter
wait_for "3>"
main_screen=$(screen)
send F2
wait_for "Registers"
stack_window=$(screen)
send Escape
wait_rows 1 24 "$main_screen" "closing the stack window"
send F3
wait_for "CLEAR"
worksheet=$(screen)
send Escape
wait_rows 1 24 "$main_screen" "closing the worksheet"

# wait_raw_mode: waits until the program has the pane's terminal in raw mode: keys typed
# before that would be taken as a line, with Enter turned into a line feed.
wait_raw_mode() {
    local tty modes tries=0
    tty=$(tmux_ display-message -p -t "$SESSION" '#{pane_tty}')
    until modes=$(stty -F "$tty" -a) && [[ $modes == *-icanon* && $modes == *-icrnl* ]]; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || fail "the program does not take the terminal"
        sleep 0.05
    done
}

# refused_so_far SIZE: the keys typed so far have reached the program at SIZE, too small for
# the picture: Esc asks the exit question in place of the notice, which N brings back. At a
# size too narrow for the question only a moment's wait can tell.
refused_so_far() {
    if [ "${1%x*}" -ge 26 ]; then
        send Escape
        wait_for "Exit from Tavelox (Y/N)?"
        type_text "n"
        wait_for "Tavelox needs 80 x 24"
    else
        sleep 0.3
    fi
}

# start_resized SIZE SCREEN EXPECTED: from SIZE, the session typed with SCREEN opened; where
# SIZE is too small to show it, those keys change nothing, and the session is typed again
# once the terminal is 80 x 24. Then the resizes, ending on EXPECTED.
start_resized() {
    start_recorded "${1%x*}" "${1#*x}"
    wait_raw_mode
    settle "$1" "$first_screen"
    session_keys "$2"
    if [ "$1" != 80x24 ]; then
        refused_so_far "$1"
        tmux_ resize-window -t "$SESSION" -x 80 -y 24
        settle 80x24 "$first_screen"
        session_keys "$2"
    fi
    settle 80x24 "$3"
    resize_storm "$3"
    leave "$main_screen"
}

start_resized 80x24 F2 "$stack_window"
start_resized 79x24 F3 "$worksheet"
start_resized 80x23 F2 "$stack_window"
start_resized 1x1 F3 "$worksheet"
echo "ok"
