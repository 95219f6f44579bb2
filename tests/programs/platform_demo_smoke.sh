#!/usr/bin/env bash
# Runs the platform demo on a private Xvfb display through the SDL backend and
# drives it with real pointer and key events (xdotool): clicks the button,
# types into the edit field, and checks that the demo saw both and that the
# screen changed where the button and the field are. Ends by itself within
# 30 s whatever happens. Usage: platform_demo_smoke.sh DEMO WORKDIR
set -u
demo=$1
work=$2
name=smoke
log="$work/demo.log"
. "$(dirname "$0")/x_display.sh"
need_x_tools

mkdir -p "$work"
rm -f "$log" "$work"/shot-*.png
start_display 91

# The demo's own code first, on the headless screen (with a sanitizer build's leak check).
timeout 10 "$demo" --headless --quit-after 300 >"$log" 2>&1 || fail "the headless run failed"
grep -q '^bye' "$log" || fail "the headless run did not end by itself"

no_x_leak_check
timeout 25 "$demo" --window 640x480 --quit-after 20000 --shot "$work/shot-after.png" >"$log" 2>&1 &
demo_pid=$!
await_demo_window
ready=$(grep '^ready ' "$log")
button=$(field button "$ready")
edit=$(field edit "$ready")

first_click "$window" "${button%,*}" "${button#*,}" "grep -q '^button clicked ' '$log'" ||
  fail "the click did not reach the button"

xdotool mousemove --window "$window" "${edit%,*}" "${edit#*,}" click 1
xdotool type --delay 30 "hello"
wait_for "grep -q '^edit changed: hello$' '$log'" 50 || fail "the typing did not reach the edit field"

xdotool key F12
wait_for "grep -q '^shot ' '$log'" 50 || fail "no screenshot"
shot=$(grep '^shot ' "$log" | tail -n 1)
[ -s "$work/shot-after.png" ] || fail "the screenshot file is missing"
[ "$(field button_pixels "$shot")" != "$(field button_pixels "$ready")" ] ||
  fail "the button looks the same after the click"
[ "$(field edit_pixels "$shot")" != "$(field edit_pixels "$ready")" ] ||
  fail "the edit field looks the same after typing"

# The XOR mark follows the pointer over the main window and leaves no trace
# behind: inside the watched area (440,300)-(600,420) the pixels change, and
# once the pointer has moved on they are as they were.
xdotool mousemove --window "$window" 520 360
sleep 0.3
xdotool key F12
wait_for "[ \$(grep -c '^shot ' '$log') -ge 2 ]" 50 || fail "no second screenshot"
marked=$(grep '^shot ' "$log" | tail -n 1)
[ "$(field area_pixels "$marked")" != "$(field area_pixels "$ready")" ] ||
  fail "no XOR mark under the pointer"
xdotool mousemove --window "$window" 620 60
sleep 0.3
xdotool key F12
wait_for "[ \$(grep -c '^shot ' '$log') -ge 3 ]" 50 || fail "no third screenshot"
unmarked=$(grep '^shot ' "$log" | tail -n 1)
[ "$(field area_pixels "$unmarked")" = "$(field area_pixels "$ready")" ] ||
  fail "the XOR mark left a trace where the pointer was"

quit_demo
echo "smoke: the platform demo answered the pointer and the keyboard"
exit 0
