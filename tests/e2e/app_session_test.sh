# A session of command lines typed at the prompt, each echo read back from the screen.
source "$(dirname "$0")/lib.sh"

# The main window's interior rows (screen rows 6..15) without the frame and trailing
# blanks, empty rows at the end dropped.
main_rows() {
    screen | sed -n '6,15p' | sed 's/^    │//; s/│ *$//; s/ *$//' |
        awk '{ rows[NR] = $0; if ($0 != "") last = NR } END { for (i = 1; i <= last; i++) print rows[i] }'
}

# expect_tail ROW... : waits until the last rows of the main window are the ROWs.
expect_tail() {
    local want got waited=0
    want=$(printf '%s\n' "$@")
    until got=$(main_rows | tail -n $#) && [ "$got" = "${want%$'\n'}" ]; do
        sleep 0.05
        waited=$((waited + 1))
        [ "$waited" -lt 100 ] || fail "expected the main window to end with
$want
got
$got"
    done
}

# line TEXT ECHO PROMPT: types TEXT and Enter; the window then ends with the typed line
# after its prompt, ECHO, and the new PROMPT.
previous_prompt="0>"
line() {
    type_text "$1"
    send Enter
    expect_tail "$previous_prompt$1" "$2" "$3"
    previous_prompt=$3
}

start_tavelox 80 24
wait_for "0>"

line "1 2 +" "        3.00" "1>"
line "4 *" "       12.00" "1>"
line "2 /" "        6.00" "1>"
line "sqr" "       36.00" "1>"
line "sqrt" "        6.00" "1>"
line "0ffh" "      255.00" "2>"
line "hex" "          FF" "2>"
line "101b" "        5.00" "3>"
line "dow" "Saturday" "3>"
line "+" "      260.00" "2>"
line "3 1 !" "      260.00" "2>"
line "1 @ *" "      780.00" "2>"
line "[ 1 2 3 4 5 ]" "       15.00" "3>"
line "1 2 foo 4" "Unknown RPN word: 1 2 FOO_ 4" "5>"
line "Clst" "     {Empty}" "0>"

# Up recalls the last line the interpreter saw, upper-cased; Enter runs it again.
send Up
send Enter
expect_tail "0>CLST" "     {Empty}" "0>"
# Ten rows hold five lines: the first lines have scrolled out, the banner stays.
expect_row 1 "Tavelox Version 1.1"
main_rows | grep -q "0>1 2 +" && fail "the window did not scroll"

# DEG puts its mark at the right end of the first row, drawn before the next prompt; RAD
# takes it away.
line "deg" "     {Empty}" "0>"
expect_row 1 "Tavelox Version 1.1$(printf '%61s' DEG)"
line "30 sin" "        0.50" "1>"
line "rad" "        0.50" "1>"
expect_row 1 "Tavelox Version 1.1"
echo "ok"
