# Keys through the terminal backend: every key the system acts on arrives as its PC code
# (Ascii/Scan), Esc is told apart from a sequence, Alt-x and keys without a code page 437
# form are one refused key (0/0), Ctrl-C is an ordinary key, and Ctrl-L and Ctrl-Z never
# arrive.
source "$(dirname "$0")/lib.sh"

count=0
# expect_key "ASCII SCAN" TMUX-KEY...: the keys arrive as one key with that code.
expect_key() {
    local code=$1
    shift
    send "$@"
    count=$((count + 1))
    wait_for "Keys: $count  Last: Ascii ${code% *} Scan ${code#* }" 3
}

start_recorded 80 24
wait_for "Cursor: underline"
for n in 1 2 3 4 5 6 7 8 9 10; do
    expect_key "0 $((58 + n))" "F$n"
done
expect_key "0 72" Up
expect_key "0 80" Down
expect_key "0 75" Left
expect_key "0 77" Right
expect_key "0 71" Home
expect_key "0 79" End
expect_key "0 82" IC
expect_key "0 82" IC
expect_key "0 83" DC
expect_key "0 73" PPage
expect_key "0 81" NPage
expect_key "9 15" Tab
expect_key "0 15" BTab
expect_key "13 28" Enter
expect_key "8 14" BSpace
expect_key "8 14" C-h
expect_key "27 1" Escape
expect_key "3 46" C-c
expect_key "0 0" M-x
expect_key "0 0" C-Up
expect_key "0 0" F11
expect_key "49 0" -l 1
expect_key "130 0" -l "é"
expect_key "0 0" -l "€"

# Escape sequences sent as raw bytes, as other terminals send them.
expect_key "0 59" -H 1b 5b 5b 41        # Esc [ [ A, the Linux console's F1
expect_key "0 79" -H 1b 5b 34 7e        # Esc [ 4 ~, End
expect_key "0 0" -H 1b 5b 39 39 7e      # a sequence nobody knows
expect_key "8 14" -H 7f                 # Backspace as DEL

# Esc and x typed apart are two keys; together (Alt-x) they were one above.
send Escape
count=$((count + 1))
wait_for "Keys: $count  Last: Ascii 27 Scan 1"
expect_key "120 0" -l x

# Ctrl-L and Ctrl-Z are the backend's own (a repaint; a stop, which the kernel drops in
# this pane's orphaned process group): the program never sees them.
send C-l
send C-z
expect_key "121 0" -l y

kill -0 "$(program_pid)" || fail "the program died"
send C-x
expect_terminal_restored
wait_for "exit status 0"
