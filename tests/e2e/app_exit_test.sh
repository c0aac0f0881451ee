# Leaving: the exit question declined, then confirmed; status 0, the screen cleared and the
# terminal as it was, usable by the shell that started the program.
source "$(dirname "$0")/lib.sh"

work=$(mktemp -d)
trap 'cleanup; rm -rf "$work" || true' EXIT
cat >"$work/run.sh" <<'SCRIPT'
stty -g >"$1/before"
TERM=xterm-256color LANG=C.UTF-8 "$2"
status=$?
stty -g >"$1/after"
echo "exit status $status"
PS1='$ ' exec sh
SCRIPT
prepare_home
tmux_ -f /dev/null new-session -d -s "$SESSION" -x 80 -y 24 "env $HOMES sh $work/run.sh $work $TAVELOX_BIN"

wait_for "0>"
type_text "6 7 *"
send Enter
wait_for "1>"
before=$(screen)

send Escape
wait_for "Exit from Tavelox (Y/N)?"
expect_row 23 "     Exit from Tavelox (Y/N)?"
[ "$(screen | sed -n '1,21p')" = "$(echo "$before" | sed -n '1,21p')" ] ||
    fail "the exit question changed the screen above it"
type_text "n"
wait_rows 1 24 "$before" "N to the exit question"

send Escape
wait_for "Exit from Tavelox (Y/N)?"
type_text "y"
wait_for "exit status 0"
screen | grep -q "Tavelox Version" && fail "the program's screen is still shown"
cmp -s "$work/before" "$work/after" || fail "stty settings changed: $(cat "$work/before") -> $(cat "$work/after")"
[ "$(tmux_ display-message -p -t "$SESSION" '#{cursor_flag}')" = 1 ] || fail "the cursor is hidden"
[ "$(tmux_ display-message -p -t "$SESSION" '#{alternate_on}')" = 0 ] ||
    fail "the terminal is left on the alternate screen"

# The shell reads and echoes a line as usual.
type_text 'echo $((6 * 7))'
send Enter
for _ in $(seq 100); do
    screen | grep -qx "42" && break
    sleep 0.05
done
screen | grep -qx "42" || fail "the shell did not answer after the program ended"
echo "ok"
