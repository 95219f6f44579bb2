#!/usr/bin/env bash
# Runs ui-demo on a private Xvfb display through the SDL backend and drives it
# with real pointer and key events (xdotool): clicks both panels (the focus
# moves), opens the modal window with M and closes it with Escape (the frame
# answers clicks again), drags the token with the button held, carries it with
# a click, a move and a click, and takes the demo's screenshot, whose pixels
# must show the token gone from where it was and drawn where it went. Ends by
# itself within 30 s whatever happens. Usage: ui_demo_x11_check.sh DEMO WORKDIR
set -u
demo=$1
work=$2
name="ui-demo x11"
log="$work/demo.log"
shot="$work/shot.png"
. "$(dirname "$0")/x_display.sh"
need_x_tools

mkdir -p "$work"
rm -f "$log" "$shot"

# How many lines of the demo's output are exactly $1.
count() { grep -c -x -- "$1" "$log"; }
# Waits until the demo has printed line $1 for the $2-th time.
await() { wait_for "[ \$(count '$1') -ge $2 ]" "${3:-50}"; }

start_display 141
no_x_leak_check

timeout 25 "$demo" --window 640x600 --shot "$shot" >"$log" 2>&1 &
demo_pid=$!
await_demo_window
ready=$(grep '^ready ' "$log")
left=$(field left "$ready")
right=$(field right "$ready")
token=$(field token "$ready")
token_pixels=$(field token_pixels "$ready")
tx=${token%,*}
ty=${token#*,}
move() { xdotool mousemove --window "$window" "$1" "$2"; }
click_at() { move "$1" "$2" && xdotool click 1; }

first_click "$window" "${left%,*}" "${left#*,}" "[ \$(count 'focus left') -ge 1 ]" ||
  fail "the click did not give the left panel the focus"
click_at "${right%,*}" "${right#*,}"
await "focus right" 1 || fail "the click did not give the right panel the focus"

# The modal window takes the keyboard and shuts the frame off until it closes.
xdotool key m
await "modal open" 1 || fail "M did not open the modal window"
click_at "${left%,*}" "${left#*,}"
sleep 0.3
[ "$(count 'focus left')" -eq 1 ] || fail "the frame took a click while the modal window was open"
xdotool key Escape
await "modal closed 2" 1 || fail "Escape did not close the modal window"
click_at "${left%,*}" "${left#*,}"
await "focus left" 2 || fail "the frame did not answer a click once the modal window closed"

# Dragged with the button held: 60 right, 30 down, in steps.
move "$tx" "$ty"
xdotool mousedown 1
for step in 1 2 3 4 5 6; do
  move $((tx + step * 10)) $((ty + step * 5))
  sleep 0.05
done
xdotool mouseup 1
wait_for "grep -q '^drag drop ' '$log'" 50 || fail "the token was not dragged"
grep -q '^drag start ' "$log" || fail "the drag did not start"
tx=$((tx + 60))
ty=$((ty + 30))

# Carried: a click picks it up, the pointer moves it 100 right and 20 down, a click puts it down.
click_at "$tx" "$ty"
wait_for "grep -q '^carry start ' '$log'" 50 || fail "a click did not pick the token up"
for step in 1 2 3 4 5; do
  move $((tx + step * 20)) $((ty + step * 4))
  sleep 0.05
done
xdotool click 1
wait_for "grep -q '^carry drop ' '$log'" 50 || fail "a click did not put the carried token down"
drag=$(grep '^drag drop ' "$log" | sed 's/^drag drop //')
carry_start=$(grep '^carry start ' "$log" | sed 's/^carry start //')
carry=$(grep '^carry drop ' "$log" | sed 's/^carry drop //')
[ "$drag" = "$carry_start" ] || fail "the carry started at $carry_start, not where the drag left it ($drag)"
[ "$carry" != "$carry_start" ] || fail "the carried token did not move"

# The screenshot: where the token stood is ground now, and the token is drawn where it went.
xdotool key F12
wait_for "grep -q '^shot ' '$log'" 50 || fail "no screenshot"
shot_line=$(grep '^shot ' "$log" | tail -n 1)
[ -s "$shot" ] || fail "the screenshot file is missing ($shot_line)"
[ "$(field home_pixels "$shot_line")" != "$token_pixels" ] ||
  fail "the token is still drawn where it was"
[ "$(field token_pixels "$shot_line")" = "$token_pixels" ] ||
  fail "the token is not drawn where it went"
moved=$(field token "$shot_line")
[ "$moved" = "$((${token%,*} + 160)),$((${token#*,} + 50))" ] ||
  fail "the token ended at $moved, not 160 right and 50 down of $token"

quit_demo
echo "ui-demo x11: focus, the modal window, dragging and carrying answered real input"
exit 0
