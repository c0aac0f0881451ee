# Keys at 60 x 20, too small for the picture: the notice shows, and no key acts unseen.
# Typed lines, F-keys and Enter change nothing; Ctrl-L keeps the notice; Esc asks the exit
# question on the notice's row, N brings the notice back and Y ends the program from
# whatever screen was open, keeping what had changed in it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/app_faults_lib.sh"

NOTICE="Tavelox needs 80 x 24; this terminal is 60 x 20."
QUESTION="Exit from Tavelox (Y/N)?"

# The picture of a fresh start, for comparison.
start_recorded 80 24
wait_for "0>"
first_screen=$(screen)
send Escape
wait_for "$QUESTION"
type_text "y"
wait_for "exit status 0"

# Keys typed at 60 x 20 leave the state as it was: at 80 x 24 the first picture stands.
start_recorded 60 20
wait_for "$NOTICE"
type_text "7 7 *"
send Enter
send F2 F3 Up Down Tab
type_text "7"
send Enter C-l
send Escape
wait_for "$QUESTION"
expect_row 1 "$QUESTION"
type_text "x" # no answer: the question stays
send Enter
type_text "n"
wait_for "$NOTICE"
expect_row 1 "$NOTICE"
kill -0 "$(program_pid)" 2>/dev/null || fail "the program ended"
tmux_ resize-window -t "$SESSION" -x 80 -y 24
wait_rows 1 24 "$first_screen" "growing to 80 x 24 after keys at 60 x 20"

# A register set in the worksheet, which is still open when the terminal shrinks: a yes to
# the question there ends the program with status 0, and the next run has the register.
send F3
wait_for "CLEAR"
send Down Tab # CLEAR -> N label -> N value
send Home
for _ in $(seq 12); do send DC; done
type_text "360"
send Enter
wait_for "360.00"
tmux_ resize-window -t "$SESSION" -x 60 -y 20
wait_for "$NOTICE"
send Escape
wait_for "$QUESTION"
type_text "y"
wait_for "exit status 0"
expect_terminal_restored
expect_plain_pane "the exit at 60 x 20"

KEEP_HOME=1 start_recorded 80 24
wait_for "0>"
send F3
wait_for "CLEAR"
row 11 | grep -qF "360.00" || fail "N was not kept: $(row 11)"
echo "ok"
