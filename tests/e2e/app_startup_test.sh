# The first screen at 80x24: banner, main window, the empty-stack marker and the prompt.
source "$(dirname "$0")/lib.sh"

start_tavelox 80 24
wait_for "0>"

expect_row 1 "Tavelox Version 1.1"
row 2 | grep -q "F1" || fail "the second banner line names no keys"
row 2 | grep -q "Esc" || fail "the second banner line does not say how to leave"
expect_row 3 ""
expect_row 4 ""
expect_row 5 "    ┌$(printf '─%.0s' $(seq 69))┐"
expect_row 6 "    │     {Empty}                                                         │"
expect_row 7 "    │0>                                                                   │"
for n in $(seq 8 15); do
    expect_row "$n" "    │                                                                     │"
done
expect_row 16 "    └$(printf '─%.0s' $(seq 69))┘"
for n in $(seq 17 24); do expect_row "$n" ""; done

# The cursor waits right after the prompt (tmux counts from 0).
cursor=$(tmux_ display-message -p -t "$SESSION" '#{cursor_x},#{cursor_y}')
[ "$cursor" = "7,6" ] || fail "cursor at $cursor, expected 7,6"
echo "ok"
