# F1 and F2 from the prompt: each screen opens over the session and closes leaving it as
# it was.
source "$(dirname "$0")/lib.sh"

start_tavelox 80 24
wait_for "0>"
type_text "1 2 3"
send Enter
type_text "7 4 !"
send Enter
# "3>" stands after the first line already: the picture is taken once the second line's echo
# and prompt are there too.
tries=0
until [ "$(screen | grep -c '3>')" -ge 2 ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || fail "the second line was not answered"
    sleep 0.05
done
before=$(screen)

# back_to_before WHAT: the screen is again what it was before the window opened.
back_to_before() { wait_rows 1 24 "$before" "$1"; }

# The word list, its first description, the last word's, and closing with Enter.
send F1
wait_for "Plus [a b ... a+b]"
row 4 | grep -q "┌────────────┐$" || fail "the list's box does not span columns 60 to 73"
send Down
wait_for "Minus [a b ... a-b]"
send End
wait_for "[ ... ]"
row 11 | grep -qF "    │3│Sum nos. within brackets, e.g. [ 1 2 3 4 5 ] == Σ 1..5│" ||
    fail "the last word's description is not shown at column 7 (over the prompt 3>)"
send Enter
back_to_before "F1 and Enter"

send F1
wait_for "Plus [a b ... a+b]"
send Escape
back_to_before "F1 and Esc"

# The stack and register window.
send F2
wait_for "Registers"
row 9 | grep -qF "│        1.00            │ 0:        0.00" || fail "stack row 2"
row 11 | grep -qF "│        3.00            │ 2:        0.00" || fail "stack row 4"
row 13 | grep -qF "│ 4:        7.00" || fail "register 4"
row 18 | grep -qF "│ 9:        0.00" || fail "register 9"
send Escape
back_to_before "F2 and Esc"

# A key that closes the window is not seen at the prompt.
send F2
wait_for "Registers"
send F2
back_to_before "F2 closed the window (it must not open it again)"
echo "ok"
