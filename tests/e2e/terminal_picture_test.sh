# The terminal backend's picture: the in-memory screen at the terminal's top-left with its
# colours and box characters, at 80 x 25 and at 80 x 24 (row 25 is the only one not shown),
# in a UTF-8 locale, in a locale without Unicode (line-drawing set and ASCII stand-ins) and
# on a terminal without colours (reverse video); a pop-up window that closes leaves the
# picture as it was.
source "$(dirname "$0")/lib.sh"

expect_picture() {
    expect_row 1 "Tavelox terminal demo"
    expect_row 3 "    ┌─────────────────────────────────────────────────────────────────────┐"
    expect_row 4 "    │0>                                                                   │"
    expect_row 12 "    └─────────────────────────────────────────────────────────────────────┘"
    expect_row 14 "    ╔══════════════════════════════════╗"
    expect_row 15 "    ║ π √ Σ ► ◄ ░▒▓█ é ü ½             ║"
    expect_row 21 "  Cursor: underline"
}

start_recorded 80 25
wait_for "Cursor: underline"
expect_picture
expect_row 18 "  0123456789ABCDEF   ################"
expect_row 25 "Row 25 marker"
# yellow on blue (bright yellow is the terminal's 93, blue its 44), white on red
screen_with_colours | sed -n 4p | grep -qF $'\e[93m\e[44m' || fail "the main window is not yellow on blue"
screen_with_colours | sed -n 15p | grep -qF $'\e[97m\e[41m' || fail "the double box is not white on red"

# The status rows show the keys; everything above them must come back.
before=$(screen | sed -n 1,19p)
send C-p
wait_for "Pop-up window"
expect_row 6 "    │              ╔═══════════════════════════════════════╗              │"
send C-p
wait_rows 1 19 "$before" "closing the pop-up"
send C-x
expect_terminal_restored

start_recorded 80 24
wait_for "Cursor: underline"
expect_picture
[ "$(screen | wc -l)" = 24 ] || fail "the pane is not 24 rows"
send C-x
expect_terminal_restored

# Without Unicode: the line-drawing set (tmux shows its letters: l q k x) and stand-ins.
# xterm-256color lists no arrows, board of squares or block (+ , h 0) among its line-drawing
# characters, so those are stand-ins too; the two lighter shades are its checker board (a).
start_recorded 80 24 LANG=C
wait_for "Cursor: underline"
expect_row 3 "    lqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqk"
expect_row 15 "    x { V S > < aa## e u 2             x"
screen_with_colours | sed -n 3p | grep -qF $'\x0e' || fail "row 3 is not drawn in the line-drawing set"
send C-x
expect_terminal_restored

# Without colours: coloured windows in reverse video, bright text bold.
start_recorded 80 24 TERM=xterm-mono
wait_for "Cursor: underline"
expect_picture
screen_with_colours | sed -n 4p | grep -qF $'\e[1;7m' || fail "the main window is not in bold reverse video"
# black on black is not shown, as on the PC
expect_row 18 "   123456789ABCDEF   ################"
send C-x
expect_terminal_restored
