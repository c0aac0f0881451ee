# The financial worksheet through the real keyboard: a 30-year mortgage of 100000 at 6 %
# with monthly payments, solved for the payment.
source "$(dirname "$0")/lib.sh"

# field TEXT: replaces the text of the register field being edited.
field() {
    send Home
    for _ in $(seq 12); do send DC; done
    type_text "$1"
}

start_tavelox 80 24
wait_for "0>"
send F3
wait_for "CLEAR"

send Down Tab # CLEAR -> N label -> N value
field 360
send Tab Tab # -> I label -> I value
field 6
send Tab Tab # -> PV value
field 100000
send Tab Tab Tab Tab # -> PMT label, PMT value, FV label, FV value
field 0
send Tab # -> CF
send Home DC DC DC
type_text 12
send Tab # -> PF
send Home DC DC DC
type_text 12
send Up BTab Up # -> FV value -> FV label -> PMT label
send Enter
wait_for "-599.55"

# expect_register ROW LABEL VALUE: the worksheet row shows the label box and then, from
# column 17 (one column after the box), the value right-justified in 12 columns.
expect_register() {
    local want
    want=$(printf '%s %12s' "$2" "$3")
    row "$1" | grep -qF -- "$want" || fail "row $1: expected [$want] in [$(row "$1")]"
}
expect_register 11 "│ N   │" 360.00
expect_register 13 "│ I   │" 6.00
expect_register 15 "│ PV  │" 100000.00
expect_register 17 "│ PMT │" -599.55
expect_register 19 "│ FV  │" 0.00
row 21 | grep -qF "CF  12  PF  12" || fail "CF and PF: $(row 21)"

send Escape
sleep 0.2
wait_for "0>"
send Escape
wait_for "Exit from Tavelox (Y/N)?"
type_text "y"
wait_for "exit status 0"
echo "ok"
