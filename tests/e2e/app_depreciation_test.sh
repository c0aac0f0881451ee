# F8 and the depreciation words through the real keyboard: DBSL with a half first year by the
# words, then the same asset in the worksheet, its table against the words, the bars, a value
# carried into a field from the prompt, and DFIRST kept for the next run.
source "$(dirname "$0")/lib.sh"

# clear_field: Home and Del over a field's whole text.
clear_field() {
    send Home
    for _ in $(seq 16); do send DC; done
}

# leave_and_quit: Esc out of the worksheet, then out of the program.
leave_and_quit() {
    send Escape
    wait_text_gone "Months in year 1"
    send Escape
    wait_for "Exit from Tavelox (Y/N)?"
    type_text "y"
    wait_for "exit status 0"
}

start_tavelox 80 24
wait_for "0>"
row 2 | grep -qF "F8 depr F9 tape Esc exit" || fail "banner: $(row 2)"

type_text "6 DFIRST 11000 500 8 200 4 DBSL"
send Enter
wait_for "1353.52"

send F8
wait_for "Months in year 1"
clear_field
type_text 11000
send Tab
clear_field
type_text 500
send Tab
clear_field
type_text 8
send Tab Tab # the factor keeps 200; on to the method
send Enter Enter Enter # SL -> SOYD -> DB -> DBSL
wait_for "straight line from year 7"
row 10 | grep -qF "        1          1375.00          9125.00          9625.00" ||
    fail "year 1: $(row 10)"
row 13 | grep -qF "        4          1353.52          3560.54          4060.54" ||
    fail "year 4: $(row 13)"
row 19 | grep -qF "    Total         10500.00             0.00           500.00" ||
    fail "totals: $(row 19)"

send Tab Tab # the months, then the schedule
wait_for "year 1 of 9"
send End
wait_for "year 9 of 9"
row 17 | grep -qF "        9           356.81             0.00           500.00" ||
    fail "year 9: $(row 17)"
send Enter
wait_for "▓ depreciation"
row 10 | grep -qF "        2 ▓▓▓▓▓▓▓▓▓▓▓░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░" || fail "bars: $(row 10)"

# Into the cost field, carried there from the prompt: F8 leaves, F8 brings 22000 back.
send Tab # round to the cost
send F8
wait_for "3>"
type_text "11000 2 *"
send Enter
wait_for "22000.00"
send F8
wait_for "Cost         22000.00"
leave_and_quit

# The next run finds the months and the asset.
kill_server
KEEP_HOME=1 start_tavelox 80 24
wait_for "2>" # the stack is kept too
type_text "10000 500 5 1 SL"
send Enter
wait_for "950.00"
send F8
wait_for "Cost         22000.00"
leave_and_quit
echo "ok"
