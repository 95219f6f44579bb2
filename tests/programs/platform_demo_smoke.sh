#!/usr/bin/env bash
# Runs the platform demo on a private Xvfb display through the SDL backend and
# drives it with real pointer and key events (xdotool): clicks the button,
# types into the edit field, and checks that the demo saw both and that the
# screen changed where the button and the field are. Ends by itself within
# 30 s whatever happens. Usage: platform_demo_smoke.sh DEMO WORKDIR
set -u
demo=$1
work=$2
skip=77

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "smoke: $tool is not installed"; exit $skip; }
done

mkdir -p "$work"
log="$work/demo.log"
rm -f "$log" "$work"/shot-*.png

xvfb_pid=
demo_pid=
cleanup() {
  [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

fail() {
  echo "smoke: $*"
  echo "---- demo output"
  cat "$log" 2>/dev/null
  exit 1
}

# Waits up to $2 tenths of a second for the command in $1 to succeed.
wait_for() {
  local tries=$2
  while [ "$tries" -gt 0 ]; do
    eval "$1" && return 0
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

# A display number that nobody uses.
display=
for n in $(seq 91 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
    display=$n
    break
  fi
done
[ -n "$display" ] || fail "no free display number"

Xvfb ":$display" -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for "[ -e /tmp/.X11-unix/X$display ]" 50 || fail "Xvfb did not start"
export DISPLAY=":$display"
export SDL_VIDEODRIVER=x11
export SDL_AUDIODRIVER=dummy

# The demo's own code first, on the headless screen (with a sanitizer build's leak check).
timeout 10 "$demo" --headless --quit-after 300 >"$log" 2>&1 || fail "the headless run failed"
grep -q '^bye' "$log" || fail "the headless run did not end by itself"

# The X11 and SDL libraries keep memory to the end that a leak check cannot
# tell from a leak (some of it from libraries already unloaded): not ours to check.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
timeout 25 "$demo" --window 640x480 --quit-after 20000 --shot "$work/shot-after.png" >"$log" 2>&1 &
demo_pid=$!
wait_for "grep -q '^ready ' '$log'" 100 || fail "the demo did not come up"

window=$(xdotool search --sync --onlyvisible --name '^Piecewrangler' 2>/dev/null | head -n 1)
[ -n "$window" ] || fail "no demo window on the display"
ready=$(grep '^ready ' "$log")
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }
button=$(field button "$ready")
edit=$(field edit "$ready")

# On a loaded machine the first click can arrive while the window manager-less display is
# still settling the new window's focus; a click that got no answer is given again.
clicked=
for attempt in 1 2 3; do
  xdotool mousemove --window "$window" "${button%,*}" "${button#*,}" click 1
  if wait_for "grep -q '^button clicked ' '$log'" 30; then
    clicked=1
    break
  fi
done
[ -n "$clicked" ] || fail "the click did not reach the button"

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

xdotool key Escape
wait_for "grep -q '^bye' '$log'" 50 || fail "the demo did not quit"
wait "$demo_pid"
status=$?
demo_pid=
[ "$status" -eq 0 ] || fail "the demo ended with status $status"
echo "smoke: the platform demo answered the pointer and the keyboard"
exit 0
