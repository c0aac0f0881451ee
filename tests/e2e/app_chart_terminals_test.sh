# The loan chart (F5, Tab) in the C locale on terminals with different line-drawing sets:
# its two shades come out as two characters told apart, in the bars and in the legend, and
# only as characters the terminal's terminfo entry lists in its line-drawing set (acsc).
# tmux reports a cell drawn in the line-drawing set by its letter.
source "$(dirname "$0")/lib.sh"

C_LOCALE="LC_ALL= LC_CTYPE= LANG=C"

# chart TERM INTEREST PRINCIPAL: the chart of a 0.5 %-a-month loan with one payment a
# "year" shows payment 1 as 42 INTEREST cells and 8 PRINCIPAL cells, and the legend names
# the same two.
chart() {
    kill_server
    start_tavelox 80 24 "TERM=$1" $C_LOCALE
    wait_for "0>"
    type_text "360 1 F! .5 2 F! 100000 3 F! -599.55 4 F!"
    send Enter
    wait_for "-599.55"
    send F5
    wait_for "Payment"
    send Tab
    wait_for "interest"
    local legend bar
    legend=$(row 5 | cut -c 10-43)
    [ "$legend" = "     Year $2 interest   $3 principal" ] ||
        fail "$1: the legend reads [$legend]"
    bar=$(row 7 | cut -c 20-69)
    [ "$bar" = "$(printf "$2%.0s" $(seq 42))$(printf "$3%.0s" $(seq 8))" ] ||
        fail "$1: the first bar reads [$bar]"
    if screen | LC_ALL=C grep -q '[^ -~]'; then fail "$1: characters outside ASCII"; fi
    send Escape
    local tries=0
    while screen | grep -qF "principal"; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || fail "$1: the chart does not close"
        sleep 0.05
    done
    send Escape
    wait_for "Exit from Tavelox (Y/N)?"
    type_text "y"
    wait_for "exit status 0"
}

# xterm and vt100 list the checker board (a) but not the board of squares (h), which xterm
# would draw as a newline sign: the dark shade falls back to ASCII there.
chart xterm-256color "#" "a"
chart xterm "#" "a"
chart vt100 "#" "a"
chart linux "h" "a"
echo "ok"
