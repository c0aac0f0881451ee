# The bond words and the F7 worksheet in a real terminal: a bond's price and yield typed at
# the prompt, then the same bond in F7, its price solved there, a coupon carried in from the
# prompt with F7, and the worksheet's values back after a restart.
source "$(dirname "$0")/lib.sh"

start_tavelox 80 24
wait_for "0>"
row 2 | grep -qF "F7 bond F8 depr F9 tape Esc exit" || fail "banner: $(row 2)"
run_line "2004.0428 2018.0604 6.75 4.75 bprice +" "123.07"
run_line "clst 2004.0428 2018.0604 6.75 122.125 byield" "4.60"
run_line "2004.0603 2005.1014 d360" "491.00"

# Into F7: SDT, MDT, CPN and YIELD typed into their fields (Down from field to field).
send F7
wait_for "ACT/ACT"
send Down Tab
sleep 0.2
send Home Delete Delete Delete Delete Delete Delete Delete Delete Delete Delete Delete Delete
type_text "2004.0428"
send Down
sleep 0.2
send Home Delete Delete Delete Delete Delete Delete Delete Delete Delete Delete Delete Delete
type_text "2018.0604"
send Down
sleep 0.2
# The coupon comes from the prompt: F7 leaves with the field's number on the stack.
send F7
wait_for "3>"
run_line "13.5 2 /" "6.75"
send F7
wait_for "ACT/ACT"
send Down
sleep 0.2
send Home Delete Delete Delete Delete Delete Delete Delete Delete Delete Delete Delete Delete
type_text "4.75"
send BTab Down Enter
wait_for "PAID       123.07"
screen | grep -qF "AI           2.69" || fail "accrued: $(screen)"
screen | grep -qF "DUR          9.34" || fail "duration: $(screen)"
send Escape
sleep 0.3
quit

# The values are kept: the worksheet reopens with them.
kill_server
KEEP_HOME=1 start_tavelox 80 24
wait_for "2>"
send F7
wait_for "PAID       123.07"
screen | grep -qF "2018.0604" || fail "maturity not kept: $(screen)"
send Escape
sleep 0.3
quit
echo "ok"
