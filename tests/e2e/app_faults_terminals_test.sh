# Terminal types and locales: TERM unset, "dumb" or unknown to terminfo end the program at
# once with one line on standard error and status 1, the terminal untouched; xterm with 8
# colours, 16 and 256, and a terminal without colours (vt100) each give a usable screen, in
# a UTF-8 locale with Unicode box drawing and with LANG=C in the terminal's line-drawing set.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/app_faults_lib.sh"

# The locale comes from LANG alone, whatever the machine sets.
C_LOCALE="LC_ALL= LC_CTYPE= LANG=C"
UTF8_LOCALE="LC_ALL= LC_CTYPE= LANG=C.UTF-8"

# refused ENV... MESSAGE: started with ENV (assignments, or a command that runs the
# program), the program says MESSAGE in one line and ends with status 1, having sent the
# terminal nothing.
refused() {
    local message=${!#}
    start_recorded 80 24 "${@:1:$#-1}"
    wait_for "exit status 1"
    expect_terminal_restored
    expect_row 1 "exit status 1"
    [ "$(cat "$RUN_DIR/stderr")" = "tavelox: $message" ] ||
        fail "expected [tavelox: $message] on standard error, got [$(cat "$RUN_DIR/stderr")]"
    expect_plain_pane "$*"
}

refused env -u TERM "the terminal type is not set (TERM)"
refused TERM= "the terminal type is not set (TERM)"
refused TERM=dumb 'the terminal cannot place its cursor or clear its screen ("dumb")'
refused TERM=no-such-terminal 'unknown terminal type "no-such-terminal"'

# Debian keeps xterm-16color in ncurses-term; where that is missing, an entry of the same
# name made here from xterm stands in (the colour strings xterm-16color has).
if ! infocmp xterm-16color >/dev/null 2>&1; then
    cat >"$RUN_DIR/xterm-16color.src" <<'ENTRY'
xterm-16color|xterm with 16 colours,
	colors#16, pairs#256,
	setab=\E[%?%p1%{8}%<%t%p1%{40}%+%e%p1%{92}%+%;%dm,
	setaf=\E[%?%p1%{8}%<%t%p1%{30}%+%e%p1%{82}%+%;%dm,
	use=xterm,
ENTRY
    tic -x -o "$RUN_DIR/terminfo" "$RUN_DIR/xterm-16color.src"
fi
SIXTEEN="TERMINFO_DIRS=$RUN_DIR/terminfo: TERM=xterm-16color"

# sgr_codes ROW: the parameters of the colour and video sequences on pane row ROW, one a line.
sgr_codes() {
    screen_with_colours | sed -n "$1p" | grep -o $'\e\\[[0-9;]*m' | tr -d $'\e[m' | tr ';' '\n' |
        sort -un
}

# expect_codes ROW WANTED UNWANTED WHAT: row ROW is drawn with every code in WANTED and none
# in UNWANTED (space-separated SGR parameters: 1 bold, 7 reverse, 33 yellow, 93 bright
# yellow, 44 blue background).
expect_codes() {
    local codes code
    codes=$(sgr_codes "$1")
    for code in $2; do
        grep -qx "$code" <<<"$codes" || fail "$4: row $1 lacks code $code (has: $(echo $codes))"
    done
    for code in $3; do
        grep -qx "$code" <<<"$codes" && fail "$4: row $1 has code $code (has: $(echo $codes))"
    done
    return 0
}

# usable ENV WANTED UNWANTED: started with ENV, the first screen stands as it should, with
# the main window drawn in WANTED and not UNWANTED codes (see expect_codes); the stack
# window opens and closes; the exit gives the terminal back.
usable() {
    local env=$1 horizontal vertical corners
    start_recorded 80 24 $env
    wait_for "0>"
    if [[ $env == *"LANG=C.UTF-8"* ]]; then
        horizontal="─" vertical="│" corners="┌┐└┘"
    else
        # The line-drawing set's letters, as tmux reports those cells.
        horizontal="q" vertical="x" corners="lkmj"
    fi
    local line
    line=$(printf "$horizontal%.0s" $(seq 69))
    expect_row 1 "Tavelox Version 1.1"
    expect_row 5 "    ${corners:0:1}$line${corners:1:1}"
    expect_row 6 "    $vertical     {Empty}$(printf '%57s' '')$vertical"
    expect_row 7 "    ${vertical}0>$(printf '%67s' '')$vertical"
    expect_row 16 "    ${corners:2:1}$line${corners:3:1}"
    if [[ $env != *"LANG=C.UTF-8"* ]] && screen | LC_ALL=C grep -q '[^ -~]'; then
        fail "$env: characters outside ASCII in the C locale"
    fi
    expect_codes 6 "$2" "$3" "$env"
    local first
    first=$(screen)
    send F2
    wait_for "Registers"
    row 8 | grep -qF "Stack" || fail "$env: the stack window has no title row: $(row 8)"
    send Escape
    wait_rows 1 24 "$first" "$env: closing the stack window"
    send Escape
    wait_for "Exit from Tavelox (Y/N)?"
    type_text "y"
    wait_for "exit status 0"
    expect_terminal_restored
    expect_plain_pane "$env"
}

# Yellow on blue: bright yellow where the terminal has 16 colours, bold yellow with 8;
# reverse video without colours.
usable "TERM=xterm $UTF8_LOCALE" "1 33 44" "93"
usable "$SIXTEEN $UTF8_LOCALE" "93 44" "1 33"
usable "TERM=xterm-256color $UTF8_LOCALE" "93 44" "1 33"
usable "TERM=vt100 $UTF8_LOCALE" "7" "33 44 93"
usable "TERM=xterm-256color $C_LOCALE" "93 44" "1 33"
usable "TERM=vt100 $C_LOCALE" "7" "33 44 93"
echo "ok"
