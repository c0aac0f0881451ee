# NO_COLOR set and not empty: the screen is drawn as on a terminal without colours, on a
# terminal that has them: not one colour is sent, the coloured windows (main, stack, exit
# question) are in reverse video and every highlight stands out from what is around it (the
# worksheet's item, the help list's word). NO_COLOR empty: colours as without it.
source "$(dirname "$0")/lib.sh"

# video_mask ROW: one letter a cell of pane row ROW: R in reverse video, . otherwise.
video_mask() {
    screen_with_colours | sed -n "$1p" | python3 -c '
import re, sys
line = sys.stdin.read().rstrip("\n")
reverse, mask = False, ""
for part in re.split(r"(\x1b\[[0-9;]*m)", line):
    if part.startswith("\x1b["):
        for code in (part[2:-1] or "0").split(";"):
            if code in ("0", ""):
                reverse = False
            elif code == "7":
                reverse = True
            elif code == "27":
                reverse = False
    else:
        mask += ("R" if reverse else ".") * len(part)
print(mask.ljust(80, "."))'
}

# expect_mask ROW FIRST LAST LETTER WHAT: columns FIRST..LAST of row ROW are all LETTER.
expect_mask() {
    local cells
    cells=$(video_mask "$1" | cut -c "$2-$3")
    [ "$cells" = "$(printf "$4%.0s" $(seq "$2" "$3"))" ] ||
        fail "$5: row $1 columns $2..$3 read $cells"
}

# expect_no_colours WHAT: the pane holds no colour, only video attributes (39 and 49, the
# terminal's own colours, are how tmux ends a run).
expect_no_colours() {
    local codes
    codes=$(screen_with_colours | grep -o $'\e\\[[0-9;]*m' | tr -d $'\e[m' | tr ';' '\n' |
        { grep -Ev '^(0|1|5|7|39|49|)$' || true; } | sort -u | tr '\n' ' ')
    [ -z "$codes" ] || fail "$1: colour codes on the pane: $codes"
}

start_tavelox 80 24 NO_COLOR=1
wait_for "0>"
expect_no_colours "the first screen"
expect_mask 6 5 75 R "the main window"
expect_mask 6 1 4 . "the desktop beside the main window"
expect_mask 1 1 20 . "the banner"

# The worksheet: paper plain, the highlighted item and the values reverse; the highlight
# moves with Down.
send F3
wait_for "CLEAR"
expect_no_colours "the worksheet"
expect_mask 8 11 15 R "CLEAR highlighted"
expect_mask 11 10 15 . "the label N"
expect_mask 11 17 28 R "the value of N"
send Down
wait_for_mask() {
    local tries=0
    until [ "$(video_mask "$1" | cut -c "$2-$3")" = "$(printf "$4%.0s" $(seq "$2" "$3"))" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 200 ] || fail "$5: row $1 columns $2..$3 read $(video_mask "$1" | cut -c "$2-$3")"
        sleep 0.05
    done
}
wait_for_mask 11 11 11 R "N highlighted after Down"
expect_mask 8 11 15 . "CLEAR no longer highlighted"
send Escape
wait_for_mask 8 11 15 R "the main window after the worksheet"

# The help list: the highlighted word reverse, the other words plain.
send F1
wait_for "Plus [a b ... a+b]"
expect_no_colours "the help list"
expect_mask 5 61 72 R "the highlighted word"
expect_mask 6 61 72 . "the next word"
send Escape
wait_for_mask 6 61 72 R "the main window after the help list"

# The stack window and the exit question.
# The stack window is in reverse like the main window beneath it, which its frame sets
# apart.
send F2
wait_for "Registers"
expect_no_colours "the stack window"
expect_mask 8 19 71 R "the stack window's title row"
row 7 | grep -qF "│0>            ┌──" || fail "the stack window has no frame: $(row 7)"
send Escape
sleep 0.2
send Escape
wait_for "Exit from Tavelox (Y/N)?"
expect_no_colours "the exit question"
expect_mask 23 5 75 R "the exit question"
expect_mask 22 5 75 . "the row above the exit question"
type_text "y"
kill_server

# Empty, NO_COLOR asks for nothing: bright yellow on blue as always.
start_tavelox 80 24 NO_COLOR=
wait_for "0>"
screen_with_colours | sed -n 6p | grep -q $'\e\\[[0-9;]*93' || fail "NO_COLOR empty: no yellow"
screen_with_colours | sed -n 6p | grep -q $'\e\\[[0-9;]*44' || fail "NO_COLOR empty: no blue"
echo "ok"
