# The cash-flow and loan words typed at the real prompt: an investment's NPV and IRR, a
# yearly loan's first payment and last balance, and a refused payment number.
source "$(dirname "$0")/lib.sh"

start_tavelox 80 24
wait_for "0>"

# A leading blank keeps tmux from reading the minus as an option.
type_text " -100 cf0 39 cfj 59 cfj 55 cfj 20 cfj 8 npv"
send Enter
wait_for "45.06"
type_text "irr"
send Enter
wait_for "28.09"

# 30 yearly payments of 7264.89 on 100000 at 6 %: CF and PF are 1 at start-up.
type_text "clst 30 1 f! 6 2 f! 100000 3 f! -7264.89 4 f! 1 1 amort"
send Enter
wait_for "-6000.00"
type_text "30 bal"
send Enter
wait_for "0.16"
type_text "0 30 amort"
send Enter
wait_for "Data error: 0 30 AMORT_"

send Escape
wait_for "Exit from Tavelox (Y/N)?"
type_text "y"
wait_for "exit status 0"
echo "ok"
