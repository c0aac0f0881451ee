# A terminal smaller than 80 x 24 shows a one-line notice instead of the picture; keys typed
# meanwhile would act unseen and are refused, and the full picture comes back as it was as
# soon as the terminal is large enough again.
source "$(dirname "$0")/lib.sh"

start_recorded 80 24
wait_for "Cursor: underline"
type_text "12"
wait_for "0>12"

tmux_ resize-window -t "$SESSION" -x 60 -y 20
wait_for "Tavelox needs 80 x 24; this terminal is 60 x 20."
screen | grep -q "0>12" && fail "the picture is still shown on a small terminal"
[ "$(tmux_ display-message -p -t "$SESSION" '#{cursor_flag}')" = 0 ] || fail "the cursor shows with the notice"
type_text "3"
send Escape # asks the exit question in the notice's place: the 3 has been taken by now
wait_for "Exit from Tavelox (Y/N)?"
type_text "n"
wait_for "Tavelox needs 80 x 24"

tmux_ resize-window -t "$SESSION" -x 79 -y 30
wait_for "this terminal is 79 x 30."

tmux_ resize-window -t "$SESSION" -x 80 -y 24
wait_for "0>12"
expect_row 1 "Tavelox terminal demo"
expect_row 20 "  Keys: 2  Last: Ascii 50 Scan 0"
type_text "3"
wait_for "0>123"
screen | grep -q "Tavelox needs" && fail "the notice is left on the picture"

# Larger than needed: the picture stays at the top left, row 25 shows too.
tmux_ resize-window -t "$SESSION" -x 100 -y 30
wait_for "Row 25 marker"
expect_row 4 "    │0>123                                                                │"
send C-x
expect_terminal_restored
