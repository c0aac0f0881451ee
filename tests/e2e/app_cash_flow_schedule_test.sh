# F4 and F5 through the real keyboard: an investment's NPV and IRR in the cash-flow worksheet,
# a value carried into it from the prompt, and the first year of the 30-year mortgage in the
# schedule's table and chart.
source "$(dirname "$0")/lib.sh"

start_tavelox 80 24
wait_for "0>"
row 2 | grep -qF "F4 CF F5 loan F6 stat F7 bond F8 depr F9 tape Esc exit" || fail "banner: $(row 2)"

# (a leading blank, so that tmux does not take the minus for a flag)
type_text " -100 CF0 39 CFJ 59 CFJ 55 CFJ 20 CFJ"
send Enter
wait_for "{Empty}"
send F4
wait_for "groups: 4 of 50"
row 5 | grep -qF "│ CF0 │      -100.00" || fail "CF0 row: $(row 5)"
row 9 | grep -qF "│   4 │        20.00      1" || fail "group 4 row: $(row 9)"

# Into the rate field, carried there from the prompt: F4 leaves, F4 brings the 5 back.
send Up Up Up Up # CF0 -> IRR -> NFV -> NPV -> the rate
send F4
wait_for "1>"
type_text "10 0.5 *"
send Enter
wait_for "2>"
send F4
wait_for "│ I%  │         5.00"
send Down Enter # the rate -> NPV, solved at 5 %
wait_for "│ NPV │        54.62"
send Down Down Enter # IRR
wait_for "│ IRR │        28.09"
row 15 | grep -qF "│ I%  │        28.09" || fail "IRR did not set the rate: $(row 15)"

# F7 on a row's label adds a group after it; F8 removes it again.
send Up Up Up Up Up # IRR -> NFV -> NPV -> rate -> group 4's value -> group 3's value
send BTab # group 3's label
send F7
wait_for "groups: 5 of 50"
row 9 | grep -qF "│   4 │         0.00      1" || fail "the new group 4: $(row 9)"
send BTab F8
wait_for "groups: 4 of 50"
row 9 | grep -qF "│   4 │        20.00      1" || fail "group 4 back: $(row 9)"
send Escape
wait_text_gone "groups:"

# The mortgage: N, I, PV and PMT by words, CF and PF 12 in the worksheet.
type_text "360 1 F! 6 2 F! 100000 3 F! -599.55 4 F!"
send Enter
send F3
wait_for "CLEAR"
send BTab Home DC DC DC # the PF field
type_text 12
send BTab Home DC DC DC # the CF field
type_text 12
send BTab BTab # the FV value, then its label
send Escape
wait_text_gone "CLEAR"
send F5
wait_for "Payment"
row 7 | grep -qF "        1          -500.00           -99.55         99900.45" ||
    fail "payment 1: $(row 7)"
row 20 | grep -qF "   Year 1         -5966.60         -1228.00         98772.00" ||
    fail "year 1: $(row 20)"
send PageDown
wait_for "payments 13 to 24 of 360"
send Tab
wait_for "▓ interest   ░ principal"
row 7 | grep -qF "        1 ▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓░░░░░░░░░" ||
    fail "year 1's bar: $(row 7)"
send End
wait_for "payments 349 to 360 of 360"
send Escape
wait_text_gone "Tab table"

send Escape
wait_for "Exit from Tavelox (Y/N)?"
type_text "y"
wait_for "exit status 0"
echo "ok"
