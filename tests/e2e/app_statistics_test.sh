# F6 in a real terminal: pairs typed at the prompt, their results beside the list, a point
# added and edited in the screen, the scatter plot drawn in Braille patterns in this UTF-8
# locale, and the list kept by the memory for the next run.
source "$(dirname "$0")/lib.sh"

fresh_home
KEEP_HOME=1
start_tavelox 80 24
wait_for "0>"
type_text "17000 32 xy+ 25000 40 xy+ 26000 45 xy+ 20000 40 xy+"
send Enter
type_text "21000 38 xy+ 28000 50 xy+ 15000 35 xy+ nstat"
send Enter
wait_for "7.00"

send F6
wait_for "pairs: 7 of 999"
grep -qF "0.0011260" <<<"$(screen)" || fail "the slope in five digits: $(screen)"
grep -qF "21714.29" <<<"$(screen)" || fail "mean x: $(screen)"

# A point after the last: F7 on the last row, then its x and y typed.
for _ in 1 2 3 4 5 6; do send Down; done
send F7
wait_for "pairs: 8 of 999"
send Home
for _ in $(seq 12); do send Delete; done
type_text "30000"
send BTab
send Home
for _ in $(seq 12); do send Delete; done
type_text "52"
send Enter
wait_for "30000.00"

send Tab
wait_for "y against x, 8 points"
LC_ALL=C grep -q $'\xe2[\xa0-\xa3]' <<<"$(screen)" || fail "no Braille dots: $(screen)"
send Escape
wait_for "1>"

send Escape
wait_for "Exit from Tavelox (Y/N)?"
type_text "y"
wait_for "exit status 0"

# The next run has the list.
kill_server
start_tavelox 80 24
wait_for ">"
type_text "nstat"
send Enter
wait_for "8.00"
send F6
wait_for "pairs: 8 of 999"
send Escape
wait_for "2>"
send Escape
wait_for "Exit from Tavelox (Y/N)?"
type_text "y"
wait_for "exit status 0"
echo "ok"
