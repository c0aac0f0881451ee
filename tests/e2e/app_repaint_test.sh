# Ctrl-L after something else wrote over the terminal (here straight to the pane's device,
# as a background job or `write` would): the whole picture comes back, colours and cursor
# included, on every screen, and the program goes on as before: a half-typed line is still
# there to be finished.
source "$(dirname "$0")/lib.sh"

start_tavelox 80 24
wait_for "0>"
TTY=$(tmux_ display-message -p -t "$SESSION" '#{pane_tty}')

# scribble: junk in other colours over the picture, the screen cleared in part, the cursor
# moved and hidden, the line-drawing set switched on.
scribble() {
    printf '\e[H\e[41;97mJUNK ON THE SCREEN\e[0m\e[8;20H\e[1J\e[12;30HMORE JUNK\e[?25l\e(0qqq' >"$TTY"
    wait_for "MORE JUNK"
}

# repaint WHAT: after the scribble, Ctrl-L brings the pane back as it was, with its colours
# and the cursor where it stood.
repaint() {
    local picture colours cursor
    picture=$(screen)
    colours=$(screen_with_colours)
    cursor=$(tmux_ display-message -p -t "$SESSION" '#{cursor_x},#{cursor_y},#{cursor_flag}')
    scribble
    send C-l
    wait_rows 1 24 "$picture" "$1: Ctrl-L"
    [ "$(screen_with_colours)" = "$colours" ] || fail "$1: the colours are not as before"
    [ "$(tmux_ display-message -p -t "$SESSION" '#{cursor_x},#{cursor_y},#{cursor_flag}')" = \
        "$cursor" ] || fail "$1: the cursor is not back where it was ($cursor)"
}

type_text "2 3"
wait_for "0>2 3"
repaint "a half-typed line"
type_text " *"
send Enter
wait_for "        6.00"

at_prompt=$(screen)
send F3
wait_for "CLEAR"
repaint "the worksheet"
send Escape
wait_rows 1 24 "$at_prompt" "Esc in the worksheet"

send Escape
wait_for "Exit from Tavelox (Y/N)?"
repaint "the exit question"
type_text "n"
wait_rows 23 23 "" "N to the exit question"
echo "ok"
